#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests the Windows program made by scripts/windows/build.sh under Wine, on an Xvfb of
# its own: every suite of build-windows/ (CTest, the offscreen suites and the headless
# tables), then the installer and the installed program (check-installed.sh), the
# installer's pages (check-installer-pages.sh, screenshots in
# build-windows/installer-pages/) and the Windows Installer package with an upgrade
# (check-msi.sh). Each part has a new Wine prefix in a temporary folder; nothing is left
# in the home folder. ARRAYMAX_WINDOWS_RUNTIME names the folder of the compiler's DLLs
# where this machine has no compiler (scripts/windows/check-wine-release.sh).
# Usage: scripts/windows/test.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
top=$PWD

scripts/install-deps.sh $(cat scripts/windows/test-packages.txt)
ARRAYMAX_WINDOWS_QT=${ARRAYMAX_WINDOWS_QT:-$(scripts/windows/build-qt.sh 2>/dev/null | tail -n 1)}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
setup=$top/build-windows/arraymax-$version-win64-setup.exe
zip=$top/build-windows/arraymax-$version-win64.zip
msi=$top/build-windows/arraymax-$version-win64.msi

work=$(mktemp -d /tmp/arraymax-wine.XXXXXX)
xserver=
cleanup() {
    for prefix in "$work"/prefix-*; do
        [ -d "$prefix" ] && WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    done
    [ -z "$xserver" ] || kill "$xserver" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Wine's menu builder would write launchers into the home folder; Mono and Gecko would
# ask to be downloaded. None is needed. Wine runs with a home folder of its own, which
# must stay empty: whatever it would write into the user's shows there.
export WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
# Wine 10 draws through Mesa, which would keep its shader cache in the home folder.
export MESA_SHADER_CACHE_DISABLE=true
export HOME=$work/home
unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME
mkdir "$HOME"
new_prefix() {
    export WINEPREFIX=$work/prefix-$1
    wineboot --init >/dev/null 2>&1
}

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xserver=$!
timeout 30 sh -c 'until [ -s "$1" ]; do sleep 0.1; done' - "$work/display"
export DISPLAY=:$(cat "$work/display")

started=$SECONDS
new_prefix suites
# The Windows suites find Qt's DLLs and the compiler's on Wine's PATH.
runtime=${ARRAYMAX_WINDOWS_RUNTIME:-$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")}
export WINEPATH="Z:${ARRAYMAX_WINDOWS_QT//\//\\}\\bin;Z:${runtime//\//\\};Z:\\usr\\x86_64-w64-mingw32\\lib"
ctest --test-dir build-windows --output-on-failure --no-tests=error -j "$(nproc)"
echo "windows: the suites under Wine passed in $((SECONDS - started)) s"

started=$SECONDS
unset WINEPATH
probe=$top/build-windows/window-probe.exe
new_prefix installed
scripts/windows/check-installed.sh "$setup" "$zip" "$version" "$probe"
echo "windows: the installed program passed in $((SECONDS - started)) s"

started=$SECONDS
new_prefix pages
scripts/windows/check-installer-pages.sh "$setup" "$probe" "$top/build-windows/installer-pages"
echo "windows: the installer's pages passed in $((SECONDS - started)) s"

started=$SECONDS
new_prefix msi
# A later version of the same package, to upgrade to.
later_version=$version.1
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)} \
    scripts/windows/msi.sh "build-windows/arraymax-$version-win64" "$later_version" "$work/later.msi"
scripts/windows/check-msi.sh "$msi" "$work/later.msi" "$version" "$later_version"
echo "windows: the MSI passed in $((SECONDS - started)) s"

# What UI Automation is given, where Wine shows it: Wine 10 (Debian 13) logs each
# notification the program raises. Debian12: Wine 8 exports no UiaRaiseNotificationEvent,
# and says no client listens. check-wine-release.sh 13 runs this script under Wine 10.
wine_release=$(wine --version | sed -n 's/^wine-\([0-9]*\).*/\1/p')
if ((wine_release >= 10)); then
    started=$SECONDS
    unzip -q "$zip" -d "$work/unpacked"
    scripts/windows/check-uia.sh "$(echo "$work"/unpacked/arraymax-*)" "$top/build-windows/tests/uia_client.exe"
    echo "windows: what UI Automation is given passed in $((SECONDS - started)) s"
else
    echo "windows: $(wine --version) shows no UI Automation notifications: check-wine-release.sh 13 checks them under Wine 10"
fi

written=$(find "$HOME" -mindepth 1 | head -n 5 || true)
if [ -n "$written" ]; then
    echo "windows: Wine wrote into the home folder:" >&2
    echo "$written" >&2
    exit 1
fi
