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
@include preamble.tex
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
  \bnfrightident{term} \bnflist{\bnfgroup{\bnftoken{+} \bnfor{} \bnftoken{-}} \bnfrightident{term}}\strut
  \end{minipage}\\

\bnfleftident{term} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{literal}\strut
  \end{minipage}\\
     &  \bnfor{}  &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{(} \bnfrightident{expr} \bnftoken{)}\strut
  \end{minipage}\\
     &  \bnfor{}  &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{call\bnfunderscore{}expr}\strut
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
  \bnfrightident{NUM} \bnfor{} \bnfrightident{STRING}\strut
  \end{minipage}\\

\bnfleftident{call\bnfunderscore{}expr} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{identifier} \bnftoken{(} \bnfopt{\bnfrightident{arg\bnfunderscore{}list}} \bnftoken{)}\strut
  \end{minipage}\\

\end{longtable}
}
\newcommand{\ebnftable}{
\paragraph{Ebnf group {\it exprs}}~\\
\exprs

\paragraph{Ebnf group {\it calls}}~\\
\calls

}
