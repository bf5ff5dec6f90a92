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
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/tables.tex
@include a_B_tables.tex
