#!/usr/bin/env bash
# Runs every libFuzzer target for a bounded time on a scratch copy of its seed corpus and
# prints how many inputs each ran. Usage: scripts/fuzz.sh [fuzz-build-dir] [seconds-per-target]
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
  if ! "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$here/tests/fuzz/findings/$target-" "$work/$target" "$here/tests/fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 30 "$log"
    echo "fuzz_$target: FAILED; the input is under tests/fuzz/findings/"
    exit 1
  fi
  runs=$(grep -o 'number_of_executed_units: [0-9]*' "$log" | awk '{print $2}')
  echo "fuzz_$target: $runs inputs in ${seconds}s, no property broken"
done
