#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and opens it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh $(cat scripts/build-packages.txt)
cmake --preset release >/dev/null
cmake --build build-release --target arraymax
exec build-release/arraymax
