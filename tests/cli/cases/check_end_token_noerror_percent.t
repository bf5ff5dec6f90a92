# -check: the end-of-input token (number 0) counts as used; with -noerror the error token, used only by the
# rules left out, needs no display text; a '%' line without text names its symbol.
=== args
-check
-noerror
-t
g.tok
g.y
=== file g.y
%token END 0 "end of input"
%token A UNUSED
%%
s : A | error ;
=== file g.tok
A "a"
%s
=== stderr
g.y:2: warning: token 'UNUSED' is declared but never used
g.tok:2: warning: 's' has no display text
=== status
1
=== only-files
g.tok
g.y
