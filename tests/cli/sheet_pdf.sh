#!/bin/sh
# marvesto-cli sheet read back by poppler: one A4 page with its font embedded, whose text holds
# the divider's values, the block as text writes it, the display's formula and the warning, in
# Russian and in English; and the exit statuses of a refusal and a usage error.
set -eu
cli=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0
fail() {
    echo "$*"
    failed=1
}

# The text on one line, blanks and line ends alike as one blank, so that wrapping does not count.
flat() {
    tr -s ' \n\r' '   '
}

json=$("$cli" divider --voltage 300 --json)
a=$(printf '%s' "$json" | jq -r .display_multiplier)
b=$(printf '%s' "$json" | jq -r .display_divisor)
count=$(printf '%s' "$json" | jq -r .r1_count)
for lang in ru en; do
    pdf=$dir/sheet-$lang.pdf
    "$cli" --lang "$lang" sheet --voltage 300 -o "$pdf"
    pdfinfo "$pdf" >"$dir/info" || fail "$lang: pdfinfo cannot read the sheet"
    grep -q '^Pages: *1$' "$dir/info" || fail "$lang: not one page: $(grep Pages "$dir/info")"
    grep -q '^Page size:.*(A4)' "$dir/info" || fail "$lang: not A4: $(grep 'Page size' "$dir/info")"
    fonts=$(pdffonts "$pdf" | tail -n +3)
    [ -n "$fonts" ] || fail "$lang: no fonts"
    printf '%s\n' "$fonts" | while read -r name type1 type2 encoding emb sub uni rest; do
        [ "$type1 $type2 $emb $uni" = "CID TrueType yes yes" ] ||
            echo "$lang: font $name is not an embedded CID TrueType font with a Unicode map"
    done | grep . && failed=1
    text=$(pdftotext "$pdf" - | flat)

    # R1 as its parts, R2 and R3, in kilo-ohms as the language writes them.
    if [ "$lang" = ru ]; then unit='кОм' mark=','; else unit='kΩ' mark='.'; fi
    for key in r1_ohms r2_ohms r3_ohms; do
        ohms=$(printf '%s' "$json" | jq -r ".$key")
        kilo=$(printf '%s' "$json" | jq -r ".$key / 1000 | tostring" | tr . "$mark")
        [ "${ohms%%.*}" -ge 1000 ] && [ "${ohms%%.*}" -lt 1000000 ] || fail "$key $ohms: not in kilo-ohms"
        value="$kilo $unit"
        [ "$key" = r1_ohms ] && [ "$count" -gt 1 ] && value="$count × $value"
        case $text in *"$value"*) ;; *) fail "$lang: ${key%_ohms} $value is not on the sheet" ;; esac
    done

    # Both lines of the block, as text writes them for the same A, B, C.
    "$cli" text -a "$a" -b "$b" -c 0 2>/dev/null | tr -d '\r' >"$dir/block"
    [ "$(wc -l <"$dir/block")" -eq 2 ] || fail "text did not give two lines"
    while IFS= read -r line; do
        line=$(printf '%s' "$line" | flat | sed 's/ $//')
        case $text in *"$line"*) ;; *) fail "$lang: block line '$line' is not on the sheet" ;; esac
    done <"$dir/block"

    case $text in *"A = $a, B = $b, C = 0"*) ;; *) fail "$lang: the formula A = $a, B = $b is not on the sheet" ;; esac
    warning=$("$cli" --lang "$lang" divider --voltage 300 --json | jq -r '.warnings[0]' | flat)
    case $text in *"$warning"*) ;; *) fail "$lang: the warning '$warning' is not on the sheet" ;; esac

    # Above 60 V: the safety section with the sources of its distances, and the chip.
    if [ "$lang" = ru ]; then
        facts='Только постоянное напряжение|развязанное от сети|изолированной отвёрткой|Предохранитель перед R1|не ниже 300 В|IPC-2221, табл. 6-1, B2|IEC 60664-1|не меньше 3,2 мм|PIC16F688, прошивка 5'
    else
        facts='DC only|isolated from the mains|insulated screwdriver|A fuse before R1|rated at least 300 V|IPC-2221, table 6-1, B2|IEC 60664-1|at least 3.2 mm|PIC16F688, firmware 5'
    fi
    printf '%s\n' "$facts" | tr '|' '\n' | while IFS= read -r fact; do
        case $text in *"$fact"*) ;; *) echo "$lang: '$fact' is not on the sheet" ;; esac
    done | grep . && failed=1
    # The block in the monospaced face, embedded.
    printf '%s\n' "$fonts" | grep -q '+LiberationMono ' || fail "$lang: the block's monospaced font is not embedded"
done

# The same bytes through standard output, but for nothing: a PDF it is.
[ "$("$cli" sheet --voltage 300 -o - | head -c 5)" = "%PDF-" ] || fail "-o - wrote no PDF"

status() {
    set +e
    "$cli" "$@" >/dev/null 2>&1
    echo $?
    set -e
}
[ "$(status sheet --voltage 3 -o "$dir/x.pdf")" = 1 ] || fail "3 V is not refused with status 1"
[ "$(status sheet --voltage 300)" = 2 ] || fail "no -o is not a usage error"
[ "$(status sheet -o "$dir/x.pdf")" = 2 ] || fail "no --voltage is not a usage error"
[ ! -e "$dir/x.pdf" ] || fail "a refused sheet left a file"
exit $failed
