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
\gdef\bnfindexentry#1#2{\par\noindent\hangindent=1em\bnflink{#1}{#2}\nobreak\hfill\penalty50\hskip1em\null\nobreak\hfill\bnfindexpage{#1}\par}%
\fi%
\ifx\bnfindexsep\undefined%
\gdef\bnfindexsep{}%
\fi%
\ifx\bnfindexletter\undefined%
\gdef\bnfindexletter#1{\par\pagebreak[2]\medskip\noindent{\bfseries #1}\par\nobreak\smallskip}%
\fi%
\ifx\bnfindexother\undefined%
\gdef\bnfindexother{Symbols}%
\fi%
\ifx\bnfindexwidest\undefined%
\newbox\bnfindexbox%
\gdef\bnfindexwidest#1{\global\setbox\bnfindexbox\hbox{#1}}%
\fi%
\ifx\bnfindexstart\undefined%
\gdef\bnfindexstart{\par\begingroup\raggedright\global\let\bnfindex@end\relax%
\@ifundefined{multicols}{}{\ifdim\wd\bnfindexbox<.45\linewidth%
\begin{multicols}{2}\gdef\bnfindex@end{\end{multicols}}\fi}}%
\fi%
\ifx\bnfindexend\undefined%
\gdef\bnfindexend{\par\bnfindex@end\endgroup}%
\fi%
\ifx\bnftokenindexstart\undefined%
\gdef\bnftokenindexstart{\par\bigskip\noindent{\bfseries Tokens}\par\nobreak\bnfindexstart}%
\fi%
\ifx\bnftokenindexend\undefined%
\gdef\bnftokenindexend{\bnfindexend}%
\fi%
\ifx\bnftokenentry\undefined%
\gdef\bnftokenentry#1#2{\par\noindent\hangindent=1em #1: #2\par}%
\fi%
\ifx\bnfuse\undefined%
\gdef\bnfuse#1#2{\bnflink{#1}{#2~\bnfindexpage{#1}}}%
\fi%
\ifx\bnfusesep\undefined%
\gdef\bnfusesep{, }%
\fi%
\ifx\bnfusedin\undefined%
\gdef\bnfusedin#1{{\footnotesize used in: #1}}%
\fi%
\ifx\bnfunused\undefined%
\gdef\bnfunused{{\footnotesize not used}}%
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
 & & \begin{minipage}[t]{\Grulerhs}\raggedright \bnfunused\end{minipage}\\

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
 & & \begin{minipage}[t]{\Grulerhs}\raggedright \bnfusedin{\bnfuse{G0}{\bnfleftident{s}}}\end{minipage}\\

\end{longtable}
}
\newcommand{\Gebnfindex}{
\bnfindexwidest{\bnfleftident{s}~999}
\bnfindexstart
\bnfindexletter{S}
\bnfindexentry{G0}{\bnfleftident{s}}
\bnfindexsep
\bnfindexletter{X}
\bnfindexentry{G2}{\bnfleftident{x}}
\bnfindexend
\bnftokenindexstart
\bnfindexletter{I}
\bnftokenentry{\bnftoken{ID}}{\bnfuse{G2}{\bnfleftident{x}}}
\bnfindexletter{L}
\bnftokenentry{\bnftoken{lit}}{\bnfuse{G2}{\bnfleftident{x}}}
\bnfindexletter{P}
\bnftokenentry{\bnftoken{PLUS}}{\bnfuse{G0}{\bnfleftident{s}}}
\bnftokenindexend
}
=== out g_main.tex

%
% minimal tex main file for rulebook ebnf generated grammars
%
%

\documentclass[11pt,a4paper,twoside]{article}

\usepackage{color}
\usepackage{hyperref}
\hypersetup{colorlinks=true,linkcolor=blue}
\usepackage{multicol}
\usepackage{longtable}
\usepackage{tabularx}
\usepackage[pdftex]{graphicx}

\usepackage{bold-extra}

%\input{x11colors}


\setlength{\textwidth}{161mm} %21cm - (2 * 1cm)
\setlength{\textheight}{224mm}
\setlength{\oddsidemargin}{0pt}
\setlength{\evensidemargin}{0pt}
%\setlength{\topmargin}{0pt}
%\setlength{\partopsep}{0pt}
\setlength{\parskip}{0pt}
\setlength{\parindent}{0pt}

\begin{document}

%
\newcommand{\bnftoken}[1]{{\bfseries\ttfamily #1}}
\newcommand{\bnfleftident}[1]{{\color{blue}\itshape #1}}
\newcommand{\bnfdef}{\mbox{\color{red}$::=$}}
\newcommand{\bnfor}{\mbox{\color{red}$|$}}
\newcommand{\bnfopt}[1]{\mbox{\color{red}$\lbrack$} #1 \mbox{\color{red}$\rbrack$}}
\newcommand{\bnflist}[1]{\mbox{\color{red}$\lbrace$} #1 \mbox{\color{red}$\rbrace$}}
\newcommand{\bnfgroup}[1]{\mbox{\color{red}$($} #1 \mbox{\color{red}$)$}}
\input{g.tex}
\Gebnftable

\newpage
\Gebnfindex

\end{document}
