#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Windows program silently into a fresh Wine prefix and uses it as a
# teacher would: started from drive C:, its window and icon, F5 and F8, F7's pace,
# Ctrl+C and Ctrl+plus, read back from the X server (pixels at the layout's places, the
# clipboard through Wine's bridge into X), then uninstalls it silently.
# Run by scripts/windows/test.sh, with DISPLAY and WINEPREFIX set to a new prefix.
# Usage: check-installed.sh SETUP.exe ZIP VERSION
set -euo pipefail
setup=$1
zip=$2
version=$3
: "${WINEPREFIX:?names a new Wine prefix}" "${DISPLAY:?names the X server}"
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

folder="$WINEPREFIX/drive_c/Program Files/ArrayMax"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Максимум массива.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ArrayMax'

wine "$setup" /S
check "silent install: the program in Program Files" test -f "$folder/arraymax.exe"
check "silent install: the Windows platform plugin beside it" test -f "$folder/platforms/qwindows.dll"
check "silent install: Start-menu shortcut named as the launcher" test -f "$shortcut"
# reg query prints in the C locale's code page, which has no Cyrillic; reg export
# writes UTF-16.
exported=$(mktemp --suffix=.reg)
wine reg export "$uninstall_key" "Z:${exported//\//\\}" /reg:64 /y >/dev/null
entry=$(iconv -f UTF-16 -t UTF-8 "$exported" | tr -d '\r')
rm -f "$exported"
check "uninstall entry: name" grep -qx '"DisplayName"="Максимум массива"' <<<"$entry"
check "uninstall entry: version" grep -qx "\"DisplayVersion\"=\"$version\"" <<<"$entry"
check "uninstall entry: publisher" grep -qx '"Publisher"="arraymax project"' <<<"$entry"
check "uninstall entry: silent uninstall" grep -qF '"QuietUninstallString"="\"C:\\Program Files\\ArrayMax\\uninstall.exe\" /S"' <<<"$entry"
check "a window program, with no console window" \
    grep -q "Subsystem.*Windows GUI" <(x86_64-w64-mingw32-objdump -p "$folder/arraymax.exe")
check "the icon is embedded in the program" \
    grep -q "ICON" <(x86_64-w64-mingw32-windres -i "$folder/arraymax.exe" -O rc 2>/dev/null)

answer=$(cd "$folder" && wine ./arraymax.exe --version | tr -d '\r')
check "--version answers: $answer" test "$answer" = "arraymax $version"

# The portable folder runs where it is unpacked: its DLLs load (they are all linked at
# start) and it answers.
portable="$WINEPREFIX/drive_c/portable"
unzip -q "$zip" -d "$portable"
answer=$(cd "$portable"/arraymax-* && wine ./arraymax.exe --version | tr -d '\r')
check "the unpacked zip's program answers: $answer" test "$answer" = "arraymax $version"

# Started from its folder on drive C:, as the shortcut starts it.
(cd "$folder" && exec wine ./arraymax.exe) &
program=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --classname arraymax.exe | head -n 1)
xdotool windowfocus --sync "$window"
geometry() { xdotool getwindowgeometry --shell "$window" | sed -n 's/^\(WIDTH\|HEIGHT\)=//p' | paste -sd x; }
check "window 849 x 562 (was $(geometry))" test "$(geometry)" = 849x562
caption=$(xprop -id "$window" _NET_WM_NAME)
check "caption" grep -qF '"Ввод и вывод одномерного массива, поиск максимального значения в  массиве"' <<<"$caption"
check "window icon" grep -q "_NET_WM_ICON(CARDINAL) = " <(xprop -id "$window" _NET_WM_ICON | head -c 200)

# The listing lines' backgrounds, sampled right of the longest text (the layout's places).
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
check "idle: no line on yellow" test -z "$(yellow_lines)"
key F5
check "F5: line 6 on yellow (was '$(yellow_lines)')" test "$(yellow_lines)" = 6
key F8
check "F8: line 7 on yellow (was '$(yellow_lines)')" test "$(yellow_lines)" = 7

# An automatic run: the yellow line moves once a second. Each look takes a screenshot
# somewhere within its own span, which a loaded machine stretches: a step happened after
# the start of the last look that still showed the line before it and before the end of
# the first look that showed the new one. An interval passes if the range those bounds
# allow meets 850 to 1250 ms.
key F6
xdotool key F7
after_old=()
before_new=()
last=""
look_started=0
deadline=$((SECONDS + 6))
while [ $SECONDS -lt $deadline ]; do
    previous_look=$look_started
    look_started=$(date +%s%N)
    now=$(yellow_lines)
    if [ -n "$now" ] && [ "$now" != "$last" ]; then
        after_old+=("$previous_look")
        before_new+=("$(date +%s%N)")
        last=$now
    fi
done
key F6
intervals=$(for ((i = 2; i < ${#before_new[@]}; i++)); do
    echo "$(((after_old[i] - before_new[i - 1]) / 1000000))..$(((before_new[i] - after_old[i - 1]) / 1000000))"
done | paste -sd ' ')
paced() {
    local count=0 interval
    for interval in $intervals; do
        [ "${interval%..*}" -le 1250 ] && [ "${interval#*..}" -ge 850 ] || return 1
        count=$((count + 1))
    done
    [ "$count" -ge 3 ]
}
check "F7: a step a second (ms between steps, earliest-latest: $intervals)" paced

key ctrl+c
expected=$(
    cat <<'LISTING'
program lab1;
var
  m: array[1..5] of integer;
  x, max: integer;
begin
  randomize;
  for x := 1 to 5 do 
    m[x] := random(4)+2;
  for x := 1 to 5 do 
    write(m[x]:5);
  writeln;
  max := m[1];
  for x := 2 to 5 do
    if m[x] > max then
      max  :=  m[x];
  writeln('Максимум = ', max);
end.
LISTING
)
copied=$(xclip -o -selection clipboard -t UTF8_STRING | tr -d '\r')
check "Ctrl+C: the 17 lines as Unicode text" test "$copied" = "$expected"
[ "$copied" = "$expected" ] || diff <(echo "$expected") <(echo "$copied") || true

key ctrl+plus
check "Ctrl+plus: window 1061 x 703 (was $(geometry))" test "$(geometry)" = 1061x703

kill "$program" 2>/dev/null || true
wineserver -k || true

# The uninstaller runs from a copy of itself in the temporary folder: wait for it.
wine "$folder/uninstall.exe" /S
wineserver -w
check "silent uninstall: the folder, the shortcut and the entry gone" \
    test ! -e "$folder" -a ! -e "$shortcut"
check "silent uninstall: the entry gone" eval '! wine reg query "$uninstall_key" /reg:64 >/dev/null 2>&1'

echo "check-installed: $failures failed"
[ "$failures" -eq 0 ]
