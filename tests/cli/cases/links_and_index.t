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
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/links.tex
@include ../../../src/tex/tables.tex
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\bnfruledef{}{a_b}{\bnfleftident{a\bnfunderscore{}b}}{
\bnflhs{\bnftarget{0}{\bnfleftident{a\bnfunderscore{}b}}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{y} \bnflink{0}{\bnfrightident{a\bnfunderscore{}b}} \bnflink{2}{\bnfrightident{x}} \bnflist{\bnftoken{,} \bnflink{2}{\bnfrightident{x}}\nobreak}\strut
  \end{minipage}\\
}
\bnfruledef{}{x}{\bnfleftident{x}}{
\bnflhs{\bnftarget{2}{\bnfleftident{x}}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfopt{\bnflink{5}{\bnfrightident{Abc}}\nobreak}\strut
  \end{minipage}\\
}
\bnfruledef{}{Abc}{\bnfleftident{Abc}}{
\bnflhs{\bnftarget{5}{\bnfleftident{Abc}}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{q}\strut
  \end{minipage}\\
}
\newcommand{\ebnftable}{
\bnftablestart\rulelhs\rulemid\rulerhs{\bnfleftident{A\bnfunderscore{}B}\bnfleftident{Abc}}
\bnfputrule{}{a_b}
\noalign{\nobreak}
 & & \begin{minipage}[t]{\rulerhs}\raggedright \bnfusedin{\bnfuse{0}{\bnfleftident{a\bnfunderscore{}b}}}\strut\end{minipage}\\

\bnfputrule{}{x}
\noalign{\nobreak}
 & & \begin{minipage}[t]{\rulerhs}\raggedright \bnfusedin{\bnfuse{0}{\bnfleftident{a\bnfunderscore{}b}}}\strut\end{minipage}\\

\bnfputrule{}{Abc}
\noalign{\nobreak}
 & & \begin{minipage}[t]{\rulerhs}\raggedright \bnfusedin{\bnfuse{2}{\bnfleftident{x}}}\strut\end{minipage}\\

\bnftableend
}
\newcommand{\ebnfrule}[1]{\bnfruletable{}{#1}\rulelhs\rulemid\rulerhs}
\newcommand{\ebnfindex}{
\bnfindexwidest{\bnfleftident{a\bnfunderscore{}b}~999}
\bnfindexstart
\bnfindexletter{A}
\bnfindexentry{0}{\bnfleftident{a\bnfunderscore{}b}}
\bnfindexsep
\bnfindexentry{5}{\bnfleftident{Abc}}
\bnfindexsep
\bnfindexletter{X}
\bnfindexentry{2}{\bnfleftident{x}}
\bnfindexend
\bnftokenindexstart
\bnfindexletter{\bnfindexother}
\bnftokenentry{\bnftoken{,}}{\bnfuse{0}{\bnfleftident{a\bnfunderscore{}b}}}
\bnfindexletter{Q}
\bnftokenentry{\bnftoken{q}}{\bnfuse{5}{\bnfleftident{Abc}}}
\bnfindexletter{Y}
\bnftokenentry{\bnftoken{y}}{\bnfuse{0}{\bnfleftident{a\bnfunderscore{}b}}}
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
\ebnftable

\newpage
\ebnfindex

\end{document}
