"""Fails when the first word of a table row does not stand on the line of
its mark: for each "::=" in a PDF, and each "|" that stands under one (the
mark column), the nearest word to its right must share its baseline (the
bottoms of their boxes within 2 pt).
usage: check_baselines.py FILE.pdf"""
import re
import subprocess
import sys

out = subprocess.run(['pdftotext', '-bbox', sys.argv[1], '-'], capture_output=True, text=True,
                     check=True).stdout
word = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>')
rows = bad = 0
for number, page in enumerate(out.split('<page')[1:], 1):
    words = [(float(a), float(b), float(c), float(d), w) for a, b, c, d, w in word.findall(page)]
    defs = [w for w in words if w[4] == '::=']
    marks = defs + [w for w in words if w[4] == '|' and any(d[0] <= (w[0] + w[2]) / 2 <= d[2] for d in defs)]
    for m in marks:
        right = [w for w in words if m[2] < w[0] < m[2] + 40 and abs(w[3] - m[3]) < 20]
        if not right:
            continue
        first = min(right, key=lambda w: (abs(w[3] - m[3]), w[0]))
        rows += 1
        if abs(first[3] - m[3]) > 2:
            bad += 1
            print('page %d: %r stands %.1f pt off the line of its %r' % (number, first[4], first[3] - m[3], m[4]))
print('%d rows, %d off their line' % (rows, bad))
sys.exit(1 if bad or rows == 0 else 0)
