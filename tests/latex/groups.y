%token NUM STRING ID
%%
start : expr ;
/* ebnf:group=exprs */
expr : term | expr op term ;
op : /* ebnf:print=expand */ '+' | '-' ;
term : literal | '(' expr ')' | call_expr ;
/* ebnf:group=call-exprs_2 */
literal : /* ebnf:print=short */ NUM | STRING ;
call_expr : ID '(' arg_list ')' | ID '(' ')' ;
/* ebnf:group=\gdef\x */
arg_list : /* ebnf:print=ignore */ expr | arg_list ',' expr ;
