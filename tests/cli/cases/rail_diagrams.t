# -rail: one diagram per definition, a repetition looping under its body, an optional choice as
# one stack with an empty first path; -main loads the syntax package.
=== args
-rail
-main
g.y
=== file g.y
%%
list : list ',' item | item ;
item : NAME | '(' list ')' | ;
=== out g.tex
@include preamble.tex
\begingroup\makeatletter%
\ifx\bnfrailname\undefined%
\gdef\bnfrailname#1{\par\medskip\noindent#1\par\nobreak\@nobreaktrue}%
\fi%
\ifx\bnfrailfont\undefined%
\gdef\bnfrailfont{}%
\fi%
\ifx\bnfrailref\undefined%
\gdef\bnfrailref#1{\fbox{\scriptsize#1}}%
\fi%
\ifx\bnfrailpart\undefined%
\gdef\bnfrailpart#1#2{\par\smallskip\noindent#1\enspace\bnfrailref{#2}\par\nobreak\@nobreaktrue}%
\fi%
\ifx\bnfrailor\undefined%
\gdef\bnfrailor{\par\nobreak\noindent\bnfor\par\nobreak\@nobreaktrue}%
\fi%
\endgroup%
\newcommand{\ebnftable}{
\bnfrailname{\bnfleftident{list}}
\begin{syntdiag}[\bnfrailfont]
\tok{\bnfrightident{item}} \begin{stack} \\ \begin{rep}[b] \tok{\bnftoken{,}} \tok{\bnfrightident{item}} \end{rep} \end{stack}
\end{syntdiag}

\bnfrailname{\bnfleftident{item}}
\begin{syntdiag}[\bnfrailfont]
\begin{stack} \\ \tok{\bnfrightident{NAME}} \\ \tok{\bnftoken{(}} \tok{\bnfrightident{list}} \tok{\bnftoken{)}} \end{stack}
\end{syntdiag}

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
\usepackage[rounded,nounderscore]{syntax}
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
