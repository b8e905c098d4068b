#!/bin/bash
# The real game in a real window, from a first launch into the tutorial's first match, by mouse and keyboard alone.
# No step is timed: each repeats its input until the game's event log shows that it took effect.
set -u
[ -n "${NEBRIX_UNDER_XVFB:-}" ] || NEBRIX_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 800x660x24" bash "$0" "$@"

source tests/shell/lib/real_window.bash
scratch=$(mktemp -d)
events=$scratch/saves/logs/events.jsonl
unset WAYLAND_DISPLAY
SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null LANG=C.UTF-8 "$1/nebrix" --save-dir "$scratch/saves" >"$scratch/log" 2>&1 &
game=$!
trap 'kill -9 $game 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $1"
    cat "$scratch/log" "$events"
    exit 1
}

find_window

# The driver plays the same way in at the window's size, and tells where the controls lie.
"$1/nebrix-drive" --size "${WIDTH}x$HEIGHT" >"$scratch/screens" 2>/dev/null <<'COMMANDS' || fail "$(cat "$scratch/screens")"
until scene Loading
tap Accept
wait 0.5
ui
tap Ok
wait 0.5
tap Vertical
wait 0.5
ui
tap Continue
until shown Allow
wait 1
ui
tap Allow
until scene Comics
ui
until shown Go 10
ui
COMMANDS

steer_and_pause() {
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 2 / 3)) mousedown 1 sleep 0.3 \
        mousemove_relative 30 0 sleep 1 mouseup 1 keydown Up sleep 1 keyup Up key Escape sleep 1
}

xdotool windowfocus "$window"
repeat_until Accapted click Accept Ok
repeat_until ComixInfo click Vertical Continue Allow
# Skip gives way to "Let's eat!" once the comics have played, and a slow start may miss it.
repeat_until '{"Status":"End"}' click Skip Go
repeat_until 34_Tutorial sleep 0.5
# The pause form's switches report themselves when it opens.
repeat_until SettingsSounds steer_and_pause

kill -TERM $game
wait $game || fail "closing the game gave status $?"
! grep '^error: ' "$scratch/log" || fail "the game logged an error"
