#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs scripts/windows/test.sh under the Wine of another Debian release (13: Wine 10),
# on the files this machine built: a minimal root of that release gets Wine and what the
# tests read with, and sees this tree, the cached Qt and the compiler's DLLs at their
# own paths. The root has mount and process namespaces of its own, so nothing it starts
# or mounts outlives the check, and is removed afterwards.
# Run after scripts/windows/build.sh, as root (debootstrap, chroot and namespaces).
# Usage: scripts/windows/check-wine-release.sh 13|trixie
set -euo pipefail
cd "$(dirname "$0")/../.."

case ${1:-} in
13 | trixie) release=trixie ;;
*)
    echo "usage: $0 13|trixie" >&2
    exit 2
    ;;
esac
[ "$(id -u)" -eq 0 ] || {
    echo "check-wine-release: must run as root (debootstrap, chroot and namespaces)" >&2
    exit 2
}
say() { echo "check-wine-release $release: $*" >&2; }

scripts/install-deps.sh debootstrap
ARRAYMAX_WINDOWS_QT=$(scripts/windows/build-qt.sh 2>/dev/null | tail -n 1)
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Identifier: Packages' 'Label: Debian' | head -n 1)
mirror=${mirror:-http://deb.debian.org/debian/}
# test.sh's own packages, CTest, the Windows binutils that read the program's headers and
# resources, and what makes the later package for the upgrade.
packages=$(cat scripts/windows/test-packages.txt - <<<'cmake binutils-mingw-w64-x86-64 wixl faketime uuid-runtime' |
    tr -s ' \n' ',' | sed 's/,$//')

work=$(mktemp -d /var/tmp/arraymax-wine-$release.XXXXXX)
root=$work/root
namespace=
cleanup() {
    # Killed, unshare takes the namespace's processes and mounts with it.
    [ -z "$namespace" ] || { kill -KILL "$namespace" 2>/dev/null || true; wait "$namespace" 2>/dev/null || true; }
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

started=$SECONDS
for attempt in 1 2 3; do
    debootstrap --variant=minbase --include="$packages" "$release" "$root" "$mirror" \
        >"$work/debootstrap.log" 2>&1 && break
    tail -n 5 "$work/debootstrap.log" >&2
    say "debootstrap failed (attempt $attempt of 3)"
    ((attempt < 3)) || exit 1
    rm -rf --one-file-system "$root"
    sleep $((attempt * 10))
done
say "minimal root with Wine $(chroot "$root" dpkg-query -W -f '${Version}' wine) made in $((SECONDS - started)) s"

inside() {
    set -euo pipefail
    local root=$1
    shift
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs shm "$root/dev/shm"
    mount -t tmpfs tmp "$root/tmp"
    local folder
    for folder in "$@"; do
        mkdir -p "$root$folder"
        mount --bind "$folder" "$root$folder"
    done
}
started=$SECONDS
unshare --mount --pid --fork --kill-child --mount-proc --propagation private bash -c "
    $(declare -f inside)
    inside \"\$@\"
    chroot '$root' /usr/bin/env -i HOME=/root LC_ALL=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        ARRAYMAX_WINDOWS_QT='$ARRAYMAX_WINDOWS_QT' ARRAYMAX_WINDOWS_RUNTIME='$runtime' \
        SOURCE_DATE_EPOCH='$(git log -1 --format=%ct)' \
        bash -c 'cd \"$PWD\" && scripts/windows/test.sh'" \
    inside "$root" "$PWD" "$ARRAYMAX_WINDOWS_QT" "$runtime" /usr/x86_64-w64-mingw32/lib &
namespace=$!
status=0
wait "$namespace" || status=$?
namespace=
((status == 0)) || {
    say "scripts/windows/test.sh FAILED after $((SECONDS - started)) s"
    exit 1
}
say "scripts/windows/test.sh passed in $((SECONDS - started)) s"
