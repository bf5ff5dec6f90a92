# The token file is an input too: the output never replaces it.
=== args
g.y
-t
toks
-o
toks
=== file g.y
%%
a : B ;
=== file toks
B "b"
=== stdout
=== stderr
gramtab: cannot write toks: it is an input file; it was left as it was
=== status
2
=== out toks
B "b"
