#!/bin/sh
# Fails when a window's text is missing from i18n/marvesto_en.ts, is left there unfinished, or
# is there though the code no longer has it: make translations, then translate what is new.
set -eu
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$src/i18n/marvesto_en.ts" "$work/marvesto_en.ts"
TS="$work/marvesto_en.ts" "$src/scripts/update-translations"
if ! diff -u "$src/i18n/marvesto_en.ts" "$work/marvesto_en.ts"; then
    echo "i18n/marvesto_en.ts is not up to date with the code: run make translations" >&2
    exit 1
fi
if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$work/marvesto_en.ts"; then
    echo "i18n/marvesto_en.ts has texts without a translation" >&2
    exit 1
fi
