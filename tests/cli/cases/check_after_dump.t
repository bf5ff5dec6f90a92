# -check with a dump: the dump is what the run prints, and it stops there.
=== args
-check
-testg
g.y
=== file g.y
%%
s : s ;
=== stdout
s ::= void

