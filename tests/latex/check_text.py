"""Fails unless the text that pdftotext extracts from a PDF holds each line
of the given files, white space aside: what the grammar says is what the
page shows.  usage: check_text.py FILE.pdf EXPECTED..."""
import subprocess
import sys


def squeeze(text):
    return ''.join(text.split())


shown = squeeze(subprocess.run(['pdftotext', '-enc', 'UTF-8', sys.argv[1], '-'], capture_output=True,
                               check=True).stdout.decode('utf-8', 'replace'))
missing = 0
for name in sys.argv[2:]:
    with open(name, encoding='utf-8') as f:
        for line in f:
            want = squeeze(line)
            if want and want not in shown:
                print('not in %s: %s' % (sys.argv[1], line.rstrip('\n')))
                missing += 1
sys.exit(1 if missing else 0)
