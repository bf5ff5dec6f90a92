"""Fails when a line of a table row holds nothing but closing brackets: a
row's `)`, `]` or `}` (a bracket of the EBNF or a token) never stands
alone on a line of its own; a row whose whole right-hand side is such a
token (`end ::= }`) shares its line with the name or the mark.
usage: check_brackets.py FILE.pdf"""
import html
import re
import subprocess
import sys

out = subprocess.run(['pdftotext', '-bbox-layout', sys.argv[1], '-'], capture_output=True, text=True,
                     check=True).stdout
word = re.compile(r'<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">(.*?)</word>')
alone = []
for number, page in enumerate(out.split('<page ')[1:], 1):
    words = [(float(a), float(b), float(d), html.unescape(w)) for a, b, c, d, w in word.findall(page)]
    for line in re.findall(r'<line .*?</line>', page, re.S):
        mine = [(float(a), float(b), float(d), html.unescape(w)) for a, b, c, d, w in word.findall(line)]
        if not mine or not all(w in (')', ']', '}') for *_, w in mine):
            continue
        x0, top, bottom = min(m[0] for m in mine), mine[0][1], mine[0][2]
        # anything to its left on the same line: the row's name or mark
        if not any(x < x0 - 1 and min(bottom, b) - max(top, t) > 0.5 * min(bottom - top, b - t)
                   for x, t, b, w in words):
            alone.append((number, ' '.join(m[3] for m in mine)))
for number, words in alone:
    print('page %d: a line of only %r' % (number, words))
print('%d lines of closing brackets alone' % len(alone))
sys.exit(1 if alone else 0)
