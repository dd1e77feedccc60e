#!/usr/bin/env bash
# Start-up time and peak memory of the real window against two floors of the same size: a window
# showing one line of text (the main reference: it loads fonts as any real window does) and an
# empty window (the second reference).
# Usage: bench/startup.sh [build-dir] [runs]. Prints medians and the ratios form/text, form/bare.
# The programs take turns in rounds of three runs each, so that a change of load on the machine
# falls on all of them alike.
set -euo pipefail
build=${1:-build}
runs=${2:-30}

if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

programs=("$build/bench/startup_text" "$build/bench/startup_bare" "$build/bench/startup_form")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

per_round=3
rounds=$(((runs + per_round - 1) / per_round))
for ((r = 0; r < rounds; r++)); do
  order=("${programs[@]:r%3}" "${programs[@]:0:r%3}")
  # hyperfine's warnings about outliers are expected on a busy machine; its errors are shown.
  if ! hyperfine --style none --warmup 1 --runs "$per_round" --export-json "$work/round.json" -N "${order[@]}" \
    >/dev/null 2>"$work/hyperfine.err"; then
    cat "$work/hyperfine.err" >&2
    exit 1
  fi
  # One line per run: the program's name and its time in seconds.
  awk '/"command"/ { split($0, a, "\""); cmd = a[4] }
       /"times"/ { t = 1; next }
       t && /\]/ { t = 0 }
       t { gsub(/[ ,]/, ""); print cmd, $0 }' "$work/round.json" >>"$work/times"
  for p in "${order[@]}"; do
    echo "$p $(/usr/bin/time -f %M "$p" 2>&1 >/dev/null | tail -n 1)" >>"$work/memory"
  done
done

median() { # of the second column of the lines for program $1 in file $2
  awk -v p="$1" '$1 == p { print $2 }' "$2" | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'
}
tt=$(median "${programs[0]}" "$work/times")
bt=$(median "${programs[1]}" "$work/times")
ft=$(median "${programs[2]}" "$work/times")
tm=$(median "${programs[0]}" "$work/memory")
bm=$(median "${programs[1]}" "$work/memory")
fm=$(median "${programs[2]}" "$work/memory")
n=$((rounds * per_round))

awk -v tt="$tt" -v bt="$bt" -v ft="$ft" -v tm="$tm" -v bm="$bm" -v fm="$fm" -v n="$n" 'BEGIN {
  printf "start-up to first paint, median of %d runs: text %.1f ms, bare %.1f ms, form %.1f ms\n", n, tt*1000, bt*1000, ft*1000
  printf "peak resident memory, median of %d runs:  text %d KiB, bare %d KiB, form %d KiB\n", n / 3, tm, bm, fm
  printf "form/text: time %.2f, memory %.2f   (form/bare: time %.2f, memory %.2f)\n", ft/tt, fm/tm, ft/bt, fm/bm
}'
