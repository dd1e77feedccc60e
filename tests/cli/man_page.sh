#!/bin/sh
# The manual page renders without a warning, shows every subcommand that the program's own help
# lists in its synopsis, and describes it and each of its options, and every key of the divider's JSON.
set -eu
page=$1
cli=$2

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
    printf '%s\n' "$warnings"
    exit 1
fi

# Wide and plain, so that no name is broken across lines.
text=$(LC_ALL=C MANWIDTH=1000 man -l "$page" 2>/dev/null)
synopsis=$(printf '%s\n' "$text" | sed -n '/^SYNOPSIS/,/^DESCRIPTION/p')
missing=0
commands=$("$cli" --help | sed -n '/^Команды:/,/^$/p' | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p')
[ -n "$commands" ] || { echo "no subcommands found in $cli --help"; exit 1; }
# The English help lists the same commands.
english=$("$cli" --lang en --help | sed -n '/^Commands:/,/^$/p' | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p')
if [ "$english" != "$commands" ]; then
    echo "$cli --lang en --help lists other commands: $english"
    missing=1
fi
# The program's own options, --lang among them.
for option in $("$cli" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    if ! printf '%s\n' "$text" | grep -Fq -- "$option"; then
        echo "option $option of the program is not described"
        missing=1
    fi
done
for command in $commands; do
    if ! printf '%s\n' "$text" | grep -Eq "^ +$command( |$)"; then
        echo "subcommand $command is not described"
        missing=1
    fi
    if ! printf '%s\n' "$synopsis" | grep -Eq "marvesto-cli $command( |$)"; then
        echo "subcommand $command is not in the synopsis"
        missing=1
    fi
    for option in $("$cli" "$command" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
        if ! printf '%s\n' "$text" | grep -Fq -- "$option"; then
            echo "option $option of $command is not described"
            missing=1
        fi
    done
done
# The keys of the divider's JSON object.
for key in $("$cli" divider --voltage 50 --json | jq -r 'keys_unsorted[]'); do
    if ! printf '%s\n' "$text" | grep -Fq -- "$key"; then
        echo "JSON key $key of divider is not described"
        missing=1
    fi
done
exit $missing
