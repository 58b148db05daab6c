#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the program as a desktop package without installing anything on this machine:
# the install tree, its desktop entry and AppStream metadata, the hardening of the
# installed binary, a .deb that lintian accepts and whose dependencies apt resolves, and
# the .deb's own /usr/bin/arraymax, unpacked into a scratch folder, opening its window.
# Run after building in build/. Any failed step fails the check.
set -euo pipefail
cd "$(dirname "$0")/.."
id=io.github.arraymax.ArrayMax
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

stage=$scratch/stage
cmake --install build --prefix "$stage" >/dev/null
for file in bin/arraymax share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$id.png \
    share/man/man1/arraymax.1.gz share/doc/arraymax/copyright share/doc/arraymax/changelog.gz; do
    [ -f "$stage/$file" ] || { echo "missing from the install tree: $file"; exit 1; }
done
desktop-file-validate "$stage/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$stage/share/metainfo/$id.metainfo.xml" >/dev/null
# Control-flow protection needs every linked library built for it, which Debian's are not.
hardening-check --nocfprotection "$stage/bin/arraymax"

rm -f build/arraymax_*.deb
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/arraymax_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q 'libqt6widgets6' <<<"$depends"
grep -q 'fonts-wine' <<<"$depends"
lintian --fail-on error,warning "$deb"
apt-get install --simulate "./$deb" >/dev/null

root=$scratch/root
dpkg-deb -x "$deb" "$root"
xvfb-run --auto-servernum bash -c '
    set -euo pipefail
    "$1" 2>/dev/null &
    program=$!
    trap "kill $program 2>/dev/null || true" EXIT
    timeout 10 xdotool search --sync --onlyvisible --pid "$program" --name "^Ввод" >/dev/null
    kill -0 "$program"
' check "$root/usr/bin/arraymax"
echo "The .deb passes lintian, its dependencies resolve, and its arraymax opens its window."
