# -a: a translatable alias, NAME _("alias"), is NAME's alias (with a token number too).
=== args
-a
-os
g.y
=== file g.y
%token NUM _("number") ID "ident"
%token <v> VAR _("variable") 300
%%
e : NUM | ID | VAR ;
=== stdout
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/tables.tex
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\bnfruledef{}{e}{\bnfleftident{e}}{
\bnflhs{\bnfleftident{e}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{number}\strut
  \end{minipage}\\
  &  \bnfor{}  &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{ident}\strut
  \end{minipage}\\
  &  \bnfor{}  &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{variable}\strut
  \end{minipage}\\
}
\newcommand{\ebnftable}{
\bnftablestart\rulelhs\rulemid\rulerhs{\bnfleftident{e}}
\bnfputrule{}{e}

\bnftableend
}
\newcommand{\ebnfrule}[1]{\bnfruletable{}{#1}\rulelhs\rulemid\rulerhs}
