/* A small expression language, to try gramtab on. */
%{
#include <stdio.h>
%}
%token NUM STRING ID
%left '+' '-'
%%
/* ebnf:group=expressions */
expr : expr op term { $$ = $1 + $3; }
     | term
     ;
op : /* ebnf:print=expand */ '+' | '-' ;
term : literal
     | '(' expr ')'
     | call_expr
     ;
literal : /* ebnf:print=short */ NUM | STRING ;
/* ebnf:group=calls */
call_expr : ID '(' arg_list ')'
          | ID '(' ')'
          ;
arg_list : /* ebnf:print=ignore */ expr
         | arg_list ',' expr
         ;
%%
int main(void) { return yyparse(); }
