=== args
nope.y
=== stdout
=== stderr
gramtab: cannot open nope.y: No such file or directory
=== status
2
