# A missing token file stops the run (status 1) after the grammar is parsed.
=== args
-t
nope
g.y
=== file g.y
%%
a : B ;
=== absent g.tex
=== stdout
=== stderr
ERROR, nope: No such file or directory
=== status
1
