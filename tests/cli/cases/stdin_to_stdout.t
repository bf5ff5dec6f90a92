# "--" reads standard input and writes the LaTeX on standard output; -main is ignored there.
=== args
--
-main
=== stdin
%%
a : B ;
=== absent gramtab_main.tex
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
