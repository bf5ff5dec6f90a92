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

\begingroup\makeatletter%
\ifx\bnfdef\undefined%
\gdef\bnfdef{%
  {{$::=$}}%
  }%
\fi%
\ifx\bnfor\undefined%
\gdef\bnfor{%
  {{$\,|\,$}}%
  }%
\fi%
\ifx\bnfopt\undefined%
\gdef\bnfopt#1{%
  {{$\lbrack$ #1 $\rbrack$}}%
  }%
\fi%
\ifx\bnflist\undefined%
\gdef\bnflist#1{%
  {{$\lbrace$ #1 $\rbrace$}}%
  }%
\fi%
\ifx\bnfgroup\undefined%
\gdef\bnfgroup#1{%
  {{$($ #1 $)$}}%
  }%
\fi%
\ifx\bnftoken\undefined%
\gdef\bnftoken#1{%
  {{\bfseries\ttfamily #1}}%
  }%
\fi%
\ifx\bnfleftident\undefined%
\gdef\bnfleftident#1{%
  {{\itshape #1}}%
  }%
\fi%
\ifx\bnfrightident\undefined%
\gdef\bnfrightident#1{%
  {{\itshape #1}}%
  }%
\fi%
\gdef\bnftt{cmtt}%
\gdef\bnfttselect#1#2{%
\ifx\f@family\bnftt #1\else #2\fi%
}%
\endgroup%

\newcommand{\bnfunderscore}{\bnfttselect{\char`\_}{\_}}
\newcommand{\bnfbackslash}{\bnfttselect{\char`\\}{\textbackslash}}
\newcommand{\bnfleftbrace}{\bnfttselect{\char`\{}{\lbrace}}
\newcommand{\bnfrightbrace}{\bnfttselect{\char`\}}{\rbrace}}
\newcommand{\bnfgreater}{\bnfttselect{\char`\>}{\textgreater}}
\newcommand{\bnfless}{\bnfttselect{\char`\<}{\textless}}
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
  \bnftoken{one} \bnfrightident{shown\bnfunderscore{}like\bnfunderscore{}rule} \bnftoken{c d} \bnftoken{plus} \bnfrightident{MISSING}
  \end{minipage}\\

\end{longtable}
}
=== stderr
