#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real window manager, --zoom 125 and Ctrl+plus agree on what fits: both leave
# the window at the size given, its frame wholly on the screen. A screen that holds the
# 125% window only without its frame keeps it at 100%.
# Usage: frame_fits.sh ARRAYMAX openbox|xfwm4 WIDTHxHEIGHT (on an X server of its own; xfwm4 reads
# its settings over the session bus of a dbus-run-session).
set -euo pipefail
program=$1
expected=$3
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/window_manager.sh"
manager_start "$2"

# Starts the program with its arguments, presses the keys, and prints what placed() says
# once the window has kept its place and size for half a second.
shown() {
    local keys=$1 last
    shift
    program_start "$program" "$@"
    for key in $keys; do xdotool key "$key"; done
    last=$(settled "$window" true)
    program_end
    echo "$last"
}

failed=0
check() {
    local how=$1 expected=$2 seen size left top right bottom
    seen=$3
    read -r size left top right bottom _ <<<"$seen"
    if [ "$size" != "$expected" ]; then
        echo "FAIL: $how on $screen under $manager: ${size} where ${expected} was expected"
        failed=1
    elif ! on_screen "$seen"; then
        echo "FAIL: $how on $screen under $manager: the frame ($left,$top)-($right,$bottom) leaves the screen"
        failed=1
    else
        echo "PASS: $how on $screen under $manager: $size, frame ($left,$top)-($right,$bottom)"
    fi
}

check "--zoom 125" "$expected" "$(shown "" --zoom 125)"
check "Ctrl+plus" "$expected" "$(shown "ctrl+plus")"
exit $failed
