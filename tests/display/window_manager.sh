# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the window-manager checks (frame_fits.sh, zoom_places.sh), on an X server of
# their own inside a dbus-run-session (xfwm4 reads its settings over the session bus):
# starts the window manager named, ends it and every program started at exit, and gives
# the readings of the program's window as the manager frames it.
#   manager_start openbox|xfwm4
#   program_start ARRAYMAX [ARGUMENT...]    sets $window and $pid once the window is framed
#   placed WINDOW                           "WIDTHxHEIGHT LEFT TOP RIGHT BOTTOM X Y"
#   settled WINDOW CONDITION                placed's reading once CONDITION holds for it
#   on_screen READING                       whether the frame is wholly on the screen
work=$(mktemp -d)
started=()
cleanup() {
    for started_pid in "${started[@]}"; do kill "$started_pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_CONFIG_HOME=$work/config

# How long a window manager or the program may take to come up: display tests run side by
# side, beside the other builds, and a loaded machine starts xfwm4 slowly.
started_within=30 # s
# How long the program is given to show what a key must show (tests/display/X11Program.h).
patience=10 # s

screen=$(xdpyinfo | awk '/dimensions:/ { print $2 }')
screenWidth=${screen%x*}
screenHeight=${screen#*x}

manager_start() {
    manager=$1
    case $manager in
    openbox) openbox --sm-disable 2>"$work/manager.log" & ;;
    # xfwm4's accessibility bridge would start an accessibility bus, whose daemon outlived
    # the check holding its output open when the launcher lost the X server first (a
    # 120 s timeout after both checks had passed); nothing here needs it.
    xfwm4) NO_AT_BRIDGE=1 xfwm4 --compositor=off --sm-client-disable 2>"$work/manager.log" & ;;
    *)
        echo "no window manager $manager"
        exit 2
        ;;
    esac
    started+=($!)
    # The window manager has taken over the screen once it names its check window.
    timeout "$started_within" bash -c 'until xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; do sleep 0.1; done' || {
        echo "FAIL: $manager did not take over the screen within $started_within s; it said:"
        cat "$work/manager.log"
        exit 1
    }
}

# Starts the program and waits until its window is shown and framed, then gives it the
# keyboard.
program_start() {
    "$@" 2>/dev/null &
    pid=$!
    started+=("$pid")
    # Searched again until found: xdotool walks the window tree and dies of a BadWindow
    # when a window goes while it walks, as the last program's may (seen under load).
    window=$(timeout "$started_within" bash -c 'until xdotool search --onlyvisible --all --pid "$1" --classname "^arraymax$" 2>/dev/null | head -n 1 | grep .; do sleep 0.1; done' - "$pid")
    # Framed: the window manager has said how wide the frame is.
    timeout "$started_within" bash -c "until xprop -id $window _NET_FRAME_EXTENTS | grep -q ' = '; do sleep 0.1; done"
    xdotool windowfocus --sync "$window"
}

program_end() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# The window's client size, its frame's four edges and the client's top-left corner:
# "WIDTHxHEIGHT LEFT TOP RIGHT BOTTOM X Y". xwininfo, not xdotool, gives the client's
# place: xdotool adds the frame's edges to it.
placed() {
    local window=$1 X Y WIDTH HEIGHT info extents left right top bottom
    info=$(xwininfo -id "$window")
    X=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
    Y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
    WIDTH=$(awk '/Width:/ { print $2 }' <<<"$info")
    HEIGHT=$(awk '/Height:/ { print $2 }' <<<"$info")
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p')
    read -r left right top bottom <<<"$extents"
    echo "${WIDTH}x$HEIGHT $((X - left)) $((Y - top)) $((X + WIDTH + right)) $((Y + HEIGHT + bottom)) $X $Y"
}

# placed's reading once CONDITION (a command given the reading) holds for it and it has
# stayed the same for half a second, so that a window moved in two steps is read at its
# end; the last reading when that has not come within the patience.
settled() {
    local window=$1 condition=$2 now last="" steady=0 tries
    for ((tries = 0; tries < patience * 10; tries++)); do
        now=$(placed "$window")
        if [ "$now" = "$last" ]; then
            steady=$((steady + 1))
        else
            steady=0
            last=$now
        fi
        ((steady >= 5)) && $condition "$now" && break
        sleep 0.1
    done
    echo "$last"
}

on_screen() {
    local left top right bottom
    read -r _ left top right bottom _ <<<"$1"
    ((left >= 0 && top >= 0 && right <= screenWidth && bottom <= screenHeight))
}
