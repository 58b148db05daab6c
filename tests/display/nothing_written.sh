#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program under strace through a whole run, a copy and an automatic run, and
# fails if it writes, creates or removes any file, starts any program, or connects to
# anything but the X server. Usage: nothing_written.sh ARRAYMAX (on an X server of its own).
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A desktop session provides a runtime directory; without one Qt makes its own.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS
log=$work/trace

# Whatever stops the script early shows what the program said and did last.
explain() {
    echo "nothing_written.sh stopped at line $1 (status $2). The program said:"
    cat "$work/stderr"
    echo "Its last traced calls:"
    grep -E "^$traced |\+\+\+" "$log" | tail -n 15
}
trap 'explain $LINENO $?' ERR

strace -f -qq -e trace=%file,%network,%process,signal -o "$log" "$program" 2>"$work/stderr" &
tracer=$!
# The program is the tracer's child that runs its file: strace also forks short-lived
# children of its own at start-up, to probe the kernel. No other process is looked for.
executable=$(readlink -f "$program")
traced=""
for _ in $(seq 200); do
    for child in $(pgrep -P "$tracer" || true); do
        [ "$(readlink "/proc/$child/exe" 2>/dev/null)" = "$executable" ] && traced=$child
    done
    [ -n "$traced" ] && break
    sleep 0.05
done
[ -n "$traced" ] || { echo "The program did not start."; exit 1; }
# Traced, and beside other display tests, the program may start slowly.
window=$(timeout 30 xdotool search --sync --onlyvisible --all --pid "$traced" --classname "^arraymax$" | head -n 1)
xdotool windowfocus --sync "$window"
xdotool key F5
for _ in $(seq 40); do xdotool key F8; done
xdotool key ctrl+c F7
sleep 2.5
xdotool key F6
kill "$traced" 2>/dev/null || true
wait "$tracer" || true

failures=$(
    grep -E 'O_(WRONLY|RDWR|CREAT|TRUNC)' "$log" | grep -v ' = -1 ' || true
    grep -E '\b(creat|mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|link|linkat|symlink|symlinkat|truncate|chmod|fchmodat|chown)\(' "$log" | grep -v ' = -1 ' || true
    grep -E '\bconnect\(' "$log" | grep -v 'sun_path=@"/tmp/.X11-unix/X' || true
    grep -E '\bexecve\(' "$log" | tail -n +2 || true
    grep -E '\b(fork|vfork)\(|clone\([^)]*SIGCHLD' "$log" || true
)
if [ -n "$failures" ]; then
    echo "The program touched more than the display:"
    echo "$failures"
    exit 1
fi
echo "No file written, no program started, no connection but the X server ($(wc -l <"$log") calls traced)."
