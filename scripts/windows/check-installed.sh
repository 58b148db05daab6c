#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Windows program silently into a fresh Wine prefix and uses it as a
# teacher would: started from drive C:, its window's frame (read by window-probe.exe),
# its icon, F5 and F8, F7's pace, Ctrl+C and Ctrl+plus, read back from the X server
# (pixels at the layout's places, the clipboard through Wine's bridge into X), then
# uninstalls it silently; then installs it silently into a folder of one's choosing.
# Run by scripts/windows/test.sh, with DISPLAY and WINEPREFIX set to a new prefix.
# Usage: check-installed.sh SETUP.exe ZIP VERSION PROBE.exe
set -euo pipefail
setup=$1
zip=$2
version=$3
probe=$4
: "${WINEPREFIX:?names a new Wine prefix}" "${DISPLAY:?names the X server}"
. "$(dirname "$0")/checks.sh"

folder="$WINEPREFIX/drive_c/Program Files/ArrayMax"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Максимум массива"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ArrayMax'

wine "$setup" /S
check "silent install: the program in Program Files" test -f "$folder/arraymax.exe"
check "silent install: the Windows platform plugin beside it" test -f "$folder/platforms/qwindows.dll"
check "Start menu: the program's entry, named as the launcher" test -f "$menu/Максимум массива.lnk"
# A shortcut keeps its arguments in UTF-16.
check "Start menu: the projector's entry, with --zoom 150" grep -qa -- '--zoom 150' <(tr -d '\0' <"$menu/Для проектора.lnk")
entry=$(registry_key "$uninstall_key")
check "uninstall entry: name" grep -qx '"DisplayName"="Максимум массива"' <<<"$entry"
check "uninstall entry: version" grep -qx "\"DisplayVersion\"=\"$version\"" <<<"$entry"
check "uninstall entry: publisher" grep -qx '"Publisher"="arraymax project"' <<<"$entry"
check "uninstall entry: web page" grep -qx '"URLInfoAbout"="https://github.com/arraymax/arraymax"' <<<"$entry"
# Kilobytes of the installed files, counted down as the installer counts them.
installed_kb=$(find "$folder" -type f -printf '%s\n' | awk '{ bytes += $1 } END { print int(bytes / 1024) }')
listed_kb=$((16#$(sed -n 's/^"EstimatedSize"=dword://p' <<<"$entry")))
check "uninstall entry: size $listed_kb KB, installed $installed_kb KB" test "$listed_kb" -eq "$installed_kb"
check "uninstall entry: silent uninstall" grep -qF '"QuietUninstallString"="\"C:\\Program Files\\ArrayMax\\uninstall.exe\" /S"' <<<"$entry"
check "a window program, with no console window" \
    grep -q "Subsystem.*Windows GUI" <(x86_64-w64-mingw32-objdump -p "$folder/arraymax.exe")
resources=$(x86_64-w64-mingw32-windres -i "$folder/arraymax.exe" -O rc 2>/dev/null)
check "the icon is embedded in the program" grep -q "ICON" <<<"$resources"
# The manifest as Windows reads it from the program's resources.
manifest=$(sed -n '/^1 24 /,/^END/s/^  "\(.*\)"$/\1/p' <<<"$resources" | sed 's/""/"/g; s/\\n$//')
in_manifest() { xmllint --xpath "string(//*[local-name()='$1']${2-})" - <<<"$manifest" 2>/dev/null; }
check "manifest: written for Windows 10 and 11" \
    test "$(in_manifest supportedOS /@Id)" = '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}'
check "manifest: DPI-aware per monitor, v2" test "$(in_manifest dpiAwareness)" = PerMonitorV2
check "manifest: UTF-8 as the ANSI code page" test "$(in_manifest activeCodePage)" = UTF-8
check "manifest: common controls 6" test "$(in_manifest dependentAssembly \
    "/*[local-name()='assemblyIdentity'][@name='Microsoft.Windows.Common-Controls']/@version")" = 6.0.0.0

answer=$(cd "$folder" && wine ./arraymax.exe --version | tr -d '\r')
check "--version answers: $answer" test "$answer" = "arraymax $version"

# The portable folder runs where it is unpacked: its DLLs load (they are all linked at
# start) and it answers.
portable="$WINEPREFIX/drive_c/portable"
unzip -q "$zip" -d "$portable"
answer=$(cd "$portable"/arraymax-* && wine ./arraymax.exe --version | tr -d '\r')
check "the unpacked zip's program answers: $answer" test "$answer" = "arraymax $version"

# Started from its folder on drive C:, as the shortcut starts it.
start_program "$folder"
geometry() { xdotool getwindowgeometry --shell "$window" | sed -n 's/^\(WIDTH\|HEIGHT\)=//p' | paste -sd x; }
check "window 849 x 562 (was $(geometry))" test "$(geometry)" = 849x562
caption=$(xprop -id "$window" _NET_WM_NAME)
check "caption" grep -qF '"Ввод и вывод одномерного массива, поиск максимального значения в  массиве"' <<<"$caption"
# The frame of a fixed dialog: a caption with a system menu and a close box only, no
# icon in the caption (Windows draws none with a dialog's modal frame), no resizing; a
# taskbar button of its own (no owner, not a tool window).
styles=$(wine "$probe" styles arraymax.exe | tr -d '\r')
for style in caption=yes system-menu=yes minimize-box=no maximize-box=no resizing-border=no \
    dialog-modal-frame=yes tool-window=no owner=none dpi-awareness=per-monitor; do
    check "window: $style" grep -qx "$style" <<<"$styles"
done
# The icon the taskbar shows, as Wine hands it to X: the design's 32-pixel monitor.
icon_argb() {
    xprop -id "$window" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr -d ' ' | tr ',' '\n' |
        awk 'NR == 1 && $1 != 32 { exit } NR > 2 && NR <= 2 + 32 * 32'
}
design_argb() {
    convert "$(dirname "$0")/../../resources/monitor-32.png" -depth 8 rgba:- | od -An -v -tu1 -w4 |
        awk '{ printf "%.0f\n", $4 == 0 ? 0 : (($4 * 256 + $1) * 256 + $2) * 256 + $3 }'
}
check "the taskbar's icon: the monitor" cmp -s <(icon_argb) <(design_argb)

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

# F1 opens the help, built into the program: a window of its own named "Справка", which
# Esc closes again. With no window manager the help gets the keyboard only when given it.
help_window() {
    local shown
    for shown in $(xdotool search --onlyvisible --classname arraymax.exe); do
        xprop -id "$shown" _NET_WM_NAME | grep -qF '"Справка"' && echo "$shown"
    done
}
help_opens() {
    key F1
    local help="" tries
    for tries in $(seq 20); do
        help=$(help_window)
        [ -n "$help" ] && break
        sleep 0.5
    done
    [ -n "$help" ] || { echo "no help window among: $(xdotool search --onlyvisible --classname arraymax.exe)"; return 1; }
    xdotool windowfocus --sync "$help"
    key Escape
    for tries in $(seq 20); do
        [ -z "$(help_window)" ] && return 0
        sleep 0.5
    done
    echo "the help still shows after Esc"
    return 1
}
check "F1: the help opens, and Esc closes it" help_opens

kill "$program" 2>/dev/null || true
wineserver -k || true

# The unpacked zip's program has its help too.
start_program "$(echo "$portable"/arraymax-*)"
check "the unpacked zip's program: F1 opens the help, and Esc closes it" help_opens
kill "$program" 2>/dev/null || true
wineserver -k || true

# The uninstaller runs from a copy of itself in the temporary folder: wait for it.
wine "$folder/uninstall.exe" /S
wineserver -w
check "silent uninstall: the folder and the Start-menu folder gone" test ! -e "$folder" -a ! -e "$menu"
check "silent uninstall: the entry gone" eval '! wine reg query "$uninstall_key" /reg:64 >/dev/null 2>&1'

# /D= names the folder, last on the line, spaces and all, unquoted: cmd passes the line
# as typed, where wine would quote an argument with a space.
chosen_folder="$WINEPREFIX/drive_c/Школа/Класс 5/ArrayMax"
wine cmd /c "Z:${setup//\//\\} /S /D=C:\Школа\Класс 5\ArrayMax"
check "silent install with /D=: the program in the chosen folder" test -f "$chosen_folder/arraymax.exe"
check "silent install with /D=: Program Files left alone" test ! -e "$folder"
wine "$chosen_folder/uninstall.exe" /S
wineserver -w
check "silent uninstall: the chosen folder gone" test ! -e "$chosen_folder"

echo "check-installed: $failures failed"
[ "$failures" -eq 0 ]
