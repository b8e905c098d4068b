#!/bin/bash
# The levels fit their scenes and the economy, and each location's first one can be won.
set -eu
export NEBRIX_BUILD=$1
tools/campaign/check
tools/campaign/sample
