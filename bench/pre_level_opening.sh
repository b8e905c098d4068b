#!/bin/bash
# The longest drawn frame of the map's first opening of the pre-level form and of the next two, through nebrix-drive
# --render on Mesa's software driver, for a returning player at 540x960 or another size, such as 960x540 for
# landscape; and the same with the map's preloader left out by an overlay, for comparison.
# Usage: bench/pre_level_opening.sh [BUILD_FOLDER] [ROUNDS] [SIZE]
# Prints the median over the rounds of each opening, in milliseconds, and of the ratio within each run of the first
# opening to the mean of the later two, which a busy machine moves less.
set -u
build=$(realpath "${1:-build}")
rounds=${2:-7}
size=${3:-540x960}
here=$(dirname "$(realpath "$0")")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$scratch/overlay/scenes"
grep -v '^PregameContext:\|^PregamePreloader:' "$here/../data/scenes/02_Map.yaml" >"$scratch/overlay/scenes/02_Map.yaml"

cat >"$scratch/script" <<'COMMANDS'
until scene Start
tap Play
until scene Map
dismiss
wait 1
tap Stage/Play
wait 1.5
key Escape
wait 1
tap Stage/Play
wait 1.5
key Escape
wait 1
tap Stage/Play
COMMANDS

# median [FORMAT]
median() {
    sort -n | awk -v format="${1:-%.1f}" '{ v[NR] = $1 }
        END { printf format, (v[int((NR + 1) / 2)] + v[int((NR + 2) / 2)]) / 2 }'
}

measure() {
    : >"$scratch/taps"
    for _ in $(seq "$rounds"); do
        "$build/nebrix-drive" --profile returning --size "$size" --render "$@" <"$scratch/script" 2>/dev/null |
            grep -o '"longestFrameMs":[0-9.]*' | cut -d: -f2 | tail -3 | paste -sd' ' >>"$scratch/taps"
    done
    for opening in 1 2 3; do printf '%s ' "$(cut -d' ' -f$opening "$scratch/taps" | median)"; done
    echo "(first to later: $(awk '{ print 2 * $1 / ($2 + $3) }' "$scratch/taps" | median %.2f))"
}

echo "openings 1 2 3, with the preloader:    $(measure)"
echo "openings 1 2 3, without the preloader: $(measure --overlay "$scratch/overlay")"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
