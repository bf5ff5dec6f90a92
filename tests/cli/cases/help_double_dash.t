=== args
--help
=== stdout
@include usage.txt
=== stderr
