#!/usr/bin/env bash
# A stopped wonderwar-sim or wonderwar-balance leaves nothing behind: it exits with 128 + the
# signal, its temporary folders are gone and no battle is left running. Each case gets its own
# TMPDIR, so an empty TMPDIR after the tool returns is the proof.
# Usage: StopSignalsTest.sh SIM BALANCE
set -uo pipefail
# Job control gives background jobs the default SIGINT instead of an ignored one.
set -m

sim="${1:?usage: StopSignalsTest.sh SIM BALANCE}"
balance="${2:?usage: StopSignalsTest.sh SIM BALANCE}"
work="$(mktemp -d)"
pid=""
cleanup() {
    jobs -p | xargs -r kill -KILL 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL $*" >&2
    failures=$((failures + 1))
}

# Polls rather than sleeps: a sanitizer build on a busy machine is many times slower.
wait_for() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.01
    done
}
has_text() { [[ -s "$1" ]]; }
has_folders() { (($(find "$1" -mindepth 1 -maxdepth 1 -name "$2" | wc -l) >= $3)); }
leftovers() { find "$1" -mindepth 1 -maxdepth 1 -printf '%f ' 2>/dev/null; }

# Starts the command in the background with a fresh TMPDIR, its output in files named after the case.
start() {
    local name="$1"
    shift
    mkdir -p "$work/$name/tmp"
    TMPDIR="$work/$name/tmp" "$@" >"$work/$name/out" 2>"$work/$name/err" &
    pid=$!
}

# Waits for the command started last, or the one given; sets `status`.
finish() {
    status=0
    wait "${1:-$pid}" || status=$?
}

# name, signal, exit status wanted, extra options: the battle is stopped while it runs.
sim_case() {
    local name="$1" signal="$2" wanted="$3"
    shift 3
    start "$name" "$sim" --level 1 --max-seconds 100000 --progress-every 1 "$@"
    # The first progress line comes from inside the battle loop, after the data folder exists.
    wait_for has_text "$work/$name/err" || fail "$name: no progress line"
    kill -s "$signal" "$pid"
    finish
    [[ "$status" == "$wanted" ]] || fail "$name: exit status $status, wanted $wanted: $(cat "$work/$name/err")"
    grep -q "stopped by signal" "$work/$name/err" || fail "$name: the battle ended before the signal came"
    [[ ! -s "$work/$name/out" ]] || fail "$name: printed a result"
}

sim_case sim-term TERM 143
[[ -z "$(leftovers "$work/sim-term/tmp")" ]] || fail "sim-term: left $(leftovers "$work/sim-term/tmp")"
sim_case sim-int INT 130
[[ -z "$(leftovers "$work/sim-int/tmp")" ]] || fail "sim-int: left $(leftovers "$work/sim-int/tmp")"
# A data folder the user named is theirs: it stays, saved progress and all.
sim_case sim-data-dir TERM 143 --data-dir "$work/sim-data-dir/tmp/kept"
[[ "$(leftovers "$work/sim-data-dir/tmp")" == "kept " ]] || fail "sim-data-dir: left $(leftovers "$work/sim-data-dir/tmp")"
[[ -n "$(leftovers "$work/sim-data-dir/tmp/kept")" ]] || fail "sim-data-dir: the data folder was emptied"

# Stopped while its battles run, the balance tool stops them, removes its folder and writes no report.
name=balance-term
start "$name" "$balance" --sim "$sim" --levels 1-2 --seeds 1-2 --upgrades none --jobs 2 --max-seconds 100000 \
    --out "$work/$name/r.md" --notes /dev/null
wait_for has_folders "$work/$name/tmp" "wonderwar-sim-*" 2 || fail "$name: the battles did not start"
kill -s TERM "$pid"
finish
[[ "$status" == 143 ]] || fail "$name: exit status $status, wanted 143: $(cat "$work/$name/err")"
grep -Eq "stopped by signal 15 after [0-3] of 4 battles finished" "$work/$name/err" ||
    fail "$name: no line saying it was stopped: $(cat "$work/$name/err")"
[[ ! -e "$work/$name/r.md" && ! -e "$work/$name/r.md.partial" ]] || fail "$name: wrote a report"
[[ -z "$(leftovers "$work/$name/tmp")" ]] || fail "$name: left $(leftovers "$work/$name/tmp")"

# A battle past --run-timeout is asked to stop, so it can remove its folder, and killed only when
# it is still there after the grace period. The stand-ins never end by themselves: one cleans up on
# SIGTERM as the simulator does, the other ignores it. Both run at once to spend one grace period.
cat >"$work/cleans-up" <<'EOF'
#!/usr/bin/env bash
folder="$(mktemp -d "$TMPDIR/wonderwar-sim-XXXXXX")"
trap 'rm -rf "$folder"; exit 143' TERM
while :; do sleep 0.05; done
EOF
cat >"$work/deaf" <<'EOF'
#!/usr/bin/env bash
trap '' TERM
while :; do sleep 0.05; done
EOF
chmod +x "$work/cleans-up" "$work/deaf"
declare -A timeout_pids
for name in cleans-up deaf; do
    start "timeout-$name" "$balance" --sim "$work/$name" --levels 1 --seeds 1 --upgrades none --jobs 1 \
        --run-timeout 1 --out "$work/timeout-$name/r.md" --notes /dev/null
    timeout_pids[$name]=$pid
done
for name in cleans-up deaf; do
    finish "${timeout_pids[$name]}"
    [[ "$status" == 1 ]] || fail "timeout-$name: exit status $status, wanted 1: $(cat "$work/timeout-$name/err")"
    grep -q "took longer than 1 s and was stopped" "$work/timeout-$name/err" ||
        fail "timeout-$name: $(cat "$work/timeout-$name/err")"
done
[[ -z "$(leftovers "$work/timeout-cleans-up/tmp")" ]] ||
    fail "timeout-cleans-up: left $(leftovers "$work/timeout-cleans-up/tmp")"

if ((failures > 0)); then
    echo "$failures failed" >&2
    exit 1
fi
echo "stop signals: every case passed"
