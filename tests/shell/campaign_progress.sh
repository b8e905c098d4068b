#!/bin/bash
# The first levels of the story, played in order on two saves through the menus, retrying what is lost.
set -eu
export NEBRIX_BUILD=$1
written=$(mktemp -d)
trap 'rm -rf "$written"' EXIT
tools/campaign/progress --stories 2 --jobs 2 --levels 4 --into "$written" >/dev/null
grep -q "Levels won: 8;" "$written/story.md"
