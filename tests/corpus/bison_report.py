"""Bison's own report on a grammar, for the tests that compare gramtab's
reading with it: the XML report, and the names of tokens that the report
shows by their alias ("and" for AND), through the header bison writes."""
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET


def report(path, tmp):
    """(root of the XML report, {alias or name: token name})."""
    xml_path = os.path.join(tmp, "g.xml")
    header = os.path.join(tmp, "g.h")
    for f in (xml_path, header):
        if os.path.exists(f):
            os.remove(f)
    r = subprocess.run(["bison", "--xml=" + xml_path, "--header=" + header, "-o",
                        os.path.join(tmp, "g.c"), path], capture_output=True, text=True)
    if not os.path.exists(xml_path):
        sys.exit(f"{path}: bison wrote no report:\n{r.stderr}")
    with open(path, encoding="utf-8", errors="replace") as f:
        m = re.search(r"%define\s+api\.token\.prefix\s+\{(\w*)\}", f.read())
    prefix = m.group(1) if m else ""
    named = {}
    if os.path.exists(header):
        with open(header, encoding="utf-8", errors="replace") as f:
            for m in re.finditer(r"^\s*(\w+) = -?\d+,?\s*/\* (.*?)  \*/", f.read(), re.M):
                if m.group(1).startswith(prefix):
                    named[m.group(2)] = m.group(1)[len(prefix):]
    return ET.parse(xml_path).getroot(), named
