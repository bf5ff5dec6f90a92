# The output must never replace the grammar it was made from.
=== args
g.y
-o
g.y
=== file g.y
%%
a : B ;
=== stdout
=== stderr
gramtab: cannot write g.y: it is an input file; it was left as it was
=== status
2
=== out g.y
%%
a : B ;
