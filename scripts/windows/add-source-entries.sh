#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's source comes through apt-get source, which needs the archive's source entries:
# where the machine has none, the ones of the archive it installs from are added.
# Usage: scripts/windows/add-source-entries.sh
set -euo pipefail

apt-get indextargets 'Identifier: Sources' | grep -q . && exit 0
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' 'Origin: Debian' |
    sort -u | sed 's/^/deb-src /' | "${sudo[@]}" tee /etc/apt/sources.list.d/arraymax-qt-source.list >/dev/null
"${sudo[@]}" apt-get -qq -o Acquire::Retries=5 update
