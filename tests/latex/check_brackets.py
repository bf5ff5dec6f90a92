"""Fails when a line of a table row holds nothing but closing brackets: a
row's `)`, `]` or `}` (a bracket of the EBNF or a token) never stands
alone at the start of its last line.  usage: check_brackets.py FILE.pdf"""
import html
import re
import subprocess
import sys

out = subprocess.run(['pdftotext', '-bbox-layout', sys.argv[1], '-'], capture_output=True, text=True,
                     check=True).stdout
word = re.compile(r'<word [^>]*>(.*?)</word>')
alone = []
for number, page in enumerate(out.split('<page ')[1:], 1):
    for line in re.findall(r'<line .*?</line>', page, re.S):
        words = [html.unescape(w) for w in word.findall(line)]
        if words and all(w in (')', ']', '}') for w in words):
            alone.append((number, ' '.join(words)))
for number, words in alone:
    print('page %d: a line of only %r' % (number, words))
print('%d lines of closing brackets alone' % len(alone))
sys.exit(1 if alone else 0)
