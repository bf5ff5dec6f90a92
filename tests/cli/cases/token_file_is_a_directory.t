# A token file that opens but cannot be read is reported, never taken for an empty file.
=== args
-t
toks
g.y
=== file g.y
%%
a : B ;
=== file toks/x
=== absent g.tex
=== stdout
=== stderr
ERROR, toks: Is a directory
=== status
1
