#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes a scratch copy of the sources match the repository: sync.py REPO SCRATCH.
Copies only the files whose bytes differ, so that they alone get a new time."""
import os
import shutil
import sys

repo, scratch = sys.argv[1:3]
for folder, subfolders, files in os.walk(repo):
    relative = os.path.relpath(folder, repo)
    if relative == ".":
        subfolders[:] = [d for d in subfolders if d != ".git" and not d.startswith("build")]
    os.makedirs(os.path.join(scratch, relative), exist_ok=True)
    for name in files:
        source = os.path.join(folder, name)
        target = os.path.join(scratch, relative, name)
        with open(source, "rb") as f:
            wanted = f.read()
        if os.path.exists(target):
            with open(target, "rb") as f:
                if f.read() == wanted:
                    continue
        shutil.copyfile(source, target)
        shutil.copymode(source, target)
