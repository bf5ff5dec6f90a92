# An unknown option fails (status 2) before -version is reached.
=== args
-bogus
-version
=== stdout
=== stderr
gramtab: unknown option '-bogus'.
@include usage.txt
=== status
2
