=== args
--
-o
g.tex
=== stdin
%%
a : B ;
=== stdout
=== stderr
=== out g.tex
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/tables.tex
@include a_B_tables.tex
