# -p: print modes and groups from a presentation file win over the grammar's pragmas; normal undoes a
# pragma, a later setting of the same key wins; -testy shows them as pragma lines; comments and blank
# lines are skipped, words are separated by blanks or tabs.
=== args
-p
look.txt
-testy
g.y
=== file g.y
%%
s : a b c ;
a : /* ebnf:print=expand */ X ;
b : Y | Z ;
/* ebnf:group=parts */
c : W ;
=== file look.txt
# how the manual shows the grammar
print=normal a

print=short	b
group=top s
group=top c
group=bottom c
=== stdout
s <-- ebnf:group=top
s ::=  a b c

a ::=  X

b <-- ebnf:print=short
b ::=  Y
   |   Z

c <-- ebnf:group=bottom
c ::=  W

