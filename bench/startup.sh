#!/usr/bin/env bash
# Start-up time and peak memory of the real window against a bare Qt window of the same size.
# Usage: bench/startup.sh [build-dir] [runs]. Prints medians and the ratios form/bare.
set -euo pipefail
build=${1:-build}
runs=${2:-30}

if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

form=$build/bench/startup_form
bare=$build/bench/startup_bare
json=$(mktemp)
trap 'rm -f "$json"' EXIT

hyperfine --style none --warmup 3 --runs "$runs" --export-json "$json" -N "$bare" "$form" >/dev/null
mapfile -t medians < <(grep -o '"median": *[0-9.e-]*' "$json" | awk '{print $2}')

peak_kib() { # median of the maximum resident set size over the runs
  for _ in $(seq "$runs"); do /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -n 1; done | sort -n |
    awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}
bare_kib=$(peak_kib "$bare")
form_kib=$(peak_kib "$form")

awk -v bt="${medians[0]}" -v ft="${medians[1]}" -v bm="$bare_kib" -v fm="$form_kib" -v n="$runs" 'BEGIN {
  printf "start-up to first paint, median of %d runs: bare %.1f ms, form %.1f ms, ratio %.2f\n", n, bt*1000, ft*1000, ft/bt
  printf "peak resident memory, median of %d runs:  bare %d KiB, form %d KiB, ratio %.2f\n", n, bm, fm, fm/bm
}'
