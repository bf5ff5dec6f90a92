# A print value outside short, expand and ignore stops the run; nothing is written.
=== args
g.y
=== file g.y
%%
a : /* ebnf:print=inline */ B ;
=== absent g.tex
=== stdout
=== stderr
Error: unexepected ebnf:print mode "inline"
=== status
1
