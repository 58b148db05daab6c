#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows program on Debian 12 from the archive's packages alone: Qt for Windows
# built once from Debian's own source (scripts/windows/build-qt.sh, cached), then the
# program and its tests cross-built, then build-windows/arraymax-VERSION-win64.zip (a
# portable folder), build-windows/arraymax-VERSION-win64-setup.exe (an installer) and
# build-windows/arraymax-VERSION-win64.msi (a Windows Installer package), the same files
# whenever the same commit is built.
# Usage: scripts/windows/build.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

timed() {
    local started=$SECONDS
    "$@"
    echo "windows: '$*' took $((SECONDS - started)) s" >&2
}

# Qt's resource compiler dates each resource with SOURCE_DATE_EPOCH, or else with its
# file's date, which a clone sets to the time of the checkout; package.sh dates the files.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH

timed scripts/install-deps.sh $(cat scripts/windows/build-packages.txt)
scripts/windows/add-source-entries.sh
ARRAYMAX_WINDOWS_QT=$(timed scripts/windows/build-qt.sh | tail -n 1)
export ARRAYMAX_WINDOWS_QT
timed cmake --preset windows >/dev/null
timed cmake --build build-windows
# The Windows program with which the tests read windows as Windows holds them.
x86_64-w64-mingw32-gcc -municode -O2 -Wall -Wextra -Werror -o build-windows/window-probe.exe \
    scripts/windows/window-probe.c
timed scripts/windows/package.sh
