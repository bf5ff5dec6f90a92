# A base name without extension: the output appends ".tex", the main document "_main.tex".
=== args
.hidden/grammar
-main
=== file .hidden/grammar
%%
a : B ;
=== stdout
=== stderr
=== out grammar.tex
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/tables.tex
@include a_B_tables.tex
=== out grammar_main.tex
@include main_head.tex
\input{grammar.tex}
\ebnftable

\end{document}
