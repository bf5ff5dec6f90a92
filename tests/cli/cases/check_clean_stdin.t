# -check: a grammar without findings gives status 0 and prints nothing; standard input is <stdin>.
=== args
-check
--
=== stdin
%token A
%%
s : A | s A ;
=== status
0
