# No definitions: one table with an empty width name and no rows.
=== args
-os
--
=== stdin
%%
%%
=== stdout
@include preamble.tex
@include table_preamble.tex
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\newcommand{\ebnftable}{
\bnftablestart\rulelhs\rulemid\rulerhs{}
\bnftableend
}
\newcommand{\ebnfrule}[1]{\bnfruletable{}{#1}\rulelhs\rulemid\rulerhs}
=== stderr
