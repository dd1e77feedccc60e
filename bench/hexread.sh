#!/usr/bin/env bash
# Time and peak memory of `marvesto-cli read` on a large generated hex file against binutils'
# objcopy and srecord's srec_cat turning the same file into binary, the readers PIC programmers'
# scripts already use.
# Usage: bench/hexread.sh [build-dir] [runs]. Prints medians and the ratios of marvesto-cli to each.
# Time is CPU time (user + system), which a busy machine changes far less than the wall clock;
# the wall clock is shown beside it. The programs take turns in rounds of three runs each, so that
# a change of load on the machine falls on all of them alike.
set -euo pipefail
build=${1:-build}
runs=${2:-30}
cli="$build/marvesto-cli"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Random bytes from 0 to 0x15FFFF around the block of the worked example at 0x4200, in 16-byte
# records: just under the 4 MiB the program reads.
"$cli" eeprom --voltage 50 -o "$work/block.hex" 2>/dev/null
srec_cat "$work/block.hex" -intel '(' -generate 0 0x160000 -random -exclude 0x4200 0x4230 ')' \
  -o "$work/big.hex" -intel -obs=16
size=$(stat -c %s "$work/big.hex")
if [ "$size" -gt $((4 * 1024 * 1024)) ]; then
  echo "hexread.sh: the generated file ($size bytes) is over the 4 MiB the program reads" >&2
  exit 1
fi
"$cli" read "$work/big.hex" >/dev/null 2>&1 || {
  echo "hexread.sh: marvesto-cli cannot read the generated file:" >&2
  "$cli" read "$work/big.hex" >&2
  exit 1
}

names=(marvesto-cli objcopy srec_cat)
commands=(
  "$cli read $work/big.hex"
  "objcopy -I ihex -O binary $work/big.hex $work/objcopy.bin"
  "srec_cat $work/big.hex -intel -o $work/srec.bin -binary"
)

per_round=3
rounds=$(((runs + per_round - 1) / per_round))
for ((r = 0; r < rounds; r++)); do
  order=()
  for ((i = 0; i < 3; i++)); do
    order+=("${commands[(i + r) % 3]}")
  done
  # hyperfine's warnings about outliers are expected on a busy machine; its errors are shown.
  if ! hyperfine --style none --warmup 1 --runs "$per_round" --export-json "$work/round.json" -N "${order[@]}" \
    >/dev/null 2>"$work/hyperfine.err"; then
    cat "$work/hyperfine.err" >&2
    exit 1
  fi
  # One line per run: the program's name (the command's first word, without its folder) and its
  # time in seconds.
  # CPU time is given as a mean over the round's runs.
  awk -v times="$work/times" -v cpu="$work/cpu" '
       /"command"/ { split($0, a, "\""); split(a[4], w, " "); n = split(w[1], p, "/"); cmd = p[n] }
       /"user"|"system"/ { v = $2; gsub(/,/, "", v); used[cmd] += v }
       /"exit_codes"/ { print cmd, used[cmd] >> cpu }
       /"times"/ { t = 1; next }
       t && /\]/ { t = 0 }
       t { gsub(/[ ,]/, ""); print cmd, $0 >> times }' "$work/round.json"
  for ((i = 0; i < 3; i++)); do
    # shellcheck disable=SC2086 # the command is split into its words on purpose
    echo "${names[i]} $(/usr/bin/time -f %M ${commands[i]} 2>&1 >/dev/null | tail -n 1)" >>"$work/memory"
  done
done

median() { # of the second column of the lines for program $1 in file $2
  awk -v p="$1" '$1 == p { print $2 }' "$2" | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'
}
for name in "${names[@]}"; do
  echo "$name $(median "$name" "$work/cpu") $(median "$name" "$work/times") $(median "$name" "$work/memory")"
done >"$work/medians"

awk -v size="$size" -v n="$((rounds * per_round))" -v rounds="$rounds" '
  { cpu[$1] = $2; wall[$1] = $3; mem[$1] = $4; order[NR] = $1 }
  END {
    printf "reading a %.2f MB hex file of 1.44 MB of data, medians of %d runs (memory: of %d)\n", size / 1e6, n, rounds
    printf "  %-13s %9s %9s %10s\n", "", "CPU", "wall", "peak"
    for (i = 1; i <= NR; i++) {
      p = order[i]
      printf "  %-13s %6.1f ms %6.1f ms %6d KiB\n", p, cpu[p] * 1000, wall[p] * 1000, mem[p]
    }
    c = "marvesto-cli"
    printf "marvesto-cli/objcopy: time %.2f, memory %.2f   (marvesto-cli/srec_cat: time %.2f, memory %.2f)\n",
      cpu[c] / cpu["objcopy"], mem[c] / mem["objcopy"], cpu[c] / cpu["srec_cat"], mem[c] / mem["srec_cat"]
  }' "$work/medians"
