#!/bin/bash
# A second copy of the game on the same save folder says so and exits.
set -u
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT

coproc first { "$1/nebrix-drive" --save-dir "$saves"; }
echo "pref Coins int 1" >&"${first[1]}"
read -r _ <&"${first[0]}"

message=$(SDL_VIDEODRIVER=offscreen timeout 20 "$1/nebrix" --save-dir "$saves" 2>&1)
status=$?
echo "$message"
exec {first[1]}>&-
wait
[ $status -eq 1 ] && [[ $message == *"already running"* ]]
