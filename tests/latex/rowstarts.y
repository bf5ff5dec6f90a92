/* Right-hand sides that begin with a character that LaTeX writes by a
   macro: each row's first word stands on the line of its mark. */
%token NUM
%%
start : brace | tilde | bar | less ;
brace : '{' NUM '}' | '}' ;
tilde : '~' NUM ;
bar : '|' NUM | '^' ;
less : '<' NUM '>' | '\\' ;
