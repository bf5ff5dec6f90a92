# EPS and VOID rows; continuation rows start with one blank per byte of the raw name.
=== args
-os
g.y
=== file g.y
%%
my_rule : a | b ;
e : ;
v : v x ;
=== stdout
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/tables.tex
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\bnfruledef{}{my_rule}{\bnfleftident{my\bnfunderscore{}rule}}{
\bnflhs{\bnfleftident{my\bnfunderscore{}rule}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{a}\strut
  \end{minipage}\\
        &  \bnfor{}  &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{b}\strut
  \end{minipage}\\
}
\bnfruledef{}{e}{\bnfleftident{e}}{
\bnflhs{\bnfleftident{e}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  EPS\strut
  \end{minipage}\\
}
\bnfruledef{}{v}{\bnfleftident{v}}{
\bnflhs{\bnfleftident{v}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  VOID\strut
  \end{minipage}\\
}
\newcommand{\ebnftable}{
\bnftablestart\rulelhs\rulemid\rulerhs{\bnfleftident{my\bnfunderscore{}rule}}
\bnfputrule{}{my_rule}

\bnfputrule{}{e}

\bnfputrule{}{v}

\bnftableend
}
\newcommand{\ebnfrule}[1]{\bnfruletable{}{#1}\rulelhs\rulemid\rulerhs}
=== stderr
