#!/bin/sh
# Fails when the program links a Qt library, or when ldd cannot tell.
set -eu
libs=$(ldd "$1")
printf '%s\n' "$libs"
if printf '%s\n' "$libs" | grep -i 'libqt'; then
    echo "$1 links Qt" >&2
    exit 1
fi
