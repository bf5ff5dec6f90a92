# -simplify: a right-recursive list becomes x { s x }, one loop with its separator on the rail
# back; a redundant option before a loop goes.
=== args
-simplify
-rail
-os
g.y
=== file g.y
%%
print_list : print_element | print_element ',' print_list ;
required_eol : ENDOFLINE | required_eol ENDOFLINE | ;
=== stdout
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/rail.tex
\bnfruledef{}{print_list}{\bnfleftident{print\bnfunderscore{}list}}{
\bnfrailname{\bnfleftident{print\bnfunderscore{}list}}
\bnfraildiagram{\bnfrailloop{\bnfrailt{\bnfrightident{print\bnfunderscore{}element}}}{\bnfrailt{\bnftoken{,}}}}
}
\bnfruledef{}{required_eol}{\bnfleftident{required\bnfunderscore{}eol}}{
\bnfrailname{\bnfleftident{required\bnfunderscore{}eol}}
\bnfraildiagram{\bnfrailchoice{\bnfrailalt{}\bnfrailalt{\bnfrailloop{\bnfrailt{\bnfrightident{ENDOFLINE}}}{}}}}
}
\newcommand{\ebnftable}{
\bnfputrule{}{print_list}

\bnfputrule{}{required_eol}

}
\newcommand{\ebnfrule}[1]{\bnfrulerail{}{#1}}
