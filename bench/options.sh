#!/usr/bin/env bash
# What the options that read more than the rules cost, on PostgreSQL's
# grammar (the largest real one): the default run against -lex with its
# scanner and keyword list, -check, and -prec; median wall time with
# hyperfine (-N, warm-up, RUNS runs, 50 by default), and each option's share
# of its run.
# usage: bench/options.sh [GRAMTAB]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
gramtab=${1:-$root/build/gramtab}
runs=${RUNS:-50}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v hyperfine >/dev/null || { echo "hyperfine is needed (Debian: hyperfine)"; exit 1; }
g=$root/tests/corpus/grammars/postgresql-gram.y
lex="-lex $root/tests/corpus/lex/postgresql-scan.l -lex $root/tests/corpus/lex/postgresql-kwlist.h"
# shellcheck disable=SC2086
hyperfine -N --warmup 3 --runs "$runs" --export-json "$work/h.json" \
  -i -n default "$gramtab -o $work/a.tex $g" \
  -n lex "$gramtab $lex -o $work/b.tex $g" \
  -n testt "$gramtab $lex -testt $g" \
  -n check "$gramtab -check $g" \
  -n prec "$gramtab -prec -o $work/c.tex $g" >/dev/null
python3 - "$work/h.json" <<'PY'
import json, sys
r = {x["command"]: x["median"] * 1000 for x in json.load(open(sys.argv[1]))["results"]}
base = r["default"]
print("%-10s %8s %s" % ("run", "ms", "what the option adds"))
for name, ms in r.items():
    extra = "" if name == "default" else "%+.2f ms (%.0f %% of the run)" % (ms - base, 100 * max(0.0, ms - base) / ms)
    print("%-10s %8.2f %s" % (name, ms, extra))
PY
