/* Groups whose names LaTeX has already. */
%token ITEM
%%
/* ebnf:group=list */
items : item | items ',' item ;
/* ebnf:group=part */
item : ITEM | '(' items ')' ;
/* ebnf:group=endgame */
rest : item ;
/* ebnf:group=chapter */
more : rest ;
