#!/bin/bash
# An installed game runs from anywhere, and brings its desktop entry and icon.
set -u
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null || exit 1
for file in bin/nebrix share/nebrix/data/layers.yaml share/applications/nebrix.desktop \
    share/icons/hicolor/256x256/apps/nebrix.png; do
    [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
grep -qx "Exec=nebrix" "$prefix/share/applications/nebrix.desktop" || exit 1

cd /
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout 8 "$prefix/bin/nebrix" --save-dir "$prefix/saves" >"$prefix/log" 2>&1
status=$?
cat "$prefix/log"
# Still running when the time was up, with nothing gone wrong on the way.
[ $status -eq 124 ] && ! grep -qi "error" "$prefix/log"
