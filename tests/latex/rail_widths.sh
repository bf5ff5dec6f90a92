#!/usr/bin/env bash
# Railroad diagrams laid out by TeX fit any column: the -rail output of every
# corpus grammar, of the fixtures here and of the example, with and without
# -links, is typeset in the sample document (161 mm text), in a two-column
# article at 10 pt with 18 mm margins and on an A5 page with 15 mm margins.
# No box may be overfull by more than 1 pt; a symbol wider than its line
# (which nothing can help) is listed, and its overfull line allowed. For a
# few small grammars, pdftotext must read every symbol of each diagram in
# order (check_rail_text.py). Every document says \def\bnfrailtrace{}, and
# check_railwrap.py reads the log: no sequence takes more lines than greedy
# filling would, nor more lines of one item than the fewest possible in as
# many lines. rail_check.py finds diagrams whose rails fall apart in the
# rendered pages (gaps wider than 1 pt), check_rail_ends.py rails that end
# in the air in the drawing operators. With a fifth argument, the PDFs are
# kept there.
# usage: rail_widths.sh GRAMTAB CORPUS_DIR FIXTURE_DIR EXAMPLE_DIR [KEEP_DIR]
set -u
gramtab=$1 corpus=$(cd "$2" 2>/dev/null && pwd) fixtures=$(cd "$3" && pwd) examples=$(cd "$4" && pwd)
keep=${5:-}
if ! command -v pdflatex >/dev/null; then
  if [ "${GRAMTAB_REQUIRE_PDFLATEX:-0}" = 1 ]; then echo "pdflatex is required but missing"; exit 1; fi
  echo "pdflatex not found: skipped"; exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# document NAME CLASS-OPTIONS GEOMETRY FILE: a document that inputs FILE.
document() {
  printf '%s\n' "\\documentclass[$2]{article}" "\\usepackage[$3]{geometry}" \
    '\usepackage{iftex}' '\ifPDFTeX\usepackage[T1]{fontenc}\usepackage{lmodern}\fi' \
    '\usepackage{longtable}' '\usepackage{pict2e}' '\usepackage{hyperref}' '\raggedbottom' \
    '\def\bnfrailtrace{}' '\begin{document}' "\\input{$4}" '\ebnftable' '\ifdefined\ebnfindex\ebnfindex\fi' '\end{document}'
}
# check NAME GRAMMAR [gramtab words]
check() {
  local name=$1 grammar=$2
  shift 2
  local dir="$work/$name"
  mkdir -p "$dir"
  if ! (cd "$dir" && "$gramtab" "$grammar" -o "$name.tex" -main -rail "$@" >gramtab.log 2>&1); then
    echo "FAIL $name: gramtab failed"; cat "$dir/gramtab.log"; failed=1; return
  fi
  sed -i 's/^\\begin{document}$/\\def\\bnfrailtrace{}\n&/' "$dir/${name}_main.tex"
  document "$name" "10pt,a4paper,twocolumn" "a4paper,margin=18mm" "$name.tex" >"$dir/${name}_2col.tex"
  document "$name" "10pt" "a5paper,margin=15mm" "$name.tex" >"$dir/${name}_a5.tex"
  local doc runs=1 bad
  [[ " $* " == *" -links "* ]] && runs=2
  for doc in "${name}_main" "${name}_2col" "${name}_a5"; do
    local i ok=1
    for ((i = 0; i < runs; i++)); do
      if ! (cd "$dir" && pdflatex -interaction=nonstopmode -halt-on-error "$doc.tex" >latex.log 2>&1); then
        echo "FAIL $doc: pdflatex failed"; grep -A5 '^!' "$dir/latex.log" | head -20; failed=1; ok=0; break
      fi
    done
    [ $ok = 1 ] || continue
    bad=$(grep -E "^Overfull \\\\[hv]box \(([0-9.]+)pt" "$dir/$doc.log" |
          awk '{ v = $3; sub(/\(/, "", v); sub(/pt/, "", v); if (v + 0 > 1) print }')
    local wide
    wide=$(grep -c "a symbol wider than its line" "$dir/$doc.log")
    # (as many overfull lines as symbols wider than their line are allowed)
    if [ -n "$bad" ] && { grep -q vbox <<<"$bad" || [ "$(grep -c . <<<"$bad")" -gt "$wide" ]; }; then
      echo "FAIL $doc: overfull"; echo "$bad" | head -5; failed=1
    else
      echo "ok   $doc $(grep -c "a symbol wider than its line" "$dir/$doc.log") symbols wider than their line"
      grep "a symbol wider than its line" "$dir/$doc.log" | sed 's/^/       /' | head -3
    fi
    # Balanced lines: no more than greedy filling, no avoidable line of one item.
    if python3 "$fixtures/check_railwrap.py" "$dir/$doc.log" >"$dir/wrap.log"; then
      echo "ok   $doc: $(tail -1 "$dir/wrap.log")"
    else
      echo "FAIL $doc: line breaks"; head -5 "$dir/wrap.log"; failed=1
    fi
    # Rails drawn whole: each diagram's line art is one connected drawing.
    if python3 "$fixtures/rail_check.py" --gap 1 --margin 20 "$dir/$doc.pdf" >"$dir/rails.log" 2>&1; then
      echo "ok   $doc: $(tail -1 "$dir/rails.log")"
    else
      echo "FAIL $doc: rails apart"; head -5 "$dir/rails.log"; failed=1
    fi
    # ... and, from the drawing operators, no rail ends in the air (in one
    # column, where a break cuts a diagram at the page's bottom).
    if [[ $doc == *_2col ]]; then
      :
    elif /usr/bin/python3 "$fixtures/check_rail_ends.py" "$dir/$doc.pdf" >"$dir/ends.log" 2>&1; then
      echo "ok   $doc: $(tail -1 "$dir/ends.log")"
    else
      echo "FAIL $doc: rail ends"; head -5 "$dir/ends.log"; failed=1
    fi
    [ -n "$keep" ] && mkdir -p "$keep" && cp "$dir/$doc.pdf" "$keep/"
    # Small grammars: every symbol of each diagram is on the page, in order.
    case " $text_order " in
      *" $name "*)
        if /usr/bin/python3 "$fixtures/check_rail_text.py" "$dir/$name.tex" "$dir/$doc.pdf" >"$dir/order.log"; then
          echo "ok   $doc: $(tail -1 "$dir/order.log")"
        else
          echo "FAIL $doc: a symbol lost"; cat "$dir/order.log"; failed=1
        fi ;;
    esac
  done
}
text_order="example li-read jq-parser fixture-order fixture-single fixture-wrap"
for y in "$corpus"/*.y; do
  [ -e "$y" ] || continue
  check "$(basename "$y" .y)" "$y"
  check "$(basename "$y" .y)-links" "$y" -links
done
for y in "$fixtures"/*.y; do
  check "fixture-$(basename "$y" .y)" "$y"
done
check example "$examples/expr.y" -t "$examples/expr.tok"
check example-links "$examples/expr.y" -t "$examples/expr.tok" -links
exit $failed
