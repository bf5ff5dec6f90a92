%%
/* Every character LaTeX treats specially, in names and literals. */
my_rule : '\\' '_' '<' '>' '{' '}' '~' '^' '#' '$' '%' '&' "a b|c" 'x' my_rule | empty_one ;
empty_one : ;
nothing : nothing ;
cycle : /* ebnf:print=expand */ '[' cycle ']' | again ;
again : /* ebnf:print=expand */ '(' cycle ')' ;
user : cycle again ;
