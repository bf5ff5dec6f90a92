%%
/* Names with the characters LaTeX treats specially that a name may hold,
   names that differ only in case, and every kind of use. */
top : a_b A_B a.b a-b _x .y abc Abc | top ',' a_b ;
a_b : 'x' a_b | a-b ;
A_B : /* ebnf:print=short */ a_b | '_' | "#$%&" ;
a.b : inlined a_b ;
inlined : /* ebnf:print=expand */ A_B '~' ;
a-b : gone | 'y' ;
gone : /* ebnf:print=ignore */ 'z' ;
_x : .y ;
.y : abc ;
abc : Abc | ;
Abc : 'q' ;
