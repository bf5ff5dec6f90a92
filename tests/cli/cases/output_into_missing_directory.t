=== args
g.y
-o
no/such/dir/g.tex
=== file g.y
%%
a : b ;
=== stdout
=== stderr
gramtab: cannot open no/such/dir/g.tex: No such file or directory
=== status
2
