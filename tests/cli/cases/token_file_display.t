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
@include preamble.tex
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\newcommand{\ebnftable}{
\settowidth\rulelhs{a}
\settowidth\rulemid{::=}
\setlength\rulerhs{\textwidth}
\addtolength\rulerhs{-\rulelhs}
\addtolength\rulerhs{-\rulemid}
\addtolength\rulerhs{-6\tabcolsep}

\begin{longtable}{lrl}
\bnfleftident{a} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{one} \bnfrightident{shown\bnfunderscore{}like\bnfunderscore{}rule} \bnftoken{c d} \bnftoken{plus} \bnfrightident{MISSING}\strut
  \end{minipage}\\

\end{longtable}
}
=== stderr
