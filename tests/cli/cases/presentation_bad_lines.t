# -p: the first line that is wrong ends the run: here a key that is not print or group.
=== args
-p
look.txt
-os
g.y
=== file g.y
%%
s : X ;
=== file look.txt
  # indented comment
group=g s
text=s
=== stderr
look.txt:3: unknown key 'text' (print or group)
=== status
1
