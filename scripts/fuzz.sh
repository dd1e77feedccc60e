#!/usr/bin/env bash
# Runs every libFuzzer target for a bounded time on a scratch copy of its seed corpus and
# prints how many inputs each ran, a second of the clock and a second of CPU time (on a busy
# machine the second tells more). Usage: scripts/fuzz.sh [fuzz-build-dir] [seconds-per-target]
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$here/tests/fuzz/findings"

for target in parse calc divider hex; do
  mkdir -p "$work/$target"
  log="$work/$target.log"
  TIMEFORMAT='%3R %3U %3S'
  if ! { time "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$here/tests/fuzz/findings/$target-" "$work/$target" "$here/tests/fuzz/corpus/$target" \
      >"$log" 2>&1; } 2>"$work/$target.time"; then
    tail -n 30 "$log"
    echo "fuzz_$target: FAILED; the input is under tests/fuzz/findings/"
    exit 1
  fi
  runs=$(grep -o 'number_of_executed_units: [0-9]*' "$log" | awk '{print $2}')
  read -r wall user sys <"$work/$target.time"
  awk -v t="fuzz_$target" -v n="$runs" -v w="$wall" -v u="$user" -v s="$sys" 'BEGIN {
    printf "%s: %d inputs in %.0f s, %.0f a second, %.0f a second of CPU time; no property broken\n",
      t, n, w, n / w, n / (u + s) }'
done
