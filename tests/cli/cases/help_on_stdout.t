# -help prints the listing on standard output and stops; words after it are never looked at.
=== args
-help
-bogus
=== stdout
gramtab version 3.0-r4dcb390
usage: gramtab <option> | gramtab -help
  -m       :  print a short manual
  -md       :  same in markdow format
  -t <file>:  load token def file
  -o <file>:  set out file (default infile.tex)
  -os       :  write output to stdout
  --       :  read input from stdin
  -main    :  gen a sample main latex file)
  -testl   :  dump the yacc tokens and stop
  -testy   :  dump the yacc grammar and stop
  -testg   :  dump the ebnf grammar and stop
  -version :  print version and stop
  -v :  set verbose mode
  -dbg {main}: set debug flag
  -help  Display this list of options
  --help  Display this list of options
=== stderr
