=== args
-testl
g.y
=== close-stdout
=== file g.y
%%
a : B ;
=== stderr
gramtab: cannot write standard output: Bad file descriptor
=== status
2
