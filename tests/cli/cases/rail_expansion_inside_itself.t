# -rail: an expanded definition that uses itself, drawn inside a separated list, shows that
# use as its name, as the tables do; no level of lists opens the expansion again.
=== args
-rail
-os
g.y
=== file g.y
%%
s : x | s ',' x ;
x : /* ebnf:print=expand */ '(' x ')' | 'n' ;
=== stdout
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/rail.tex
\bnfruledef{}{s}{\bnfleftident{s}}{
\bnfrailname{\bnfleftident{s}}
\bnfraildiagram{\bnfrailloop{\bnfrailchoice{\bnfrailalt{\bnfrailt{\bnftoken{(}}\bnfrailn{}{\bnfrightident{x}}\bnfrailt{\bnftoken{)}}}\bnfrailalt{\bnfrailt{\bnftoken{n}}}}}{\bnfrailt{\bnftoken{,}}}}
}
\newcommand{\ebnftable}{
\bnfputrule{}{s}

}
\newcommand{\ebnfrule}[1]{\bnfrulerail{}{#1}}
