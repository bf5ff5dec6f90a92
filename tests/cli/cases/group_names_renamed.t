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
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/tables.tex
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\bnfruledef{}{a}{\bnfleftident{a}}{
\bnflhs{\bnfleftident{a}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{x}\strut
  \end{minipage}\\
}
\newcommand{\mygroupX}{
\bnftablestart\rulelhs\rulemid\rulerhs{\bnfleftident{a}}
\bnfputrule{}{a}

\bnftableend
}
\bnfruledef{}{b}{\bnfleftident{b}}{
\bnflhs{\bnfleftident{b}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{x}\strut
  \end{minipage}\\
}
\newcommand{\mygroup}{
\bnftablestart\rulelhs\rulemid\rulerhs{\bnfleftident{b}}
\bnfputrule{}{b}

\bnftableend
}
\bnfruledef{}{first}{\bnfleftident{first}}{
\bnflhs{\bnfleftident{first}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{x}\strut
  \end{minipage}\\
}
\newcommand{\orphanrules}{
\bnftablestart\rulelhs\rulemid\rulerhs{\bnfleftident{first}}
\bnfputrule{}{first}

\bnftableend
}
\newcommand{\ebnftable}{
\paragraph{Ebnf group {\it my-group\bnfunderscore{}1}}~\\
\mygroupX

\paragraph{Ebnf group {\it mygroup}}~\\
\mygroup

\paragraph{Ebnf group {\it orphan-rules}}~\\
\orphanrules

}
\newcommand{\ebnfrule}[1]{\bnfruletable{}{#1}\rulelhs\rulemid\rulerhs}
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
