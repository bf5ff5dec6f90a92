#!/usr/bin/env bash
# What the grammar says is what the page shows, under pdflatex, lualatex and
# xelatex: the main documents of the fixtures here compile with each engine,
# and pdftotext gives back every text of the grammar (every printable ASCII
# character alone and in the pairs TeX would join; UTF-8 text, shown by each
# engine or by the fallback). Rows that wrap are not set onto each other,
# group names LaTeX has already compile, the fonts are outline fonts, and
# every corpus grammar's main document compiles with each engine. An engine
# that is missing is skipped unless GRAMTAB_REQUIRE_PDFLATEX=1.
# usage: fidelity.sh GRAMTAB CORPUS_DIR FIXTURE_DIR
set -u
gramtab=$1 corpus=$(cd "$2" 2>/dev/null && pwd) fixtures=$(cd "$3" && pwd)
engines=()
for e in pdflatex lualatex xelatex; do
  if command -v $e >/dev/null; then
    engines+=("$e")
  elif [ "${GRAMTAB_REQUIRE_PDFLATEX:-0}" = 1 ]; then
    echo "FAIL: $e is required (GRAMTAB_REQUIRE_PDFLATEX=1) but missing"; exit 1
  fi
done
if [ ${#engines[@]} = 0 ] || ! command -v pdftotext >/dev/null; then
  echo "no LaTeX engine or no pdftotext: skipped"; exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# typeset ENGINE NAME GRAMMAR [more gramtab words]: the main document, twice
# with -links; leaves $dir/NAME_main.pdf.
typeset() {
  local engine=$1 name=$2 grammar=$3
  shift 3
  dir="$work/$engine/$name"
  mkdir -p "$dir"
  if ! (cd "$dir" && "$gramtab" "$grammar" -o "$name.tex" -main "$@" >gramtab.log 2>&1); then
    echo "FAIL $engine $name: gramtab failed"; cat "$dir/gramtab.log"; failed=1; return 1
  fi
  local runs=1
  [[ " $* " == *" -links "* ]] && runs=2
  for ((i = 0; i < runs; i++)); do
    if ! (cd "$dir" && $engine -interaction=nonstopmode -halt-on-error "${name}_main.tex" >latex.log 2>&1); then
      echo "FAIL $engine $name: $engine failed"; grep -A5 '^!' "$dir/latex.log" | head -20; failed=1; return 1
    fi
  done
}
for engine in "${engines[@]}"; do
  for mode in tables rail links; do
    words=(-t "$fixtures/chars.tokens" -a)
    expect=("$fixtures/chars.expect")
    case $mode in
      tables) expect+=("$fixtures/chars-tables.expect") ;;
      rail) words+=(-rail) ;;
      links) words+=(-links); expect+=("$fixtures/chars-tables.expect") ;;
    esac
    typeset "$engine" "chars-$mode" "$fixtures/chars.y" "${words[@]}" || continue
    if /usr/bin/python3 "$fixtures/check_text.py" "$dir/chars-${mode}_main.pdf" "${expect[@]}"; then
      echo "ok   $engine chars-$mode"
    else
      echo "FAIL $engine chars-$mode: a text is not shown as written"; failed=1
    fi
    if pdffonts "$dir/chars-${mode}_main.pdf" | grep -q "Type 3"; then
      echo "FAIL $engine chars-$mode: a bitmap (Type 3) font"; pdffonts "$dir/chars-${mode}_main.pdf"; failed=1
    fi
  done
  if [ "$engine" = pdflatex ]; then shown=utf8-pdftex.expect; else shown=utf8-unicode.expect; fi
  for mode in tables links; do
    words=(-t "$fixtures/utf8.tokens" -a)
    [ $mode = links ] && words+=(-links)
    typeset "$engine" "utf8-$mode" "$fixtures/utf8.y" "${words[@]}" || continue
    if /usr/bin/python3 "$fixtures/check_text.py" "$dir/utf8-${mode}_main.pdf" "$fixtures/$shown"; then
      echo "ok   $engine utf8-$mode"
    else
      echo "FAIL $engine utf8-$mode: a character is not shown"; failed=1
    fi
  done
  if typeset "$engine" wrap "$fixtures/wrap.y"; then
    if /usr/bin/python3 "$fixtures/check_rows.py" "$dir/wrap_main.pdf"; then
      echo "ok   $engine wrap"
    else
      echo "FAIL $engine wrap: rows set onto each other"; failed=1
    fi
  fi
  typeset "$engine" reserved "$fixtures/reserved.y" && echo "ok   $engine reserved"
  if [ "$engine" != pdflatex ]; then  # (compile.sh typesets them with pdflatex)
    found=0
    for y in "$corpus"/*.y; do
      [ -e "$y" ] || continue
      found=1
      typeset "$engine" "$(basename "$y" .y)" "$y" && echo "ok   $engine $(basename "$y" .y)"
    done
    if [ $found = 0 ]; then echo "FAIL: no grammars in $corpus"; failed=1; fi
  fi
done
exit $failed
