/* Text beyond ASCII in literals, aliases and token-file texts. */
%token LE "≤" NE "≠" ARROW "→" GUIL "«»" EACUTE "é" DOTS "…" CJK "中"
%token T_BAD T_TAB T_TEXT
%%
start : "≤" "≠" "→" "«»" "é" "…" "中" T_BAD T_TAB T_TEXT ;
more : LE NE ARROW GUIL EACUTE DOTS CJK ;
