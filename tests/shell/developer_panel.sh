#!/bin/bash
# A developer's build in a real window: Ctrl+Shift+F4 stands for four fingers and opens the developer panel, whose
# coins editor takes what is typed, and Shift+S saves a picture of the screen at four times its size.
set -u
[ -n "${NEBRIX_UNDER_XVFB:-}" ] || NEBRIX_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 800x660x24" bash "$0" "$@"

source tests/shell/lib/real_window.bash
scratch=$(mktemp -d)
trap 'kill -9 ${game:-} 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $1"
    cat "$scratch/log"
    exit 1
}

# The game finds the data beside it, with the panel switched on.
mkdir -p "$scratch/build/bin"
cp "$1/nebrix" "$scratch/build/bin/"
cp -r data "$scratch/build/data"
sed -i 's/isTestToolsEnabled: false/isTestToolsEnabled: true/' \
    "$scratch/build/data/catalogues/AdditionalSettingsContainer.yaml"
grep -q 'isTestToolsEnabled: true' "$scratch/build/data/catalogues/AdditionalSettingsContainer.yaml" ||
    fail "the shipped data have no switch for the panel"

# A player who is past the first launch, so that the start menu comes at once.
printf 'until scene Start\n' | "$1/nebrix-drive" --save-dir "$scratch/saves" --profile returning >/dev/null 2>&1 ||
    fail "no save to start from"

unset WAYLAND_DISPLAY
SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null LANG=C.UTF-8 "$scratch/build/bin/nebrix" --save-dir "$scratch/saves" \
    >"$scratch/log" 2>&1 &
game=$!
find_window

# The driver shows the panel at the window's size, and tells where its controls lie.
"$1/nebrix-drive" --profile returning --size "${WIDTH}x$HEIGHT" >"$scratch/screens" 2>/dev/null <<'COMMANDS' ||
debug isTestToolsEnabled on
until scene Start
touch 4
until shown "Developer tools" 1
wait 1
ui
COMMANDS
    fail "$(cat "$scratch/screens")"

xdotool windowfocus "$window"
# Until this run's start menu is up, and long enough for the panel to open in full.
deadline=$((SECONDS + 240))
until [ "$(grep -c '"scenes/01_Start"' "$scratch/saves/logs/events.jsonl" 2>/dev/null)" = 2 ]; do
    ((SECONDS < deadline)) || fail "no start menu"
    sleep 0.5
done
sleep 3
xdotool keydown ctrl keydown shift keydown F4 sleep 0.5 keyup F4 keyup shift keyup ctrl sleep 2
click "Zints Count Editor/Widgets/ToolInputField"
xdotool type --delay 100 4321
click "Zints Count Editor/Widgets/Set"
# The field keeps the keys while it has them, so the picture is taken once the panel is closed.
click "Panel/Close"
xdotool keydown shift key s keyup shift

# A picture four times the screen takes a while, the more so under the sanitizers.
deadline=$((SECONDS + 120))
until shot=$(find "$scratch/saves/desktop" -name '*.png' 2>/dev/null | head -1) && [ -n "$shot" ]; do
    ((SECONDS < deadline)) || fail "Shift+S saved no picture"
    sleep 0.5
done
file "$shot" | grep -q "$((WIDTH * 4)) x $((HEIGHT * 4))" || fail "the picture is not four times the window: $(file "$shot")"

kill -TERM $game
wait $game || fail "closing the game gave status $?"
printf 'pref Zints\n' | "$1/nebrix-drive" --save-dir "$scratch/saves" | grep -q '"value":4321' ||
    fail "the panel's coins editor changed nothing"
