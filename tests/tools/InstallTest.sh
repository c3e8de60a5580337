#!/usr/bin/env bash
# Installs a build tree into a fresh prefix and runs the installed game's asset check there with
# none of the source tree's variables set: the installed data is complete, and it is what the
# game reads (with a file taken out of the prefix, the check names it although this tree has it).
# Usage: InstallTest.sh BUILD_TREE
set -uo pipefail
tree="${1:?usage: InstallTest.sh BUILD_TREE}"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
unset WONDERWAR_ASSETS WONDERWAR_GENERATED_ASSETS

failures=0
fail() {
    echo "FAIL $*" >&2
    failures=$((failures + 1))
}

cmake --install "$tree" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log" >&2; fail "cmake --install"; }
rm -f "$prefix.log"
for file in bin/wonderwar bin/wonderwar-sim bin/wonderwar-balance share/wonderwar/assets/Trees/Soldier.bt \
            share/applications/wonderwar.desktop share/icons/hicolor/256x256/apps/wonderwar.png; do
    [[ -e "$prefix/$file" ]] || fail "nothing installed at $file"
done
[[ -n "$(find "$prefix/share/wonderwar/generated" -name '*.png' -print -quit)" ]] || fail "no generated pictures"
[[ -n "$(find "$prefix/share/wonderwar/generated" -name '*.ogg' -o -name '*.wav' | head -1)" ]] || fail "no generated sounds"
grep -qx "Exec=$prefix/bin/wonderwar" "$prefix/share/applications/wonderwar.desktop" || fail "the entry's Exec"
[[ "$(head -c 8 "$prefix/share/icons/hicolor/256x256/apps/wonderwar.png" | od -An -c | tr -d ' ')" == *PNG* ]] ||
    fail "the icon is no PNG"

# From somewhere else than the tree, so nothing is found by being near it.
cd "$prefix"
out="$("$prefix/bin/wonderwar" --check-assets 2>&1)" || fail "installed --check-assets: $out"
"$prefix/bin/wonderwar-sim" --level 1 --max-seconds 5 >/dev/null 2>&1 || fail "the installed simulator"

# The installed copy is the one read: the tree still holds what the prefix lost.
rm "$prefix/share/wonderwar/assets/Trees/Soldier.bt"
picture="$(find "$prefix/share/wonderwar/generated" -name '*.png' | head -1)"
rm "$picture"
out="$("$prefix/bin/wonderwar" --check-assets 2>&1)" && fail "--check-assets passed without Trees/Soldier.bt"
[[ "$out" == *"Trees/Soldier"* ]] || fail "the check does not name Trees/Soldier: $out"
[[ "$out" == *"${picture#"$prefix/share/wonderwar/generated/"}"* || "$out" == *"$(basename "${picture%.png}")"* ]] ||
    fail "the check does not name the generated ${picture##*/}: ${out:0:300}"

echo "$((1 - (failures > 0))) passed, $((failures > 0)) failed"
((failures == 0))
