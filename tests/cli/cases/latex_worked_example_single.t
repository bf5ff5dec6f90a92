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
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/tables.tex
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\bnfruledef{}{expr}{\bnfleftident{expr}}{
\bnflhs{\bnfleftident{expr}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{term} \bnflist{\bnfgroup{\bnftoken{+} \bnfor{} \bnftoken{-}\nobreak} \bnfrightident{term}\nobreak}\strut
  \end{minipage}\\
}
\bnfruledef{}{term}{\bnfleftident{term}}{
\bnflhs{\bnfleftident{term}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{literal}\strut
  \end{minipage}\\
     &  \bnfor{}  &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{(} \bnfrightident{expr}~\bnftoken{)}\strut
  \end{minipage}\\
     &  \bnfor{}  &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{call\bnfunderscore{}expr}\strut
  \end{minipage}\\
}
\bnfruledef{}{literal}{\bnfleftident{literal}}{
\bnflhs{\bnfleftident{literal}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{NUM} \bnfor{} \bnfrightident{STRING}\strut
  \end{minipage}\\
}
\bnfruledef{}{call_expr}{\bnfleftident{call\bnfunderscore{}expr}}{
\bnflhs{\bnfleftident{call\bnfunderscore{}expr}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{identifier} \bnftoken{(} \bnfopt{\bnfrightident{arg\bnfunderscore{}list}\nobreak}~\bnftoken{)}\strut
  \end{minipage}\\
}
\newcommand{\ebnftable}{
\bnftablestart\rulelhs\rulemid\rulerhs{\bnfleftident{call\bnfunderscore{}expr}\bnfleftident{arg\bnfunderscore{}list}}
\bnfputrule{}{expr}

\bnfputrule{}{term}

\bnfputrule{}{literal}

\bnfputrule{}{call_expr}

\bnftableend
}
\newcommand{\ebnfrule}[1]{\bnfruletable{}{#1}\rulelhs\rulemid\rulerhs}
=== out single_main.tex
@include main_head.tex
\input{single.tex}
\ebnftable

\end{document}
