%start prog
%%
unused : X ;
expr : expr PLUS term | term ;
prog : stmts ;
term : ID | "(" expr ")" ;
stmts : stmts stmt | ;
stmt : expr ";" | other ;
other : never ;
