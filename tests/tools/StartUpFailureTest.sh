#!/usr/bin/env bash
# wonderwar whose saved progress cannot be opened says why, naming the place and what to do,
# and exits non-zero instead of waiting on a launch screen that never fills.
# Usage: StartUpFailureTest.sh WONDERWAR
set -uo pipefail

game="${1:?usage: StartUpFailureTest.sh WONDERWAR}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A file where the data folder should be.
touch "$work/data"

WONDERWAR_DATA_DIR="$work/data" timeout 120 "$game" --headless >"$work/out" 2>"$work/err"
status=$?
failures=0
if [[ $status -eq 0 || $status -eq 124 ]]; then
    echo "FAIL exit status $status, expected a failure" >&2
    failures=1
fi
if ! grep -q "the game could not start: .*$work/data.*WONDERWAR_DATA_DIR" "$work/err"; then
    echo "FAIL the reason does not name the folder and what to do:" >&2
    cat "$work/err" >&2
    failures=1
fi
if grep -q "^Level " "$work/out"; then
    echo "FAIL a battle was played" >&2
    failures=1
fi
exit $failures
