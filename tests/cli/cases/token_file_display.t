# How token file lines change the display: first line of a kind wins, a "%" line wins
# over a terminal line, and a line may restyle a literal.
=== args
-os
-t
toks
g.y
=== file g.y
%%
a : TK_A TK_B TK_C '+' MISSING ;
=== file toks
TK_A one
TK_A two
%TK_B shown_like_rule
TK_B ignored
TK_C "c d"
+ plus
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
  \bnftoken{one} \bnfrightident{shown\bnfunderscore{}like\bnfunderscore{}rule} \bnftoken{c d} \bnftoken{plus} \bnfrightident{MISSING}\strut
  \end{minipage}\\
}
\newcommand{\ebnftable}{
\bnftablestart\rulelhs\rulemid\rulerhs{\bnfleftident{a}}
\bnfputrule{}{a}

\bnftableend
}
\newcommand{\ebnfrule}[1]{\bnfruletable{}{#1}\rulelhs\rulemid\rulerhs}
=== stderr
