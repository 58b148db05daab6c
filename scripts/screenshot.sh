#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a screenshot of the real program in the middle of a run, on its own X server,
# and writes it to docs/screenshot.png. Run after scripts/test.sh has built everything.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh $(cat scripts/build-packages.txt scripts/test-packages.txt)
cmake --preset test >/dev/null
cmake --build build --target arraymax screengrab
mkdir -p docs
exec scripts/own-display.sh 1280x1024x24 bash -c '
    set -euo pipefail
    build/arraymax 2>/dev/null &
    program=$!
    trap "kill $program 2>/dev/null || true" EXIT
    window=$(timeout 10 xdotool search --sync --onlyvisible --all --pid "$program" --classname "^arraymax$" | head -n 1)
    xdotool windowfocus --sync "$window"
    # Start, then steps into the search for the maximum: cells filled, values written,
    # a comparison in green or maroon.
    xdotool key F5
    for _ in $(seq 26); do xdotool key F8; done
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$window")"
    QT_QPA_PLATFORM=xcb build/tests/display/screengrab docs/screenshot.png "$X" "$Y" "$WIDTH" "$HEIGHT"
'
