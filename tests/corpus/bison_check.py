#!/usr/bin/env python3
"""Checks that -check finds what bison finds useless in a grammar.

For each grammar file: the non-terminals that bison's XML report calls
useless (they derive nothing, or the start symbol cannot reach them) and the
terminals it calls unused, against the definitions that `gramtab -check`
says derive nothing or are unreachable and the tokens it says are never
used. Prints the findings of each kind for each grammar.

usage: bison_check.py GRAMTAB FILE.y...   (exit status 1 on a difference)
"""
import collections
import os
import re
import subprocess
import sys
import tempfile

import bison_report

KINDS = [("undefined", "is used but neither defined"), ("unreachable", "is unreachable"),
         ("nothing", "derives nothing"), ("unused", "never used"),
         ("twice", "has the same alternative twice")]


def gramtab_findings(gramtab, path):
    r = subprocess.run([gramtab, "-check", path], capture_output=True)
    found = collections.defaultdict(set)
    lines = r.stderr.decode(errors="replace").splitlines()
    if r.returncode != (1 if lines else 0):
        sys.exit(f"{path}: status {r.returncode} for {len(lines)} findings")
    for line in lines:
        m = (re.fullmatch(r".*?:\d+: warning: literal (.*?) is declared as a token but (never used)",
                          line) or
             re.fullmatch(r".*?:\d+: warning: (?:token )?'(.*?)' (.*)", line))
        if not m:
            sys.exit(f"{path}: not a finding: {line}")
        for kind, words in KINDS:
            if m.group(2).startswith(words) or (kind == "unused" and words in m.group(2)):
                found[kind].add(m.group(1))
    return found


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    gramtab, failed = sys.argv[1], False
    print("grammar: " + ", ".join(kind for kind, _ in KINDS))
    with tempfile.TemporaryDirectory() as tmp:
        for path in sys.argv[2:]:
            root, named = bison_report.report(path, tmp)
            useless = {n.get("name") for n in root.iter("nonterminal")
                       if n.get("usefulness") == "useless-in-grammar"}
            unused = {named.get(t.get("name"), t.get("name")) for t in root.iter("terminal")
                      if t.get("usefulness") == "unused-in-grammar"}
            found = gramtab_findings(gramtab, path)
            counts = ", ".join(str(len(found[kind])) for kind, _ in KINDS)
            print(f"{os.path.basename(path)}: {counts}")
            if found["unreachable"] | found["nothing"] != useless:
                failed = True
                print(f"  useless: bison {sorted(useless)}, gramtab "
                      f"{sorted(found['unreachable'] | found['nothing'])}")
            if found["unused"] != unused:
                failed = True
                print(f"  unused: bison {sorted(unused)}, gramtab {sorted(found['unused'])}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
