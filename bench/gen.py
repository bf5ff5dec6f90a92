#!/usr/bin/env python3
"""Writes a synthetic yacc grammar of about SIZE megabytes to standard output.

usage: gen.py SHAPE SIZE_MB [SEED]
shapes:
  ordinary  many symbols: left-recursive lists, optional parts, common
            prefixes and suffixes, literals, actions and comments
  alts      one symbol with very many alternatives
  longrule  one very long rule
  pragmas   a global pragma of a new key before every definition
  chain     a long chain of expand symbols, each using the next
"""
import random
import sys


def reference(n, rnd):
    """A symbol used by definition n: as in real grammars, mostly one defined
    nearby, often one of a few hundred common ones, sometimes any."""
    r = rnd.random()
    if r < 0.7:
        return rnd.randrange(max(0, n - 50), n + 1)
    if r < 0.9:
        return rnd.randrange(min(n + 1, 500))
    return rnd.randrange(n + 1)


def ordinary(out, size, rnd):
    out.write('%{\n#include <stdio.h>\n%}\n%token ID NUM STRING\n%left \'+\' \'-\'\n%%\n')
    n = 0
    written = 0
    while written < size:
        name = 'sym_%d' % n
        kind = n % 6
        ids = ['sym_%d' % reference(n, rnd) for _ in range(6)]
        toks = ['TK_%d' % rnd.randrange(200) for _ in range(4)]
        if kind == 0:
            text = '%s : %s\n     | %s \',\' %s { $$ = append($1, $3); }\n     ;\n' % (
                name, ids[0], name, ids[0])
        elif kind == 1:
            text = '%s : /* empty */\n     | %s %s %s\n     | %s \'(\' %s \')\'\n     ;\n' % (
                name, toks[0], ids[1], ids[2], toks[0], ids[3])
        elif kind == 2:
            text = ('/* %s: a statement-like rule */\n%s : IF %s THEN %s\n     | IF %s THEN %s ELSE %s\n'
                    '     | WHILE %s DO %s { loop($2, $4); }\n     ;\n') % (
                name, name, ids[0], ids[1], ids[0], ids[1], ids[2], ids[3], ids[4])
        elif kind == 3:
            text = '%s : %s \'+\' %s\n     | %s \'-\' %s %%prec UMINUS\n     | %s\n     ;\n' % (
                name, ids[0], ids[1], ids[0], ids[1], ids[2])
        elif kind == 4:
            text = '%s : %s %s ";" { $$ = node(%d, $1, $2); }\n     | %s %s %s ";"\n     ;\n' % (
                name, toks[1], ids[0], n, toks[2], ids[1], ids[0])
        else:
            text = '%s : %s\n     | %s %s\n     | \'[\' %s \']\'\n     ;\n' % (
                name, toks[3], name, ids[5], ids[4])
        out.write(text)
        written += len(text)
        n += 1
    out.write('%%\nint main(void) { return yyparse(); }\n')


def alts(out, size, rnd):
    out.write('%%\nr : x0 y\n')
    i, written = 1, 0
    while written < size:
        text = '  | x%d %s\n' % (i, 'y' if i % 3 else '\'z\' y')
        out.write(text)
        written += len(text)
        i += 1
    out.write('  ;\n')


def longrule(out, size, rnd):
    out.write('%%\nr : ')
    written = 0
    while written < size:
        text = 'sym_%d \'%s\' ' % (rnd.randrange(1000), chr(97 + rnd.randrange(26)))
        out.write(text)
        written += len(text)
    out.write(';\n')


def pragmas(out, size, rnd):
    out.write('%%\n')
    i, written = 0, 0
    while written < size:
        text = '/* ebnf:key%d=value%d */\ns%d : a%d b | c ;\n' % (i, i, i, i)
        out.write(text)
        written += len(text)
        i += 1


def chain(out, size, rnd):
    out.write('%%\ntop : s0 x ;\n')
    i, written = 0, 0
    while written < size:
        text = 's%d : /* ebnf:print=expand */ s%d ;\n' % (i, i + 1)
        out.write(text)
        written += len(text)
        i += 1


def main():
    shape, size = sys.argv[1], float(sys.argv[2])
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    rnd = random.Random(seed)
    out = sys.stdout
    {'ordinary': ordinary, 'alts': alts, 'longrule': longrule, 'pragmas': pragmas,
     'chain': chain}[shape](out, int(size * 1024 * 1024), rnd)


if __name__ == '__main__':
    main()
