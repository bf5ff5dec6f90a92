# Reading standard input: "DGB" as the tool has always spelt it, then the output choice.
=== args
-dbg=main
--
=== stdin
%%
a : B ;
=== stdout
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
=== stderr
DGB: reading from stdin
DBG: writing to stdout
