# "--" with a file name stops before any input is read (the file does not exist).
=== args
--
missing.y
=== stdout
=== stderr
ambiguous input
@include usage.txt
=== status
1
