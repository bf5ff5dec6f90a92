=== args
g.y
-tokens=yes
=== stdout
=== stderr
gramtab: wrong argument 'yes'; option '-tokens=yes' expects no argument.
@include usage.txt
=== status
2
