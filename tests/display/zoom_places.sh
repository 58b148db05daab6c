#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real window manager, where the window stands after a zoom, as the teacher sees
# it; each check starts the program afresh:
#   centre  Ctrl+plus keeps the window's centre (within a pixel), its frame on the screen;
#   edge    a window moved against the screen's right and bottom edges stays wholly on the
#           screen, its frame too, after Ctrl+plus: it grows to the left and upwards;
#   corner  on a screen smaller than the window, the window opens with its frame's
#           top-left corner on the screen, so that its title bar can be taken.
# Usage: zoom_places.sh ARRAYMAX openbox|xfwm4 CHECK... (on an X server of its own; xfwm4
# reads its settings over the session bus of a dbus-run-session).
set -euo pipefail
program=$1
manager=$2
shift 2
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/window_manager.sh"
manager_start "$manager"

# The design's size and the 125% step's (window/ZoomSteps.cpp).
normal=849x562
zoomed=1061x703

failed=0
fail() {
    echo "FAIL: $1 on $screen under $manager: $2"
    failed=1
}

# "WIDTHxHEIGHT at (X,Y), frame (LEFT,TOP)-(RIGHT,BOTTOM)" for a reading of placed().
described() {
    local size left top right bottom x y
    read -r size left top right bottom x y <<<"$1"
    echo "$size at ($x,$y), frame ($left,$top)-($right,$bottom)"
}

# The client's centre, doubled so that it stays whole: "2X 2Y".
doubled_centre() {
    local size x y
    read -r size _ _ _ _ x y <<<"$1"
    echo "$((2 * x + ${size%x*})) $((2 * y + ${size#*x}))"
}

# The conditions a reading is waited for and judged by.
sized() { [ "${1%% *}" = "$expected" ]; }
sized_on_screen() { sized "$1" && on_screen "$1"; }
# Within a pixel of the centre before, in each direction.
centre_kept() {
    local x y
    read -r x y <<<"$(doubled_centre "$1")"
    sized "$1" && ((x - centreX <= 2 && centreX - x <= 2 && y - centreY <= 2 && centreY - y <= 2))
}
against_edges() {
    local right bottom
    read -r _ _ _ right bottom _ <<<"$1"
    ((right == screenWidth && bottom == screenHeight))
}
corner_on_screen() {
    local left top
    read -r _ left top _ <<<"$1"
    sized "$1" && ((left >= 0 && top >= 0))
}

check_centre() {
    local before after
    program_start "$program"
    expected=$normal
    before=$(settled "$window" sized)
    read -r centreX centreY <<<"$(doubled_centre "$before")"
    xdotool key ctrl+plus
    expected=$zoomed
    after=$(settled "$window" centre_kept)
    program_end
    echo "centre: before $(described "$before"), after Ctrl+plus $(described "$after")"
    if ! sized "$after"; then
        fail "Ctrl+plus" "${after%% *} where $zoomed was expected"
    elif ! centre_kept "$after"; then
        fail "Ctrl+plus" "the centre moved from ($centreX,$centreY)/2 to ($(doubled_centre "$after" | tr ' ' ,))/2"
    elif ! on_screen "$after"; then
        fail "Ctrl+plus" "the frame leaves the screen"
    fi
}

check_edge() {
    local before moved after toX toY right bottom tries
    program_start "$program"
    expected=$normal
    before=$(settled "$window" sized)
    # The frame's bottom-right corner moved onto the screen's, as a user drags it there.
    # A window manager may take the place asked for as the frame's or as the client's:
    # the move is asked again by what is still missing.
    read -r _ _ _ right bottom toX toY <<<"$before"
    moved=$before
    for ((tries = 0; tries < 3; tries++)); do
        toX=$((toX + screenWidth - right))
        toY=$((toY + screenHeight - bottom))
        xdotool windowmove "$window" "$toX" "$toY"
        moved=$(settled "$window" against_edges)
        against_edges "$moved" && break
        read -r _ _ _ right bottom _ <<<"$moved"
    done
    against_edges "$moved" || fail "moving the window" "not against the edges: $(described "$moved")"
    xdotool key ctrl+plus
    expected=$zoomed
    after=$(settled "$window" sized_on_screen)
    program_end
    echo "edge: opened $(described "$before"), moved $(described "$moved"), after Ctrl+plus $(described "$after")"
    if ! sized "$after"; then
        fail "Ctrl+plus at the edges" "${after%% *} where $zoomed was expected"
    elif ! on_screen "$after"; then
        fail "Ctrl+plus at the edges" "the frame leaves the screen"
    fi
}

check_corner() {
    local opened
    program_start "$program"
    expected=$normal
    opened=$(settled "$window" corner_on_screen)
    program_end
    echo "corner: opened $(described "$opened")"
    if ! sized "$opened"; then
        fail "opening" "${opened%% *} where $normal was expected"
    elif ! corner_on_screen "$opened"; then
        fail "opening" "the frame's top-left corner is off the screen"
    fi
}

for check in "$@"; do
    "check_$check"
done
((failed == 0)) && echo "PASS: $* on $screen under $manager"
exit $failed
