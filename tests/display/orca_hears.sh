#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a pupil hears from Orca, the screen reader, while using the program by keyboard:
# Orca with its debug log, speech-dispatcher with espeak-ng playing in real time into a
# null sound sink, the program, on an X server, session bus and accessibility bus of
# their own. Each scene starts the program afresh and is heard by an Orca of its own, so
# that the scenes, mostly waiting on speech, can run side by side:
#   tour    the start-up, the pace keys, a few steps by F8 with one taken back, Tab round
#           the controls, then an automatic run by F7 to its end;
#   manual  the start-up and a whole run stepped by F8 every 3.5 s;
#   fast    the start-up, F5, then ten steps by F8 every second, then nothing.
# Then orca_heard.py judges from Orca's log (what it sent to speech) and
# speech-dispatcher's (what was played, word by word, and what was cut).
# Usage: orca_hears.sh PROGRAM tour|manual|fast
set -euo pipefail
program=$1
scene=${2:-}
case $scene in
tour | manual | fast) ;;
*)
    echo "usage: $0 PROGRAM tour|manual|fast" >&2
    exit 2
    ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
[ -x /usr/bin/python3 ] || {
    echo "orca_hears.sh: /usr/bin/python3 is missing: python3-gi belongs in scripts/test-packages.txt" >&2
    exit 1
}
for command in Xvfb dbus-daemon dbus-send orca speech-dispatcher pulseaudio xdotool espeak-ng unshare pgrep; do
    command -v "$command" >/dev/null || {
        echo "orca_hears.sh: the command '$command' is missing: its package belongs in scripts/test-packages.txt" >&2
        exit 1
    }
done

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        kill "$pid" 2>/dev/null || true
        timeout 5 tail --pid="$pid" -f /dev/null 2>/dev/null || kill -KILL "$pid" 2>/dev/null || true
    done
    [ -n "${ORCA_HEARS_KEEP:-}" ] && { echo "orca_hears.sh: logs kept in $work" >&2; return; }
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
started() { pids+=("$1"); }
fail() {
    echo "orca_hears.sh: $*" >&2
    exit 1
}
# Seconds since midnight, as Orca's and speech-dispatcher's logs date their lines.
now() { date +%s.%N | awk -v day="$(date -d 'today 00:00' +%s)" '{ printf "%.3f", $1 - day }'; }

# A session of its own: runtime directory, home, X server, buses and sound.
mkdir -m 700 "$work/runtime"
mkdir -p "$work/home" "$work/speech" "$work/orca"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home XDG_CONFIG_HOME=$work/home/.config \
    XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache
unset DBUS_SESSION_BUS_ADDRESS DISPLAY
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5>"$work/display" 2>"$work/xvfb.log" &
started $!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")

dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/address" 4>"$work/bus.pid"
started "$(cat "$work/bus.pid")"
DBUS_SESSION_BUS_ADDRESS=$(cat "$work/address")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately &
started $!
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" && break
    sleep 0.1
done

# Playback must take real time for speech to be cut as a pupil's is: a null sink plays
# at the sound card's pace.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes \
    -L "module-null-sink sink_name=nowhere" -L module-native-protocol-unix -L module-always-sink \
    >"$work/pulseaudio.log" 2>&1 &
started $!
cat >"$work/speech/speechd.conf" <<CONF
LogLevel 5
LogDir "$work"
AudioOutputMethod "pulse"
AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ru"
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
CONF
for _ in $(seq 50); do
    [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break
    sleep 0.1
done
speech-dispatcher --run-single --timeout 0 --config-dir "$work/speech" --log-dir "$work" --log-level 5 \
    >"$work/speech-dispatcher.out" 2>&1 &
started $!
speech=$work/speech-dispatcher.log
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
    sleep 0.1
done

# Orca as a Russian pupil has it: its messages and its voice in Russian, all else default.
# Orca will not start while it sees another process named orca of its user (another
# check's, or a desktop's own): in process and user namespaces of its own it sees none.
# Without a user namespace where one cannot be made (a chroot, as in a fresh root), and
# there with the mounts' propagation left alone, as a chroot's root is no mount point.
own_processes=
for options in "--user --map-root-user" "" "--propagation unchanged"; do
    # shellcheck disable=SC2086 # the options are words
    if unshare $options --pid --fork --kill-child --mount-proc true 2>/dev/null; then
        own_processes="unshare $options --pid --fork --kill-child --mount-proc"
        break
    fi
done
[ -n "$own_processes" ] || fail "no process namespace of its own for Orca"
$own_processes \
    env -u LC_ALL -u LC_CTYPE -u LC_MESSAGES LANGUAGE=ru LANG=ru_RU.UTF-8 PYTHONCOERCECLOCALE=0 \
    orca --user-prefs "$work/orca" --debug-file "$work/orca.log" >"$work/orca.out" 2>&1 &
started $!
orca_namespace=$!
# Ready when it has said that it runs.
for _ in $(seq 300); do
    grep -q 'reporting index mark |__spd_' "$speech" 2>/dev/null && break
    sleep 0.1
done
grep -q 'reporting index mark |__spd_' "$speech" || fail "Orca said nothing at its start"

# Quiet: speech-dispatcher's log, which grows while sound plays, has stood still for
# 0.8 s. It looks five times a second and waits with read's timeout on a pipe nobody
# writes to, so that four minutes of listening do not fork a sleep ten times a second.
mkfifo "$work/never"
exec {never}<>"$work/never"
quiet() {
    local limit=$1 size=-1 still=0
    for _ in $(seq $((limit * 5))); do
        local now_size
        now_size=$(stat -c %s "$speech")
        if [ "$now_size" = "$size" ]; then
            still=$((still + 1))
            ((still >= 4)) && return 0
        else
            still=0
            size=$now_size
        fi
        read -rt 0.2 -u "$never" || true
    done
}
keys=$work/keys
press() {
    echo "$(now) $1 $2" >>"$keys"
    xdotool key "$2"
}

echo "$(now) start -" >"$keys"
LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
program_pid=$!
started $program_pid
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" | head -n 1) || fail "no window"
xdotool windowfocus --sync "$window"
quiet 30

# F8 every 3.5 s, as a pupil who listens to each step presses it.
pupil_pace=3.5
step() {
    press step F8
    sleep "$pupil_pace"
}
# How many steps a run takes depends on its values (each new maximum is a step more): F8
# until the screen shows the maximum, then once more for the run's end.
step_to_the_end() {
    for pressed in $(seq 40); do
        press step F8
        sleep "$pupil_pace" &
        local pause=$! shown=
        if ((pressed >= 25)); then
            shown=$(/usr/bin/python3 "$here/screen_text.py" 2>/dev/null || true)
        fi
        wait "$pause"
        if [[ $shown == *Максимум* ]]; then
            step
            break
        fi
    done
    /usr/bin/python3 "$here/screen_text.py" >"$work/screen-after-manual" || true
}

if [ "$scene" = tour ]; then
    # The pace keys, then the keypad's minus, Orca's own key for its flat review, in and
    # out, a copy of the listing, a few steps by hand with one taken back, then Tab round
    # the controls back to the screen area, waiting for each to be said, with what the
    # boxes hold then recorded. A button says its work and every key for it: Pause's takes
    # some 13 s under load.
    press pace minus
    quiet 8
    press pace plus
    quiet 8
    press review KP_Subtract
    quiet 8
    press review KP_Subtract
    quiet 8
    press copy ctrl+c
    quiet 8
    press step F5
    sleep 2.5
    for _ in 1 2 3 4 5 6; do step; done
    press back BackSpace
    quiet 8
    /usr/bin/python3 "$here/box_values.py" >"$work/boxes-at-tab" || true
    for _ in 1 2 3 4; do
        press tab Tab
        quiet 25
    done
    # An automatic run to its end, paused and resumed near its start: 37 steps at a step
    # a second.
    press stop F6
    quiet 8
    press auto F7
    # Half a step from a tick: Orca 48 was seen to drop the answer to a Pause pressed as
    # the step's own sentence went out.
    sleep 4.5
    press pause Pause
    quiet 8
    press auto Pause
    sleep 36
    quiet 5
    /usr/bin/python3 "$here/screen_text.py" >"$work/screen-after-auto" || true
elif [ "$scene" = manual ]; then
    press step F5
    sleep 2.5
    step_to_the_end
else
    press step F5
    quiet 8
    for _ in $(seq 10); do
        press fast F8
        sleep 1
    done
    quiet 15
fi
echo "$(now) end -" >>"$keys"
# Orca writes its log through a buffer, which it empties as it ends.
orca_pid=$(pgrep -P "$orca_namespace" | head -n 1) || true
[ -z "$orca_pid" ] || kill "$orca_pid" 2>/dev/null || true
timeout 10 tail --pid="$orca_namespace" -f /dev/null 2>/dev/null || true

/usr/bin/python3 "$here/orca_heard.py" "$work" "$scene" "$(orca --version | grep -o '[0-9][0-9.]*' | head -n 1)"
