# -links: targets on the rows, links on the uses of symbols with rows (inside an expanded symbol
# too), the index after the tables, sorted without regard to case; -main prints the index.
=== args
-links
-main
g.y
=== file g.y
%%
a_b : A_B x | a_b ',' x ;
A_B : /* ebnf:print=expand */ 'y' a_b ;
x : /* ebnf:print=short */ Abc | ;
Abc : 'q' ;
=== out g.tex
@include preamble.tex
\begingroup\makeatletter%
\ifx\bnflink\undefined%
\gdef\bnflink#1#2{\ifx\hyperlink\undefined#2\else\hyperlink{gramtab.#1}{\mbox{#2}}\fi}%
\fi%
\ifx\bnftarget\undefined%
\gdef\bnftarget#1#2{\ifx\hypertarget\undefined\else\hypertarget{gramtab.#1}{}\fi#2\label{gramtab:#1}}%
\fi%
\ifx\bnfindexpage\undefined%
\gdef\bnfindexpage#1{\ifx\hyperlink\undefined\pageref{gramtab:#1}\else\pageref*{gramtab:#1}\fi}%
\fi%
\ifx\bnfindexentry\undefined%
\gdef\bnfindexentry#1#2{\mbox{\bnflink{#1}{#2~\bnfindexpage{#1}}}}%
\fi%
\ifx\bnfindexsep\undefined%
\gdef\bnfindexsep{\hskip 1.5em plus 1em minus 0.5em\relax}%
\fi%
\ifx\bnfindexstart\undefined%
\gdef\bnfindexstart{\par\raggedright}%
\fi%
\ifx\bnfindexend\undefined%
\gdef\bnfindexend{\par}%
\fi%
\endgroup%
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\newcommand{\ebnftable}{
\settowidth\rulelhs{a\bnfunderscore{}b}
\settowidth\rulemid{::=}
\setlength\rulerhs{\textwidth}
\addtolength\rulerhs{-\rulelhs}
\addtolength\rulerhs{-\rulemid}
\addtolength\rulerhs{-6\tabcolsep}

\begin{longtable}{lrl}
\bnftarget{0}{\bnfleftident{a\bnfunderscore{}b}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{y} \bnflink{0}{\bnfrightident{a\bnfunderscore{}b}} \bnflink{2}{\bnfrightident{x}} \bnflist{\bnftoken{,} \bnflink{2}{\bnfrightident{x}}}
  \end{minipage}\\

\bnftarget{2}{\bnfleftident{x}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfopt{\bnflink{5}{\bnfrightident{Abc}}}
  \end{minipage}\\

\bnftarget{5}{\bnfleftident{Abc}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{q}
  \end{minipage}\\

\end{longtable}
}
\newcommand{\ebnfindex}{
\bnfindexstart
\bnfindexentry{0}{\bnfleftident{a\bnfunderscore{}b}}\bnfindexsep
\bnfindexentry{5}{\bnfleftident{Abc}}\bnfindexsep
\bnfindexentry{2}{\bnfleftident{x}}
\bnfindexend
}
=== out g_main.tex
@include main_head.tex
\input{g.tex}
\ebnftable

\newpage
\ebnfindex

\end{document}
