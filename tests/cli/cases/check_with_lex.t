# -check with -lex: the tokens that neither the scanner nor the token file spell, on one line.
=== args
-check
-lex
scan.l
g.y
=== file g.y
%token IF ID NUM
%%
s : IF ID | NUM ;
=== file scan.l
%%
"if"     return IF;
[a-z]+   return ID;
=== stderr
g.y:3: warning: 2 tokens have no display text: 'ID' 'NUM'
=== status
1
