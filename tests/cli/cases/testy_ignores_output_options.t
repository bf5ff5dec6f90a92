# The dump modes never look at -o and -os.
=== args
-testy
g.y
-o
x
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
list <-- ebnf:group=lists
list ::=  item
      |   list , item

item <-- ebnf:group=lists
item ::=  ID

=== stderr
