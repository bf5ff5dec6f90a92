=== args
-version
=== stdout-to /dev/full
=== stderr
gramtab: cannot write standard output: No space left on device
=== status
2
