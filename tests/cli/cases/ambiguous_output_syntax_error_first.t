# With a syntax error in the grammar, that error is reported instead of the ambiguous output.
=== args
g.y
-o
out.tex
-os
=== file g.y
%%
a b ;
=== stdout
=== stderr
Error while parsing yacc, near line 2, char 4: : expected, but get I=b
=== status
1
