#!/usr/bin/env bash
# Installs what is missing, builds the program and opens it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh $(cat scripts/build-packages.txt)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build --target arraymax
exec build/arraymax
