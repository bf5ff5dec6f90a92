# -prec: the precedence table, prefixed like the other commands, after the tables; a
# pseudo-token shown by the rule that takes its level; -main prints the table after the grammar.
=== args
-prec
-main
-prefix
P
g.y
=== file g.y
%left '+'
%precedence NEG
%%
e : e '+' e | '-' e %prec NEG | N ;
=== out g.tex
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/prec.tex
@include ../../../src/tex/tables.tex
\newlength\Prulelhs
\newlength\Prulemid
\newlength\Prulerhs
\bnfruledef{P}{e}{\bnfleftident{e}}{
\bnflhs{\bnfleftident{e}} & \bnfdef &
  \begin{minipage}[t]{\Prulerhs}
  \raggedright
  \bnfrightident{e} \bnftoken{+} \bnfrightident{e}\strut
  \end{minipage}\\
  &  \bnfor{}  &
  \begin{minipage}[t]{\Prulerhs}
  \raggedright
  \bnftoken{-} \bnfrightident{e}\strut
  \end{minipage}\\
  &  \bnfor{}  &
  \begin{minipage}[t]{\Prulerhs}
  \raggedright
  \bnfrightident{N}\strut
  \end{minipage}\\
}
\newcommand{\Pebnftable}{
\bnftablestart\Prulelhs\Prulemid\Prulerhs{\bnfleftident{e}}
\bnfputrule{P}{e}

\bnftableend
}
\newcommand{\Pebnfrule}[1]{\bnfruletable{P}{#1}\Prulelhs\Prulemid\Prulerhs}
\newcommand{\Pebnfprecedence}{
\bnfprecstart
\bnfprecrow{2}{\bnfprecdash}{\bnfprecop{\bnftoken{-} \bnfrightident{e}}}
\bnfprecrow{1}{\bnfprecleft}{\bnfprecop{\bnftoken{+}}}
\bnfprecend
}
=== out g_main.tex
@include main_head.tex
\input{g.tex}
\Pebnftable

\Pebnfprecedence

\end{document}
