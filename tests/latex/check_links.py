#!/usr/bin/python3
"""Checks the links of a document typeset from gramtab -links output.

usage: check_links.py TABLES.tex DOCUMENT.pdf DOCUMENT.aux

- The PDF holds one link annotation per linked use (\\bnflink in the tables)
  and per index entry (\\bnfindexentry), and no other link to a definition.
- Every such link goes to a destination "gramtab.N" that exists, on the
  page that LaTeX recorded for the row of definition N (its \\label).
Exit status 1 on a difference, with one line per problem.
"""
import re
import sys

from pypdf import PdfReader


def main():
    tex_path, pdf_path, aux_path = sys.argv[1:4]
    tex = open(tex_path, encoding="latin-1").read()
    # The tables (or diagrams) and the index follow the last macro definition.
    body = tex[tex.rindex("\\endgroup%"):]
    expected = body.count("\\bnflink{") + body.count("\\bnfindexentry{")
    label_page = {}
    for m in re.finditer(r"\\newlabel\{gramtab:(\d+)\}\{\{[^{}]*\}\{(\d+)\}", open(aux_path, encoding="latin-1").read()):
        label_page[m.group(1)] = int(m.group(2))
    reader = PdfReader(pdf_path)
    dest_page = {}
    for name, dest in reader.named_destinations.items():
        if name.startswith("gramtab."):
            dest_page[name[len("gramtab."):]] = reader.get_destination_page_number(dest) + 1
    problems = []
    links = 0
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
            links += 1
            n = str(target)[len("gramtab."):]
            if n not in dest_page:
                problems.append(f"page {number}: link to gramtab.{n}, which is no destination")
            elif n not in label_page:
                problems.append(f"page {number}: link to gramtab.{n}, whose row has no label")
            elif dest_page[n] != label_page[n]:
                problems.append(f"gramtab.{n}: destination on page {dest_page[n]}, row on page {label_page[n]}")
    if links != expected:
        problems.append(f"{links} links to definitions in the PDF, {expected} in the tables and the index")
    for p in problems:
        print(p)
    print(f"{pdf_path}: {links} links checked" if not problems else f"{pdf_path}: {len(problems)} problems")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
