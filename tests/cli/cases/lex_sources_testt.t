# -lex: spellings from a flex scanner and a C table (given twice, in both forms), joined when a
# token has two; the token file and -a win; -testt prints the texts as a token file, quoted where
# needed, with % lines and indented names for the tokens without a text.
=== args
-lex
scan.l
-lex=kw.h
-t
g.tok
-a
-testt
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
=== file g.tok
THEN "then that"
%NUM number
=== stdout
IF if
THEN "then that"
ELSE else
WHILE while
DO do
  ID
LE <=
NE "<> | !="
%NUM number
