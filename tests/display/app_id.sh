#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program on a Wayland compositor of its own (weston, headless) and fails unless
# the window's app id, which the compositor matches with a desktop file to find the
# program's name and icon, is the name of the desktop file installed with it. Without it
# Qt sends the executable's name, "arraymax", and no title bar or task switcher shows the
# icon. Usage: app_id.sh ARRAYMAX DESKTOP_FILE.
set -euo pipefail
program=$1
desktop_file=$2
expected=$(basename "$desktop_file" .desktop)
[ -f "$desktop_file" ] || { echo "No desktop file $desktop_file."; exit 1; }
work=$(mktemp -d)
compositor=""
shown=""
finish() {
    [ -z "$shown" ] || kill "$shown" 2>/dev/null || true
    [ -z "$compositor" ] || kill "$compositor" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT
# The compositor's socket in a runtime directory of the test's own: tests side by side
# never meet.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
export DBUS_SESSION_BUS_ADDRESS=disabled:
weston --no-config --backend=headless-backend.so --socket=wayland-test --idle-time=0 >"$work/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 200); do
    [ -S "$XDG_RUNTIME_DIR/wayland-test" ] && break
    sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/wayland-test" ] || { echo "weston did not start:"; cat "$work/weston.log"; exit 1; }

# libwayland writes each request the program sends the compositor to its standard error
# (an object as xdg_toplevel@14 in Debian 12's libwayland; newer ones write xdg_toplevel#14).
WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" 2>"$work/requests" &
shown=$!
sent=""
for _ in $(seq 1200); do
    sent=$(grep -o 'xdg_toplevel[@#][0-9]*\.set_app_id("[^"]*")' "$work/requests" | head -n 1 || true)
    [ -n "$sent" ] && break
    kill -0 "$shown" 2>/dev/null || break
    sleep 0.05
done
if [ -z "$sent" ]; then
    echo "The program made no window with an app id. It said:"
    grep -v '^\[' "$work/requests" | tail -n 20
    exit 1
fi
app_id=${sent#*set_app_id(\"}
app_id=${app_id%\")}
if [ "$app_id" != "$expected" ]; then
    echo "The window's app id is \"$app_id\", not \"$expected\", the desktop file's name."
    exit 1
fi
echo "The window's app id is \"$app_id\", the name of $(basename "$desktop_file")."
