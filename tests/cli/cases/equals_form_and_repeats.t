# -t=toks is -t toks; of two -o the last wins.
=== args
-t=toks
g.y
-o
first.tex
-o=last.tex
=== file g.y
%%
a : B ;
=== file toks
B "b"
=== absent first.tex
=== stdout
=== stderr
=== out last.tex
@include preamble.tex
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\newcommand{\ebnftable}{
\settowidth\rulelhs{a}
\settowidth\rulemid{::=}
\setlength\rulerhs{\textwidth}
\addtolength\rulerhs{-\rulelhs}
\addtolength\rulerhs{-\rulemid}
\addtolength\rulerhs{-6\tabcolsep}

\begin{longtable}{lrl}
\bnfleftident{a} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{b}\strut
  \end{minipage}\\

\end{longtable}
}
