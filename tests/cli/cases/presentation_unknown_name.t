# -p: a name the grammar does not define is no error; -check reports it with its file and line.
=== args
-check
-p
look.txt
g.y
=== file g.y
%token X
%%
s : X ;
=== file look.txt
print=short s gone
=== stderr
look.txt:1: warning: 'gone' is not a definition of the grammar
=== status
1
