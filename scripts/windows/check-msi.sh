#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Deploys the Windows Installer package into a fresh Wine prefix as a school's domain
# does (msiexec /i ... /qn), checks what it put where and runs a step of the installed
# program, upgrades it in place with a later version of the same package, and removes it
# (msiexec /x ... /qn): the prefix's files and registry must then be as before.
# Run by scripts/windows/test.sh, with DISPLAY and WINEPREFIX set to a new prefix.
# Usage: check-msi.sh PACKAGE.msi LATER.msi VERSION LATER-VERSION
set -euo pipefail
package=$1
later=$2
version=$3
later_version=$4
: "${WINEPREFIX:?names a new Wine prefix}" "${DISPLAY:?names the X server}"
. "$(dirname "$0")/checks.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="$WINEPREFIX/drive_c/Program Files/ArrayMax"
uninstall_keys='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
product_code() { msiinfo export "$1" Property | sed -n 's/^ProductCode\t\(.*\)\r$/\1/p'; }
windows_path() { echo "Z:${1//\//\\}"; }

# The prefix as files and registry entries, one a line: every path under drive C:, and
# every registry value with its key (a value written over several lines joined), the
# keys' dates of change left out. Wine writes its registry when its server ends.
snapshot() {
    wineserver -w
    find "$WINEPREFIX/drive_c" -printf 'file %P\n' | LC_ALL=C sort >"$1"
    awk '/^#/ || /^$/ { next }
         /^\[/ { key = $0; sub(/\] [0-9]+$/, "]", key); print "key " key; next }
         { line = $0
           while (line ~ /\\$/ && (getline more) > 0) line = substr(line, 1, length(line) - 1) more
           print "value " key " " line }' "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" |
        LC_ALL=C sort >>"$1"
}
snapshot "$work/before"

wine msiexec /i "$(windows_path "$package")" /qn
check "msiexec /i /qn: the program in Program Files" test -f "$folder/arraymax.exe"
check "msiexec /i /qn: the Windows platform plugin beside it" test -f "$folder/platforms/qwindows.dll"
# Wine's msiexec puts a per-machine package's Start-menu entries into the installing
# user's menu (its source says: FIXME, set to AllUsers profile path if ALLUSERS is set);
# Windows puts them into every user's.
menu=$(find "$WINEPREFIX/drive_c" -type d -path '*/Start Menu/Programs/Максимум массива')
check "Start menu: the program's entry" test -f "$menu/Максимум массива.lnk"
# A shortcut keeps its arguments in UTF-16.
check "Start menu: the projector's entry, with --zoom 150" grep -qa -- '--zoom 150' <(tr -d '\0' <"$menu/Для проектора.lnk")
code=$(product_code "$package")
entry=$(registry_key "$uninstall_keys\\$code")
check "uninstall entry: name" grep -qx '"DisplayName"="Максимум массива"' <<<"$entry"
check "uninstall entry: version" grep -qx "\"DisplayVersion\"=\"$version\"" <<<"$entry"
check "uninstall entry: publisher" grep -qx '"Publisher"="arraymax project"' <<<"$entry"
check "uninstall entry: web page" grep -qx '"URLInfoAbout"="https://github.com/arraymax/arraymax"' <<<"$entry"
# Windows computes EstimatedSize itself; Wine writes 0 and passes on the package's size,
# the files' kilobytes.
installed_kb=$(find "$folder" -type f -printf '%s\n' | awk '{ bytes += $1 } END { print int((bytes + 1023) / 1024) }')
check "uninstall entry: size $(sed -n 's/^"Size"=//p' <<<"$entry"), installed $installed_kb KB" \
    grep -qx "\"Size\"=\"$installed_kb\"" <<<"$entry"
# Windows shows the product's icon from its copy in the installer's cache.
check "uninstall entry: the program's icon" \
    cmp -s "$WINEPREFIX/drive_c/windows/Installer/$code/arraymax.ico" "$(dirname "$0")/../../resources/monitor.ico"

start_program "$folder"
key F5
check "the installed program: F5 puts line 6 on yellow (was '$(yellow_lines)')" test "$(yellow_lines)" = 6
kill "$program" 2>/dev/null || true
wineserver -k || true

# A later version found by the upgrade code replaces the earlier one where it stands.
wine msiexec /i "$(windows_path "$later")" /qn
later_code=$(product_code "$later")
check "upgrade: a product code of its own" test "$later_code" != "$code"
check "upgrade: the earlier version's entry gone" eval '! wine reg query "$uninstall_keys\\$code" /reg:64 >/dev/null 2>&1'
check "upgrade: the later version's entry" grep -qx "\"DisplayVersion\"=\"$later_version\"" \
    <(registry_key "$uninstall_keys\\$later_code")
check "upgrade: the program still in Program Files" test -f "$folder/arraymax.exe"

wine msiexec /x "$(windows_path "$later")" /qn
snapshot "$work/after"
# Windows Installer's own folder and empty lists stay, as on Windows once anything has
# been installed; Wine rewrites its display and network devices' keys at every start.
installers_own='^[<>] (file windows/Installer|key \[Software\\\\(Classes\\\\Installer\\\\(Features|Products|UpgradeCodes)|Microsoft\\\\Windows\\\\CurrentVersion\\\\Installer\\\\(UpgradeCodes|UserData\\\\S-1-5-18\\\\(Components|Products)))\])$'
wines_devices='^[<>] (key|value) \[(System\\\\(CurrentControlSet|ControlSet001)\\\\(Control\\\\(Class|DeviceClasses)|Enum)|Software\\\\Microsoft\\\\Windows NT\\\\CurrentVersion\\\\NetworkCards)(\]|\\\\)'
diff "$work/before" "$work/after" | grep -E '^[<>]' | grep -Ev "$installers_own|$wines_devices" >"$work/left" || true
check "msiexec /x /qn: files and registry as before the install" test ! -s "$work/left"
sed 's/^/     /' "$work/left"

echo "check-msi: $failures failed"
[ "$failures" -eq 0 ]
