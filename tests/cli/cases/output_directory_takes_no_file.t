# A directory where no file can be created (as for root, /sys) is a clear error.
=== args
g.y
-o
/sys/gramtab-test.tex
=== file g.y
%%
a : b ;
=== stderr
gramtab: cannot write /sys/gramtab-test.tex: cannot create a file in /sys/: Permission denied
=== status
2
