=== args
-testy
g.y
-testl
=== file g.y
%token ID
%%
/* ebnf:group=lists */
list : item | list ',' item ;
item : ID ;
%%
int x;
=== stdout
P=(ebnf,group,lists)
I=list
:
I=item
|
I=list
L=,
I=item
;
I=item
:
I=ID
;
%%
=== stderr
