# The documented example, one table: every form of the writer (expand in place, short row, ignore, escaped names, token file).
=== args
single.y
-t
toks
-main
=== file single.y
%token NUM STRING ID
%%
expr : term | expr op term ;
op : /* ebnf:print=expand */ '+' | '-' ;
term : literal | '(' expr ')' | call_expr ;
literal : /* ebnf:print=short */ NUM | STRING ;
call_expr : ID '(' arg_list ')' | ID '(' ')' ;
arg_list : /* ebnf:print=ignore */ expr | arg_list ',' expr ;
=== file toks
%ID identifier
=== stdout
=== stderr
=== out single.tex
@include preamble.tex
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\newcommand{\ebnftable}{
\settowidth\rulelhs{call\bnfunderscore{}expr}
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
=== out single_main.tex
@include main_head.tex
\input{single.tex}
\ebnftable

\end{document}
