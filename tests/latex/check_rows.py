"""Fails when two lines of text in a PDF are set closer than the lines of
the page usually are: for each word, the next word below it that shares
some of its width and has its height (the same font, as pdftotext -bbox
sees it) must stand at least 0.9 times the usual distance lower.
usage: check_rows.py FILE.pdf"""
import re
import statistics
import subprocess
import sys

out = subprocess.run(['pdftotext', '-bbox', sys.argv[1], '-'], capture_output=True, text=True,
                     check=True).stdout
word = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>')
gaps = []  # (distance to the next word below, page, word, word below)
for number, page in enumerate(out.split('<page')[1:], 1):
    words = [(float(a), float(b), float(c), float(d), w) for a, b, c, d, w in word.findall(page)]
    for a in words:
        below = [b for b in words
                 if min(a[2], b[2]) - max(a[0], b[0]) > 0.5 and abs((a[3] - a[1]) - (b[3] - b[1])) < 0.3
                 and b[3] - a[3] > 1]
        if below:
            b = min(below, key=lambda b: b[3])
            gaps.append((b[3] - a[3], number, a[4], b[4]))
if not gaps:
    sys.exit(0)
usual = statistics.median(g[0] for g in gaps)
bad = [g for g in gaps if g[0] < 0.9 * usual]
for g in bad:
    print('page %d: %r stands %.1f pt above %r (lines are %.1f pt apart)' % (g[1], g[2], g[0], g[3], usual))
sys.exit(1 if bad else 0)
