#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ source of the repository is as clang-format writes it with the
# repository's .clang-format, and names each file it would change. The verdict is that of
# the clang-format installed, whose version it gives: Debian 12's (14) and Debian 13's (19)
# lay out a few constructs differently, and the sources are kept as both write them.
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(clang-format --version)
mapfile -d '' sources < <(git ls-files -z '*.cpp' '*.h')
status=0
report=$(clang-format --dry-run --Werror "${sources[@]}" 2>&1) || status=$?
misformatted=$(sed -nE 's/^(.+):[0-9]+:[0-9]+: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
if [ -n "$misformatted" ]; then
    echo "check-format.sh: $version would reformat these files (clang-format -i FILE):" >&2
    sed 's/^/    /' <<<"$misformatted" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "check-format.sh: $version failed:" >&2
    echo "$report" >&2
    exit 1
fi
echo "check-format.sh: the ${#sources[@]} C++ sources are as $version writes them"
