# A literal whose text is also a defined symbol: shown as a terminal until its own row asks
# for its left form; from then on it is shown as a non-terminal.
=== args
-os
g.y
=== file g.y
%%
s : 'a' x ;
a : 'b' ;
t : 'a' y ;
=== stdout
@include preamble.tex
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\newcommand{\ebnftable}{
\settowidth\rulelhs{s}
\settowidth\rulemid{::=}
\setlength\rulerhs{\textwidth}
\addtolength\rulerhs{-\rulelhs}
\addtolength\rulerhs{-\rulemid}
\addtolength\rulerhs{-6\tabcolsep}

\begin{longtable}{lrl}
\bnfleftident{s} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{a} \bnfrightident{x}\strut
  \end{minipage}\\

\bnfleftident{a} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{b}\strut
  \end{minipage}\\

\bnfleftident{t} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{a} \bnfrightident{y}\strut
  \end{minipage}\\

\end{longtable}
}
=== stderr
