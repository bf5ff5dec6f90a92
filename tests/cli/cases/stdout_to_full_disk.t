=== args
-testy
g.y
=== stdout-to /dev/full
=== file g.y
%%
a : B ;
=== stderr
gramtab: cannot write standard output: No space left on device
=== status
2
