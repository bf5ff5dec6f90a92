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
@include preamble.tex
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\newcommand{\ebnftable}{
\settowidth\rulelhs{e}
\settowidth\rulemid{::=}
\setlength\rulerhs{\textwidth}
\addtolength\rulerhs{-\rulelhs}
\addtolength\rulerhs{-\rulemid}
\addtolength\rulerhs{-6\tabcolsep}

\begin{longtable}{lrl}
\bnfleftident{e} & \bnfdef &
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

\end{longtable}
}
