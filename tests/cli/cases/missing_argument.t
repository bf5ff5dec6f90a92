=== args
g.y
-o
=== stdout
=== stderr
gramtab: option '-o' needs an argument.
@include usage.txt
=== status
2
