#!/usr/bin/env python3
"""Checks that gramtab reads grammars as bison does.

For each grammar file: bison's own reading (its XML report, with the rules of
mid-rule actions dropped) against gramtab's -testy dump: the same left
symbols in the same order, each with the same alternatives in the same order.
Tokens that bison shows by their alias ("and" for AND) are compared through
the token names of the header bison writes.

usage: bison_reading.py GRAMTAB FILE.y...   (exit status 1 on a difference)
"""
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def unquote(sym):
    """A literal's text as gramtab keeps it: without quotes, escaped quotes
    and backslashes read."""
    if len(sym) >= 2 and sym[0] == sym[-1] and sym[0] in "'\"":
        body = sym[1:-1]
        return re.sub(r"\\([\\'\"])", r"\1", body)
    return sym


def bison_reading(path, tmp):
    xml_path = os.path.join(tmp, "g.xml")
    header = os.path.join(tmp, "g.h")
    r = subprocess.run(["bison", "--xml=" + xml_path, "--header=" + header, "-o",
                        os.path.join(tmp, "g.c"), path], capture_output=True, text=True)
    if not os.path.exists(xml_path):
        sys.exit(f"{path}: bison wrote no report:\n{r.stderr}")
    # Token name -> the name bison shows for it (its alias, if any).
    # (bison writes no header when it fails after its report; such grammars
    # declare no aliases in the corpus.)
    shown = {}
    with open(path, encoding="utf-8", errors="replace") as f:
        m = re.search(r"%define\s+api\.token\.prefix\s+\{(\w*)\}", f.read())
    prefix = m.group(1) if m else ""
    if os.path.exists(header):
        with open(header, encoding="utf-8", errors="replace") as f:
            for m in re.finditer(r"^\s*(\w+) = -?\d+,?\s*/\* (.*?)  \*/", f.read(), re.M):
                name = m.group(1)
                if name.startswith(prefix):
                    shown[name[len(prefix):]] = m.group(2)
    shown["YYEOF"] = "$end"  # the rules show the end of input so
    rules = []
    for rule in ET.parse(xml_path).getroot().iter("rule"):
        lhs = rule.find("lhs").text
        if lhs == "$accept" or lhs.startswith("$@") or lhs.startswith("@"):
            continue
        rhs = [s.text for s in rule.find("rhs").iter("symbol")]
        rhs = [unquote(s) for s in rhs if not (s.startswith("$@") or s.startswith("@"))]
        rules.append((lhs, rhs))
    return rules, shown


def gramtab_reading(gramtab, path):
    r = subprocess.run([gramtab, "-testy", path], capture_output=True)
    if r.returncode != 0:
        sys.exit(f"{path}: gramtab -testy failed: {r.stderr.decode(errors='replace')}")
    rules = []
    lhs = None
    for line in r.stdout.decode("utf-8", errors="surrogateescape").split("\n"):
        if " <-- " in line or not line:
            continue
        m = re.match(r"^(\S+) ::= (.*)$", line)
        if m:
            lhs, rest = m.group(1), m.group(2)
        else:
            rest = line[len(lhs) + 5:]
        rules.append((lhs, rest.split(" ")[1:]))
    return rules


def grouped(rules):
    order, by_lhs = [], {}
    for lhs, rhs in rules:
        if lhs not in by_lhs:
            order.append(lhs)
            by_lhs[lhs] = []
        by_lhs[lhs].append(rhs)
    return order, by_lhs


def check(gramtab, path):
    with tempfile.TemporaryDirectory() as tmp:
        b_rules, shown = bison_reading(path, tmp)
    g_rules = gramtab_reading(gramtab, path)
    canon = lambda s: unquote(shown.get(s, s))
    g_rules = [(lhs, [canon(s) for s in rhs]) for lhs, rhs in g_rules]
    b_order, b_by = grouped(b_rules)
    g_order, g_by = grouped(g_rules)
    name = os.path.basename(path)
    if b_order != g_order:
        missing = [s for s in b_order if s not in g_by]
        extra = [s for s in g_order if s not in b_by]
        print(f"{name}: left symbols differ; only bison: {missing[:5]}, only gramtab: {extra[:5]}")
        return False
    for lhs in b_order:
        if b_by[lhs] != g_by[lhs]:
            for i, (b, g) in enumerate(zip(b_by[lhs], g_by[lhs] + [None] * len(b_by[lhs]))):
                if b != g:
                    print(f"{name}: {lhs}, alternative {i + 1}: bison {b}, gramtab {g}")
                    break
            else:
                print(f"{name}: {lhs}: bison {len(b_by[lhs])} alternatives, gramtab {len(g_by[lhs])}")
            return False
    print(f"{name}: {len(b_order)} left symbols, {len(b_rules)} rules, as bison reads them")
    return True


def main():
    gramtab, files = sys.argv[1], sys.argv[2:]
    if shutil.which("bison") is None:
        sys.exit("bison_reading.py: bison is not installed (Debian: bison)")
    ok = all([check(gramtab, f) for f in files])
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
