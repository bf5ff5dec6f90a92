# -dbg main shows where the run reads and writes; -v is not needed for it.
=== args
-dbg
main
g.y
=== file g.y
%%
a : B ;
=== stdout
=== stderr
DBG: reading from "g.y"
DBG: writing to "g.tex"
=== out g.tex
@include preamble.tex
@include table_preamble.tex
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\bnfruledef{}{a}{\bnfleftident{a}}{
\bnflhs{\bnfleftident{a}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{B}\strut
  \end{minipage}\\
}
\newcommand{\ebnftable}{
\bnftablestart\rulelhs\rulemid\rulerhs{\bnfleftident{a}}
\bnfputrule{}{a}

\bnftableend
}
\newcommand{\ebnfrule}[1]{\bnfruletable{}{#1}\rulelhs\rulemid\rulerhs}
