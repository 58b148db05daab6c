#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Applies one fault of faults.tsv to a source tree: apply.py TABLE ID ROOT KEEP.
Keeps the file as it was in KEEP and prints its path; fails when the original text is
not there exactly once."""
import sys


def faults(table):
    with open(table, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            ident, path, original, mutated, visible = line.split("\t")
            yield ident, path, original.replace("⏎", "\n"), mutated.replace("⏎", "\n"), visible


def main():
    table, wanted, root = sys.argv[1:4]
    keep = sys.argv[4] if len(sys.argv) > 4 else None
    for ident, path, original, mutated, _ in faults(table):
        if ident != wanted:
            continue
        with open(f"{root}/{path}", encoding="utf-8") as f:
            text = f.read()
        if text.count(original) != 1:
            sys.exit(f"{ident}: the original text occurs {text.count(original)} times in {path}")
        if keep:
            with open(keep, "w", encoding="utf-8") as f:
                f.write(text)
        with open(f"{root}/{path}", "w", encoding="utf-8") as f:
            f.write(text.replace(original, mutated))
        print(path)
        return
    sys.exit(f"no fault {wanted}")


if __name__ == "__main__":
    main()
