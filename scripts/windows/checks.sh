# SPDX-License-Identifier: GPL-3.0-or-later
# What the checks of the installed Windows program share: the pass and fail lines with
# their count, a registry key's values, and the program's window started under Wine and
# read back from the X server. Sourced by check-installed.sh and check-msi.sh.
failures=0
pass() { echo "ok   $*"; }
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}
check() {
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

# The values of the registry KEY (64-bit view), one a line as a .reg file writes them.
# reg query prints in the C locale's code page, which has no Cyrillic; reg export
# writes UTF-16.
registry_key() {
    local exported
    exported=$(mktemp --suffix=.reg)
    wine reg export "$1" "Z:${exported//\//\\}" /reg:64 /y >/dev/null
    iconv -f UTF-16 -t UTF-8 "$exported" | tr -d '\r'
    rm -f "$exported"
}

# Starts the program in FOLDER with ARGUMENT..., from its folder as a shortcut starts it,
# and waits for its window: sets program (its process) and window (its X window).
# The program's window, once it shows (empty after a minute). Searched again until found:
# xdotool walks the window tree and dies of a BadWindow when a window goes while it
# walks, as another program's may (seen in CI as the zip's program started after the
# installed one was killed).
program_window() {
    timeout 60 bash -c 'until xdotool search --onlyvisible --classname arraymax.exe 2>/dev/null | head -n 1 | grep .; do sleep 0.1; done' || true
}

start_program() {
    local folder=$1
    shift
    (cd "$folder" && exec wine ./arraymax.exe "$@") &
    program=$!
    window=$(program_window)
    xdotool windowfocus --sync "$window"
}

# The listing lines on yellow, sampled right of the longest text (the layout's places).
line_tops=(-3 26 56 86 116 146 175 205 235 265 295 324 354 384 414 444 474)
yellow_lines() {
    import -window "$window" -crop "1x509+365+0" -depth 8 txt:- 2>/dev/null |
        awk -F'[:,]' -v tops="${line_tops[*]}" '
            BEGIN { count = split(tops, top, " "); for (i = 1; i <= count; i++) line[top[i] + 16] = i }
            /#FFFF00/ && ($2 in line) { printf "%s%s", separator, line[$2]; separator = " " }'
}
key() {
    xdotool key --clearmodifiers "$1"
    sleep 0.5
}
