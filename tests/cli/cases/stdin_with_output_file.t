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
@include preamble.tex
@include table_preamble.tex
@include a_B_tables.tex
