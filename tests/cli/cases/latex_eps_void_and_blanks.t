# EPS and VOID rows; continuation rows start with one blank per byte of the raw name.
=== args
-os
g.y
=== file g.y
%%
my_rule : a | b ;
e : ;
v : v x ;
=== stdout
@include preamble.tex
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\newcommand{\ebnftable}{
\settowidth\rulelhs{my\bnfunderscore{}rule}
\settowidth\rulemid{::=}
\setlength\rulerhs{\textwidth}
\addtolength\rulerhs{-\rulelhs}
\addtolength\rulerhs{-\rulemid}
\addtolength\rulerhs{-6\tabcolsep}

\begin{longtable}{lrl}
\bnfleftident{my\bnfunderscore{}rule} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{a}\strut
  \end{minipage}\\
        &  \bnfor{}  &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{b}\strut
  \end{minipage}\\

\bnfleftident{e} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  EPS\strut
  \end{minipage}\\

\bnfleftident{v} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  VOID\strut
  \end{minipage}\\

\end{longtable}
}
=== stderr
