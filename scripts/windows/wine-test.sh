#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows test program under Wine for CTest, in the Wine prefix that WINEPREFIX
# names (scripts/windows/test.sh makes one). Wine keeps QT_* variables on the Linux side
# and gives the Windows side WINEQT_* ones as QT_*; Qt Test's output reaches the Linux
# side only through a file, which is printed afterwards.
# Usage: wine-test.sh PROGRAM.exe [ARGUMENT...]
set -uo pipefail
: "${WINEPREFIX:?names the Wine prefix to run in}"
program=$1
shift

for name in $(compgen -e | grep '^QT_'); do
    export "WINE$name=${!name}"
done

report=$(mktemp --suffix=.txt)
trap 'rm -f "$report"' EXIT
# Wine shows the Linux root as drive Z:.
wine "$program" "$@" -o "Z:${report//\//\\},txt"
status=$?
cat "$report"
exit "$status"
