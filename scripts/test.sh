#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every
# test: the normal build, the installed program and its .deb, and the same suites
# built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh $(cat scripts/build-packages.txt scripts/test-packages.txt)
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARRAYMAX_WERROR=ON -DBUILD_TESTING=ON >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure -j "$jobs"

scripts/check-install.sh

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DARRAYMAX_WERROR=ON -DARRAYMAX_SANITIZE=ON \
    -DBUILD_TESTING=ON >/dev/null
cmake --build build-sanitize
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
