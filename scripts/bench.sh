#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs every benchmark and prints their figures: start-up and memory against
# a minimal Qt window, the cost of one step with its repaint, key press to changed
# pixels, the automatic run's pace, and the model soak, each with its spread. Takes
# about four minutes, plus the optimised build the first time.
# Run after scripts/test.sh (which installs what they need). They measure the program
# optimised as released, in a folder of their own: the tests' build is compiled for speed.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset bench >/dev/null
cmake --build build-bench --target arraymax benchmarks >/dev/null
on_x() { scripts/own-display.sh 1280x1024x24 "$@" 2>&1 | grep -v XDG_RUNTIME_DIR; }

echo "== start-up and resident memory"
on_x build-bench/bench/startup build-bench/arraymax build-bench/bench/minimal_window 9
echo "== one step with its repaint"
QT_QPA_PLATFORM=xcb on_x build-bench/bench/step_cost 300
echo "== key press to changed pixels"
on_x build-bench/bench/key_latency build-bench/arraymax 100
echo "== automatic run pace"
QT_QPA_PLATFORM=offscreen build-bench/bench/autorun_pace 2>&1 | grep -v XDG_RUNTIME_DIR
echo "== model soak"
QT_QPA_PLATFORM=offscreen build-bench/bench/model_soak 2>&1 | grep -v XDG_RUNTIME_DIR
