#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the README's two commands on a fresh Debian: makes a minimal root of the named
# release with debootstrap, from the archive this machine's apt uses, clones the committed
# tree into it, and there runs scripts/run.sh until its window shows, then scripts/test.sh
# to the end. The root gets mount, process and network namespaces of its own (network
# through slirp4netns), so nothing it starts or mounts outlives the check, and its X
# servers cannot meet the host's or another root's. The root is removed afterwards.
# Usage: scripts/check-fresh.sh 12|13|bookworm|trixie
set -euo pipefail
cd "$(dirname "$0")/.."

case ${1:-} in
12 | bookworm) release=bookworm ;;
13 | trixie) release=trixie ;;
*)
    echo "usage: $0 12|13|bookworm|trixie" >&2
    exit 2
    ;;
esac
[ "$(id -u)" -eq 0 ] || {
    echo "check-fresh: must run as root (debootstrap, chroot and namespaces)" >&2
    exit 2
}
say() { echo "check-fresh $release: $*" >&2; }

scripts/install-deps.sh $(cat scripts/fresh-check-packages.txt)
mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Identifier: Packages' 'Label: Debian' | head -n 1)
mirror=${mirror:-http://deb.debian.org/debian/}

work=$(mktemp -d /var/tmp/arraymax-fresh-$release.XXXXXX)
root=$work/root
namespace=
network=
cleanup() {
    [ -z "$network" ] || kill "$network" 2>/dev/null || true
    # unshare ignores SIGTERM while it waits; killed, it takes the namespace's first process
    # with it, which ends every process in the namespace and drops its mounts.
    [ -z "$namespace" ] || { kill -KILL "$namespace" 2>/dev/null || true; wait "$namespace" 2>/dev/null || true; }
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

started=$SECONDS
for attempt in 1 2 3; do
    debootstrap --variant=minbase --include=git,ca-certificates "$release" "$root" "$mirror" \
        >"$work/debootstrap.log" 2>&1 && break
    tail -n 5 "$work/debootstrap.log" >&2
    say "debootstrap failed (attempt $attempt of 3)"
    ((attempt < 3)) || exit 1
    rm -rf --one-file-system "$root"
    sleep $((attempt * 10))
done
git clone --quiet "$PWD" "$root/root/arraymax"
say "minimal root made and the tree cloned in $((SECONDS - started)) s"

# Runs inside the namespaces: waits for the network, mounts what a chroot needs, then
# plays the newcomer.
inside() {
    set -euo pipefail
    local root=$1 release=$2
    for _ in $(seq 100); do
        ip route 2>/dev/null | grep -q default && break
        sleep 0.1
    done
    ip link set lo up
    echo "nameserver 10.0.2.3" >"$root/etc/resolv.conf"
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs shm "$root/dev/shm"
    mount -t sysfs sys "$root/sys"
    mount -t tmpfs tmp /tmp

    # A root shell in a terminal, in the clone.
    local -a newcomer=(chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
        bash -c)
    say() { echo "check-fresh $release: $*" >&2; }

    # The first command, watched on an X server of the check's own (the host's Xvfb and
    # xdotool, so that the root gets nothing the commands do not install themselves).
    local started=$SECONDS
    Xvfb :1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null &
    local xserver=$!
    setsid "${newcomer[@]}" 'cd /root/arraymax && DISPLAY=:1 scripts/run.sh' &
    local program=$!
    local shown=
    # Installing and building take about ten minutes on 2 cores; three times that is a hang.
    local deadline=$((SECONDS + 1800))
    while kill -0 "$program" 2>/dev/null && ((SECONDS < deadline)); do
        # By its class. Debian12: xdotool's name match fails on Qt 6.4's Cyrillic titles.
        if DISPLAY=:1 xdotool search --onlyvisible --classname '^arraymax$' >/dev/null 2>&1; then
            shown=yes
            break
        fi
        sleep 2
    done
    kill -- -"$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    # Xvfb may have ended already.
    kill "$xserver" 2>/dev/null || true
    wait "$xserver" 2>/dev/null || true
    [ -n "$shown" ] || {
        say "scripts/run.sh ended without showing the window"
        return 1
    }
    say "scripts/run.sh showed the window after $((SECONDS - started)) s"

    started=$SECONDS
    "${newcomer[@]}" 'cd /root/arraymax && scripts/test.sh' || {
        say "scripts/test.sh failed"
        return 1
    }
    say "scripts/test.sh passed in $((SECONDS - started)) s"
}

unshare --mount --pid --fork --kill-child --net --mount-proc --propagation private \
    bash -c "$(declare -f inside); inside \"\$@\"" inside "$root" "$release" &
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
say "both README commands work on a fresh Debian $release ($((SECONDS - started)) s in all)"
