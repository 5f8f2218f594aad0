#!/usr/bin/env python3
"""The include check of the floors fails on an upward include, and only on that.

Each case writes a small tree (a table of three floors, a list of known crossings, a few sources)
into a temporary folder, runs scripts/include-floors-check.py over it and compares its exit code
and the lines it names.

    include_floors_check_test.py <source root>
"""
import os
import subprocess
import sys
import tempfile

DOC = """# Architecture

## Floors

| floor | folders | role |
|---|---|---|
| 1 platform | `platform/rtf` | ground |
| 2 framework | `m72/core`, `m72/dialogs` | framework |
| 3 reports | `llistats/engine`, `tax/returns/*` | reports |

## Known crossings

{known}

## How the programs are wired at start-up

- `m72/core` -> `platform/rtf`
"""

BASE = {
    "platform/rtf/Rtf.h": "#pragma once\n",
    "m72/core/CodePages.h": '#pragma once\n#include "Rtf.h"\n',
    "m72/dialogs/Dialog.cpp": '#include "CodePages.h"\n#include <QString>\n',
    "llistats/engine/Report.h": '#pragma once\n#include "Dialog.h"\n',
    "m72/dialogs/Dialog.h": "#pragma once\n",
    "tax/returns/vat/Vat.cpp": '#include "Report.h"\n',
    # Tests may stand on anything.
    "platform/rtf/tests/RtfTest.cpp": '#include "Report.h"\n',
}

# (case, files added, known crossings, expected exit code, texts the output must hold)
CASES = [
    ("downward includes only", {}, "", 0, ["0 crossings"]),
    ("a planted upward include", {"m72/core/Money.cpp": '#include "Report.h"\n'}, "", 1,
     ["m72/core (floor 2) includes llistats/engine (floor 3):", "m72/core/Money.cpp: Report.h"]),
    ("an upward include of a folder under a starred one",
     {"platform/rtf/RtfWriter.cpp": '#include "../../tax/returns/vat/Vat.h"\n',
      "tax/returns/vat/Vat.h": "#pragma once\n"}, "", 1,
     ["platform/rtf (floor 1) includes tax/returns (floor 3):"]),
    ("a known crossing", {"m72/core/Money.cpp": '#include "Report.h"\n'},
     "- `m72/core` -> `llistats/engine`", 0, ["1 crossings, 1 of them known, 0 faults"]),
    ("a known crossing that no longer happens", {}, "- `m72/core` -> `llistats/engine`", 1,
     ["known crossing m72/core -> llistats/engine no longer happens"]),
    ("a source of no folder of the table", {"m72/users/Login.cpp": "int x;\n"}, "", 1,
     ["m72/users/Login.cpp: in no folder of the floors"]),
    ("a header of the same name beside the file wins",
     {"m72/core/Report.h": "#pragma once\n", "m72/core/Money.cpp": '#include "Report.h"\n'}, "", 0,
     ["0 crossings"]),
]


def run_case(script, files, known):
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**BASE, **files}.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        os.makedirs(os.path.join(root, "docs"))
        with open(os.path.join(root, "docs", "architecture.md"), "w") as f:
            f.write(DOC.format(known=known))
        done = subprocess.run([sys.executable, script, root], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


def main():
    script = os.path.join(sys.argv[1], "scripts", "include-floors-check.py")
    failures = 0
    for name, files, known, code, texts in CASES:
        rc, output = run_case(script, files, known)
        missing = [t for t in texts if t not in output]
        if rc != code or missing:
            failures += 1
            print(f"FAIL {name}: exit {rc} (expected {code}), missing {missing}\n{output}")
        else:
            print(f"ok   {name}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
