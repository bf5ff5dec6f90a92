# -lex: a scanner file that cannot be opened is an error with status 2, once the grammar is read.
=== args
-lex
missing.l
g.y
=== file g.y
%%
s : A ;
=== stderr
gramtab: cannot open missing.l: No such file or directory
=== status
2
=== only-files
g.y
