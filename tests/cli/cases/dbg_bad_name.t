=== args
g.y
-dbg=foo
=== stdout
=== stderr
gramtab: wrong argument 'foo'; option '-dbg=foo' expects one of: main.
@include usage.txt
=== status
2
