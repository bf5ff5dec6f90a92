/* Every printable ASCII character, alone and in the pairs that TeX joins. */
%token T_ALIAS "--/---/``/''/<</>>/!`/?`/,,/^x/~y/\\/{}/$&#%_|\""
%token T_TOKEN T_LOW T_HIGH
%%
start : a--b a---b x.y a_b T_ALIAS T_TOKEN T_LOW T_HIGH ascii ;
a--b : 'a' ;
a---b : 'b' ;
x.y : 'c' ;
a_b : 'd' ;
ascii : '!' '"' '#' '$' '%' '&' '\'' '(' ')' '*' '+' ',' '-' '.' '/' '0' '1' '2' '3' '4' '5' '6' '7' '8' '9' ':' ';' '<' '=' '>' '?' '@' 'A' 'B' 'C' 'D' 'E' 'F' 'G' 'H' 'I' 'J' 'K' 'L' 'M' 'N' 'O'
  | 'P' 'Q' 'R' 'S' 'T' 'U' 'V' 'W' 'X' 'Y' 'Z' '[' '\\' ']' '^' '_' '`' 'a' 'b' 'c' 'd' 'e' 'f' 'g' 'h' 'i' 'j' 'k' 'l' 'm' 'n' 'o' 'p' 'q' 'r' 's' 't' 'u' 'v' 'w' 'x' 'y' 'z' '{' '|' '}' '~' ;
