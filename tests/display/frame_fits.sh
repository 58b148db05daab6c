#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real window manager, --zoom 125 and Ctrl+plus agree on what fits: both leave
# the window at the size given, its frame wholly on the screen. A screen that holds the
# 125% window only without its frame keeps it at 100%.
# Usage: frame_fits.sh ARRAYMAX openbox|xfwm4 WIDTHxHEIGHT (on an X server of its own; xfwm4 reads
# its settings over the session bus of a dbus-run-session).
set -euo pipefail
program=$1
manager=$2
expected=$3
work=$(mktemp -d)
started=()
cleanup() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_CONFIG_HOME=$work/config

case $manager in
openbox) openbox --sm-disable 2>"$work/manager.log" & ;;
# xfwm4's accessibility bridge would start an accessibility bus, whose daemon outlived
# the check holding its output open when the launcher lost the X server first (a
# 120 s timeout after both checks had passed); nothing here needs it.
xfwm4) NO_AT_BRIDGE=1 xfwm4 --compositor=off --sm-client-disable 2>"$work/manager.log" & ;;
esac
started+=($!)
# The window manager has taken over the screen once it names its check window.
# How long a window manager or the program may take to come up: display tests run side by
# side, beside the other builds, and a loaded machine starts xfwm4 slowly.
started_within=30 # s
timeout "$started_within" bash -c 'until xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; do sleep 0.1; done' || {
    echo "FAIL: $manager did not take over the screen within $started_within s; it said:"
    cat "$work/manager.log"
    exit 1
}

screen=$(xdpyinfo | awk '/dimensions:/ { print $2 }')
screenWidth=${screen%x*}
screenHeight=${screen#*x}

# The window's client size and its frame's four edges: "WIDTHxHEIGHT LEFT TOP RIGHT BOTTOM".
# xwininfo, not xdotool, gives the client's place: xdotool adds the frame's edges to it.
framed() {
    local window=$1 X Y WIDTH HEIGHT info extents
    info=$(xwininfo -id "$window")
    X=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
    Y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
    WIDTH=$(awk '/Width:/ { print $2 }' <<<"$info")
    HEIGHT=$(awk '/Height:/ { print $2 }' <<<"$info")
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p')
    read -r left right top bottom <<<"$extents"
    echo "${WIDTH}x$HEIGHT $((X - left)) $((Y - top)) $((X + WIDTH + right)) $((Y + HEIGHT + bottom))"
}

# Starts the program with its arguments, presses the keys, and prints what framed() says
# once the window has kept its place and size for half a second.
shown() {
    local keys=$1 window last="" now
    shift
    "$program" "$@" 2>/dev/null &
    local pid=$!
    started+=("$pid")
    # Searched again until found: xdotool walks the window tree and dies of a BadWindow
    # when a window goes while it walks, as the last program's may (seen under load).
    window=$(timeout "$started_within" bash -c 'until xdotool search --onlyvisible --all --pid "$1" --classname "^arraymax$" 2>/dev/null | head -n 1 | grep .; do sleep 0.1; done' - "$pid")
    # Framed: the window manager has said how wide the frame is.
    timeout "$started_within" bash -c "until xprop -id $window _NET_FRAME_EXTENTS | grep -q ' = '; do sleep 0.1; done"
    xdotool windowfocus --sync "$window"
    for key in $keys; do xdotool key "$key"; done
    for _ in $(seq 40); do
        sleep 0.25
        now=$(framed "$window")
        [ "$now" = "$last" ] && break
        last=$now
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$last"
}

failed=0
check() {
    local how=$1 expected=$2 seen size left top right bottom
    seen=$3
    read -r size left top right bottom <<<"$seen"
    if [ "$size" != "$expected" ]; then
        echo "FAIL: $how on $screen under $manager: ${size} where ${expected} was expected"
        failed=1
    elif ((left < 0 || top < 0 || right > screenWidth || bottom > screenHeight)); then
        echo "FAIL: $how on $screen under $manager: the frame ($left,$top)-($right,$bottom) leaves the screen"
        failed=1
    else
        echo "PASS: $how on $screen under $manager: $size, frame ($left,$top)-($right,$bottom)"
    fi
}

check "--zoom 125" "$expected" "$(shown "" --zoom 125)"
check "Ctrl+plus" "$expected" "$(shown "ctrl+plus")"
exit $failed
