#!/usr/bin/env bash
# The documents people write: the tables and the diagrams of every corpus
# grammar and of the example, with and without -links, in a two-column
# article and an A5 book (each also placing one definition with
# \ebnfrule), beamer frames of single definitions, two grammars with their
# own prefixes in one document (two diagram files, two table files, one of
# each), the two-column classes of papers about languages (acmart's sigplan,
# IEEEtran's conference) where they are installed, and one document under
# all three engines. Each document is typeset twice and must end without an
# error, an undefined reference or a label that changed, and without an
# overfull box of more than 1 pt unless its line holds one item that is
# wider than the line (check_overfull.py). \ebnfrule of a name that the
# grammar lacks warns. Every row's first word stands on the line of its
# "::=" (check_baselines.py). No table row ends with a closing bracket
# alone (check_brackets.py). The rails of every diagram are one connected
# drawing (rail_check.py).
# usage: documents.sh GRAMTAB CORPUS_DIR FIXTURE_DIR EXAMPLE_DIR [KEEP_DIR]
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
preamble='\usepackage{iftex}
\ifPDFTeX\usepackage[T1]{fontenc}\usepackage{lmodern}\fi
\usepackage{longtable}\usepackage{pict2e}\usepackage{multicol}\usepackage{hyperref}'
# typeset DIR DOC [ENGINE]: two runs, then the checks.
typeset() {
  local dir=$1 doc=$2 engine=${3:-pdflatex} i
  for i in 1 2; do
    if ! (cd "$dir" && "$engine" -interaction=nonstopmode -halt-on-error "$doc.tex" >latex.log 2>&1); then
      echo "FAIL $doc ($engine): LaTeX stopped"; grep -A5 '^!' "$dir/latex.log" | head -12; failed=1; return 1
    fi
  done
  if grep -qE "Reference .* undefined|undefined references|Label\(s\) may have changed" "$dir/$doc.log"; then
    echo "FAIL $doc ($engine): references after two runs"
    grep -E "Reference .* undefined|undefined references|Label\(s\) may have changed" "$dir/$doc.log" | head -3
    failed=1; return 1
  fi
  if ! python3 "$fixtures/check_overfull.py" "$dir/$doc.log" >"$dir/overfull.txt"; then
    echo "FAIL $doc ($engine): overfull"; head -6 "$dir/overfull.txt"; failed=1; return 1
  fi
  # Documents with tables only: no row ends with a closing bracket alone.
  if grep -qs '^\\gdef\\bnftablestart' "$dir"/*.tex && ! grep -qs '^\\bnfraildiagram' "$dir"/*.tex; then
    if ! python3 "$fixtures/check_brackets.py" "$dir/$doc.pdf" >"$dir/brackets.txt"; then
      echo "FAIL $doc ($engine): a bracket alone"; head -4 "$dir/brackets.txt"; failed=1; return 1
    fi
  fi
  # Documents with diagrams: the rails of each are one connected drawing.
  if grep -qs '^\\bnfraildiagram\|^\\bnfrailchoicediagram' "$dir"/*.tex; then
    if ! python3 "$fixtures/rail_check.py" --gap 1 --margin 20 "$dir/$doc.pdf" >"$dir/rails.txt" 2>&1; then
      echo "FAIL $doc ($engine): rails apart"; head -6 "$dir/rails.txt"; failed=1; return 1
    fi
    # (one column only: a diagram cut by a column break ends in the air
    # above the other column's bottom)
    if [[ $doc == *_a5 ]] && ! /usr/bin/python3 "$fixtures/check_rail_ends.py" "$dir/$doc.pdf" >"$dir/ends.txt" 2>&1; then
      echo "FAIL $doc ($engine): rail ends"; head -6 "$dir/ends.txt"; failed=1; return 1
    fi
  fi
  echo "ok   $doc ($engine) $(tail -1 "$dir/overfull.txt")"
  [ -n "$keep" ] && mkdir -p "$keep" && cp "$dir/$doc.pdf" "$keep/$doc${3:+-$3}.pdf"
  return 0
}
# rules FILE N: the names of the N largest definitions kept in FILE whose
# text is under 600 bytes (they fit a frame, a figure, a page).
rules() {
  awk '/^\\bnfruledef\{/ { if (name != "" && size < 600) print size, name
         name = $0; sub(/^\\bnfruledef\{[A-Za-z]*\}\{/, "", name); sub(/\}.*/, "", name); size = 0 }
       { size += length($0) + 1 }
       /^\\newcommand/ { if (name != "" && size < 600) print size, name; name = "" }' "$1" |
    sort -rn | head -"$2" | cut -d' ' -f2
}
# columns NAME GRAMMAR [gramtab words]: the two-column article and the A5 book.
columns() {
  local name=$1 grammar=$2 dir rule
  shift 2
  dir="$work/$name"
  mkdir -p "$dir"
  if ! (cd "$dir" && "$gramtab" "$grammar" -o "$name.tex" "$@" >gramtab.log 2>&1); then
    echo "FAIL $name: gramtab failed"; cat "$dir/gramtab.log"; failed=1; return
  fi
  rule=$(rules "$dir/$name.tex" 1)
  printf '%s\n' '\documentclass[10pt,a4paper,twocolumn]{article}' '\usepackage[a4paper,margin=18mm]{geometry}' \
    "$preamble" '\begin{document}' "\\input{$name.tex}" \
    "{\\raggedright The definition of \\texttt{\\detokenize{$rule}}:\\ebnfrule{$rule}and the grammar.\\par}" \
    '\ebnftable' '\ifdefined\ebnfindex\ebnfindex\fi' '\end{document}' >"$dir/${name}_2col.tex"
  printf '%s\n' '\documentclass[10pt,a5paper]{book}' '\usepackage[a5paper,margin=15mm]{geometry}' \
    "$preamble" '\begin{document}' "\\input{$name.tex}" '\chapter{Grammar}' \
    "\\begin{figure}[h]\\ebnfrule{$rule}\\caption{One definition}\\end{figure}" \
    '\ebnftable' '\ifdefined\ebnfindex\ebnfindex\fi' '\end{document}' >"$dir/${name}_a5.tex"
  typeset "$dir" "${name}_2col"
  typeset "$dir" "${name}_a5"
}
for y in "$corpus"/*.y "$examples/expr.y"; do
  [ -e "$y" ] || continue
  name=$(basename "$y" .y)
  words=()
  [ "$name" = expr ] && words=(-t "$examples/expr.tok")
  columns "$name" "$y" "${words[@]}"
  columns "$name-links" "$y" -links "${words[@]}"
  columns "$name-rail" "$y" -rail "${words[@]}"
  columns "$name-rail-links" "$y" -rail -links "${words[@]}"
done

# Beamer frames, each with one definition; a name the grammar lacks warns.
beamer() {
  local name=$1 grammar=$2 dir
  shift 2
  dir="$work/$name"
  mkdir -p "$dir"
  (cd "$dir" && "$gramtab" "$grammar" -o "$name.tex" "$@" >gramtab.log 2>&1) || {
    echo "FAIL $name: gramtab failed"; failed=1; return; }
  {
    printf '%s\n' '\documentclass{beamer}' '\usepackage{pict2e}' '\begin{document}' "\\input{$name.tex}"
    rules "$dir/$name.tex" 3 |
      while read -r rule; do printf '\\begin{frame}{%s}\\ebnfrule{%s}\\end{frame}\n' "\\detokenize{$rule}" "$rule"; done
    printf '%s\n' '\begin{frame}{Missing}\ebnfrule{no_such_rule}\end{frame}' '\end{document}'
  } >"$dir/${name}_beamer.tex"
  typeset "$dir" "${name}_beamer" || return
  if ! grep -q "Grammar definition \`no_such_rule' undefined" "$dir/${name}_beamer.log"; then
    echo "FAIL ${name}_beamer: no warning for a name the grammar lacks"; failed=1
  fi
}
beamer beamer-example "$examples/expr.y" -t "$examples/expr.tok" -links
beamer beamer-example-rail "$examples/expr.y" -t "$examples/expr.tok" -rail
beamer beamer-jq "$corpus/jq-parser.y"
beamer beamer-li-rail-links "$corpus/li-read.y" -rail -links

# Two grammars in one document, each under its own prefix.
pair() {
  local name=$1 first=$2 second=$3 dir
  dir="$work/$name"
  mkdir -p "$dir"
  (cd "$dir" && "$gramtab" "$corpus/jq-parser.y" -prefix A -o a.tex $first >gramtab.log 2>&1 &&
    "$gramtab" "$corpus/li-read.y" -prefix B -o b.tex $second >>gramtab.log 2>&1) || {
    echo "FAIL $name: gramtab failed"; failed=1; return; }
  printf '%s\n' '\documentclass{article}' "$preamble" '\begin{document}' '\input{a.tex}\input{b.tex}' \
    '\Aebnftable' '\Bebnftable' '\Aebnfrule{FuncDef}\Bebnfrule{datum}' '\ifdefined\Aebnfindex\Aebnfindex\fi' \
    '\ifdefined\Bebnfindex\Bebnfindex\fi' '\end{document}' >"$dir/$name.tex"
  typeset "$dir" "$name"
}
pair two-diagrams "-rail -links" "-rail"
pair two-tables "-links" "-links"
pair table-and-diagram "-links" "-rail -links"

# have_class NAME CLASS: whether the document class of CLASS ([options]{cls})
# is installed; a missing one is a failure where LaTeX is required.
have_class() {
  local cls=${2##*\{}
  cls=${cls%\}}
  kpsewhich "$cls.cls" >/dev/null 2>&1 && return 0
  if [ "${GRAMTAB_REQUIRE_PDFLATEX:-0}" = 1 ]; then echo "FAIL $1: class $cls missing"; failed=1
  else echo "skip $1: class $cls missing"; fi
  return 1
}
# The classes of papers about languages.
paper() {
  local name=$1 class=$2 dir
  shift 2
  have_class "$name" "$class" || return
  dir="$work/$name"
  mkdir -p "$dir"
  (cd "$dir" && "$gramtab" "$corpus/jq-parser.y" -prefix T -o t.tex -links &&
    "$gramtab" "$corpus/jq-parser.y" -prefix R -o r.tex -rail) >"$dir/gramtab.log" 2>&1 || {
    echo "FAIL $name: gramtab failed"; failed=1; return; }
  printf '%s\n' "\\documentclass$class" "$@" '\usepackage{longtable}\usepackage{pict2e}' '\begin{document}' \
    '\title{A grammar}\maketitle' '\input{t.tex}\input{r.tex}' 'A definition: \Tebnfrule{Term}' \
    '\Tebnftable' '\Rebnftable' '\end{document}' >"$dir/$name.tex"
  typeset "$dir" "$name"
}
paper acmart-sigplan '[sigplan,screen,nonacm]{acmart}' '\settopmatter{printfolios=true}'
paper ieeetran-conference '[conference]{IEEEtran}'

# Operators as typed, in the token font, whatever the font encoding: in
# IEEEtran without fontenc (OT1), acmart and beamer, pdftotext reads each
# token's characters back, the tokens' font is a typewriter font, and the
# log holds no warning from the macros.
operators() {
  local name=$1 class=$2 body=$3 dir
  shift 3
  have_class "$name" "$class" || return
  dir="$work/$name"
  mkdir -p "$dir"
  (cd "$dir" && "$gramtab" "$fixtures/operators.y" -t "$fixtures/operators.tokens" -o ops.tex) >"$dir/gramtab.log" 2>&1 || {
    echo "FAIL $name: gramtab failed"; failed=1; return; }
  printf '%s\n' "\\documentclass$class" "$@" '\usepackage{longtable}' '\begin{document}' \
    '\input{ops.tex}' "$body" '\end{document}' >"$dir/$name.tex"
  typeset "$dir" "$name" || return
  if ! python3 "$fixtures/check_text.py" "$dir/$name.pdf" "$fixtures/operators.expect" >"$dir/text.txt"; then
    echo "FAIL $name: operators not as typed"; head -6 "$dir/text.txt"; failed=1; return
  fi
  if ! pdffonts "$dir/$name.pdf" | grep -qiE 'mon|cmtt|lmtt|courier|typewriter|inconsolata'; then
    echo "FAIL $name: no typewriter font"; pdffonts "$dir/$name.pdf"; failed=1; return
  fi
  if grep -iE 'warning' "$dir/$name.log" | grep -qiE 'bnf|gramtab'; then
    echo "FAIL $name: warnings from the macros"; grep -iE 'warning' "$dir/$name.log" | head -3; failed=1; return
  fi
  echo "ok   $name: operators as typed"
}
operators operators-ieeetran '[conference]{IEEEtran}' '\ebnftable'
operators operators-acmart '[sigplan,screen,nonacm]{acmart}' '\ebnftable' '\settopmatter{printfolios=true}'
operators operators-beamer '{beamer}' '\begin{frame}\ebnfrule{e}\end{frame}'

# Each row's first word on the line of its mark, in a one-column page
# (longtable) and in a column of two: the example, and rows that begin with
# a character written by a macro.
rows() {
  local name=$1 grammar=$2 dir doc
  shift 2
  dir="$work/$name"
  mkdir -p "$dir"
  (cd "$dir" && "$gramtab" "$grammar" -main -o "$name.tex" "$@" >gramtab.log 2>&1) || {
    echo "FAIL $name: gramtab failed"; failed=1; return; }
  printf '%s\n' '\documentclass[twocolumn]{article}' "$preamble" '\begin{document}' "\\input{$name.tex}" \
    '\ebnftable' '\end{document}' >"$dir/${name}_2col.tex"
  for doc in "${name}_main" "${name}_2col"; do
    typeset "$dir" "$doc" || continue
    if python3 "$fixtures/check_baselines.py" "$dir/$doc.pdf" >"$dir/rows.txt"; then
      echo "ok   $doc: $(tail -1 "$dir/rows.txt")"
    else
      echo "FAIL $doc: a row off its line"; cat "$dir/rows.txt"; failed=1
    fi
  done
}
rows rows-example "$examples/expr.y" -t "$examples/expr.tok"
rows rows-starts "$fixtures/rowstarts.y"

# One document under every engine.
dir="$work/engines"
mkdir -p "$dir"
(cd "$dir" && "$gramtab" "$examples/expr.y" -t "$examples/expr.tok" -links -o e.tex >/dev/null 2>&1)
printf '%s\n' '\documentclass[twocolumn]{article}' "$preamble" '\begin{document}' '\input{e.tex}' \
  'Text \ebnfrule{expr} text.' '\ebnftable' '\ebnfindex' '\end{document}' >"$dir/engines.tex"
for engine in pdflatex lualatex xelatex; do
  if command -v "$engine" >/dev/null; then
    rm -f "$dir"/engines.{aux,out}
    typeset "$dir" engines "$engine"
  elif [ "${GRAMTAB_REQUIRE_PDFLATEX:-0}" = 1 ]; then
    echo "FAIL engines: $engine missing"; failed=1
  fi
done
exit $failed
