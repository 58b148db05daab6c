#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The mutation pass: applies each fault of faults.tsv alone to a scratch copy of the
# sources, rebuilds incrementally and runs every suite, the display suite included.
# A fault that any suite fails on is killed; one that passes them all survived.
# Not part of CI: it takes a build and a test run per fault.
#
#   scripts/mutation/mutation.sh [FAULT_ID ...]    (all faults when none is named)
#
# Results go to $MUTATION_DIR/results.tsv (default /tmp/arraymax-mutation): id, killed,
# survived or no-build, and the suites that failed, whose output stays in killed-ID.log.
# The offscreen suites run first; the display suite runs only for a fault they all pass.
# A loaded machine can fail a timed display check: read the log of a fault killed by
# tst_display alone before believing it. scripts/mutation/results.tsv holds the last pass.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
scratch="${MUTATION_DIR:-/tmp/arraymax-mutation}"
jobs="${MUTATION_JOBS:-4}"
table="$here/faults.tsv"
src="$scratch/src"
build="$src/build"

# A row whose text the sources no longer hold would stop the pass where it comes.
python3 "$here/check-rows.py" "$table" "$repo"
mkdir -p "$src"
# Only files whose text differs are copied, with a new time: unchanged ones keep theirs,
# so the scratch build stays incremental, and one a fault left behind (a pass cut short,
# a fault that did not build) is built again.
python3 "$here/sync.py" "$repo" "$src"
(cd "$src" && cmake --preset test >/dev/null)
# The program and the suites; the benchmarks are left out.
mapfile -t targets < <(ninja -C "$build" -t targets all | sed -n 's/^\(tst_[a-z_]*\|arraymax\): .*/\1/p')
cmake --build "$build" -j "$jobs" --target "${targets[@]}" >/dev/null

if (($#)); then
    ids=("$@")
else
    mapfile -t ids < <(grep -v '^#' "$table" | cut -f1)
fi

results="$scratch/results.tsv"
: >"$results"
for id in "${ids[@]}"; do
    file="$(python3 "$here/apply.py" "$table" "$id" "$src" "$scratch/original")"
    verdict=survived
    failed=""
    if ! cmake --build "$build" -j "$jobs" --target "${targets[@]}" >"$scratch/build.log" 2>&1; then
        verdict=no-build
    elif ! (cd "$build" && ctest -j "$jobs" -LE display --output-on-failure >"$scratch/ctest.log" 2>&1) ||
        ! (cd "$build" && ctest -j "$jobs" -L display --output-on-failure >>"$scratch/ctest.log" 2>&1); then
        verdict=killed
        failed="$(grep -oE '[0-9]+ - [A-Za-z0-9_]+ \(' "$scratch/ctest.log" | sed 's/^[0-9]* - //; s/ ($//' | paste -sd, -)"
        cp "$scratch/ctest.log" "$scratch/killed-$id.log"
    fi
    cp "$scratch/original" "$src/$file"
    printf '%s\t%s\t%s\n' "$id" "$verdict" "$failed" | tee -a "$results"
done
echo "killed $(grep -c $'\tkilled' "$results" || true), survived $(grep -c $'\tsurvived' "$results" || true), no-build $(grep -c $'\tno-build' "$results" || true)"
