#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything with warnings as errors and runs every
# test: the normal build, the installed program and its .deb, and the same suites
# built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh $(cat scripts/build-packages.txt scripts/test-packages.txt)
# The commands the suites and checks call: a package missing from the lists is named here,
# not somewhere deep in a suite's output.
for command in cmake ninja g++ Xvfb xdotool xclip xprop strace pgrep dbus-daemon dbus-send \
    desktop-file-validate appstreamcli hardening-check lintian dpkg-deb; do
    command -v "$command" >/dev/null || {
        echo "test.sh: the command '$command' is missing: its package belongs in scripts/build-packages.txt or test-packages.txt" >&2
        exit 1
    }
done
jobs=$(nproc)
# Each step says how long it took: where a slow machine spends its time shows in the log.
timed() {
    local what=$1 started=$SECONDS
    shift
    "$@"
    echo "test.sh: $what took $((SECONDS - started)) s"
}

cmake --preset test >/dev/null
timed "the build" cmake --build build
timed "the tests" ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs"

timed "the package check" scripts/check-install.sh

cmake --preset sanitize >/dev/null
timed "the sanitizer build" cmake --build build-sanitize
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS=suppressions=$PWD/tests/lsan-qt.supp \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    timed "the tests under the sanitizers" ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j "$jobs"
