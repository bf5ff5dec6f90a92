# The documented example, one table: every form of the writer (expand in place, short row, ignore, escaped names, token file).
=== args
single.y
-t
toks
-main
=== file single.y
%token NUM STRING ID
%%
expr : term | expr op term ;
op : /* ebnf:print=expand */ '+' | '-' ;
term : literal | '(' expr ')' | call_expr ;
literal : /* ebnf:print=short */ NUM | STRING ;
call_expr : ID '(' arg_list ')' | ID '(' ')' ;
arg_list : /* ebnf:print=ignore */ expr | arg_list ',' expr ;
=== file toks
%ID identifier
=== stdout
=== stderr
=== out single.tex

\begingroup\makeatletter%
\ifx\bnfdef\undefined%
\gdef\bnfdef{%
  {{$::=$}}%
  }%
\fi%
\ifx\bnfor\undefined%
\gdef\bnfor{%
  {{$\,|\,$}}%
  }%
\fi%
\ifx\bnfopt\undefined%
\gdef\bnfopt#1{%
  {{$\lbrack$ #1 $\rbrack$}}%
  }%
\fi%
\ifx\bnflist\undefined%
\gdef\bnflist#1{%
  {{$\lbrace$ #1 $\rbrace$}}%
  }%
\fi%
\ifx\bnfgroup\undefined%
\gdef\bnfgroup#1{%
  {{$($ #1 $)$}}%
  }%
\fi%
\ifx\bnftoken\undefined%
\gdef\bnftoken#1{%
  {{\bfseries\ttfamily #1}}%
  }%
\fi%
\ifx\bnfleftident\undefined%
\gdef\bnfleftident#1{%
  {{\itshape #1}}%
  }%
\fi%
\ifx\bnfrightident\undefined%
\gdef\bnfrightident#1{%
  {{\itshape #1}}%
  }%
\fi%
\gdef\bnftt{cmtt}%
\gdef\bnfttselect#1#2{%
\ifx\f@family\bnftt #1\else #2\fi%
}%
\endgroup%

\newcommand{\bnfunderscore}{\bnfttselect{\char`\_}{\_}}
\newcommand{\bnfbackslash}{\bnfttselect{\char`\\}{\textbackslash}}
\newcommand{\bnfleftbrace}{\bnfttselect{\char`\{}{\lbrace}}
\newcommand{\bnfrightbrace}{\bnfttselect{\char`\}}{\rbrace}}
\newcommand{\bnfgreater}{\bnfttselect{\char`\>}{\textgreater}}
\newcommand{\bnfless}{\bnfttselect{\char`\<}{\textless}}
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\newcommand{\ebnftable}{
\settowidth\rulelhs{call\bnfunderscore{}expr}
\settowidth\rulemid{::=}
\setlength\rulerhs{\textwidth}
\addtolength\rulerhs{-\rulelhs}
\addtolength\rulerhs{-\rulemid}
\addtolength\rulerhs{-6\tabcolsep}

\begin{longtable}{lrl}
\bnfleftident{expr} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{term} \bnflist{\bnfgroup{\bnftoken{+} \bnfor{} \bnftoken{-}} \bnfrightident{term}}
  \end{minipage}\\

\bnfleftident{term} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{literal}
  \end{minipage}\\
     &  \bnfor{}  &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{(} \bnfrightident{expr} \bnftoken{)}
  \end{minipage}\\
     &  \bnfor{}  &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{call\bnfunderscore{}expr}
  \end{minipage}\\

\bnfleftident{literal} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{NUM} \bnfor{} \bnfrightident{STRING}
  \end{minipage}\\

\bnfleftident{call\bnfunderscore{}expr} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{identifier} \bnftoken{(} \bnfopt{\bnfrightident{arg\bnfunderscore{}list}} \bnftoken{)}
  \end{minipage}\\

\end{longtable}
}
=== out single_main.tex

%
% minimal tex main file for rulebook ebnf generated grammars
%
%

\documentclass[11pt,a4paper,twoside]{article}

\usepackage{color}
\usepackage{hyperref}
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
\input{single.tex}
\ebnftable

\end{document}
