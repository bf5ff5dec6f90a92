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
\newcommand{\exprs}{
\bnftablestart\rulelhs\rulemid\rulerhs{\bnfleftident{term}\bnfleftident{expr}}
\bnfputrule{}{expr}

\bnfputrule{}{term}

\bnftableend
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
\newcommand{\calls}{
\bnftablestart\rulelhs\rulemid\rulerhs{\bnfleftident{call\bnfunderscore{}expr}\bnfleftident{arg\bnfunderscore{}list}}
\bnfputrule{}{literal}

\bnfputrule{}{call_expr}

\bnftableend
}
\newcommand{\ebnftable}{
\paragraph{Ebnf group {\it exprs}}~\\
\exprs

\paragraph{Ebnf group {\it calls}}~\\
\calls

}
\newcommand{\ebnfrule}[1]{\bnfruletable{}{#1}\rulelhs\rulemid\rulerhs}
