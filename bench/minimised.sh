#!/bin/bash
# The processor time of the real game while its window shows, while it is minimised and once it is restored: Xvfb with
# openbox, which minimises windows, and Mesa's software driver, on a new player's first screen.
# Usage: bench/minimised.sh [BUILD_FOLDER]
set -u
build=$(realpath "${1:-build}")
here=$(dirname "$(realpath "$0")")
[ -n "${NEBRIX_UNDER_XVFB:-}" ] || NEBRIX_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 700x1120x24" bash "$0" "$@"

source "$here/../tests/shell/lib/real_window.bash"
scratch=$(mktemp -d)
game=
manager=
trap '[ -n "$game" ] && kill -9 $game 2>/dev/null; [ -n "$manager" ] && kill $manager 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $1"
    exit 1
}

command -v openbox >/dev/null || fail "openbox is missing (packages.txt lists it)"
openbox >/dev/null 2>&1 &
manager=$!

unset WAYLAND_DISPLAY
SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null LANG=C.UTF-8 "$build/nebrix" --save-dir "$scratch/saves" >"$scratch/log" 2>&1 &
game=$!
find_window

# Cores used over so many seconds.
cores() {
    local before after
    before=$(awk '{print $14 + $15}' /proc/$game/stat)
    sleep "$1"
    after=$(awk '{print $14 + $15}' /proc/$game/stat)
    awk -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" -v seconds="$1" 'BEGIN { printf "%.2f", ticks / hz / seconds }'
}

# Waits until the window manager reports the window in that state, Iconic or Normal.
until_state() {
    local deadline=$((SECONDS + 60))
    until xprop -id "$window" WM_STATE 2>/dev/null | grep -q "window state: $1"; do
        ((SECONDS < deadline)) || fail "the window is not $1"
        sleep 0.2
    done
}

# The first screen, once it stands.
events=$scratch/saves/logs/events.jsonl
repeat_until '"SceneLoaded"' sleep 0.5
sleep 1
shown=$(cores 10)
xdotool windowminimize "$window"
until_state Iconic
sleep 1
minimised=$(cores 30)
xdotool windowactivate "$window"
until_state Normal
sleep 1
restored=$(cores 10)
echo "cores: shown $shown, minimised $minimised over 30 s, restored $restored"
kill -TERM $game
wait $game || fail "closing the game gave status $?"
game=
