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

# Qt's source comes through apt-get source, which needs the archive's source entries:
# where the machine has none, the ones of the archive it installs from are added.
add_source_entries() {
    apt-get indextargets 'Identifier: Sources' | grep -q . && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' 'Origin: Debian' |
        sort -u | sed 's/^/deb-src /' | "${sudo[@]}" tee /etc/apt/sources.list.d/arraymax-qt-source.list >/dev/null
    "${sudo[@]}" apt-get -qq -o Acquire::Retries=5 update
}

timed scripts/install-deps.sh $(cat scripts/windows/build-packages.txt)
add_source_entries
ARRAYMAX_WINDOWS_QT=$(timed scripts/windows/build-qt.sh | tail -n 1)
export ARRAYMAX_WINDOWS_QT
timed cmake --preset windows >/dev/null
timed cmake --build build-windows
timed scripts/windows/package.sh
