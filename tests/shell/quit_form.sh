#!/bin/bash
# The real game in a real window: the back key on the start menu asks before quitting, and Quit ends the game with
# status 0 and nothing logged as an error.
set -u
[ -n "${NEBRIX_UNDER_XVFB:-}" ] || NEBRIX_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 800x660x24" bash "$0" "$@"

source tests/shell/lib/real_window.bash
scratch=$(mktemp -d)
events=$scratch/saves/logs/events.jsonl
trap 'kill -9 ${game:-} 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $1"
    cat "$scratch/log"
    exit 1
}

# A player who is past the first launch, so that the start menu comes at once.
printf 'until scene Start\n' | "$1/nebrix-drive" --save-dir "$scratch/saves" --profile returning >/dev/null 2>&1 ||
    fail "no save to start from"

unset WAYLAND_DISPLAY
SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null LANG=C.UTF-8 "$1/nebrix" --save-dir "$scratch/saves" >"$scratch/log" 2>&1 &
game=$!
find_window

# The driver asks the same question at the window's size, and tells where the answers lie.
"$1/nebrix-drive" --profile returning --size "${WIDTH}x$HEIGHT" >"$scratch/screens" 2>/dev/null <<'COMMANDS' ||
until scene Start
key Escape
until shown QuitForm/Panel
wait 1
ui
COMMANDS
    fail "$(cat "$scratch/screens")"

xdotool windowfocus "$window"
# Until this run's start menu is up.
deadline=$((SECONDS + 240))
until [ "$(grep -c '"scenes/01_Start"' "$events" 2>/dev/null)" = 2 ]; do
    ((SECONDS < deadline)) || fail "no start menu"
    sleep 0.5
done
deadline=$((SECONDS + 240))
while kill -0 $game 2>/dev/null; do
    ((SECONDS < deadline)) || fail "Quit did not end the game"
    xdotool key --window "$window" Escape sleep 1.5
    click Answers/Quit
done
wait $game || fail "quitting gave status $?"
! grep '^error: ' "$scratch/log" || fail "the game logged an error"
