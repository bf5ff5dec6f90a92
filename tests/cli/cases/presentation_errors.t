# -p: a line that is no setting, an unknown key or mode, a setting that names nothing: FILE:LINE and
# what is wrong, status 1, nothing written.
=== args
-p=look.txt
g.y
=== file g.y
%%
s : X ;
=== file look.txt
print=short s

print=wide s
=== stderr
look.txt:3: unknown print mode 'wide' (short, expand, ignore or normal)
=== status
1
=== only-files
g.y
look.txt
