=== args
-version
-bogus
=== stdout -n
3.0-r4dcb390
=== stderr
