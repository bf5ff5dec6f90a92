#!/usr/bin/env python3
"""Checks that gramtab reads precedence declarations as bison does.

For each grammar file: the precedence level and associativity that bison's
XML report gives each terminal, against the levels that `gramtab -v -prec`
lists ("precedence N ASSOC: OPERATORS", operators as the grammar writes
them): the same levels, each with the same associativity and operators.
Prints the number of levels and operators of each grammar.

usage: bison_precedence.py GRAMTAB FILE.y...   (exit status 1 on a difference)
"""
import os
import re
import subprocess
import sys
import tempfile

import bison_report


def bison_levels(path, tmp):
    root, named = bison_report.report(path, tmp)
    levels = {}
    for t in root.iter("terminal"):
        if "prec" in t.attrib:
            level = levels.setdefault(int(t.get("prec")), [t.get("assoc"), set()])
            level[1].add(named.get(t.get("name"), t.get("name")))
    return levels, named


def gramtab_levels(gramtab, path):
    r = subprocess.run([gramtab, "-v", "-prec", "-os", path], capture_output=True)
    if r.returncode != 0:
        sys.exit(f"{path}: gramtab failed:\n{r.stderr.decode(errors='replace')}")
    levels = {}
    for line in r.stderr.decode(errors="replace").splitlines():
        m = re.fullmatch(r"precedence (\d+) (\w+):(.*)", line)
        if m:
            levels[int(m.group(1))] = [m.group(2), set(m.group(3).split())]
    return levels


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    gramtab, failed = sys.argv[1], False
    with tempfile.TemporaryDirectory() as tmp:
        for path in sys.argv[2:]:
            want, named = bison_levels(path, tmp)
            got = gramtab_levels(gramtab, path)
            # A string names the token of that alias, as in bison's report.
            for level in got.values():
                level[1] = {named.get(op, op) for op in level[1]}
            name = os.path.basename(path)
            ops = sum(len(level[1]) for level in got.values())
            print(f"{name}: {len(got)} levels, {ops} operators")
            if want != got:
                failed = True
                for n in sorted(set(want) | set(got)):
                    if want.get(n) != got.get(n):
                        print(f"  level {n}: bison {want.get(n)}, gramtab {got.get(n)}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
