#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the UI Automation check (check-uia.sh) on the Windows program made by
# scripts/windows/build.sh under Wine 10, which Debian 12 lacks: makes a minimal Debian 13
# root with debootstrap, installs Wine and an X server there from the archive, copies the
# unpacked zip, the tests' UI Automation client and the check in, and runs the check. The
# root gets mount, process and network namespaces of its own (network through
# slirp4netns, for the archive) as in scripts/check-fresh.sh, and is removed afterwards.
# Usage: scripts/windows/check-wine10.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
[ "$(id -u)" -eq 0 ] || {
    echo "check-wine10: must run as root (debootstrap, chroot and namespaces)" >&2
    exit 2
}
say() { echo "check-wine10: $*" >&2; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
zip=build-windows/arraymax-$version-win64.zip
client=build-windows/tests/uia_client.exe
[ -f "$zip" ] && [ -f "$client" ] || {
    say "no $zip or $client: run scripts/windows/build.sh first"
    exit 2
}
scripts/install-deps.sh $(cat scripts/fresh-check-packages.txt) unzip debian-archive-keyring
mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Identifier: Packages' 'Label: Debian' | head -n 1)
mirror=${mirror:-http://deb.debian.org/debian/}

work=$(mktemp -d /var/tmp/arraymax-wine10.XXXXXX)
root=$work/root
namespace=
network=
cleanup() {
    [ -z "$network" ] || kill "$network" 2>/dev/null || true
    # Killed, unshare takes the namespace's first process with it, which ends every
    # process in the namespace and drops its mounts.
    [ -z "$namespace" ] || { kill -KILL "$namespace" 2>/dev/null || true; wait "$namespace" 2>/dev/null || true; }
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

started=$SECONDS
for attempt in 1 2 3; do
    # The archive's keyring named, so that a root whose Release signature cannot be
    # checked is never made (without it, debootstrap only warns).
    debootstrap --variant=minbase --keyring=/usr/share/keyrings/debian-archive-keyring.gpg trixie \
        "$root" "$mirror" >"$work/debootstrap.log" 2>&1 && break
    tail -n 5 "$work/debootstrap.log" >&2
    say "debootstrap failed (attempt $attempt of 3)"
    ((attempt < 3)) || exit 1
    rm -rf --one-file-system "$root"
    sleep $((attempt * 10))
done
mkdir -p "$root/opt/check"
unzip -q "$zip" -d "$root/opt/check"
install -m 755 "$client" scripts/windows/check-uia.sh "$root/opt/check/"
say "minimal Debian 13 root made in $((SECONDS - started)) s"

# Runs inside the namespaces: waits for the network, mounts what a chroot needs, installs
# what the check needs, then runs it.
inside() {
    set -euo pipefail
    local root=$1 folder=$2
    for _ in $(seq 100); do
        ip route 2>/dev/null | grep -q default && break
        sleep 0.1
    done
    ip link set lo up
    echo "nameserver 10.0.2.3" >"$root/etc/resolv.conf"
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs shm "$root/dev/shm"
    mount -t tmpfs tmp "$root/tmp"
    local -a in_root=(chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin)
    local started=$SECONDS attempt
    for attempt in 1 2 3; do
        "${in_root[@]}" DEBIAN_FRONTEND=noninteractive bash -c \
            'apt-get -qq -o Acquire::Retries=5 update &&
             apt-get -qq -o Acquire::Retries=5 install -y --no-install-recommends wine wine64 xvfb xauth xdotool' \
            >/tmp/apt.log 2>&1 && break
        tail -n 5 /tmp/apt.log >&2
        ((attempt < 3)) || return 1
        sleep $((attempt * 10))
    done
    echo "check-wine10: $("${in_root[@]}" wine --version) and an X server installed in $((SECONDS - started)) s" >&2
    "${in_root[@]}" /opt/check/check-uia.sh "/opt/check/$folder" /opt/check/uia_client.exe
}

unshare --mount --pid --fork --kill-child --net --mount-proc --propagation private \
    bash -c "$(declare -f inside); inside \"\$@\"" inside "$root" "$(basename "$zip" .zip)" &
namespace=$!
# The namespace is made in a moment; 10 s without it means unshare failed.
for _ in $(seq 200); do
    [ "$(readlink "/proc/$namespace/ns/net")" != "$(readlink /proc/self/ns/net)" ] && break
    sleep 0.05
done
slirp4netns --configure --mtu=65520 --disable-host-loopback "$namespace" tap0 >/dev/null 2>&1 &
network=$!
status=0
wait "$namespace" || status=$?
namespace=
((status == 0)) || {
    say "FAILED after $((SECONDS - started)) s"
    exit 1
}
say "the UI Automation check passed under Wine 10 ($((SECONDS - started)) s in all)"
