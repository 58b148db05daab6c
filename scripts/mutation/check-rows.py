#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every fault of faults.tsv still applies to the sources: check-rows.py
[TABLE [ROOT]]. Prints each row whose original text is not found exactly once in its
file, or whose mutated text is the same, and fails if there is any. Run it after a
change that renames what the rows quote; mutation.sh runs it before its pass."""
import os
import sys

from apply import faults

here = os.path.dirname(os.path.abspath(__file__))
table = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "faults.tsv")
root = sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, "..", "..")
broken = 0
rows = 0
for ident, path, original, mutated, _ in faults(table):
    rows += 1
    try:
        with open(os.path.join(root, path), encoding="utf-8") as f:
            found = f.read().count(original)
    except FileNotFoundError:
        print(f"{ident}: no file {path}")
        broken += 1
        continue
    if found != 1:
        print(f"{ident}: the original text occurs {found} times in {path}")
        broken += 1
    elif mutated == original:
        print(f"{ident}: the mutated text is the original")
        broken += 1
print(f"{rows} faults, {broken} that do not apply")
sys.exit(1 if broken else 0)
