"""Reads the lines a document typeset with \\def\\bnfrailtrace{} writes to its
log for each diagram sequence that wraps: "railfill: greedy G lines, fewest
lines of one item F", then "railwrap: " and the number of items on each
line. Fails when a sequence takes more lines than greedy filling would, when
it has more lines of one item than the fewest possible in as many lines, or
when the log has no such line at all while the document has one.
usage: check_railwrap.py FILE.log [--some]"""
import re
import sys

text = open(sys.argv[1], encoding='latin-1').read()
fill = re.compile(r'^railfill: greedy (\d+) lines, fewest lines of one item (\d+)\n'
                  r'railwrap: ((?:\d+ )*\d+)$', re.M)
seqs = bad = lone = 0
for m in fill.finditer(text):
    greedy, fewest = int(m.group(1)), int(m.group(2))
    counts = [int(c) for c in m.group(3).split()]
    seqs += 1
    ones = counts.count(1)
    lone += ones
    if len(counts) > greedy:
        bad += 1
        print('more lines than greedy filling (%d): railwrap: %s' % (greedy, m.group(3)))
    if ones > fewest:
        bad += 1
        print('%d lines of one item where %d would do: railwrap: %s' % (ones, fewest, m.group(3)))
if len(re.findall(r'^railwrap: ', text, re.M)) != seqs:
    bad += 1
    print('a railwrap line without its railfill line')
if '--some' in sys.argv and seqs == 0:
    bad += 1
    print('no sequence wraps')
print('%d sequences wrap, %d lines of one item that nothing could avoid' % (seqs, lone))
sys.exit(1 if bad else 0)
