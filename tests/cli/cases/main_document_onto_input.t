=== args
x_main.tex
-o
x.tex
-main
=== file x_main.tex
%%
a : B ;
=== stdout
=== stderr
gramtab: cannot write x_main.tex: it is an input file; it was left as it was
=== status
2
=== out x_main.tex
%%
a : B ;
