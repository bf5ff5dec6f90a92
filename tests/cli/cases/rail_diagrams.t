# -rail: one diagram per definition, a separated list as one loop with its separator on the
# rail back, an optional choice as one choice with an empty first path; -main loads pict2e.
=== args
-rail
-main
g.y
=== file g.y
%%
list : list ',' item | item ;
item : NAME | '(' list ')' | ;
=== out g.tex
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/rail.tex
\bnfruledef{}{list}{\bnfleftident{list}}{
\bnfrailname{\bnfleftident{list}}
\bnfraildiagram{\bnfrailloop{\bnfrailn{}{\bnfrightident{item}}}{\bnfrailt{\bnftoken{,}}}}
}
\bnfruledef{}{item}{\bnfleftident{item}}{
\bnfrailname{\bnfleftident{item}}
\bnfrailchoicediagram{\bnfrailalt{}\bnfrailalt{\bnfrailt{\bnfrightident{NAME}}}\bnfrailalt{\bnfrailt{\bnftoken{(}}\bnfrailn{}{\bnfrightident{list}}\bnfrailt{\bnftoken{)}}}}
}
\newcommand{\ebnftable}{
\bnfputrule{}{list}

\bnfputrule{}{item}

}
\newcommand{\ebnfrule}[1]{\bnfrulerail{}{#1}}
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
\usepackage{pict2e}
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

\end{document}
