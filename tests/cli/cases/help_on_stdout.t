# -help prints the listing on standard output and stops; words after it are never looked at.
=== args
-help
-bogus
=== stdout
@include usage.txt
=== stderr
