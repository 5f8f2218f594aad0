#!/usr/bin/env python3
"""Draws the floors of the tree from its include lines.

For every folder of the code (platform, payroll and apps as a whole; the others by their second
level, m72/core, llistats/engine...) prints the folders whose headers it includes, with the number
of include lines, tests and benchmarks left out. A quoted include is resolved as the include check
of the floors resolves it (scripts/include-floors-check.py, over the floors of
docs/architecture.md).

    python3 scripts/include-floors.py [source root]
"""
import collections
import os
import re
import runpy
import sys
import types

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


def floors_check():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "include-floors-check.py")
    return types.SimpleNamespace(**runpy.run_path(path))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    check = floors_check()
    with open(os.path.join(root, "docs", "architecture.md"), encoding="utf-8") as f:
        floors, _ = check.read_floors(f.read())
    files = list(sources(root))
    headers = collections.defaultdict(list)
    for path in files:
        if not path.endswith(".cpp"):
            headers[os.path.basename(path)].append(path)
    graph = collections.defaultdict(collections.Counter)
    for path in files:
        with open(os.path.join(root, path), errors="ignore") as f:
            text = f.read()
        for match in INCLUDE.finditer(text):
            target = check.resolve(match.group(1), path, headers, floors)
            if target and folder(target) != folder(path):
                graph[folder(path)][folder(target)] += 1
    for name in sorted(graph):
        print(name, "->", ", ".join(f"{t}({n})" for t, n in sorted(graph[name].items())))


if __name__ == "__main__":
    main()
