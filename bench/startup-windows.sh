#!/usr/bin/env bash
# Start-up time of the Windows build under Wine: the program's window (startup_form.exe, the
# window as marvesto.exe builds it, quitting after its first paint) against the one-line-of-text
# floor built with the same toolchain. Wine's own start is in both, so the ratio is the figure.
# Usage: bench/startup-windows.sh [windows-build] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
win=$(realpath "${1:-build-windows}")
runs=${2:-30}

. scripts/wine-session
text="wine $win/startup_text.exe"
form="wine $win/startup_form.exe"
half=$(((runs + 1) / 2))
# Each program's runs in a row, the pair once in each order, as bench/startup.sh does.
for pass in 1 2; do
  if [ "$pass" = 1 ]; then order=("$text" "$form"); else order=("$form" "$text"); fi
  # hyperfine's warnings about outliers are expected on a busy machine; its errors are shown.
  if ! hyperfine --style none --warmup 2 --runs "$half" --export-json "$WORK/times$pass.json" -N "${order[@]}" \
    >/dev/null 2>"$WORK/hyperfine.err"; then
    cat "$WORK/hyperfine.err" >&2
    exit 1
  fi
done

median() { # of the command's times in both passes
  python3 -c 'import json, statistics, sys
times = [t for f in sys.argv[1:3] for r in json.load(open(f))["results"] if r["command"] == sys.argv[3]
         for t in r["times"]]
print(statistics.median(times))' "$WORK/times1.json" "$WORK/times2.json" "$1"
}
tt=$(median "$text")
ft=$(median "$form")
awk -v tt="$tt" -v ft="$ft" -v n="$((2 * half))" 'BEGIN {
  printf "Windows under Wine, start-up to first paint, median of %d runs: text %.1f ms, form %.1f ms\n", n, tt*1000, ft*1000
  printf "Windows form/text: time %.2f\n", ft/tt
}'
