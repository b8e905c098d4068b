#!/bin/bash
# The levels fit their scenes and the economy, the writer would write them as they stand, and each location's first
# one can be won.
set -eu
export NEBRIX_BUILD=$1
tools/campaign/check
written=$(mktemp -d)
trap 'rm -rf "$written"' EXIT
tools/campaign/write --into "$written"
diff -r data/catalogues/Story "$written"
tools/campaign/sample
