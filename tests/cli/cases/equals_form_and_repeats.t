# -t=toks is -t toks; of two -o the last wins.
=== args
-t=toks
g.y
-o
first.tex
-o=last.tex
=== file g.y
%%
a : B ;
=== file toks
B "b"
=== absent first.tex
=== stdout
=== stderr
=== out last.tex
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/tables.tex
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\bnfruledef{}{a}{\bnfleftident{a}}{
\bnflhs{\bnfleftident{a}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{b}\strut
  \end{minipage}\\
}
\newcommand{\ebnftable}{
\bnftablestart\rulelhs\rulemid\rulerhs{\bnfleftident{a}}
\bnfputrule{}{a}

\bnftableend
}
\newcommand{\ebnfrule}[1]{\bnfruletable{}{#1}\rulelhs\rulemid\rulerhs}
