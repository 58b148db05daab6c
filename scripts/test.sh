#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the sources' format, builds everything with warnings
# as errors and runs every test: the normal build, the installed program and its .deb,
# and the same suites built with AddressSanitizer and UndefinedBehaviorSanitizer.
#   scripts/test.sh            everything
#   scripts/test.sh --quick    the format, the normal build and its headless and offscreen
#                              suites, each once: no display, Orca, sanitizers or package
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
"") quick=false ;;
--quick) quick=true ;;
*)
    echo "usage: scripts/test.sh [--quick]" >&2
    exit 2
    ;;
esac

scripts/install-deps.sh $(cat scripts/build-packages.txt scripts/test-packages.txt)
# The commands the suites and checks call: a package missing from the lists is named here,
# not somewhere deep in a suite's output.
for command in cmake ninja g++ git clang-format Xvfb xdotool xclip xprop strace pgrep dbus-daemon \
    dbus-send weston desktop-file-validate appstreamcli hardening-check lintian dpkg-deb man; do
    command -v "$command" >/dev/null || {
        echo "test.sh: the command '$command' is missing: its package belongs in scripts/build-packages.txt or test-packages.txt" >&2
        exit 1
    }
done
# Each step says how long it took: where a slow machine spends its time shows in the log.
timed() {
    local what=$1 started=$SECONDS
    shift
    "$@"
    echo "test.sh: $what took $((SECONDS - started)) s"
}

# Steps that run beside others start in process groups of their own (set -m), so that a
# failure anywhere stops them and all they started.
background=()
in_background() {
    set -m
    "$@" &
    set +m
    background+=($!)
}
stop_background() {
    for group in "${background[@]}"; do kill -- -"$group" 2>/dev/null || true; done
}
trap stop_background EXIT
trap 'exit 130' INT TERM

timed "the format check" scripts/check-format.sh
cmake --preset test >/dev/null
# The suites once each, as they stand: their runs again beside the help, at 150 % and
# beside the trace table (label surroundings) are the whole command's, as are the display
# suites with Orca's.
if $quick; then
    timed "the build" cmake --build build
    timed "the tests" scripts/run-suites.sh build display surroundings
    echo "test.sh: --quick took $SECONDS s in all"
    exit
fi
cmake --preset sanitize >/dev/null

# Orca listens to the program in four scenes side by side, each at most 3 minutes, mostly
# waiting for speech, and needs nothing but the program: it starts as soon as the program
# is built and listens while everything else is built and run beside it at a lower
# priority, so that the speech it times is not held up by a compiler. It listens once, in
# the normal build: the sanitizers would only slow the program it listens to.
timed "the program's build" cmake --build build --target arraymax
# What Orca heard is shown whether or not the check passes: the log is the evidence.
listen() {
    local status=0
    ctest --test-dir build --verbose --no-tests=error -j 4 -L orca >build/orca.log 2>&1 || status=$?
    cat build/orca.log
    return $status
}
in_background timed "listening with Orca" listen >build/orca.timed 2>&1
orca=$!

# The sanitizer suites wait longest on their timers, so their build comes first and the
# other build fills the cores meanwhile, from the start at the lowest priority: it takes
# the cores whenever the sanitizer build leaves them idle and while the suites wait, and
# yields them to any suite that wakes, so it does not stretch a tick they time. Its
# output waits in a log, shown if it fails. Its suites start only after the sanitizer
# ones, so no two timing suites overlap.
build_beside() {
    nice -n 19 cmake --build build >build/build.log 2>&1 || {
        cat build/build.log >&2
        return 1
    }
}
in_background timed "the build" build_beside
build=$!
timed "the sanitizer build" nice -n 10 cmake --build build-sanitize
# The path is quoted: the sanitizers split their options at commas and spaces, which a
# folder's name may hold.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS="suppressions='$PWD/tests/lsan-qt.supp'" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    timed "the tests under the sanitizers" scripts/run-suites.sh build-sanitize
wait "$build"

# The package check, mostly lintian's work, at the lowest priority beside the suites,
# which mostly wait; what it says follows their output, then what Orca heard.
check_package() {
    local status=0
    nice -n 19 scripts/check-install.sh >build/check-install.log 2>&1 || status=$?
    cat build/check-install.log
    return $status
}
in_background timed "the package check" check_package >build/check-install.timed 2>&1
package_check=$!
timed "the tests" scripts/run-suites.sh build
status=0
wait "$package_check" || status=$?
cat build/check-install.timed
wait "$orca" || status=$?
cat build/orca.timed
exit $status
