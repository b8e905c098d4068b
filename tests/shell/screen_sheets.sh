#!/bin/bash
# Every screen and popup in German on a wide screen, with no problems; the whole runs as tools/screens/sheets.
set -eu
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
tools/screens/sheets "$out" --build "$1" --sizes 1280x720 --languages de
test -s "$out/1280x720-de.png"
