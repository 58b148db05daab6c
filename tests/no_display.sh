#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program where it cannot open its display; expects exit status 1 and one
# line that contains each of the given texts, no abort and no core dump.
# Usage: no_display.sh ARRAYMAX TEXT...
set -uo pipefail
program=$1
shift
output=$("$program" 2>&1)
status=$?
echo "$output"
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1"; exit 1; }
[ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || { echo "expected one line"; exit 1; }
for text in "$@"; do
    grep -qF -- "$text" <<<"$output" || { echo "the line does not say: $text"; exit 1; }
done
