#!/usr/bin/env bash
# The command line of the three programs on bad arguments, unwritable output and damaged data:
# one table of cases, each with the exit status wanted and a text its message must hold (for a
# damaged file, the file's name).
# Usage: CommandLineTest.sh GAME SIM BALANCE ASSETS
set -uo pipefail

game="${1:?usage: CommandLineTest.sh GAME SIM BALANCE ASSETS}"
sim="${2:?}"
balance="${3:?}"
assets="${4:?}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export TMPDIR="$work"

failures=0
cases=0

# A copy of the assets with one file replaced by broken text.
damaged() {
    local file="$1" copy="$work/damaged-${1//\//_}"
    if [[ ! -d "$copy" ]]; then
        cp -r "$assets" "$copy"
        printf '{"components": [\n' >"$copy/$file"
    fi
    echo "$copy"
}

# A copy of the assets with the first FROM in one file changed to TO.
edited() {
    local file="$1" from="$2" to="$3" copy="$work/edited-${1//\//_}"
    if [[ ! -d "$copy" ]]; then
        cp -r "$assets" "$copy"
        sed -i "0,/$from/s//$to/" "$copy/$file"
    fi
    echo "$copy"
}

# name, status wanted, text wanted in stdout+stderr (empty: any), where stdout goes, where
# stderr goes ("-" keeps it for the check), then the command.
check() {
    local name="$1" wanted="$2" text="$3" out="$4" err="$5"
    shift 5
    cases=$((cases + 1))
    [[ "$out" == "-" ]] && out="$work/$name.out"
    [[ "$err" == "-" ]] && err="$work/$name.err"
    local status=0
    "$@" </dev/null >"$out" 2>"$err" || status=$?
    local said
    said="$(cat "$work/$name.out" "$work/$name.err" 2>/dev/null)"
    if [[ "$status" != "$wanted" ]]; then
        echo "FAIL $name: exit status $status, wanted $wanted; it said: ${said:0:400}" >&2
        failures=$((failures + 1))
    elif [[ -n "$text" && "$said" != *"$text"* ]]; then
        echo "FAIL $name: no \"$text\" in: ${said:0:400}" >&2
        failures=$((failures + 1))
    fi
}

version="$("$sim" --version 2>/dev/null | grep -o '[0-9][0-9.]* (build [^)]*)')"

#     name                     status text                               stdout     stderr     command
check game-version             0 "wonderwar $version"                    -          -          "$game" --version
check sim-version              0 "wonderwar-sim $version"                -          -          "$sim" --version
check balance-version          0 "wonderwar-balance $version"            -          -          "$balance" --version
check game-help                0 "Exit status: 0 done"                   -          -          "$game" --help
check sim-help                 0 "2 bad arguments"                       -          -          "$sim" --help
check balance-help             0 "2 bad arguments"                       -          -          "$balance" --help
check game-bad-level           2 "--level"                               -          -          "$game" --level 500
check game-unknown-option      2 "--frobnicate"                          -          -          "$game" --frobnicate
check sim-bad-level            2 "--level"                               -          -          "$sim" --level 0
check sim-nan-seconds          2 "finite"                                -          -          "$sim" --max-seconds nan
check balance-backwards-seeds  2 "runs backwards"                        -          -          "$balance" --seeds 5-1
check balance-no-sim           2 "not an executable"                     -          -          "$balance" --sim "$work/none"
check game-version-full-stdout 1 "standard output"                       /dev/full  -          "$game" --version
check sim-json-full-stdout     1 "standard output"                       /dev/full  -          "$sim" --level 1 --max-seconds 1 --json
check sim-error-full-stderr    1 ""                                      -          /dev/full  "$sim" --level 1 --upgrades "$work/none.json"
check sim-bad-args-full-stderr 2 ""                                      -          /dev/full  "$sim" --level 0
check game-check-full-stdout   1 "standard output"                       /dev/full  -          \
    env WONDERWAR_GENERATED_ASSETS="$work/none" "$game" --check-assets
check game-check-unbound-button 1 "Prefabs/Dialog/DialogNotEnough, Panel/Ok: \"OnOk\", which" -  -     \
    env WONDERWAR_ASSETS="$(edited Prefabs/Dialog/DialogNotEnough.json OnOkButtonClicked OnOk)" "$game" --check-assets
check balance-help-full-stdout 1 "standard output"                       /dev/full  -          "$balance" --help
check sim-template-at-start    1 "Prefabs/Entities/Archer.json"          -          -          \
    env WONDERWAR_ASSETS="$(damaged Prefabs/Entities/Archer.json)" "$sim" --level 10
check sim-template-mid-battle  1 "Prefabs/Entities/Arrow.json"           -          -          \
    env WONDERWAR_ASSETS="$(damaged Prefabs/Entities/Arrow.json)" "$sim" --level 10
check sim-tree-mid-battle      1 "Trees/Soldier"                         -          -          \
    env WONDERWAR_ASSETS="$(damaged Trees/Soldier.bt)" "$sim" --level 10
check sim-mid-battle-time      1 "s of battle"                           -          -          \
    env WONDERWAR_ASSETS="$(damaged Trees/Soldier.bt)" "$sim" --level 10

# The simulator reads a data folder but keeps the level it was asked for to itself.
data="$work/player"
check sim-data-dir             0 ""                                      -          -          \
    "$sim" --data-dir "$data" --level 37 --max-seconds 1
cases=$((cases + 1))
if grep -qa '"LastLevel":37' "$data"/* 2>/dev/null; then
    echo "FAIL sim-data-dir: the player's folder now holds level 37" >&2
    failures=$((failures + 1))
fi

# A sweep whose every battle failed exits 1 and leaves the last report as it was.
report="$work/balance.md"
echo "the last good report" >"$report"
check balance-all-failed       1 "no report written"                     -          -          \
    env WONDERWAR_ASSETS="$(damaged Prefabs/Entities/Archer.json)" "$balance" --sim "$sim" --levels 10 --seeds 1-2 \
    --upgrades none --out "$report" --notes ""
cases=$((cases + 1))
if [[ "$(cat "$report")" != "the last good report" ]]; then
    echo "FAIL balance-all-failed: the report was written over" >&2
    failures=$((failures + 1))
fi

echo "$((cases - failures)) passed, $failures failed"
((failures == 0))
