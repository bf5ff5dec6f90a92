=== args
g.y
-prefix=
=== stdout
=== stderr
gramtab: wrong argument ''; option '-prefix=' expects letters only.
@include usage.txt
=== status
2
