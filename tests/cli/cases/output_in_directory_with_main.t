# -o out/x.tex -main writes out/x.tex and out/x_main.tex, which inputs x.tex.
=== args
g.y
-o
out/x.tex
-main
=== file g.y
%%
a : B ;
=== file out/.keep
=== stdout
=== stderr
=== out out/x.tex
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/tables.tex
@include a_B_tables.tex
=== out out/x_main.tex
@include main_head.tex
\input{x.tex}
\ebnftable

\end{document}
