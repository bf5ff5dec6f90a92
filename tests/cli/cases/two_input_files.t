# A second file name stops the scan with "unexpected argument", status 1.
=== args
a.y
b.y
-version
=== stdout
=== stderr
unexpected argument "b.y"
@include usage.txt
=== status
1
