# Group names that are not plain letters become letter-only command names; -v says so.
=== args
-v
-os
g.y
=== file g.y
%%
first : x ;
/* ebnf:group=my-group_1 */
a : x ;
/* ebnf:group=mygroup */
b : x ;
=== stdout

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
\newcommand{\mygroupX}{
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
  \bnfrightident{x}
  \end{minipage}\\

\end{longtable}
}
\newcommand{\mygroup}{
\settowidth\rulelhs{b}
\settowidth\rulemid{::=}
\setlength\rulerhs{\textwidth}
\addtolength\rulerhs{-\rulelhs}
\addtolength\rulerhs{-\rulemid}
\addtolength\rulerhs{-6\tabcolsep}

\begin{longtable}{lrl}
\bnfleftident{b} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{x}
  \end{minipage}\\

\end{longtable}
}
\newcommand{\orphanrules}{
\settowidth\rulelhs{first}
\settowidth\rulemid{::=}
\setlength\rulerhs{\textwidth}
\addtolength\rulerhs{-\rulelhs}
\addtolength\rulerhs{-\rulemid}
\addtolength\rulerhs{-6\tabcolsep}

\begin{longtable}{lrl}
\bnfleftident{first} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{x}
  \end{minipage}\\

\end{longtable}
}
\newcommand{\ebnftable}{
\paragraph{Ebnf group {\it my-group\bnfunderscore{}1}}~\\
\mygroupX

\paragraph{Ebnf group {\it mygroup}}~\\
\mygroup

\paragraph{Ebnf group {\it orphan-rules}}~\\
\orphanrules

}
=== stderr

*** check_for_rec_def
   LEFT REC
   SYMB: first
   DEF:  [[x]]
   -> Not_relevant


*** check_for_rec_def
   RIGHT REC
   SYMB: first
   DEF:  [[x]]
   -> Not_relevant


*** check_for_rec_def
   LEFT REC
   SYMB: a
   DEF:  [[x]]
   -> Not_relevant


*** check_for_rec_def
   RIGHT REC
   SYMB: a
   DEF:  [[x]]
   -> Not_relevant


*** check_for_rec_def
   LEFT REC
   SYMB: b
   DEF:  [[x]]
   -> Not_relevant


*** check_for_rec_def
   RIGHT REC
   SYMB: b
   DEF:  [[x]]
   -> Not_relevant

group "my-group_1" is written as \mygroupX
group "orphan-rules" is written as \orphanrules
