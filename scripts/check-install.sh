#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the program as a desktop package: the install tree, its desktop entry and
# AppStream metadata, the hardening of the installed binary, and a .deb that apt
# installs and whose /usr/bin/arraymax opens its window. Run after building in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
id=io.github.arraymax.ArrayMax

stage=build/stage
rm -rf "$stage"
cmake --install build --prefix "$stage" >/dev/null
for file in bin/arraymax share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$id.png; do
    [ -f "$stage/$file" ] || { echo "missing from the install tree: $file"; exit 1; }
done
desktop-file-validate "$stage/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$stage/share/metainfo/$id.metainfo.xml" >/dev/null
# Control-flow protection needs every linked library built for it, which Debian's are not.
hardening-check --nocfprotection "$stage/bin/arraymax"

(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/arraymax_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q 'libqt6widgets6' <<<"$depends" && grep -q 'fonts-wine' <<<"$depends"

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "./$deb" >/dev/null
xvfb-run --auto-servernum bash -c '
    /usr/bin/arraymax 2>/dev/null &
    timeout 10 xdotool search --sync --onlyvisible --name "^Ввод" >/dev/null
    kill $!
'
echo "The .deb installs and /usr/bin/arraymax opens its window."
