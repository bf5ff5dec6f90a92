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
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/links.tex
@include ../../../src/tex/tables.tex
\newlength\Grulelhs
\newlength\Grulemid
\newlength\Grulerhs
\bnfruledef{G}{s}{\bnfleftident{s}}{
\bnflhs{\bnftarget{G0}{\bnfleftident{s}}} & \bnfdef &
  \begin{minipage}[t]{\Grulerhs}
  \raggedright
  \bnflink{G2}{\bnfrightident{x}} \bnflist{\bnftoken{PLUS} \bnflink{G2}{\bnfrightident{x}}\nobreak}\strut
  \end{minipage}\\
}
\bnfruledef{G}{x}{\bnfleftident{x}}{
\bnflhs{\bnftarget{G2}{\bnfleftident{x}}} & \bnfdef &
  \begin{minipage}[t]{\Grulerhs}
  \raggedright
  \bnftoken{ID}\strut
  \end{minipage}\\
  &  \bnfor{}  &
  \begin{minipage}[t]{\Grulerhs}
  \raggedright
  \bnftoken{lit}\strut
  \end{minipage}\\
}
\newcommand{\Gebnftable}{
\bnftablestart\Grulelhs\Grulemid\Grulerhs{\bnfleftident{s}\bnfleftident{x}}
\bnfputrule{G}{s}
\noalign{\nobreak}
 & & \begin{minipage}[t]{\Grulerhs}\raggedright \bnfunused\strut\end{minipage}\\

\bnfputrule{G}{x}
\noalign{\nobreak}
 & & \begin{minipage}[t]{\Grulerhs}\raggedright \bnfusedin{\bnfuse{G0}{\bnfleftident{s}}}\strut\end{minipage}\\

\bnftableend
}
\newcommand{\Gebnfrule}[1]{\bnfruletable{G}{#1}\Grulelhs\Grulemid\Grulerhs}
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

\usepackage{iftex}
\ifPDFTeX
\usepackage[T1]{fontenc}
\usepackage{lmodern}
\fi
\usepackage{color}
\usepackage{hyperref}
\hypersetup{colorlinks=true,linkcolor=blue}
\usepackage{multicol}
\usepackage{longtable}
\usepackage{tabularx}
\usepackage{graphicx}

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
