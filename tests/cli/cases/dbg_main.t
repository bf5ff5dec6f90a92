# -dbg main shows where the run reads and writes; -v is not needed for it.
=== args
-dbg
main
g.y
=== file g.y
%%
a : B ;
=== stdout
=== stderr
DBG: reading from "g.y"
DBG: writing to "g.tex"
=== out g.tex
@include preamble.tex
@include table_preamble.tex
@include a_B_tables.tex
