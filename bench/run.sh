#!/usr/bin/env bash
# Benchmark. First the small inputs that users have (every test grammar and a
# 2-line grammar): the default run against `wc -w` on the same file, side by
# side with hyperfine (-N, warm-up, SMALL_RUNS runs, 100 by default), medians
# and ratios, with the page faults and peak memory of the 2-line run. Then,
# for every synthetic input, the default run (LaTeX to a file), -testg and
# `wc -w` side by side; median wall time of RUNS runs, throughput, peak
# resident memory and the ratio to wc -w.
# usage: bench/run.sh [GRAMTAB] [SIZES_MB] [SHAPES]   (RUNS=5 by default;
#        ONLY=small or ONLY=large runs one part)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
gramtab=${1:-$root/build/gramtab}
sizes=${2:-"1 4 16 64"}
shapes=${3:-"ordinary alts longrule pragmas chain"}
runs=${RUNS:-5}
work=${BENCH_DIR:-/tmp/gramtab-bench}
mkdir -p "$work"
export LC_ALL=C

# median wall time (s) of RUNS runs of a command, and its peak RSS (KB).
# hyperfine, when installed, times without the cost of starting a shell.
measure() {
  local t rss
  if command -v hyperfine >/dev/null; then
    hyperfine -N --warmup 1 --runs "$runs" --export-json "$work/h.json" "$(printf '%q ' "$@")" \
      >/dev/null 2>&1 || { echo "failed: $*" >&2; return 1; }
    t=$(python3 -c 'import json,sys; print("%.4f" % json.load(open(sys.argv[1]))["results"][0]["median"])' "$work/h.json")
  else
    local times=() start end
    for _ in $(seq "$runs"); do
      start=$(date +%s%N)
      "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; return 1; }
      end=$(date +%s%N)
      times+=("$(awk -v a="$start" -v b="$end" 'BEGIN {printf "%.4f", (b - a) / 1e9}')")
    done
    t=$(printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  fi
  /usr/bin/time -f '%M' -o "$work/time" "$@" >/dev/null 2>&1
  read -r rss <"$work/time"
  printf '%s %s\n' "$t" "$rss"
}

small_inputs() {
  if ! command -v hyperfine >/dev/null; then
    echo "small inputs: hyperfine is needed (Debian: hyperfine)"
    return
  fi
  local small_runs=${SMALL_RUNS:-100} two="$work/two-lines.y"
  printf '%%%%\na : b ;\n' >"$two"
  printf '%-30s %8s | %9s %9s %6s\n' input KB gramtab_ms wc_ms ratio
  for f in "$two" "$root"/tests/corpus/grammars/*.y; do
    hyperfine -N --warmup 5 --runs "$small_runs" --export-json "$work/s.json" \
      "$(printf '%q ' "$gramtab" "$f" -o "$work/small.tex")" "$(printf '%q ' wc -w "$f")" \
      >/dev/null 2>&1 || { echo "failed: $f" >&2; continue; }
    python3 - "$work/s.json" "$(basename "$f")" "$(stat -c %s "$f")" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
g, w = r[0]["median"] * 1000, r[1]["median"] * 1000
print("%-30s %8.1f | %9.2f %9.2f %6.2f" % (sys.argv[2], int(sys.argv[3]) / 1024, g, w, g / w))
PY
  done
  echo
  printf '%-30s %8s %8s\n' "2-line grammar" faults rss_KB
  for cmd in "$gramtab $two -o $work/small.tex" "wc -w $two"; do
    /usr/bin/time -f '%R %M' -o "$work/time" $cmd >/dev/null 2>&1
    read -r faults rss <"$work/time"
    printf '%-30s %8s %8s\n' "${cmd%% *}" "$faults" "$rss"
  done
  echo
}

[ "${ONLY:-}" = large ] || small_inputs
[ "${ONLY:-}" = small ] && exit 0

printf '%-30s %8s | %8s %8s %8s %6s | %8s %8s | %8s\n' input MB latex_s MB/s rss_MB x_wc testg_s rss_MB wc_s
inputs=()
for shape in $shapes; do
  for size in $sizes; do
    f="$work/$shape-$size.y"
    [ -f "$f" ] || python3 "$root/bench/gen.py" "$shape" "$size" >"$f"
    inputs+=("$f")
  done
done
for f in "$root"/tests/corpus/grammars/postgresql-gram.y "$root"/tests/corpus/grammars/bash-parse.y; do
  [ -f "$f" ] && inputs+=("$f")
done
for f in "${inputs[@]}"; do
  mb=$(awk -v b="$(stat -c %s "$f")" 'BEGIN {printf "%.2f", b / 1048576}')
  read -r wc_t _ < <(measure wc -w "$f")
  read -r lt lrss < <(measure "$gramtab" "$f" -o "$work/out.tex")
  read -r gt grss < <(measure "$gramtab" -testg "$f")
  awk -v n="$(basename "$f")" -v mb="$mb" -v lt="$lt" -v lr="$lrss" -v gt="$gt" -v gr="$grss" -v wt="$wc_t" \
    'BEGIN {printf "%-30s %8.2f | %8.4f %8.1f %8.1f %6.2f | %8.4f %8.1f | %8.4f\n",
            n, mb, lt, (lt > 0 ? mb / lt : 0), lr / 1024, (wt > 0 ? lt / wt : 0), gt, gr / 1024, wt}'
done

# Real grammars of over 100 KB against bison on the same file.
if command -v bison >/dev/null; then
  echo
  printf '%-30s %8s | %10s %10s %8s\n' input KB gramtab_s bison_s ratio
  for f in "$root"/tests/corpus/grammars/*.y; do
    [ "$(stat -c %s "$f")" -gt 102400 ] || continue
    "$gramtab" -testy "$f" >/dev/null 2>&1 || continue  # only grammars gramtab accepts
    read -r gt _ < <(measure "$gramtab" "$f" -o "$work/out.tex")
    read -r bt _ < <(measure bison -o "$work/out.tab.c" "$f")
    awk -v n="$(basename "$f")" -v kb="$(($(stat -c %s "$f") / 1024))" -v gt="$gt" -v bt="$bt" \
      'BEGIN {printf "%-30s %8d | %10.4f %10.4f %8.0f\n", n, kb, gt, bt, bt / gt}'
  done
fi
