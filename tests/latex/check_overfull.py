"""Fails on an overfull box of more than 1 pt in a LaTeX log, unless the
line holds a single item (a word or a box, no blank between two of them,
and the closing brackets tied to it) that is wider than the line: nothing
can help that one. The last line
printed counts the boxes allowed so.
usage: check_overfull.py FILE.log"""
import re
import sys

lines = open(sys.argv[1], encoding='latin-1').read().split('\n')
head = re.compile(r'^Overfull \\([hv])box \(([\d.]+)pt too (?:wide|high)\) (.*)')
allowed = bad = 0
for i, line in enumerate(lines):
    m = head.match(line)
    if not m or float(m.group(2)) <= 1:
        continue
    # The box's contents follow, up to a blank line.
    shown = []
    for more in lines[i + 1:i + 8]:
        if not more.strip():
            break
        shown.append(more)
    text = ''.join(shown)
    text = re.sub(r'\\[A-Z0-9]+/[^ ]*? ', '', text)  # font changes: \T1/lmtt/b/n/10
    text = re.sub(r'\\[a-zA-Z]+ ?', '', text)
    # (closing brackets kept with the item they close: $g$ is \rbrace)
    item = re.sub(r'\|?\s*(?:\[\])?\s*$', '', text.strip())
    item = re.sub(r'(?: \$?[)\]}g]\$?)+$', '', item.strip('| '))
    single = m.group(1) == 'h' and not re.search(r'\S \S', item)
    if single:
        allowed += 1
    else:
        bad += 1
        print('%s: %s' % (line, text[:120]))
print('%d overfull boxes of one item wider than its line' % allowed)
sys.exit(1 if bad else 0)
