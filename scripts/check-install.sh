#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the program as a desktop package without installing anything on this machine:
# the install tree, its desktop entry and AppStream metadata, the hardening of the
# installed binary, a .deb that lintian accepts and whose dependencies apt resolves, and
# the .deb's own /usr/bin/arraymax, unpacked into a scratch folder, opening its window.
# Run after building in build/. Any failed step fails the check and says why.
set -euo pipefail
cd "$(dirname "$0")/.."
id=io.github.arraymax.ArrayMax
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "check-install: $*" >&2
    exit 1
}

# Runs a command without its chatter; when it fails, shows what it said.
quietly() {
    local output
    output=$("$@" 2>&1) || {
        printf '%s\n' "$output" >&2
        fail "failed: $*"
    }
}

stage=$scratch/stage
quietly cmake --install build --prefix "$stage"
for file in bin/arraymax share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$id.png \
    share/man/man1/arraymax.1.gz share/doc/arraymax/copyright share/doc/arraymax/changelog.gz; do
    [ -f "$stage/$file" ] || fail "missing from the install tree: $file"
done
desktop-file-validate "$stage/share/applications/$id.desktop" || fail "desktop-file-validate rejects the launcher"
quietly appstreamcli validate --no-net --pedantic "$stage/share/metainfo/$id.metainfo.xml"
# Control-flow protection needs every linked library built for it, which Debian's are not.
# Branch protection exists only on AArch64, though newer hardening-checks look for it
# everywhere.
hardening=(--nocfprotection)
options=$(hardening-check --help 2>&1 || true)
if [ "$(dpkg --print-architecture)" != arm64 ] && grep -q -- --nobranchprotection <<<"$options"; then
    hardening+=(--nobranchprotection)
fi
# Fortification swaps a C library call for its checked form only where the size is known
# as it compiles: the program's calls left are memcpy and memmove of sizes known at run
# time (its text goes out through fputs), which hardening-check takes for none at all. It
# is checked where it is asked for instead: each of the program's files compiled with it.
hardening+=(--nofortify)
hardening-check "${hardening[@]}" "$stage/bin/arraymax" || fail "the installed binary is not hardened"
unfortified=$(python3 - build/compile_commands.json <<'PY'
import json, os, sys
built = os.path.dirname(os.path.abspath(sys.argv[1]))
program = [entry for entry in json.load(open(sys.argv[1]))
           if os.path.relpath(entry["file"], built).split(os.sep)[0] in ("app", "run", "widgets", "window")]
for entry in program:
    if "-D_FORTIFY_SOURCE=3" not in entry["command"]:
        print(entry["file"])
if not program:
    print("(no file of the program among the compile commands)")
PY
)
[ -z "$unfortified" ] || fail "compiled without _FORTIFY_SOURCE=3: $unfortified"

rm -f build/arraymax_*.deb
(cd build && quietly cpack -G DEB)
deb=$(ls build/arraymax_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 fonts-wine; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed"
done
lintian --fail-on error,warning "$deb" || fail "lintian rejects $deb"
quietly apt-get install --simulate "./$deb"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
# The manual page in Russian and in English, as man finds them in the package; shown in
# UTF-8, as a C locale would drop every Cyrillic letter.
MANPATH="$root/usr/share/man" LC_ALL=C.UTF-8 man -L ru -P cat arraymax 2>/dev/null | grep -q "наглядное пособие" ||
    fail "man -L ru arraymax does not show the packaged Russian manual page"
MANPATH="$root/usr/share/man" LC_ALL=C.UTF-8 man -P cat arraymax 2>/dev/null | grep -q "classroom aid" ||
    fail "man arraymax does not show the packaged English manual page"
scripts/own-display.sh 1280x1024x24 bash -c '
    set -euo pipefail
    "$1" 2>/dev/null &
    program=$!
    trap "kill $program 2>/dev/null || true" EXIT
    timeout 10 xdotool search --sync --onlyvisible --all --pid "$program" --classname "^arraymax$" >/dev/null
    kill -0 "$program"
' check "$root/usr/bin/arraymax" || fail "the packaged arraymax did not open its window within 10 s"
echo "The .deb passes lintian, its dependencies resolve, and its arraymax opens its window."
