# -version acts when the scan meets it: b.y is never reached. No newline after the version.
=== args
a.y
-version
b.y
=== stdout -n
3.0-r4dcb390
=== stderr
