#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the suites of one build folder, but for Orca's scenes and the labels given after
# it: those that time real ticks one at a time, a step below the normal priority and
# above all else; the others, which mostly wait on X servers and timers, beside them at
# the lowest priority, twice as many as the cores. The timing suites' output follows
# the others'.
#   scripts/run-suites.sh FOLDER [LABEL...]
set -euo pipefail
folder=$1
shift
skipped=$(printf '|%s' orca "$@")
skipped=${skipped#|}

nice -n 10 ctest --test-dir "$folder" --output-on-failure --no-tests=error -L timing -LE "$skipped" \
    >"$folder/timing.log" 2>&1 &
timing=$!
trap 'kill "$timing" 2>/dev/null || true' EXIT
status=0
nice -n 19 ctest --test-dir "$folder" --output-on-failure --no-tests=error -j "$(($(nproc) * 2))" \
    -LE "timing|$skipped" || status=$?
wait "$timing" || status=$?
trap - EXIT
cat "$folder/timing.log"
exit $status
