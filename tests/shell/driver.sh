# The driver's promises to outside scripts: one answer a line, what a failure does, and the exit status.
set -u
drive=("$1/nebrix-drive" --overlay tests/fixtures/bare)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $1"
    cat "$scratch/out" "$scratch/log"
    exit 1
}
verdicts() { grep -o '^{"ok":[a-z]*' "$scratch/out" | cut -d: -f2 | xargs; }

cat >"$scratch/steps" <<'STEPS'
wait 1   # a comment
clock +3600
kill
restart
state
expect now == 2027-01-04T11:00:01
expect scene == Elsewhere
wait "one second"
wait 1
STEPS

"${drive[@]}" <"$scratch/steps" >"$scratch/out" 2>"$scratch/log" && fail "a failed command must fail the run"
[ "$(verdicts)" = "true true true true true true false false true" ] || fail "standard input goes on after a failure"

"${drive[@]}" "$scratch/steps" >"$scratch/out" 2>"$scratch/log" && fail "a failed command must fail the script"
[ "$(verdicts)" = "true true true true true true false" ] || fail "a script stops at its first failure"
grep -q 'steps:7: failed: expect scene == Elsewhere' "$scratch/log" || fail "a script names the line that failed"

head -n 6 "$scratch/steps" | "${drive[@]}" >"$scratch/out" 2>"$scratch/log" || fail "a clean run ends with status 0"
