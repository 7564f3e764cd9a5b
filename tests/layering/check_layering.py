#!/usr/bin/env python3
"""Checks that every source folder includes only folders listed before it in
README's layout table (its own subfolders aside): the table is the design's
dependency order, and this keeps the code to it."""
import os
import re
import sys

root = sys.argv[1]
table = open(os.path.join(root, "README.md"), encoding="utf-8").read()
folders = re.findall(r"^\| `(src/[a-z_/]+)` \|", table, re.M)
rank = {f: i for i, f in enumerate(folders)}


def folder_of(path):
    """The deepest table folder holding `path` (a path below the checkout)."""
    best = None
    for f in folders:
        if path == f or path.startswith(f + "/"):
            if best is None or len(f) > len(best):
                best = f
    return best


problems = []
for dirpath, _, files in os.walk(os.path.join(root, "src")):
    for name in files:
        if not name.endswith((".cpp", ".h")):
            continue
        path = os.path.relpath(os.path.join(dirpath, name), root)
        mine = folder_of(path)
        if mine is None:
            problems.append(f"{path}: its folder is not in README's layout table")
            continue
        text = open(os.path.join(root, path), encoding="utf-8").read()
        for included in re.findall(r'^#include "([^"]+)"', text, re.M):
            theirs = folder_of("src/" + included)
            if theirs is None or theirs == mine or theirs.startswith(mine + "/"):
                continue
            if rank[theirs] > rank[mine]:
                problems.append(f"{path}: includes {included}, from {theirs}, listed after {mine}")

for p in problems:
    print(p)
print(f"{len(folders)} folders checked, {len(problems)} includes against the order")
sys.exit(1 if problems else 0)
