#!/bin/bash
# An installed game runs from anywhere, and brings its desktop entry and icon.
set -u
prefix=$(mktemp -d)
game=
trap '[ -n "$game" ] && kill -9 $game 2>/dev/null; rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null || exit 1
for file in bin/nebrix share/nebrix/data/layers.yaml share/applications/nebrix.desktop \
    share/icons/hicolor/256x256/apps/nebrix.png; do
    [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
entry=$prefix/share/applications/nebrix.desktop
grep -qx "Exec=nebrix" "$entry" || exit 1
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || exit 1
fi

# From another folder, the game finds its data and shows its first scene.
cd /
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$prefix/bin/nebrix" --save-dir "$prefix/saves" >"$prefix/log" 2>&1 &
game=$!
deadline=$((SECONDS + 240))
until grep -q '"SceneLoaded"' "$prefix/saves/logs/events.jsonl" 2>/dev/null; do
    kill -0 $game 2>/dev/null || { cat "$prefix/log"; echo "the game ended"; exit 1; }
    ((SECONDS < deadline)) || { cat "$prefix/log"; echo "no scene"; exit 1; }
    sleep 0.5
done
kill -TERM $game
wait $game
status=$?
game=
cat "$prefix/log"
[ $status -eq 0 ] && ! grep -qi "error" "$prefix/log"
