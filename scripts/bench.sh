#!/usr/bin/env bash
# Builds and runs every benchmark, printing their figures. Run after scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --build build
echo "== automatic run pace"
QT_QPA_PLATFORM=offscreen build/bench/autorun_pace
echo "== model soak"
QT_QPA_PLATFORM=offscreen build/bench/model_soak
