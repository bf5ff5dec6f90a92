# A write that fails midway (the file size limit stands for a full disk) leaves the previous
# g.tex whole, and no temporary file behind.
=== args
g.y
=== file g.y
%%
a : b ;
=== file g.tex
the previous tables
=== fsize-limit
1000
=== stderr
gramtab: cannot write g.tex: File too large
=== status
2
=== out g.tex
the previous tables
=== only-files
g.tex
g.y
