%token NUM STRING ID
%%
expr : term | expr op term ;
op : /* ebnf:print=expand */ '+' | '-' ;
term : literal | '(' expr ')' | call_expr ;
literal : /* ebnf:print=short */ NUM | STRING ;
call_expr : ID '(' arg_list ')' | ID '(' ')' ;
arg_list : /* ebnf:print=ignore */ expr | arg_list ',' expr ;
