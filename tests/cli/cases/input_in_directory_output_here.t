# dir/g.y writes g.tex, and with -main g_main.tex, in the current directory.
=== args
dir/g.y
-main
=== file dir/g.y
%%
a : B ;
=== absent dir/g.tex
=== stdout
=== stderr
=== out g.tex
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/tables.tex
@include a_B_tables.tex
=== out g_main.tex
@include main_head.tex
\input{g.tex}
\ebnftable

\end{document}
