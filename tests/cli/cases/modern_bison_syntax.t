# Modern bison syntax: rules on the separator line, %empty, // comments and pragmas, named
# references, tags, C-aware actions, GLR directives, optional ';', a declaration between
# definitions, dashes in names.
=== args
-testy
g.y
=== file g.y
%token NUM "number"
%define api.value.type {double}
%%  input: %empty | input line ;
// ebnf:group=calc
line[l] : '\n' | exp[e] '\n' { printf ("%g\n", $e); }
exp:
  NUM
| exp[l] "+" exp[r] { $$ = $l + $r; /* } */ }
| exp "-" exp %dprec 1 %merge <pick>
| "-" exp  %prec NEG { char c = '}'; }
| '(' exp ')'
// ebnf:print=short
op-list: op-list[rest] op | <int>{ $$ = 0; } op ;
%type <double> exp;
op: "+" | "-"
%%
int main (void) { return 0; }
=== stdout
input ::= 
       |   input line

line <-- ebnf:group=calc
line ::=  \n
      |   exp \n

exp <-- ebnf:group=calc
exp ::=  NUM
     |   exp + exp
     |   exp - exp
     |   - exp
     |   ( exp )

op-list <-- ebnf:group=calc
op-list <-- ebnf:print=short
op-list ::=  op-list op
         |   op

op <-- ebnf:group=calc
op <-- ebnf:print=short
op ::=  +
    |   -

