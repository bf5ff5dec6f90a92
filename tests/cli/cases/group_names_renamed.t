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
@include preamble.tex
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
  \bnfrightident{x}\strut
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
  \bnfrightident{x}\strut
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
  \bnfrightident{x}\strut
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
