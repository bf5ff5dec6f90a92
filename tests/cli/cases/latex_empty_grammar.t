# No definitions: one table with an empty width name and no rows.
=== args
-os
--
=== stdin
%%
%%
=== stdout
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/tables.tex
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\newcommand{\ebnftable}{
\bnftablestart\rulelhs\rulemid\rulerhs{}
\bnftableend
}
\newcommand{\ebnfrule}[1]{\bnfruletable{}{#1}\rulelhs\rulemid\rulerhs}
=== stderr
