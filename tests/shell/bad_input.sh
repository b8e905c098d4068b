# Bad input ends each program with one clear line and a non-zero status.
set -u
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# refuses TEXT COMMAND...: the command must fail without crashing, and say TEXT in its only line of output.
refuses() {
    local text=$1 output status
    shift
    output=$("$@" 2>&1 </dev/null)
    status=$?
    if [ $status = 0 ] || [ $status -gt 2 ] || [ "$(wc -l <<<"$output")" != 1 ] || [[ $output != *"$text"* ]]; then
        echo "FAILED: $* gave status $status and: $output"
        failed=1
    fi
}

game=("$build/nebrix" --save-dir "$scratch/save")
refuses "--fly" "${game[@]}" --fly
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "${game[@]}"
refuses "no display" env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:987 "${game[@]}"
refuses "OpenGL ES 3.0 is not available" env SDL_VIDEODRIVER=dummy "${game[@]}"
refuses "540x960" "$build/nebrix-drive" --size big
refuses "--profile" "$build/nebrix-drive" --profile rich

mkdir -p "$scratch/data/scenes"
printf 'name: Boot\nNoSuchThing: {}\n' >"$scratch/data/scenes/00_Loading.yaml"
drive_into_bad_data() { echo "wait 1" | "$build/nebrix-drive" --overlay "$scratch/data"; }
refuses "scenes/00_Loading.yaml:2: unknown key or component 'NoSuchThing'" drive_into_bad_data

"$build/nebrix" --version | grep -q '^Nebrix [0-9]' || failed=1
"$build/nebrix" --help | grep -q -- --save-dir || failed=1
exit $failed
