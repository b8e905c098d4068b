#!/bin/bash
# A short form of each abuse in tools/abuse: random input while services fail, kills at random moments, damaged saves,
# absurd remote values, clock jumps and a full disk, and play on small disks.
set -u
abuse=(tools/abuse/abuse --drive "$1/nebrix-drive" --jobs 3)
failed=0
"${abuse[@]}" monkey --seeds 1 --inputs 300 --failures "none,network silent,store fail" || failed=1
"${abuse[@]}" kill --games 1 --kills 6 || failed=1
"${abuse[@]}" damage --files 1 --texts 1 --remote 1 --harms nonsense || failed=1
"${abuse[@]}" disk --seeds 1 --disks full,inodes,free:200,wal-read-only,wal-nowhere --steps 8 || failed=1
exit $failed
