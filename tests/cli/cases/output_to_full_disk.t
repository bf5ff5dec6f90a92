=== args
g.y
-o
/dev/full
=== file g.y
%%
a : B ;
=== stdout
=== stderr
gramtab: cannot write /dev/full: No space left on device
=== status
2
