"""Fails unless each railroad diagram of a -rail file shows, in the text that
pdftotext reads from the PDF (in the order of the page's content), its
definition's name and then every symbol of the diagram in order (a loop's
separator, on the rail back, in reverse): nothing is lost in the layout.
usage: check_rail_text.py FILE.tex FILE.pdf"""
import re
import subprocess
import sys

MACROS = {'bnfunderscore': '_', 'bnfleftbrace': '{', 'bnfrightbrace': '}', 'bnfquote': "'",
          'bnfbackquote': '`', 'bnfless': '<', 'bnfgreater': '>', 'bnfbar': '|', 'bnfquotedbl': '"',
          'bnftilde': '~', 'bnfcircum': '^', 'bnfbackslash': '\\', 'bnfnolig': '', 'bnfbreak': ''}


def group(text, i):
    """The braced group at text[i] ('{'): its content and the index after it."""
    depth, j = 0, i
    while True:
        if text[j] == '\\':
            j += 2
            continue
        depth += {'{': 1, '}': -1}.get(text[j], 0)
        j += 1
        if depth == 0:
            return text[i + 1:j - 1], j


def plain(form):
    """The text a symbol's form prints."""
    form = re.sub(r'\\(bnf[a-z]+)\{\}', lambda m: MACROS.get(m.group(1), m.group(0)), form)
    form = re.sub(r'\\([#$%&])', r'\1', form)
    while True:
        m = re.match(r'^\\[a-zA-Z]+\{(.*)\}$', form)
        if not m:
            return form
        form = m.group(1)


def items(text):
    """The items of a diagram's sequence, each the list of its symbols in the
    order they are drawn."""
    out, i = [], 0
    while i < len(text):
        m = re.match(r'\\(bnfrail[a-z]+)', text[i:])
        if not m:
            i += 1
            continue
        name, i = m.group(1), i + len(m.group(0))
        if name == 'bnfrailt':
            form, i = group(text, i)
            out.append([plain(form)])
        elif name == 'bnfrailn':
            _, i = group(text, i)
            form, i = group(text, i)
            out.append([plain(form)])
        elif name == 'bnfrailloop':
            body, i = group(text, i)
            sep, i = group(text, i)
            out.append(symbols(body) + [s for item in reversed(items(sep)) for s in item])
        elif name == 'bnfrailchoice':
            inner, i = group(text, i)
            out.append(symbols(inner))
        elif name == 'bnfrailalt':
            inner, i = group(text, i)
            out += items(inner)
    return out


def symbols(text):
    return [s for item in items(text) for s in item]


tex = open(sys.argv[1], encoding='utf-8').read()
words = subprocess.run(['pdftotext', '-raw', sys.argv[2], '-'], capture_output=True, text=True,
                       check=True).stdout.split()


def match(p, want):
    """The index after `want` read at word p, or -1. A word may be broken
    across lines (it spans several words of the page), and a page number
    may stand between two words."""
    for w in want:
        w = ''.join(w.split())
        while p < len(words) and words[p].isdigit() and not w.startswith(words[p]):
            p += 1  # a page number, where the diagram breaks across pages
        got = ''
        while p < len(words) and len(got) < len(w):
            got += words[p]
            p += 1
        if got != w:
            return -1
    return p


def alternatives(text):
    """The alternatives of a diagram that is one choice, each a list of symbols."""
    out, i = [], 0
    while i < len(text):
        if text.startswith('\\bnfrailalt', i):
            inner, i = group(text, i + len('\\bnfrailalt'))
            out.append(symbols(inner))
        else:
            i += 1
    return out


at, failed, count = 0, 0, 0
for m in re.finditer(r'^\\bnfrailname\{(.*)\}\n\\bnfrail(choice)?diagram(\{.*\})$', tex, re.M):
    want = [plain(m.group(1))] + symbols(m.group(3)[1:-1])
    count += 1
    for p in range(at, len(words)):
        end = match(p, want)
        if end >= 0:
            at = end
            break
    else:
        # A long choice may be set in columns, read down each column but
        # drawn a band of rows at a time: after the name, each alternative
        # in order, the alternatives in any order.
        alts = alternatives(m.group(3)[1:-1]) if m.group(2) else []
        found = False
        if len(alts) >= 12:
            for p in range(at, len(words)):
                start = match(p, want[:1])
                if start < 0:
                    continue
                window = range(start, min(len(words), start + 4 * len(want) + 40))
                ends = [next((e for q in window if (e := match(q, alt)) >= 0), -1) for alt in alts]
                if all(e >= 0 for e in ends):
                    at, found = max(ends), True
                    break
        if not found:
            print('not shown in order: ' + ' '.join(want))
            failed += 1
print('%d diagrams, %d not shown in order' % (count, failed))
sys.exit(1 if failed or count == 0 else 0)
