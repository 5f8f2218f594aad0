#!/usr/bin/env python3
"""Fails when a file includes a header of a higher floor.

The floors are the table of the section "Floors" of docs/architecture.md: each row is a floor (its
first cell begins with the floor's number) and names its folders in backticks (`tax/returns/*`
stands for every folder under tax/returns). A file belongs to the folder of the table that is the
longest prefix of its path; tests and benchmarks are left out. An include from a lower floor to a
higher one is a crossing; the doc's list "Known crossings" (lines "- `from` -> `to`") names the
crossings still being undone. The check fails on any other crossing, on a listed crossing that no
longer happens (the list only shrinks) and on a source file that belongs to no folder of the table.

    python3 scripts/include-floors-check.py [source root]
"""
import collections
import os
import re
import sys

TOPS = ["platform", "m72", "reporting", "llistats", "tax", "payroll", "converter", "apps"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
FLOOR_ROW = re.compile(r"^\|\s*(\d+)[^|]*\|([^|]*)\|")
FOLDER = re.compile(r"`([^`]+)`")
CROSSING = re.compile(r"^-\s*`([^`]+)`\s*->\s*`([^`]+)`")


def read_floors(doc_text):
    """(folder -> floor number, set of allowed (from, to) crossings) from the architecture doc."""
    floors = {}
    allowed = set()
    section = None
    for line in doc_text.splitlines():
        if line.startswith("#"):
            section = line.lstrip("#").strip()
            continue
        if section == "Floors":
            row = FLOOR_ROW.match(line)
            if row:
                for name in FOLDER.findall(row.group(2)):
                    floors[name.rstrip("*").rstrip("/")] = int(row.group(1))
        elif section == "Known crossings":
            crossing = CROSSING.match(line)
            if crossing:
                allowed.add((crossing.group(1), crossing.group(2)))
    return floors, allowed


def folder_of(path, floors):
    best = None
    for name in floors:
        if (path == name or path.startswith(name + "/")) and (best is None or len(name) > len(best)):
            best = name
    return best


def sources(root):
    for top in TOPS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames[:] = sorted(d for d in dirnames if d not in ("tests", "benchmarks"))
            for name in sorted(filenames):
                if name.endswith((".h", ".hpp", ".cpp", ".inc")):
                    yield os.path.relpath(os.path.join(dirpath, name), root)


def resolve(include, path, headers, floors):
    """The header a quoted include names: beside the file, else in the file's folder, else in its
    top folder, else the lowest of that name in the tree (headers are included by name through the
    folders of the targets a target links, which stand on lower floors)."""
    found = headers.get(os.path.basename(include))
    if not found:
        return None
    here = os.path.dirname(path)
    own = folder_of(path, floors)
    top = path.split("/")[0]
    for candidates in ([h for h in found if os.path.dirname(h) == here],
                       [h for h in found if folder_of(h, floors) == own],
                       [h for h in found if h.split("/")[0] == top]):
        if candidates:
            return sorted(candidates)[0]
    return min(found, key=lambda h: (floors.get(folder_of(h, floors), 0), h))


def crossings(root, floors):
    """({(from, to): [file: include...]}, [files of no folder])."""
    files = list(sources(root))
    headers = collections.defaultdict(list)
    for path in files:
        if not path.endswith(".cpp"):
            headers[os.path.basename(path)].append(path)
    found = collections.defaultdict(list)
    homeless = []
    for path in files:
        source = folder_of(path, floors)
        if source is None:
            homeless.append(path)
            continue
        with open(os.path.join(root, path), errors="ignore") as f:
            text = f.read()
        for match in INCLUDE.finditer(text):
            header = resolve(match.group(1), path, headers, floors)
            target = folder_of(header, floors) if header else None
            if target and floors[target] > floors[source]:
                found[(source, target)].append(f"{path}: {match.group(1)}")
    return found, homeless


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    with open(os.path.join(root, "docs", "architecture.md"), encoding="utf-8") as f:
        floors, allowed = read_floors(f.read())
    if not floors:
        print("docs/architecture.md: no table of floors")
        return 1
    found, homeless = crossings(root, floors)
    faults = 0
    for path in homeless:
        print(f"{path}: in no folder of the floors of docs/architecture.md")
        faults += 1
    for (source, target), lines in sorted(found.items()):
        if (source, target) in allowed:
            continue
        print(f"{source} (floor {floors[source]}) includes {target} (floor {floors[target]}):")
        for line in lines:
            print(f"  {line}")
        faults += 1
    for source, target in sorted(allowed - set(found)):
        print(f"known crossing {source} -> {target} no longer happens: take it off the list")
        faults += 1
    print(f"{len(found)} crossings, {len(allowed & set(found))} of them known, {faults} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
