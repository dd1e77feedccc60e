#!/usr/bin/env bash
# Start-up time and peak memory of the real window against two floors of the same size: a window
# showing one line of text (the main reference: it loads fonts as any real window does) and an
# empty window (the second reference).
# Usage: bench/startup.sh [build-dir] [runs]. Prints medians and the ratios form/text, form/bare.
set -euo pipefail
build=${1:-build}
runs=${2:-30}

if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

text=$build/bench/startup_text
bare=$build/bench/startup_bare
form=$build/bench/startup_form
json=$(mktemp)
trap 'rm -f "$json"' EXIT

hyperfine --style none --warmup 3 --runs "$runs" --export-json "$json" -N "$text" "$bare" "$form" >/dev/null
mapfile -t medians < <(grep -o '"median": *[0-9.e-]*' "$json" | awk '{print $2}')

peak_kib() { # median of the maximum resident set size over the runs
  for _ in $(seq "$runs"); do /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -n 1; done | sort -n |
    awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}
text_kib=$(peak_kib "$text")
bare_kib=$(peak_kib "$bare")
form_kib=$(peak_kib "$form")

awk -v tt="${medians[0]}" -v bt="${medians[1]}" -v ft="${medians[2]}" \
    -v tm="$text_kib" -v bm="$bare_kib" -v fm="$form_kib" -v n="$runs" 'BEGIN {
  printf "start-up to first paint, median of %d runs: text %.1f ms, bare %.1f ms, form %.1f ms\n", n, tt*1000, bt*1000, ft*1000
  printf "peak resident memory, median of %d runs:  text %d KiB, bare %d KiB, form %d KiB\n", n, tm, bm, fm
  printf "form/text: time %.2f, memory %.2f   (form/bare: time %.2f, memory %.2f)\n", ft/tt, fm/tm, ft/bt, fm/bm
}'
