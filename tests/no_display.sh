#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program where no display can be opened; expects exit status 1 and one
# clear line, no abort and no core dump. Usage: no_display.sh ARRAYMAX
set -uo pipefail
output=$("$1" 2>&1)
status=$?
echo "$output"
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1"; exit 1; }
[ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || { echo "expected one line"; exit 1; }
grep -q "graphical session" <<<"$output" || { echo "the line does not say what to do"; exit 1; }
