#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an Xvfb of its own and passes on its exit status.
# Usage: own-display.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT...]
# Xvfb takes the first free display number itself, holding it by its lock file, and
# names it once it accepts clients (-displayfd): suites started at once, here or by
# other users of the machine, each get their own server. xvfb-run --auto-servernum
# picks a number before the server holds it, and two started together may pick the same.
# The server does not reset when its last client leaves (-noreset): a check that polls
# with short-lived clients would otherwise reset it again and again, and a client
# connecting during a reset is refused ("cannot open display").
set -euo pipefail
screen=$1
shift
scratch=$(mktemp -d)
server=
stop() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap stop EXIT
trap "exit 143" TERM INT HUP
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/server.log" &
server=$!
if ! read -r -t 30 number <"$scratch/display"; then
    echo "own-display.sh: Xvfb did not start:" >&2
    cat "$scratch/server.log" >&2
    exit 1
fi
status=0
DISPLAY=:$number "$@" || status=$?
exit $status
