# No input file and no "--": the usage listing on standard error, status 0.
=== args
=== stdout
=== stderr
@include usage.txt
