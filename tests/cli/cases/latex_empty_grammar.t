# No definitions: one table with an empty width name and no rows.
=== args
-os
--
=== stdin
%%
%%
=== stdout
@include preamble.tex
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\newcommand{\ebnftable}{
\settowidth\rulelhs{}
\settowidth\rulemid{::=}
\setlength\rulerhs{\textwidth}
\addtolength\rulerhs{-\rulelhs}
\addtolength\rulerhs{-\rulemid}
\addtolength\rulerhs{-6\tabcolsep}

\begin{longtable}{lrl}
\end{longtable}
}
=== stderr
