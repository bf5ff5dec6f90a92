# -noerror: rules with the error token go, and so do definitions left without rules and the
# rules that use them; definitions that only dropped rules used come after the reachable ones.
=== args
-noerror
-order
-testg
g.y
=== file g.y
%token NUM
%%
input : | input line ;
line : '\n' | exp '\n' | error '\n' | bad | error recover ;
bad : error ';' ;
recover : ';' ;
exp : NUM | '(' exp ')' | '(' error ')' | paren ;
paren : '[' exp ']' ;
orphan : NUM ;
=== stdout
input ::= { line }

line ::= [ exp ] \n

exp ::= NUM
     |  ( exp )
     |  paren

paren ::= [ exp ]

recover ::= ;

orphan ::= NUM

