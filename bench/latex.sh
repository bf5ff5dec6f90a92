#!/usr/bin/env bash
# Railroad diagrams against tables: for a grammar (PostgreSQL's by default),
# pdflatex's time (median of RUNS runs after one warm-up) for the sample
# document with tables and with -rail, the pages of -rail in the sample
# document, a two-column article (10 pt, 18 mm margins) and on A5 (15 mm
# margins); then gramtab's own time for -rail on synthetic grammars of
# growing size (bench/gen.py), which should grow linearly.
# usage: bench/latex.sh [GRAMTAB] [GRAMMAR]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
gramtab=${1:-$root/build/gramtab}
grammar=${2:-$root/tests/corpus/grammars/postgresql-gram.y}
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
seconds() {  # seconds COMMAND...: the median wall time
  "$@" >/dev/null 2>&1
  for ((i = 0; i < runs; i++)); do
    local s e
    s=$(date +%s.%N); "$@" >/dev/null 2>&1; e=$(date +%s.%N)
    echo "$e - $s" | bc -l
  done | median
}
"$gramtab" "$grammar" -main -o tables.tex
"$gramtab" "$grammar" -main -rail -o rail.tex
t=$(seconds pdflatex -interaction=nonstopmode tables_main.tex)
r=$(seconds pdflatex -interaction=nonstopmode rail_main.tex)
printf 'pdflatex: tables %.2f s (%s pages), diagrams %.2f s: %.1f times\n' "$t" \
  "$(pdfinfo tables_main.pdf | awk '/^Pages/ { print $2 }')" "$r" "$(echo "$r / $t" | bc -l)"
for doc in "10pt,a4paper,twocolumn a4paper,margin=18mm 2col" "10pt a5paper,margin=15mm a5"; do
  set -- $doc
  printf '%s\n' "\\documentclass[$1]{article}" "\\usepackage[$2]{geometry}" \
    '\usepackage[T1]{fontenc}\usepackage{lmodern}\usepackage{pict2e}\raggedbottom' \
    '\begin{document}\input{rail.tex}\ebnftable\end{document}' >"$3.tex"
  pdflatex -interaction=nonstopmode "$3.tex" >/dev/null 2>&1 || true
done
printf 'pages of the diagrams: sample document %s, two columns %s, A5 %s\n' \
  "$(pdfinfo rail_main.pdf | awk '/^Pages/ { print $2 }')" \
  "$(pdfinfo 2col.pdf | awk '/^Pages/ { print $2 }')" "$(pdfinfo a5.pdf | awk '/^Pages/ { print $2 }')"
for size in 4 16 64; do
  python3 "$root/bench/gen.py" ordinary "$size" >g.y
  printf 'gramtab -rail, ordinary %2s MB: %.3f s\n' "$size" "$(seconds "$gramtab" g.y -rail -o g.tex)"
done
