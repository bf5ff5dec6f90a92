# -o with -os: the grammar is parsed and converted first, then the run stops.
=== args
g.y
-o
out.tex
-os
=== file g.y
%token ID
%%
/* ebnf:group=lists */
list : item | list ',' item ;
item : ID ;
%%
int x;
=== stdout
=== stderr
ambiguous output
@include usage.txt
=== status
1
=== absent out.tex
