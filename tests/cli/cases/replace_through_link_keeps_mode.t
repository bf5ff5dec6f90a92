# Through a symbolic link, the file it leads to is replaced (with -main too); the link stays a
# link, and the replaced files keep their permission bits.
=== args
g.y
-o
link.tex
-main
=== file g.y
%%
a : b ;
=== file real.tex
old
=== file link_main.tex
old main
=== mode real.tex
640
=== mode link_main.tex
600
=== symlink link.tex
real.tex
=== out real.tex
@include ../../../src/tex/preamble.tex
@include ../../../src/tex/tables.tex
\newlength\rulelhs
\newlength\rulemid
\newlength\rulerhs
\bnfruledef{}{a}{\bnfleftident{a}}{
\bnflhs{\bnfleftident{a}} & \bnfdef &
  \begin{minipage}[t]{\rulerhs}
  \raggedright
  \bnfrightident{b}\strut
  \end{minipage}\\
}
\newcommand{\ebnftable}{
\bnftablestart\rulelhs\rulemid\rulerhs{\bnfleftident{a}}
\bnfputrule{}{a}

\bnftableend
}
\newcommand{\ebnfrule}[1]{\bnfruletable{}{#1}\rulelhs\rulemid\rulerhs}
=== out link_main.tex
@include main_head.tex
\input{link.tex}
\ebnftable

\end{document}
=== only-files
g.y
link.tex
link_main.tex
real.tex
