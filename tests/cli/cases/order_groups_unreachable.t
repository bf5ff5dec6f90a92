# -order inside groups: a is used by the start symbol s, b by nothing; the
# ignored i has no row and brings no heading. Unreachable definitions stand
# after \bnfunreachable in their group's table.
=== args
-order
-os
g.y
=== file g.y
%%
/* ebnf:group=first */
s : a ;
/* ebnf:group=second */
b : X ;
a : Y ;
/* ebnf:print=ignore */
i : a ;
=== stderr
=== stdout
@include ../../../src/tex/preamble.tex
\begingroup\makeatletter%
\ifx\bnfunreachable\undefined%
\gdef\bnfunreachable{\par\ifvmode\vskip\medskipamount\fi\noindent\textbf{Unreachable definitions}\par\nobreak\@nobreaktrue}%
\fi%
\endgroup%
@include ../../../src/tex/tables.tex
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\bnfruledef{}{s}{\bnfleftident{s}}{
\bnflhs{\bnfleftident{s}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{a}\strut
  \end{minipage}\\
}
\newcommand{\first}{
\bnftablestart\rulelhs\rulemid\rulerhs{\bnfleftident{s}}
\bnfputrule{}{s}

\bnftableend
}
\bnfruledef{}{a}{\bnfleftident{a}}{
\bnflhs{\bnfleftident{a}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{Y}\strut
  \end{minipage}\\
}
\bnfruledef{}{b}{\bnfleftident{b}}{
\bnflhs{\bnfleftident{b}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{X}\strut
  \end{minipage}\\
}
\newcommand{\second}{
\bnftablestart\rulelhs\rulemid\rulerhs{\bnfleftident{a}\bnfleftident{b}}
\bnfputrule{}{a}

\bnftableend
\bnfunreachable
\bnftablestart\rulelhs\rulemid\rulerhs{\bnfleftident{a}\bnfleftident{b}}
\bnfputrule{}{b}

\bnftableend
}
\newcommand{\ebnftable}{
\paragraph{Ebnf group {\it first}}~\\
\first

\paragraph{Ebnf group {\it second}}~\\
\second

}
\newcommand{\ebnfrule}[1]{\bnfruletable{}{#1}\rulelhs\rulemid\rulerhs}
