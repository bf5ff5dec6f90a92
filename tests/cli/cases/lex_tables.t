# -lex: each token that the scanner files spell is shown as a token of that text in the tables.
=== args
-lex
scan.l
-lex
kw.h
-os
g.y
=== file g.y
%token IF THEN ELSE ID NUM LE NE WHILE
%token DO "do"
%%
stmt : IF expr THEN stmt ELSE stmt | WHILE expr DO stmt | ID ;
expr : expr LE expr | expr NE expr | NUM | ID ;
=== file scan.l
%%
"if"     return IF;
"then"   return THEN;
"<="     return LE;
"<>" |
"!="     { return NE; }
[0-9]+   { yylval = atoi(yytext); return NUM; }
[a-z]+   return ID;
=== file kw.h
static const struct { const char *word; int token; } keywords[] = {
  { "else", ELSE },
  { "while", WHILE },
  { "do", DO },
};
=== stdout
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/spellings.tex
@include ../../../src/tex/tables.tex
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\bnfruledef{}{stmt}{\bnfleftident{stmt}}{
\bnflhs{\bnfleftident{stmt}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{if} \bnfrightident{expr} \bnftoken{then} \bnfrightident{stmt} \bnftoken{else} \bnfrightident{stmt}\strut
  \end{minipage}\\
     &  \bnfor{}  &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{while} \bnfrightident{expr} \bnftoken{do} \bnfrightident{stmt}\strut
  \end{minipage}\\
     &  \bnfor{}  &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{ID}\strut
  \end{minipage}\\
}
\bnfruledef{}{expr}{\bnfleftident{expr}}{
\bnflhs{\bnfleftident{expr}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{expr} \bnftoken{\bnfless{}=} \bnfrightident{expr}\strut
  \end{minipage}\\
     &  \bnfor{}  &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{expr} \bnfspellings{\bnftoken{\bnfless{}\bnfgreater{}}\bnfspellor{}\bnftoken{!=}} \bnfrightident{expr}\strut
  \end{minipage}\\
     &  \bnfor{}  &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{NUM}\strut
  \end{minipage}\\
     &  \bnfor{}  &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{ID}\strut
  \end{minipage}\\
}
\newcommand{\ebnftable}{
\bnftablestart\rulelhs\rulemid\rulerhs{\bnfleftident{stmt}\bnfleftident{expr}}
\bnfputrule{}{stmt}

\bnfputrule{}{expr}

\bnftableend
}
\newcommand{\ebnfrule}[1]{\bnfruletable{}{#1}\rulelhs\rulemid\rulerhs}
