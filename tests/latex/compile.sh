#!/usr/bin/env bash
# Compiles, with pdflatex, the main documents gramtab writes for the fixtures
# here and for every grammar of the corpus, without and with -links (and
# with -rail -links; a document that does not load pict2e draws them too). With
# -links each document is typeset twice and must have no undefined
# reference and no label that changed, and check_links.py checks its links in the PDF (python3-pypdf);
# no diagram of -rail may be too wide or too tall for the page;
# a document without hyperref must compile too. Any LaTeX error, and a
# missing corpus, fails.
# usage: compile.sh GRAMTAB CORPUS_DIR FIXTURE_DIR
set -u
gramtab=$1 corpus=$(cd "$2" 2>/dev/null && pwd) fixtures=$(cd "$3" && pwd)
if ! command -v pdflatex >/dev/null; then
  if [ "${GRAMTAB_REQUIRE_PDFLATEX:-0}" = 1 ]; then
    echo "pdflatex is required (GRAMTAB_REQUIRE_PDFLATEX=1) but missing"
    exit 1
  fi
  echo "pdflatex not found: skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# compile NAME GRAMMAR [more gramtab words]
compile() {
  local name=$1 grammar=$2
  shift 2
  mkdir -p "$work/$name"
  if ! (cd "$work/$name" && "$gramtab" "$grammar" -o "$name.tex" -main "$@" >gramtab.log 2>&1); then
    echo "FAIL $name: gramtab failed"; cat "$work/$name/gramtab.log"; failed=1; return
  fi
  if (cd "$work/$name" && pdflatex -interaction=nonstopmode -halt-on-error "${name}_main.tex" >latex.log 2>&1); then
    echo "ok   $name"
  else
    echo "FAIL $name: pdflatex failed"; grep -A5 '^!' "$work/$name/latex.log" | head -20; failed=1
  fi
}
compile single "$fixtures/single.y" -t "$fixtures/tokens"
compile groups "$fixtures/groups.y" -t "$fixtures/tokens"
compile escapes "$fixtures/escapes.y" -t "$fixtures/tokens"
# compile_links NAME GRAMMAR [more gramtab words]
compile_links() {
  local name=$1-links grammar=$2 dir
  shift 2
  dir="$work/$name"
  mkdir -p "$dir"
  if ! (cd "$dir" && "$gramtab" "$grammar" -o "$name.tex" -main -links "$@" >gramtab.log 2>&1); then
    echo "FAIL $name: gramtab failed"; cat "$dir/gramtab.log"; failed=1; return
  fi
  if ! (cd "$dir" && pdflatex -interaction=nonstopmode -halt-on-error "${name}_main.tex" >latex.log 2>&1 &&
        pdflatex -interaction=nonstopmode -halt-on-error "${name}_main.tex" >latex.log 2>&1); then
    echo "FAIL $name: pdflatex failed"; grep -A5 '^!' "$dir/latex.log" | head -20; failed=1; return
  fi
  # (two runs settle every page number: no label may change after them)
  if grep -qE "Reference .* undefined|undefined references|Label\(s\) may have changed" "$dir/${name}_main.log"; then
    echo "FAIL $name: references after two runs"
    grep -E "Reference .* undefined|undefined references|Label\(s\) may have changed" "$dir/${name}_main.log" | head -5; failed=1; return
  fi
  if ! /usr/bin/python3 "$fixtures/check_links.py" "$dir/$name.tex" "$dir/${name}_main.pdf" \
      "$dir/${name}_main.aux"; then
    echo "FAIL $name: links"; failed=1; return
  fi
  # Railroad diagrams must not run off the page.
  if [[ $name == *-rail-links ]] && grep -qE "Overfull \\\\[hv]box" "$dir/${name}_main.log"; then
    echo "FAIL $name: a diagram runs off the page"
    grep -E "Overfull \\\\[hv]box" "$dir/${name}_main.log" | head -5; failed=1; return
  fi
  # The same tables in a document without hyperref.
  printf '%s\n' '\documentclass{article}' '\usepackage{longtable}' \
    '\begin{document}' \
    "\\input{$name.tex}" '\ebnftable' '\ebnfindex' '\end{document}' >"$dir/plain.tex"
  if (cd "$dir" && pdflatex -interaction=nonstopmode -halt-on-error plain.tex >plain.out 2>&1 &&
      pdflatex -interaction=nonstopmode -halt-on-error plain.tex >plain.out 2>&1) &&
     ! grep -qE "Reference .* undefined|undefined references" "$dir/plain.log"; then
    echo "ok   $name (and without hyperref)"
  else
    echo "FAIL $name: without hyperref"; grep -A5 '^!' "$dir/plain.out" | head -20; failed=1
  fi
}
compile_links single "$fixtures/single.y" -t "$fixtures/tokens"
compile_links groups "$fixtures/groups.y" -t "$fixtures/tokens"
compile_links escapes "$fixtures/escapes.y" -t "$fixtures/tokens"
compile_links link-names "$fixtures/link_names.y"
compile_links single-rail "$fixtures/single.y" -t "$fixtures/tokens" -rail
compile_links groups-rail "$fixtures/groups.y" -t "$fixtures/tokens" -rail
compile_links escapes-rail "$fixtures/escapes.y" -t "$fixtures/tokens" -rail
found=0
for y in "$corpus"/*.y; do
  [ -e "$y" ] || continue
  found=1
  compile "$(basename "$y" .y)" "$y"
  compile_links "$(basename "$y" .y)" "$y"
  compile_links "$(basename "$y" .y)-rail" "$y" -rail
done
if [ $found = 0 ]; then echo "FAIL: no grammars in $corpus"; failed=1; fi
compile li-read-tokens "$corpus/li-read.y" -t "$fixtures/li-read.tokens"
compile postgresql-tokens "$corpus/postgresql-gram.y" -tokens
compile_links order "$fixtures/order.y" -order
compile_links order-rail "$fixtures/order.y" -order -rail
compile_links jq-order "$corpus/jq-parser.y" -order -a
# The precedence tables, with links and aliases, beside tables and diagrams;
# a grammar without declarations has an empty one.
for g in postgresql-gram jq-parser onetrueawk-awkgram li-read; do
  compile_links "$g-prec" "$corpus/$g.y" -prec -a
done
compile_links awk-prec-rail "$corpus/onetrueawk-awkgram.y" -prec -rail -noerror -simplify
# Tokens spelled by the scanners: tables and diagrams.
lexdir=$(cd "$corpus/../lex" && pwd)
compile_links postgresql-lex "$corpus/postgresql-gram.y" -lex "$lexdir/postgresql-scan.l" \
  -lex "$lexdir/postgresql-kwlist.h"
compile_links mysql-lex "$corpus/mysql-sql_yacc.y" -lex "$lexdir/mysql-lex.h"
compile_links jq-lex-rail "$corpus/jq-parser.y" -lex "$lexdir/jq-lexer.l" -a -rail
compile_links bash-lex "$corpus/bash-parse.y" -lex "$corpus/bash-parse.y"

# Two grammars in one document, each file made with its own prefix: typeset
# twice with no error and no undefined reference, each table command prints
# its own grammar, and every link stays in its own grammar.
two_grammars() {
  local dir="$work/two-grammars"
  mkdir -p "$dir"
  if ! (cd "$dir" && "$gramtab" "$corpus/li-read.y" -o li.tex -links -prefix Li -main &&
        "$gramtab" "$corpus/jq-parser.y" -o jq.tex -links -prefix Jq -a) >"$dir/gramtab.log" 2>&1; then
    echo "FAIL two-grammars: gramtab failed"; cat "$dir/gramtab.log"; failed=1; return
  fi
  # The sample document of the first grammar, with the second one added.
  sed -e 's/^\\input{li.tex}$/\\input{li.tex}\\input{jq.tex}/' \
      -e 's/^\\Liebnftable$/\\section*{GRAMMAR ONE}\\Liebnftable\\section*{GRAMMAR TWO}\\Jqebnftable\\section*{GRAMMAR END}/' \
      -e 's/^\\Liebnfindex$/\\Liebnfindex\\Jqebnfindex/' "$dir/li_main.tex" >"$dir/two.tex"
  if ! grep -q Jqebnfindex "$dir/two.tex"; then
    echo "FAIL two-grammars: the sample document has changed"; failed=1; return
  fi
  if ! (cd "$dir" && pdflatex -interaction=nonstopmode -halt-on-error two.tex >latex.log 2>&1 &&
        pdflatex -interaction=nonstopmode -halt-on-error two.tex >latex.log 2>&1); then
    echo "FAIL two-grammars: pdflatex failed"; grep -A5 '^!' "$dir/latex.log" | head -20; failed=1; return
  fi
  if grep -qE "Reference .* undefined|undefined references|multiply defined" "$dir/two.log"; then
    echo "FAIL two-grammars: undefined or multiply defined references"; failed=1; return
  fi
  if ! /usr/bin/python3 "$fixtures/check_links.py" "$dir/li.tex" "$dir/two.pdf" "$dir/two.aux" "$dir/jq.tex"; then
    echo "FAIL two-grammars: links"; failed=1; return
  fi
  if command -v pdftotext >/dev/null; then
    pdftotext "$dir/two.pdf" "$dir/two.txt"
    local one two
    one=$(sed -n '/GRAMMAR ONE/,/GRAMMAR TWO/p' "$dir/two.txt")
    two=$(sed -n '/GRAMMAR TWO/,/GRAMMAR END/p' "$dir/two.txt")
    if ! grep -q datum <<<"$one" || grep -q TopLevel <<<"$one" ||
       ! grep -q TopLevel <<<"$two" || grep -q datum <<<"$two"; then
      echo "FAIL two-grammars: a table command prints the other grammar"; failed=1; return
    fi
  elif [ "${GRAMTAB_REQUIRE_PDFLATEX:-0}" = 1 ]; then
    echo "FAIL two-grammars: pdftotext is required but missing"; failed=1; return
  fi
  echo "ok   two-grammars"
}
two_grammars
exit $failed
