#!/bin/bash
# Every location passes its check, and the check does find faults.
set -eu
"$1/nebrix-location"

report=$("$1/nebrix-location" --overlay tests/fixtures/faulty_location Farm) && exit 1
for fault in 'farm.yaml:4: van at 1.0 0.0 overlaps car' 'bench .* off the ground' 'bin .* outside the arena' \
    'tree .* decor inside' 'crate .* does not fit' 'spawn .* too near the edge' 'spawn .* small things' \
    'bus .* route through' 'level 1 cannot be earned' 'add 1 of level 8'; do
    grep -q "$fault" <<<"$report" || { echo "not reported: $fault"; echo "$report"; exit 1; }
done
