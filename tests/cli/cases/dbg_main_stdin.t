# Reading standard input: "DGB" as the tool has always spelt it, then the output choice.
=== args
-dbg=main
--
=== stdin
%%
a : B ;
=== stdout
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/tables.tex
@include a_B_tables.tex
=== stderr
DGB: reading from stdin
DBG: writing to stdout
