# Driving the real game in its window under Xvfb, for the scripts that source this. They define `fail MESSAGE`, and
# set `scratch` (the driver's `ui` answers go to $scratch/screens), `events` (the game's event log) and `game` (its
# process).

# Sets window, WIDTH and HEIGHT once the game's window shows.
find_window() {
    window=$(timeout 240 xdotool search --sync --onlyvisible --name '^Nebrix$') || fail "no window"
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

# click NAME...: the middle of each control whose path ends so, where the driver's last answers put it. A name that
# is not on screen is passed over, for repeat_until to try again.
click() {
    local name x y width height
    for name; do
        IFS=, read -r x y width height < <(grep -oP "/$name\",\"text\":\"[^\"]*\",\"rect\":\[\K[^]]*" "$scratch/screens")
        [ -n "${height:-}" ] || continue
        xdotool mousemove --window "$window" $((x + width / 2)) $((y + height / 2)) sleep 0.2 click 1 sleep 0.5
    done
}

# repeat_until TEXT COMMAND...: runs the command again until the event log holds TEXT.
repeat_until() {
    local deadline=$((SECONDS + 240))
    until grep -qF -- "$1" "$events" 2>/dev/null; do
        kill -0 "$game" 2>/dev/null || fail "the game ended before $1"
        ((SECONDS < deadline)) || fail "no $1"
        "${@:2}"
    done
}
