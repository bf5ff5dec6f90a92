# A literal whose text is also a defined symbol: shown as a terminal until its own row asks
# for its left form; from then on it is shown as a non-terminal.
=== args
-os
g.y
=== file g.y
%%
s : 'a' x ;
a : 'b' ;
t : 'a' y ;
=== stdout
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/tables.tex
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\bnfruledef{}{s}{\bnfleftident{s}}{
\bnflhs{\bnfleftident{s}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{a} \bnfrightident{x}\strut
  \end{minipage}\\
}
\bnfruledef{}{a}{\bnfleftident{a}}{
\bnflhs{\bnfleftident{a}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{b}\strut
  \end{minipage}\\
}
\bnfruledef{}{t}{\bnfleftident{t}}{
\bnflhs{\bnfleftident{t}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{a} \bnfrightident{y}\strut
  \end{minipage}\\
}
\newcommand{\ebnftable}{
\bnftablestart\rulelhs\rulemid\rulerhs{\bnfleftident{s}\bnfleftident{a}}
\bnfputrule{}{s}

\bnfputrule{}{a}

\bnfputrule{}{t}

\bnftableend
}
\newcommand{\ebnfrule}[1]{\bnfruletable{}{#1}\rulelhs\rulemid\rulerhs}
=== stderr
