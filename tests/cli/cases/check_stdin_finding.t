# -check on standard input names the grammar <stdin>.
=== args
-check
--
=== stdin
%%
s : s ;
=== stderr
<stdin>:2: warning: 's' derives nothing: no rule of it ends in tokens
=== status
1
