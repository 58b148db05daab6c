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
# The suites mostly wait on real timers and X servers: twice as many as the cores keep
# the cores busy.
test_jobs=$(($(nproc) * 2))
# Each step says how long it took: where a slow machine spends its time shows in the log.
timed() {
    local what=$1 started=$SECONDS
    shift
    "$@"
    echo "test.sh: $what took $((SECONDS - started)) s"
}

cmake --preset test >/dev/null
cmake --preset sanitize >/dev/null
timed "the build" cmake --build build

# The sanitizer build fills the cores while the tests wait on their timers. At the lowest
# priority it yields the cores to any test that wakes, so it does not stretch a tick they
# time; its own suites start only after the others, so no two timing suites overlap.
# Started in a process group of its own (set -m), so that a failed test stops it too.
set -m
timed "the sanitizer build" nice -n 19 cmake --build build-sanitize &
sanitizer_build=$!
set +m
trap 'kill -- -"$sanitizer_build" 2>/dev/null || true' EXIT
trap 'exit 130' INT TERM
timed "the tests" ctest --test-dir build --output-on-failure --no-tests=error -j "$test_jobs"
timed "the package check" nice -n 19 scripts/check-install.sh
wait "$sanitizer_build"

ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS=suppressions=$PWD/tests/lsan-qt.supp \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    timed "the tests under the sanitizers" ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j "$test_jobs"
