# "--" reads standard input and writes the LaTeX on standard output; -main is ignored there.
=== args
--
-main
=== stdin
%%
a : B ;
=== absent gramtab_main.tex
=== stdout
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/tables.tex
@include a_B_tables.tex
=== stderr
