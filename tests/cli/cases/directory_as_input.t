# A directory opens but cannot be read: reported, never taken for an empty grammar.
=== args
d
=== file d/x
=== stdout
=== stderr
gramtab: cannot open d: Is a directory
=== status
2
