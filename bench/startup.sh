#!/usr/bin/env bash
# Start-up time and peak memory of the real window against two floors of the same size: a window
# showing one line of text (the main reference: it loads fonts as any real window does) and an
# empty window (the second reference).
# Usage: bench/startup.sh [build-dir] [runs]. Prints medians and the ratios form/text, form/bare,
# and fails when the window takes more than 1.3 times the text window's time or 1.2 times its
# memory.
# Each program runs all its runs in a row, after a warm-up: started in turns, each program would
# wait on the X server still tearing down the previous one's window, which lifts the floors most.
# The whole set runs twice, in opposite orders, so that a drift of the machine's load falls on
# all alike.
set -euo pipefail
build=${1:-build}
runs=${2:-30}

if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

programs=("$build/bench/startup_text" "$build/bench/startup_bare" "$build/bench/startup_form")
reversed=("${programs[2]}" "${programs[1]}" "${programs[0]}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

half=$(((runs + 1) / 2))
memory_runs=$(((half + 2) / 3))
for pass in 1 2; do
  if [ "$pass" = 1 ]; then list=("${programs[@]}"); else list=("${reversed[@]}"); fi
  # hyperfine's warnings about outliers are expected on a busy machine; its errors are shown.
  if ! hyperfine --style none --warmup 3 --runs "$half" --export-json "$work/times$pass.json" -N "${list[@]}" \
    >/dev/null 2>"$work/hyperfine.err"; then
    cat "$work/hyperfine.err" >&2
    exit 1
  fi
  for p in "${list[@]}"; do
    for ((i = 0; i < memory_runs; i++)); do
      echo "$p $(/usr/bin/time -f %M "$p" 2>&1 >/dev/null | tail -n 1)" >>"$work/memory"
    done
  done
done

python3 - "$work" "${programs[@]}" <<'PYTHON'
import json, statistics, sys

work, text, bare, form = sys.argv[1:]
times, memory = {}, {}
for n in (1, 2):
    for r in json.load(open(f"{work}/times{n}.json"))["results"]:
        times.setdefault(r["command"], []).extend(r["times"])
for line in open(f"{work}/memory"):
    program, kib = line.split()
    memory.setdefault(program, []).append(int(kib))
t = {p: statistics.median(times[p]) * 1000 for p in (text, bare, form)}
m = {p: statistics.median(memory[p]) for p in (text, bare, form)}
print(f"start-up to first paint, median of {len(times[form])} runs: "
      f"text {t[text]:.1f} ms, bare {t[bare]:.1f} ms, form {t[form]:.1f} ms")
print(f"peak resident memory, median of {len(memory[form])} runs:  "
      f"text {m[text]:.0f} KiB, bare {m[bare]:.0f} KiB, form {m[form]:.0f} KiB")
time_ratio, memory_ratio = t[form] / t[text], m[form] / m[text]
print(f"form/text: time {time_ratio:.2f}, memory {memory_ratio:.2f}   "
      f"(form/bare: time {t[form] / t[bare]:.2f}, memory {m[form] / m[bare]:.2f})")
failed = False
if time_ratio > 1.3:
    print(f"startup.sh: the window starts in {time_ratio:.2f} times the text window's time, over 1.3", file=sys.stderr)
    failed = True
if memory_ratio > 1.2:
    print(f"startup.sh: the window takes {memory_ratio:.2f} times the text window's memory, over 1.2", file=sys.stderr)
    failed = True
sys.exit(1 if failed else 0)
PYTHON
