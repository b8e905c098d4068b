#!/bin/bash
# Frame times of the real game in a real window: Xvfb, Mesa's software driver, a returning player's match of the farm's
# oddity hunt, steered by dragging the joystick round a square until it ends. Usage: bench/real_window.sh [BUILD_FOLDER]
# Prints the frames' mean, median, p99 and longest gap while the match runs, and the processor time it took.
set -u
build=$(realpath "${1:-build}")
here=$(dirname "$(realpath "$0")")
# A 9:16 window takes 88% of the display's height: 549x976.
[ -n "${NEBRIX_UNDER_XVFB:-}" ] || NEBRIX_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 700x1120x24" bash "$0" "$@"
size=549x976

source "$here/../tests/shell/lib/real_window.bash"
scratch=$(mktemp -d)
saves=$scratch/saves
events=$saves/logs/events.jsonl
swaps=$scratch/swaps
game=
trap '[ -n "$game" ] && kill -9 $game 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $1"
    import -window root "${TMPDIR:-/tmp}/nebrix-real-window.png" && echo "screen: ${TMPDIR:-/tmp}/nebrix-real-window.png"
    exit 1
}

gcc -shared -fPIC -O2 -o "$scratch/swap_times.so" "$here/swap_times.c" -ldl || fail "building the swap log"

# The driver tells where the controls lie, on the same save, which the farm's oddity hunt greets on the map.
"$build/nebrix-drive" --profile returning --save-dir "$saves" --size $size --now "$(date -u +%Y-%m-%dT%H:%M:%S)" \
    >"$scratch/screens" 2>/dev/null <<'COMMANDS' || fail "$(cat "$scratch/screens")"
plain IsNoAdsPurchased bool true
event OddityFarm
until scene Start
ui
tap Play
until scene Map
until shown OddityPopup
wait 1
ui
key Escape
wait 1
COMMANDS
# The game's event log tells what the real window does.
rm -f "$events"

unset WAYLAND_DISPLAY
SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null LANG=C.UTF-8 NEBRIX_SWAP_LOG=$swaps LD_PRELOAD=$scratch/swap_times.so \
    "$build/nebrix" --save-dir "$saves" >"$scratch/log" 2>&1 &
game=$!
find_window
[ "${WIDTH}x$HEIGHT" = $size ] || fail "the window is ${WIDTH}x$HEIGHT, not $size"
xdotool windowfocus "$window"

# Drags the joystick round a square.
steer() {
    local move
    for move in "0 -90" "90 0" "0 90" "-90 0"; do
        xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 2 / 3)) mousedown 1 sleep 0.1 \
            mousemove_relative -- $move sleep 1.5 mouseup 1
    done
}

processor() {
    awk '{print $14 + $15}' /proc/$game/stat
}

repeat_until scenes/02_Map click Canvas/Play
sleep 2
repeat_until scenes/05_Farm click Footer/Play
sleep 3
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
start=$(date +%s.%N)
ticks=$(processor)
repeat_until '"name":"mainInfo"' steer
end=$(date +%s.%N)
ticks=$(($(processor) - ticks))

# The gaps between frames while the match ran, in milliseconds and in order, with the time that the swaps took.
awk -v start="$start" -v end="$end" '$1 >= start && $1 <= end { if (last) print ($1 - last) * 1000, $2; last = $1 }' \
    "$swaps" | sort -n >"$scratch/gaps"
awk -v seconds="$(echo "$end - $start" | bc)" -v cores="$(echo "$ticks / $(getconf CLK_TCK) / ($end - $start)" | bc -l)" '
    { gap[NR] = $1; sum += $1; swap += $2 }
    END {
        if (NR < 100) { print "FAILED: only " NR " frames"; exit 1 }
        printf "%d frames in %.0f s: mean %.1f ms, median %.1f, p99 %.1f, longest %.1f; %.1f ms of each in the swap;" \
               " %.2f cores\n", NR, seconds, sum / NR, gap[int(NR / 2)], gap[int(NR * 0.99)], gap[NR], swap / NR, cores
    }' "$scratch/gaps" || fail "too few frames"
kill -TERM $game
wait $game || fail "closing the game gave status $?"
game=
