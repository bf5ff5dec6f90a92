/* Statement lists in the manner of GNU bc's grammar: loops whose bodies
   wrap in a column of two. */
%token NEWLINE AND OR NOT STRING NAME NUMBER MUL_OP ASSIGN_OP REL_OP INCR_DECR
%token Define Break Quit Length Return For If While Sqrt Else Scale Ibase Obase
%token Auto Read Random Halt Last Continue Print Limits Warranty
%%
program : /* empty */ | program input_item ;
input_item : semicolon_list NEWLINE | function | error NEWLINE ;
opt_newline : /* empty */ | NEWLINE ;
semicolon_list : /* empty */ | statement_or_error | semicolon_list ';' statement_or_error
               | semicolon_list ';' ;
statement_list : /* empty */ | statement_or_error | statement_list NEWLINE
               | statement_list NEWLINE statement_or_error | statement_list ';'
               | statement_list ';' statement ;
statement_or_error : statement | error statement ;
statement : Warranty | Limits | expression | STRING | Break | Continue | Quit | Halt
          | Return return_expression
          | For '(' opt_expression ';' opt_expression ';' opt_expression ')' opt_newline statement
          | If '(' expression ')' opt_newline statement opt_else
          | While '(' expression ')' opt_newline statement
          | '{' statement_list '}' | Print print_list ;
print_list : print_element | print_element ',' print_list ;
print_element : STRING | expression ;
opt_else : /* empty */ | Else opt_newline statement ;
function : Define opt_void NAME '(' opt_parameter_list ')' opt_newline
           '{' required_eol opt_auto_define_list statement_list '}' ;
opt_void : /* empty */ | NAME ;
opt_parameter_list : /* empty */ | define_list ;
opt_auto_define_list : /* empty */ | Auto define_list NEWLINE | Auto define_list ';' ;
define_list : NAME | NAME '[' ']' | '*' NAME '[' ']' | '&' NAME '[' ']'
            | define_list ',' NAME | define_list ',' NAME '[' ']' ;
opt_argument_list : /* empty */ | argument_list ;
argument_list : expression | NAME '[' ']' | argument_list ',' expression
              | argument_list ',' NAME '[' ']' ;
opt_expression : /* empty */ | expression ;
return_expression : /* empty */ | expression ;
expression : named_expression ASSIGN_OP expression | expression AND expression
           | expression OR expression | NOT expression | expression REL_OP expression
           | expression '+' expression | expression '-' expression
           | expression MUL_OP expression | expression '^' expression | '-' expression
           | named_expression | NUMBER | '(' expression ')'
           | NAME '(' opt_argument_list ')' | INCR_DECR named_expression
           | named_expression INCR_DECR | Length '(' expression ')' | Sqrt '(' expression ')'
           | Scale '(' expression ')' | Read '(' ')' | Random '(' ')' ;
named_expression : NAME | NAME '[' expression ']' | Ibase | Obase | Scale | Last ;
required_eol : NEWLINE ;
