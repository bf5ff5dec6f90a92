#!/usr/bin/env bash
# Builds gramtab, turns examples/expr.y into LaTeX tables and, where
# pdflatex is installed, into a PDF. Everything lands in build/example/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
cmake --build "$root/build" -j2 --target gramtab
out="$root/build/example"
mkdir -p "$out"
cd "$out"
"$root/build/gramtab" "$root/examples/expr.y" -t "$root/examples/expr.tok" -o expr.tex -main
echo "wrote $out/expr.tex and $out/expr_main.tex"
if command -v pdflatex >/dev/null; then
  pdflatex -interaction=nonstopmode -halt-on-error expr_main.tex >/dev/null
  echo "wrote $out/expr_main.pdf"
else
  echo "pdflatex not found: no PDF"
fi
