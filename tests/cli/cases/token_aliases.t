# -a: %token aliases from the declarations (across lines, after tags and numbers, escapes read as in
# a token file) and between definitions; a %token in the prologue's comment declares nothing; the
# token file wins over an alias; -v shows the alias lines after the token file's.
=== args
-a
-v
-t
toks
-os
g.y
=== file g.y
%{
/* %token FAKE "fake" */
int yylex(void);
%}
%token <int> NUM 300 "number"
%token IF "if" THEN
       "then" ELSE "else"
%token ARROW "=>" QUOTE "\"q\"" TAB "a\tb"
%left '+'
%%
stmt : IF exp THEN stmt ELSE stmt | exp ARROW exp | QUOTE | TAB ;
%token DO "do" ;
exp : NUM | exp '+' exp | DO ;
=== file toks
IF when
=== stdout
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/tables.tex
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\bnfruledef{}{stmt}{\bnfleftident{stmt}}{
\bnflhs{\bnfleftident{stmt}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{when} \bnfrightident{exp} \bnftoken{then} \bnfrightident{stmt} \bnftoken{else} \bnfrightident{stmt}\strut
  \end{minipage}\\
     &  \bnfor{}  &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{exp} \bnftoken{=\bnfgreater{}} \bnfrightident{exp}\strut
  \end{minipage}\\
     &  \bnfor{}  &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{\bnfquotedbl{}q\bnfquotedbl{}}\strut
  \end{minipage}\\
     &  \bnfor{}  &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{a\bnfcodepoint{U+0009}b}\strut
  \end{minipage}\\
}
\bnfruledef{}{exp}{\bnfleftident{exp}}{
\bnflhs{\bnfleftident{exp}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{number}\strut
  \end{minipage}\\
    &  \bnfor{}  &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{exp} \bnftoken{+} \bnfrightident{exp}\strut
  \end{minipage}\\
    &  \bnfor{}  &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnftoken{do}\strut
  \end{minipage}\\
}
\newcommand{\ebnftable}{
\bnftablestart\rulelhs\rulemid\rulerhs{\bnfleftident{stmt}}
\bnfputrule{}{stmt}

\bnfputrule{}{exp}

\bnftableend
}
\newcommand{\ebnfrule}[1]{\bnfruletable{}{#1}\rulelhs\rulemid\rulerhs}
=== stderr
token "IF" = "when"
token "NUM" = "number"
token "IF" = "if"
token "THEN" = "then"
token "ELSE" = "else"
token "ARROW" = "=>"
token "QUOTE" = ""q""
token "TAB" = "a	b"
token "DO" = "do"

*** check_for_rec_def
   LEFT REC
   SYMB: stmt
   DEF:  [[IF; exp; THEN; stmt; ELSE; stmt]; [exp; ARROW; exp]; [QUOTE]; [TAB]]
   -> Not_relevant


*** check_for_rec_def
   RIGHT REC
   SYMB: stmt
   DEF:  [[IF; exp; THEN; stmt; ELSE; stmt]; [exp; ARROW; exp]; [QUOTE]; [TAB]]
   -> Not_relevant

FACTORS OF [[IF; exp; THEN; stmt; ELSE; stmt]; [exp; ARROW; exp]; [QUOTE]; [TAB]] :
[] -- [[IF; exp; THEN; stmt; ELSE; stmt]; [exp; ARROW; exp]; [QUOTE]; [TAB]] -- [] :

*** check_for_rec_def
   LEFT REC
   SYMB: exp
   DEF:  [[NUM]; [exp; +; exp]; [DO]]
   -> Not_relevant


*** check_for_rec_def
   RIGHT REC
   SYMB: exp
   DEF:  [[NUM]; [exp; +; exp]; [DO]]
   -> Not_relevant

FACTORS OF [[NUM]; [exp; +; exp]; [DO]] :
[] -- [[NUM]; [exp; +; exp]; [DO]] -- [] :
