# -p: a presentation file that cannot be opened: the usual message, status 2.
=== args
-p
missing.txt
g.y
=== file g.y
%%
s : X ;
=== stderr
gramtab: cannot open missing.txt: No such file or directory
=== status
2
=== only-files
g.y
