#!/usr/bin/python3
"""Checks the links of a document typeset from gramtab -links output.

usage: check_links.py TABLES.tex DOCUMENT.pdf DOCUMENT.aux [MORE_TABLES.tex ...]

- The PDF holds one link annotation per linked use (\\bnflink in the tables),
  per entry of a list of uses (\\bnfuse)
  and per index entry (\\bnfindexentry), and no other link to a definition.
- Every such link goes to a destination "gramtab.N" that exists, on the
  page that LaTeX recorded for the row of definition N (its \\label).
- With the files of several grammars (made with -prefix, so that N is the
  prefix and a number), each grammar's links count apart: a link stays in
  the grammar whose tables hold it.
Exit status 1 on a difference, with one line per problem.
"""
import re
import sys

from pypdf import PdfReader


def main():
    tex_path, pdf_path, aux_path = sys.argv[1:4]
    expected = {}
    for path in [tex_path] + sys.argv[4:]:
        tex = open(path, encoding="latin-1").read()
        # The tables (or diagrams) and the index follow the last macro definition.
        body = tex[tex.rindex("\\endgroup%"):]
        for m in re.finditer(r"\\(?:bnflink|bnfindexentry|bnfuse)\{([A-Za-z]*)\d+\}", body):
            expected[m.group(1)] = expected.get(m.group(1), 0) + 1
    label_page = {}
    for m in re.finditer(r"\\newlabel\{gramtab:([A-Za-z]*\d+)\}\{\{[^{}]*\}\{(\d+)\}", open(aux_path, encoding="latin-1").read()):
        label_page[m.group(1)] = int(m.group(2))
    reader = PdfReader(pdf_path)
    dest_page = {}
    for name, dest in reader.named_destinations.items():
        if name.startswith("gramtab."):
            dest_page[name[len("gramtab."):]] = reader.get_destination_page_number(dest) + 1
    problems = []
    links = {}
    for number, page in enumerate(reader.pages, start=1):
        for annot in page.get("/Annots", []) or []:
            a = annot.get_object()
            if a.get("/Subtype") != "/Link":
                continue
            target = a.get("/Dest")
            if target is None and "/A" in a:
                target = a["/A"].get("/D")
            if target is None or not str(target).startswith("gramtab."):
                continue
            n = str(target)[len("gramtab."):]
            prefix = re.match(r"[A-Za-z]*", n).group(0)
            links[prefix] = links.get(prefix, 0) + 1
            if n not in dest_page:
                problems.append(f"page {number}: link to gramtab.{n}, which is no destination")
            elif n not in label_page:
                problems.append(f"page {number}: link to gramtab.{n}, whose row has no label")
            elif dest_page[n] != label_page[n]:
                problems.append(f"gramtab.{n}: destination on page {dest_page[n]}, row on page {label_page[n]}")
    for prefix in sorted(set(links) | set(expected)):
        if links.get(prefix, 0) != expected.get(prefix, 0):
            problems.append(f"{links.get(prefix, 0)} links to definitions {prefix or ''}N in the PDF, "
                            f"{expected.get(prefix, 0)} in the tables and the index")
    for p in problems:
        print(p)
    print(f"{pdf_path}: {sum(links.values())} links checked" if not problems else f"{pdf_path}: {len(problems)} problems")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
