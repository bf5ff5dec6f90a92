# Token file lines: plain and quoted forms, escapes, "%" lines, first line wins, blank and
# indented lines skipped; -v shows every line.
=== args
-v
-t
toks
-testg
g.y
=== file g.y
%%
a : TK_WHILE TK_GTE TK_TAB TK_Q TK_OPEN TK_INT TK_IDENT TK_A '+' ;
=== file toks
TK_WHILE while
TK_GTE   ">= x"
TK_TAB "a\tb\065\x41"
TK_Q "bad\q"
TK_OPEN "open

   TK_A indented
TK_INT <integer constant>
%TK_IDENT identifier
TK_A one
TK_A two
+ plus
%
lone
=== stdout
a ::= TK_WHILE TK_GTE TK_TAB TK_Q TK_OPEN TK_INT TK_IDENT TK_A +

=== stderr
token "TK_WHILE" = "while"
token "TK_GTE" = ">= x"
token "TK_TAB" = "a	bAA"
token "TK_Q" = ""bad\q""
token "TK_OPEN" = ""open"
token "" = ""
token "" = "TK_A"
token "TK_INT" = "<integer"
token "%TK_IDENT" = "identifier"
token "TK_A" = "one"
token "TK_A" = "two"
token "+" = "plus"
token "%" = ""
token "lone" = ""

*** check_for_rec_def
   LEFT REC
   SYMB: a
   DEF:  [[TK_WHILE; TK_GTE; TK_TAB; TK_Q; TK_OPEN; TK_INT; TK_IDENT; TK_A; +]]
   -> Not_relevant


*** check_for_rec_def
   RIGHT REC
   SYMB: a
   DEF:  [[TK_WHILE; TK_GTE; TK_TAB; TK_Q; TK_OPEN; TK_INT; TK_IDENT; TK_A; +]]
   -> Not_relevant

