#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's archive, whatever of the listed packages is missing.
# Usage: scripts/install-deps.sh PACKAGE...
set -euo pipefail

# A package counts as present only when installed for this machine's own architecture
# (or for all): a cross-building machine may have another architecture's -dev package.
native=$(dpkg --print-architecture)
installed() {
    dpkg-query -W -f='${Architecture} ${db:Status-Status}\n' "$1" 2>/dev/null |
        grep -qE "^($native|all) installed$"
}

missing=()
for package in "$@"; do
    installed "$package" || missing+=("$package")
done
((${#missing[@]})) || exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
# Another apt (an unattended upgrade, a second install) holds the lock for a while: wait.
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -o Acquire::Retries=5 -o DPkg::Lock::Timeout=300)
echo "Installing: ${missing[*]}"
# The archive is on the network: a failed attempt is tried again before giving up.
for attempt in 1 2 3; do
    if "${apt[@]}" update && "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >/dev/null; then
        exit 0
    fi
    echo "apt-get failed (attempt $attempt of 3)" >&2
    sleep $((attempt * 10))
done
echo "install-deps: could not install: ${missing[*]}" >&2
exit 1
