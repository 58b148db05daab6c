#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private session bus that has at-spi2-core's accessibility bus, as a
# desktop session with a screen reader running has them: the bus launcher up and the
# screen reader's flag set, which makes Qt serve the accessibility bus. Both buses end
# with the command. Usage: accessibility_bus.sh COMMAND [ARG...]
set -euo pipefail
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || {
    echo "accessibility_bus.sh: $launcher is missing: the package at-spi2-core belongs in scripts/test-packages.txt" >&2
    exit 1
}

work=$(mktemp -d)
bus=""
launched=""
cleanup() {
    # The launcher ends its accessibility bus, and with it the registry, as it exits.
    [ -z "$launched" ] || { kill "$launched" 2>/dev/null || true; wait "$launched" 2>/dev/null || true; }
    [ -z "$bus" ] || kill "$bus" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The launcher puts its bus in the runtime directory: one of its own keeps it apart
# from any other session's.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/address" 4>"$work/pid"
bus=$(cat "$work/pid")
DBUS_SESSION_BUS_ADDRESS=$(cat "$work/address")
export DBUS_SESSION_BUS_ADDRESS

"$launcher" --launch-immediately &
launched=$!
# Asked before the launcher owns its name, the bus would start a second launcher.
owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"
}
for _ in $(seq 100); do
    owned && break
    sleep 0.1
done
owned || {
    echo "accessibility_bus.sh: the accessibility bus launcher did not start" >&2
    exit 1
}
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null

"$@"
