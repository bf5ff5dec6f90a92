# With -prefix, the commands and lengths of the file begin with the prefix,
# and so do the link targets and labels; the helper macros are defined
# only where undefined. With -tokens, ID and PLUS (no definition, no token
# file line) are tokens.
=== args
-prefix
G
-tokens
-links
-main
g.y
=== file g.y
%%
s : s PLUS x | x ;
x : ID | "lit" ;
=== stdout
=== stderr
=== out g.tex
@include preamble_shared.tex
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
\newlength\Grulelhs
\newlength\Grulemid
\newlength\Grulerhs
\newcommand{\Gebnftable}{
\settowidth\Grulelhs{s}
\settowidth\Grulemid{::=}
\setlength\Grulerhs{\textwidth}
\addtolength\Grulerhs{-\Grulelhs}
\addtolength\Grulerhs{-\Grulemid}
\addtolength\Grulerhs{-6\tabcolsep}

\begin{longtable}{lrl}
\bnftarget{G0}{\bnfleftident{s}} & \bnfdef &
  \begin{minipage}[t]{\Grulerhs}
  \raggedright
  \bnflink{G2}{\bnfrightident{x}} \bnflist{\bnftoken{PLUS} \bnflink{G2}{\bnfrightident{x}}}
  \end{minipage}\\

\bnftarget{G2}{\bnfleftident{x}} & \bnfdef &
  \begin{minipage}[t]{\Grulerhs}
  \raggedright
  \bnftoken{ID}
  \end{minipage}\\
  &  \bnfor{}  &
  \begin{minipage}[t]{\Grulerhs}
  \raggedright
  \bnftoken{lit}
  \end{minipage}\\

\end{longtable}
}
\newcommand{\Gebnfindex}{
\bnfindexstart
\bnfindexentry{G0}{\bnfleftident{s}}\bnfindexsep
\bnfindexentry{G2}{\bnfleftident{x}}
\bnfindexend
}
=== out g_main.tex
@include main_head.tex
\input{g.tex}
\Gebnftable

\newpage
\Gebnfindex

\end{document}
