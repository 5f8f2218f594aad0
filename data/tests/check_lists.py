"""Reads the reference spreadsheets the build wrote with xlrd, a reader independent of the
program's, and checks that the first sheet holds exactly the rows of each text source."""

import os
import sys

import xlrd


def source_rows(path):
    with open(path, encoding="utf-8") as source:
        lines = [line.rstrip("\r\n") for line in source]
    return [line.split("\t") for line in lines if line and not line.startswith("#")]


def sheet_rows(path):
    sheet = xlrd.open_workbook(path).sheet_by_index(0)
    rows = []
    for r in range(sheet.nrows):
        cells = [str(sheet.cell_value(r, c)) for c in range(sheet.ncols)]
        while cells and cells[-1] == "":
            cells.pop()
        rows.append(cells)
    return rows


def main(sources, built):
    failures = 0
    names = sorted(n for n in os.listdir(sources) if n.endswith(".txt"))
    for name in names:
        expected = source_rows(os.path.join(sources, name))
        try:
            got = sheet_rows(os.path.join(built, name[:-4]))
        except Exception as error:  # a sheet xlrd cannot read is the fault looked for
            print(f"{name[:-4]}: unreadable: {error}")
            failures += 1
            continue
        if got != expected:
            first = next((i for i, (a, b) in enumerate(zip(got, expected)) if a != b), min(len(got), len(expected)))
            print(f"{name[:-4]}: {len(got)} rows read, {len(expected)} expected; first difference at row {first + 1}")
            failures += 1
        else:
            print(f"{name[:-4]}: {len(got)} rows as in its source")
    print(f"{len(names) - failures} passed, {failures} failed")
    return 1 if failures or not names else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
