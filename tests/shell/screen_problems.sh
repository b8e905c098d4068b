#!/bin/bash
# The driver finds what is wrong with a screen, refuses taps that a player could not make, and fails a script for it.
set -u
drive=("$1/nebrix-drive" --overlay tests/fixtures/showcase)

expect() {
    grep -qF -- "$2" <<<"$1" || { echo "expected $2 in: $1"; exit 1; }
}

answers=$("${drive[@]}" <<'COMMANDS'
preview screens/faulty
ui
expect problems.length == 4
tap Locked
tap Hidden
tap Nothing
COMMANDS
)
expect "$(sed -n 3p <<<"$answers")" '"ok":true'
for text in '] overlaps ' '] lies off screen' 'overflows' 'is a raw term or parameter' \
    "'Locked' is disabled" "'Hidden' is covered" "'Nothing' is not on screen"; do
    expect "$answers" "$text"
done

report=$("${drive[@]}" <(echo 'preview screens/faulty') 2>&1) && { echo "the script passed a faulty screen"; exit 1; }
expect "$report" 'controls: '
