# -check: findings as FILE:LINE: warning: TEXT on standard error, status 1, nothing written.
=== args
-check
-t
g.tok
-o
out.tex
-main
g.y
=== file g.y
%token NUM UNUSED
%%
s : NUM | MISSING ;
far : NUM ;
=== file g.tok
NUM "number"
NUMBER "n"
=== stderr
g.y:1: warning: token 'UNUSED' is declared but never used
g.y:3: warning: 'MISSING' is used but neither defined nor declared as a token
g.y:4: warning: 'far' is unreachable from the start symbol 's'
g.tok:2: warning: 'NUMBER' is not a symbol of the grammar
g.y:3: warning: 1 token has no display text: 'MISSING'
=== status
1
=== only-files
g.tok
g.y
