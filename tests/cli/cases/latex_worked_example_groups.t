# The documented example in group mode.
=== args
groups.y
-t=toks
=== file groups.y
%token NUM STRING ID
%%
/* ebnf:group=exprs */
expr : term | expr op term ;
op : /* ebnf:print=expand */ '+' | '-' ;
term : literal | '(' expr ')' | call_expr ;
/* ebnf:group=calls */
literal : /* ebnf:print=short */ NUM | STRING ;
call_expr : ID '(' arg_list ')' | ID '(' ')' ;
arg_list : /* ebnf:print=ignore */ expr | arg_list ',' expr ;
=== file toks
%ID identifier
=== stdout
=== stderr
=== out groups.tex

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
\newcommand{\exprs}{
\settowidth\rulelhs{expr}
\settowidth\rulemid{::=}
\setlength\rulerhs{\textwidth}
\addtolength\rulerhs{-\rulelhs}
\addtolength\rulerhs{-\rulemid}
\addtolength\rulerhs{-6\tabcolsep}

\begin{longtable}{lrl}
\bnfleftident{expr} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{term} \bnflist{\bnfgroup{\bnftoken{+} \bnfor{} \bnftoken{-}} \bnfrightident{term}}
  \end{minipage}\\

\bnfleftident{term} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{literal}
  \end{minipage}\\
     &  \bnfor{}  &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{(} \bnfrightident{expr} \bnftoken{)}
  \end{minipage}\\
     &  \bnfor{}  &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{call\bnfunderscore{}expr}
  \end{minipage}\\

\end{longtable}
}
\newcommand{\calls}{
\settowidth\rulelhs{call\bnfunderscore{}expr}
\settowidth\rulemid{::=}
\setlength\rulerhs{\textwidth}
\addtolength\rulerhs{-\rulelhs}
\addtolength\rulerhs{-\rulemid}
\addtolength\rulerhs{-6\tabcolsep}

\begin{longtable}{lrl}
\bnfleftident{literal} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{NUM} \bnfor{} \bnfrightident{STRING}
  \end{minipage}\\

\bnfleftident{call\bnfunderscore{}expr} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{identifier} \bnftoken{(} \bnfopt{\bnfrightident{arg\bnfunderscore{}list}} \bnftoken{)}
  \end{minipage}\\

\end{longtable}
}
\newcommand{\ebnftable}{
\paragraph{Ebnf group {\it exprs}}~\\
\exprs

\paragraph{Ebnf group {\it calls}}~\\
\calls

}
