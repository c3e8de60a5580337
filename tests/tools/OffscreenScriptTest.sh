#!/usr/bin/env bash
# The game played offscreen from the committed scripts: one that passes, with its screenshot
# a 1280 x 720 PNG, and one whose expectation fails, which ends with status 3 naming its line.
# Neither leaves its temporary saved progress behind (each run gets its own TMPDIR).
# Then the shops with purchases that succeed, a booster asked for without the gems, and a
# person's whole battle: level 1 played to victory, and a second launch over the same saved
# progress plays level 2 (a few thousand frames drawn in software: left to the release tree when
# QUICK is given).
# Usage: OffscreenScriptTest.sh WONDERWAR SCRIPTS_DIR [QUICK]
set -uo pipefail

game="${1:?usage: OffscreenScriptTest.sh WONDERWAR SCRIPTS_DIR [QUICK]}"
scripts="${2:?usage: OffscreenScriptTest.sh WONDERWAR SCRIPTS_DIR [QUICK]}"
quick="${3:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL $*" >&2
    failures=$((failures + 1))
}

# Width and height from a PNG's header, as "W H".
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

mkdir -p "$work/tmp1" "$work/tmp2"
TMPDIR="$work/tmp1" "$game" --offscreen --script "$scripts/battle-start.txt" --screenshot-dir "$work/shots" \
    >"$work/out1" 2>"$work/err1"
status=$?
[[ $status -eq 0 ]] || fail "battle-start.txt: status $status: $(cat "$work/err1")"
if [[ -f "$work/shots/battle-start.png" ]]; then
    size="$(png_size "$work/shots/battle-start.png")"
    [[ "$size" == "1280 720" ]] || fail "battle-start.png is $size, not 1280 720"
else
    fail "battle-start.txt wrote no battle-start.png"
fi
[[ -z "$(ls -A "$work/tmp1")" ]] || fail "battle-start.txt left $(ls -A "$work/tmp1") behind"

TMPDIR="$work/tmp2" "$game" --offscreen --script "$scripts/battle-no-victory.txt" >"$work/out2" 2>"$work/err2"
status=$?
[[ $status -eq 3 ]] || fail "battle-no-victory.txt: status $status, not 3"
expected="battle-no-victory.txt:5: expect-text \"Victory\": no visible text contains it"
grep -qF "$expected" "$work/err2" || fail "battle-no-victory.txt said: $(cat "$work/err2")"
[[ -z "$(ls -A "$work/tmp2")" ]] || fail "battle-no-victory.txt left $(ls -A "$work/tmp2") behind"

# Level 26: all six create buttons and the booster panel.
mkdir -p "$work/tmp5"
TMPDIR="$work/tmp5" "$game" --offscreen --level 26 --script "$scripts/hud-level-26.txt" --screenshot-dir "$work/shots" \
    >"$work/out5" 2>"$work/err5"
status=$?
[[ $status -eq 0 ]] || fail "hud-level-26.txt: status $status: $(cat "$work/err5")"

# A battle restarted and quit from the pause dialog: each loads a scene from inside a battle's frame.
mkdir -p "$work/tmp6"
TMPDIR="$work/tmp6" "$game" --offscreen --script "$scripts/battle-restart.txt" >"$work/out6" 2>"$work/err6"
status=$?
[[ $status -eq 0 ]] || fail "battle-restart.txt: status $status: $(cat "$work/err6")"

# The shops with purchases answered as bought.
mkdir -p "$work/tmp4"
TMPDIR="$work/tmp4" "$game" --offscreen --iap succeed --script "$scripts/shops-with-purchases.txt" \
    >"$work/out4" 2>"$work/err4"
status=$?
[[ $status -eq 0 ]] || fail "shops-with-purchases.txt: status $status: $(cat "$work/err4")"

# A booster asked for without the gems: the shortage notice, then the gem shop.
mkdir -p "$work/tmp7"
TMPDIR="$work/tmp7" "$game" --offscreen --script "$scripts/gem-shortage.txt" >"$work/out7" 2>"$work/err7"
status=$?
[[ $status -eq 0 ]] || fail "gem-shortage.txt: status $status: $(cat "$work/err7")"

if [[ -z "$quick" ]]; then
    mkdir -p "$work/tmp3"
    for script in level-1-victory level-2-after-victory; do
        TMPDIR="$work/tmp3" "$game" --offscreen --data-dir "$work/progress" --script "$scripts/$script.txt" \
            --screenshot-dir "$work/shots" >"$work/out-$script" 2>"$work/err-$script"
        status=$?
        [[ $status -eq 0 ]] || fail "$script.txt: status $status: $(cat "$work/err-$script")"
    done
    [[ -f "$work/shots/victory.png" ]] || fail "level-1-victory.txt wrote no victory.png"
else
    echo "level-1-victory.txt: left to the release tree"
fi

((failures == 0)) && echo "offscreen scripts: all passed"
exit $((failures > 0))
