#!/bin/bash
# A returning player on a nearly full disk, and then on a read-only one: the game says why it cannot save, and once
# the save is on a roomy disk its stars agree with the tasks met, whatever the disk refused on the way.
set -u
drive=$(realpath "$1/nebrix-drive")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Inside a namespace of its own, where a small disk can be mounted without root.
if ! unshare --user --map-root-user --mount sh -c 'mount -t tmpfs tmpfs /mnt' 2>/dev/null; then
    echo "skipped: this kernel lets no user namespace mount a small disk"
    exit 0
fi
unshare --user --map-root-user --mount bash -s "$drive" "$work" "$(realpath "$(dirname "$0")")" <<'INSIDE' || exit 1
set -u
drive=$1 work=$2 disk=$2/disk plays=$3
mkdir "$disk" && mount -t tmpfs -o size=128m tmpfs "$disk" || exit 1
# A save made here must be whole, its quit included, or what follows tests another disk than it means to.
prepare() {
    echo "wait 2" | "$drive" --save-dir "$@" --profile returning >/dev/null 2>"$work/prepare.log" ||
        { echo "preparing $1 failed:"; cat "$work/prepare.log"; exit 1; }
}
prepare "$disk/save"
free=$(df -k --output=avail "$disk" | tail -1)
dd if=/dev/zero of="$disk/filler" bs=1k count=$((free - 200)) 2>/dev/null

"$drive" --save-dir "$disk/save" >"$work/full.out" 2>"$work/full.log" <<'PLAY'
expect-error "Cannot "
level 0 0
play 200
kill
level 0 1
play 200
restart
wait 1
PLAY
cp -r "$disk/save" "$work/roomy"

# With no room at all the player is told at once, and the notice stays through the next screen; it goes in the first
# frame that saves once there is room again. The disk is filled to its last block rather than by a fixed amount, so
# that no room that the run before gave back lets the first writes through.
dd if=/dev/zero of="$disk/more" bs=1k 2>/dev/null
[ "$(df -k --output=avail "$disk" | tail -1)" -eq 0 ] || { echo '{"ok":false,"error":"the disk is not full"}' >>"$work/full.out"; }
coproc game { "$drive" --save-dir "$disk/save" 2>"$work/fuller.log"; }
out=$work/full.out
ask() {
    echo "$1" >&"${game[1]}"
    read -r answer <&"${game[0]}"
    echo "$answer" >>"$out"
}
ask 'expect-error "Cannot "'
ask 'until scene Start'
ask 'until shown "Progress cannot be saved" 10'
ask 'until shown "The disk is full. Free some space to go on saving."'
ask 'wait 8'
ask 'tap Play'
ask 'until scene Map'
ask 'ui'
ask 'expect texts.text has "Progress cannot be saved"'
rm "$disk/more"
ask 'until gone "Progress cannot be saved" 0.5'
exec {game[1]}>&-
wait

rm "$disk/filler"
prepare "$disk/wide" --size 960x540
mkdir "$disk/new_portrait" "$disk/new_landscape" "$disk/new_later"
mount -o remount,ro "$disk"
for save in "save --size 540x960" "wide --size 960x540"; do
    "$drive" --save-dir "$disk/"$save "$plays/read_only_notice.play" >>"$work/read_only.out" 2>>"$work/read_only.log"
done
for new in portrait landscape; do
    "$drive" --save-dir "$disk/new_$new" "$plays/read_only_first_run_$new.play" >>"$work/read_only.out" 2>>"$work/read_only.log"
done

# A new player whose save folder can be written from the middle of the first run on: all that the run holds is saved
# then, its key first, and the notice goes.
coproc game { "$drive" --save-dir "$disk/new_later" 2>"$work/later.log"; }
out=$work/read_only.out
ask 'expect-error "Cannot "'
ask 'expect-error "Could not resolve all dependencies"'
ask 'until scene Loading'
ask 'tap Accept'
ask 'tap Ok'
ask 'wait 0.5'
ask 'tap Vertical'
ask 'tap Continue'
ask 'until shown ConsentForm'
ask 'wait 0.5'
ask 'tap Allow'
ask 'until scene Comics'
ask 'tap Skip'
ask 'until scene Tutorial'
ask 'until shown "Progress cannot be saved" 5'
mount -o remount,rw "$disk"
ask 'until gone "Progress cannot be saved" 1'
exec {game[1]}>&-
wait
printf 'pref Zints\npref MeetAccepted_V2\n' | "$drive" --save-dir "$disk/new_later" >"$work/later.out" 2>/dev/null
exit 0
INSIDE

for run in full read_only; do
    if grep -q '"ok":false' "$work/$run.out"; then
        echo "on the $run disk:"
        grep '"ok":false' "$work/$run.out"
        exit 1
    fi
done
grep "Could not resolve all dependencies" "$work/read_only.log" | grep -q "$work/disk/save/logs cannot be written: Read-only" ||
    { echo "the dependency check does not say which folder, and why"; exit 1; }
if grep "^error:" "$work/read_only.log" | grep -v "$work/disk/.*: Read-only file system"; then
    echo "these errors do not say which file or folder cannot be written, and why"
    exit 1
fi

if [ "$(cat "$work/later.out")" != "$(printf '{"ok":true,"value":100}\n{"ok":true,"value":1}')" ]; then
    echo "a new player's first run is lost, though the save folder could be written before its end:"
    cat "$work/later.out"
    exit 1
fi

answers=$(printf 'until scene Start\npref Stars\npref LocationStars__0\npref Map_0_CompleteTasks\ntasks 0 0\ntasks 0 1\n' |
    "$drive" --save-dir "$work/roomy" 2>/dev/null)
python3 - "$answers" <<'CHECK'
import json, sys
answers = [json.loads(line) for line in sys.argv[1].splitlines()]
stars, location, completed = (answer["value"] or 0 for answer in answers[1:4])
met = sum(task["met"] for answer in answers[4:] for task in answer["tasks"])
print(f"stars {stars}, the location's {location}, its count {completed}; tasks met {met}")
sys.exit(0 if stars == location == completed == met > 0 else 1)
CHECK
