# -p in -order -testg: the file's groups and modes, as pragmas would give them (an expanded definition is
# written in place of its uses, an ignored one is left out).
=== args
-p
look.txt
-order
-testg
g.y
=== file g.y
%%
s : a b c ;
a : X ;
b : Y ;
c : Z ;
=== file look.txt
print=expand a
print=ignore c
group=first s b
=== stdout
(* GROUP first *)

s ::= X b c

b ::= Y

(* GROUP orphan-rules *)

