#!/usr/bin/env python3
"""Draws the floors of the tree from its include lines.

For every folder of the code (platform, payroll and apps as a whole; the others by their second
level, m72/core, llistats/engine...) prints the folders whose headers it includes, with the number
of include lines, tests and benchmarks left out. A quoted include is resolved to the header of that
name in the including file's folder, else to the first one of that name in the tree.

    python3 scripts/include-floors.py [source root]
"""
import collections
import os
import re
import sys

TOPS = ["platform", "m72", "llistats", "reporting", "tax", "payroll", "converter", "apps"]
WHOLE = {"platform", "payroll", "apps"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def folder(path):
    parts = path.split("/")
    return parts[0] if parts[0] in WHOLE else "/".join(parts[:2])


def sources(root):
    for top in TOPS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames[:] = [d for d in dirnames if d not in ("tests", "benchmarks")]
            for name in filenames:
                if name.endswith((".h", ".hpp", ".cpp", ".inc")):
                    yield os.path.relpath(os.path.join(dirpath, name), root)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    files = list(sources(root))
    headers = collections.defaultdict(list)
    for path in files:
        if not path.endswith(".cpp"):
            headers[os.path.basename(path)].append(path)
    graph = collections.defaultdict(collections.Counter)
    for path in files:
        with open(os.path.join(root, path), errors="ignore") as f:
            text = f.read()
        here = os.path.dirname(path)
        for match in INCLUDE.finditer(text):
            found = headers.get(os.path.basename(match.group(1)))
            if not found:
                continue
            same = [h for h in found if os.path.dirname(h) == here]
            target = (same or sorted(found))[0]
            if folder(target) != folder(path):
                graph[folder(path)][folder(target)] += 1
    for name in sorted(graph):
        print(name, "->", ", ".join(f"{t}({n})" for t, n in sorted(graph[name].items())))


if __name__ == "__main__":
    main()
