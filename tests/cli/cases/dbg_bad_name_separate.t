=== args
-dbg
foo
=== stdout
=== stderr
gramtab: wrong argument 'foo'; option '-dbg' expects one of: main.
@include usage.txt
=== status
2
