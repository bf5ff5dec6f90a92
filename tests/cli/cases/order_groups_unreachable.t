# -order inside groups: a is used by the start symbol s, b by nothing; the
# ignored i has no row and brings no heading. Unreachable definitions stand
# after \bnfunreachable in their group's table.
=== args
-order
-os
g.y
=== file g.y
%%
/* ebnf:group=first */
s : a ;
/* ebnf:group=second */
b : X ;
a : Y ;
/* ebnf:print=ignore */
i : a ;
=== stderr
=== stdout
@include preamble.tex
\begingroup\makeatletter%
\ifx\bnfunreachable\undefined%
\gdef\bnfunreachable{\par\medskip\noindent\textbf{Unreachable definitions}\par\nobreak\@nobreaktrue}%
\fi%
\endgroup%
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\newcommand{\first}{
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
  \bnfrightident{a}\strut
  \end{minipage}\\

\end{longtable}
}
\newcommand{\second}{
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
  \bnfrightident{Y}\strut
  \end{minipage}\\

\end{longtable}
\bnfunreachable
\begin{longtable}{lrl}
\bnfleftident{b} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{X}\strut
  \end{minipage}\\

\end{longtable}
}
\newcommand{\ebnftable}{
\paragraph{Ebnf group {\it first}}~\\
\first

\paragraph{Ebnf group {\it second}}~\\
\second

}
