#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows program on Debian 12 from the archive's packages alone: Qt for Windows
# built once from Debian's own source (scripts/windows/build-qt.sh, cached), then the
# program and its tests cross-built, then build-windows/arraymax-VERSION-win64.zip (a
# portable folder) and build-windows/arraymax-VERSION-win64-setup.exe (an installer).
# Usage: scripts/windows/build.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

timed() {
    local started=$SECONDS
    "$@"
    echo "windows: '$*' took $((SECONDS - started)) s" >&2
}

timed scripts/install-deps.sh $(cat scripts/windows/build-packages.txt)
scripts/windows/add-source-entries.sh
ARRAYMAX_WINDOWS_QT=$(timed scripts/windows/build-qt.sh | tail -n 1)
export ARRAYMAX_WINDOWS_QT
timed cmake --preset windows >/dev/null
timed cmake --build build-windows
timed scripts/windows/package.sh
