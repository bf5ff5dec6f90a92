=== args
-t
nope
-testy
g.y
=== file g.y
%%
a : B ;
=== stdout
a ::=  B

=== stderr
