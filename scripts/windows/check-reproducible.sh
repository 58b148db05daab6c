#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows that the Windows files a school gets can be checked against a rebuild: the
# committed tree is cloned twice, into folders of different names and depths, and each
# clone builds the program and packages it as scripts/windows/build.sh does (its
# suites left out, as nothing of them is shipped; Qt from the cache), one after the
# other. The program, every DLL, the zip, the MSI and the installer must be the same
# byte for byte (sha256).
# Usage: scripts/windows/check-reproducible.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

scripts/install-deps.sh $(cat scripts/windows/build-packages.txt)
ARRAYMAX_WINDOWS_QT=$(scripts/windows/build-qt.sh 2>/dev/null | tail -n 1)
export ARRAYMAX_WINDOWS_QT
commit=$(git rev-parse HEAD)
# As build.sh dates the resources.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
work=$(mktemp -d /tmp/arraymax-reproducible.XXXXXX)
trap 'rm -rf "$work"' EXIT
clones=("$work/one/arraymax" "$work/second/clone/arraymax-again")

for clone in "${clones[@]}"; do
    started=$SECONDS
    git clone --quiet --no-checkout "$PWD" "$clone"
    git -C "$clone" checkout --quiet --detach "$commit"
    (
        cd "$clone"
        cmake --preset windows >/dev/null
        cmake --build build-windows --target arraymax >/dev/null
        scripts/windows/package.sh >/dev/null
    ) >"$work/build.log" 2>&1 || {
        tail -n 30 "$work/build.log" >&2
        exit 1
    }
    echo "reproducible: built and packaged in $clone in $((SECONDS - started)) s"
done

# A file missing from either build fails the check too.
shipped() {
    (cd "$1/build-windows" && sha256sum ./*.zip ./*.msi ./*-setup.exe ./arraymax-*-win64/*.exe \
        ./arraymax-*-win64/*.dll ./arraymax-*-win64/*/*.dll)
}
shipped "${clones[0]}" >"$work/first.sha256"
shipped "${clones[1]}" >"$work/second.sha256"
if ! diff -u "$work/first.sha256" "$work/second.sha256" >&2; then
    echo "reproducible: the two builds of $commit differ" >&2
    exit 1
fi
echo "reproducible: the two builds of $commit give the same $(wc -l <"$work/first.sha256") files:"
cat "$work/first.sha256"
