/* A loop whose body is a choice of 33 binary operators: set in columns,
   it fits an A5 page. */
%%
expression : unary
  | expression "+" unary
  | expression "-" unary
  | expression "*" unary
  | expression "/" unary
  | expression "%" unary
  | expression "<" unary
  | expression ">" unary
  | expression "<=" unary
  | expression ">=" unary
  | expression "==" unary
  | expression "!=" unary
  | expression "&&" unary
  | expression "||" unary
  | expression "&" unary
  | expression "|" unary
  | expression "^" unary
  | expression "<<" unary
  | expression ">>" unary
  | expression "+=" unary
  | expression "-=" unary
  | expression "*=" unary
  | expression "/=" unary
  | expression "%=" unary
  | expression "&=" unary
  | expression "|=" unary
  | expression "^=" unary
  | expression "<<=" unary
  | expression ">>=" unary
  | expression ".." unary
  | expression "?:" unary
  | expression "in" unary
  | expression "is" unary
  | expression "as" unary
  ;
unary : NUMBER | '(' expression ')' ;
