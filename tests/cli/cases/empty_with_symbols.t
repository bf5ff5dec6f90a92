# %empty together with a symbol in one alternative: the error stands just past the later of the two.
=== args
-testy
g.y
=== file g.y
%%
a : b
  | %empty c ;
=== stderr
Error while parsing yacc, near line 3, char 14: %empty in a rule that has symbols
=== status
1
