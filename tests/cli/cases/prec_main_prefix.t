# -prec: the precedence table, prefixed like the other commands, after the tables; a
# pseudo-token shown by the rule that takes its level; -main prints the table after the grammar.
=== args
-prec
-main
-prefix
P
g.y
=== file g.y
%left '+'
%precedence NEG
%%
e : e '+' e | '-' e %prec NEG | N ;
=== out g.tex
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/prec.tex
@include ../../../src/tex/tables.tex
\newlength\Prulelhs
\newlength\Prulemid
\newlength\Prulerhs
\bnfruledef{P}{e}{\bnfleftident{e}}{
\bnflhs{\bnfleftident{e}} & \bnfdef &
  \begin{minipage}[t]{\Prulerhs}
  \raggedright
  \bnfrightident{e} \bnftoken{+} \bnfrightident{e}\strut
  \end{minipage}\\
  &  \bnfor{}  &
  \begin{minipage}[t]{\Prulerhs}
  \raggedright
  \bnftoken{-} \bnfrightident{e}\strut
  \end{minipage}\\
  &  \bnfor{}  &
  \begin{minipage}[t]{\Prulerhs}
  \raggedright
  \bnfrightident{N}\strut
  \end{minipage}\\
}
\newcommand{\Pebnftable}{
\bnftablestart\Prulelhs\Prulemid\Prulerhs{\bnfleftident{e}}
\bnfputrule{P}{e}

\bnftableend
}
\newcommand{\Pebnfrule}[1]{\bnfruletable{P}{#1}\Prulelhs\Prulemid\Prulerhs}
\newcommand{\Pebnfprecedence}{
\bnfprecstart
\bnfprecrow{2}{\bnfprecdash}{\bnftoken{-} \bnfrightident{e}}
\bnfprecrow{1}{\bnfprecleft}{\bnftoken{+}}
\bnfprecend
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
\Pebnftable

\Pebnfprecedence

\end{document}
