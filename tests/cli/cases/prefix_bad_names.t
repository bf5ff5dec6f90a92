# A prefix is part of command names: letters only.
=== args
g.y
-prefix=calc2
=== stdout
=== stderr
gramtab: wrong argument 'calc2'; option '-prefix=calc2' expects letters only.
@include usage.txt
=== status
2
