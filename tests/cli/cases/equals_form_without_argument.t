=== args
g.y
-os=1
=== stdout
=== stderr
gramtab: wrong argument '1'; option '-os=1' expects no argument.
@include usage.txt
=== status
2
