#!/bin/bash
# The peak memory of Classic matches in Town, played by nebrix-drive one after another without a window (1, 10 and 100
# of them), and of a minute of one drawn by Mesa's software driver. Usage: bench/match_memory.sh [BUILD_FOLDER]
set -u
drive=$(realpath "${1:-build}")/nebrix-drive
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT

# SETUP_LINES OPTIONS...: plays standard input on a fresh save and prints the peak.
peak() {
    rm -rf "$saves/save"
    /usr/bin/time -f "%M kB at the peak in %e s, exit status %x" "$drive" --save-dir "$saves/save" --profile returning \
        "$@" 2>&1 >/dev/null | tail -1
}

# Unlimited energy and no advertisements between the matches, which would wait for a tap.
start=$'pref UnlimitedEnergy int 1\nplain IsNoAdsPurchased int 1\nuntil scene Start 60\n'
for count in 1 10 100; do
    echo -n "$count windowless: "
    { echo -n "$start"; for ((i = 0; i < count; i++)); do echo $'free 1 Classic\nplay 200\nuntil over 5'; done; } | peak
done
echo -n "A minute drawn at 540x960: "
echo -n "$start"$'free 1 Classic\nrender\nplay 60\n' | peak --render --size 540x960
