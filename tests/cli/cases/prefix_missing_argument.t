=== args
g.y
-prefix
=== stdout
=== stderr
gramtab: option '-prefix' needs an argument.
@include usage.txt
=== status
2
