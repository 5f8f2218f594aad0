#!/usr/bin/env python3
"""The commands that the README and the docs give exist in this build.

Reads the indented command blocks of README.md and docs/*.md and checks, line by line:
- a script (`./scripts/x.sh`, `scripts/x.py`) is a file of the source tree;
- a built binary (`build/...`, or one of the three programs by name) is an executable of the build;
- each switch given to one of the three programs (`/COPIA:`, `-o111`, `-transifr`...) is read
  somewhere in the programs' sources;
- a benchmark's `--benchmark_filter` selects at least one of its benchmarks.

    readme_commands_test.py <source root> <build folder>
"""
import os
import re
import subprocess
import sys

PROGRAMS = {
    "Taxora7": "apps/Taxora7/Taxora7",
    "TAXORA72017": "apps/Taxora7/TAXORA72017",
    "TransTXM61M72": "converter/bin/TransTXM61M72",
}
SOURCE_FOLDERS = ["apps", "m72", "tax", "converter", "llistats"]


def command_lines(path):
    """Indented lines of a markdown file, the command part only (a run of two spaces or a "#"
    starts its description); lines indented deeper than a block's first continue a description."""
    lines = []
    with open(path, encoding="utf-8") as f:
        for raw in f:
            if not raw.startswith("    ") or raw.startswith("     " * 3):
                continue
            text = raw[4:].rstrip("\n")
            if not text.strip() or text.startswith(" "):
                continue
            text = re.split(r"\s{2,}|\s#\s", text)[0].rstrip("\\").strip()
            lines.append(text)
    return lines


def tokens(line):
    out, word, quote = [], "", False
    for ch in line:
        if ch == '"':
            quote = not quote
        elif ch == " " and not quote:
            if word:
                out.append(word)
            word = ""
        else:
            word += ch
    if word:
        out.append(word)
    return out


def program_sources(root):
    texts = []
    for folder in SOURCE_FOLDERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            dirnames[:] = [d for d in dirnames if d not in ("tests", "benchmarks")]
            for name in filenames:
                if name.endswith(".cpp"):
                    with open(os.path.join(dirpath, name), errors="ignore") as f:
                        texts.append(f.read())
    return "\n".join(texts)


def switch_names(token):
    """The literal a program's sources must hold for a switch: "/NAME:" or "/NAME=" up to its
    separator, "-o111" whole when it is read whole, else the dash and its letters."""
    if token.startswith("/"):
        m = re.match(r"/[A-Z_0-9]+[:=]?", token)
        return [m.group(0), m.group(0).rstrip(":=")] if m else []
    if token.startswith("-") and len(token) > 1 and token[1].isalpha():
        letters = re.match(r"-[a-z]+", token).group(0)
        return [token, letters]
    return []


def check(root, build):
    faults = []
    sources = None
    files = [os.path.join(root, "README.md")]
    docs = os.path.join(root, "docs")
    if os.path.isdir(docs):
        files += sorted(os.path.join(docs, n) for n in os.listdir(docs) if n.endswith(".md"))
    for path in files:
        where = os.path.relpath(path, root)
        for line in command_lines(path):
            words = tokens(line)
            while words and re.match(r"^[A-Z_]+=", words[0]):
                words = words[1:]
            while words and words[0] in ("taskset", "xvfb-run", "source", "bash", "python3", "exec"):
                words = words[1:]
                while words and (words[0].startswith("-") or re.match(r"^[0-9,]+$", words[0])):
                    words = words[1:]
            if not words:
                continue
            command = words[0]
            if re.match(r"^(\./)?scripts/[\w.-]+\.(sh|py)$", command):
                if not os.path.isfile(os.path.join(root, command.lstrip("./"))):
                    faults.append(f"{where}: no script {command}")
                continue
            binary = None
            if command.startswith("build/"):
                binary = os.path.join(build, command[len("build/"):])
            elif command in PROGRAMS:
                binary = os.path.join(build, PROGRAMS[command])
            if binary is None:
                continue
            if not os.access(binary, os.X_OK):
                faults.append(f"{where}: no built program {command}")
                continue
            if command in PROGRAMS:
                sources = sources if sources is not None else program_sources(root)
                for word in words[1:]:
                    names = switch_names(word)
                    # A switch whose sources read it with its digits ("-o111") is read whole.
                    if len(names) == 2 and word.startswith("-") and re.search('"' + re.escape(names[1]) + r"\d", sources):
                        names = names[:1]
                    if names and not any('"' + n in sources for n in names):
                        faults.append(f"{where}: {command} reads no switch {word}")
            filters = [w.split("=", 1)[1].strip("'") for w in words if w.startswith("--benchmark_filter=")]
            for flt in filters:
                listed = subprocess.run([binary, "--benchmark_list_tests", "--benchmark_filter=" + flt],
                                        capture_output=True, text=True,
                                        env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
                if not listed.stdout.strip():
                    faults.append(f"{where}: {command} has no benchmark matching {flt}")
    return faults


def main():
    root, build = sys.argv[1], sys.argv[2]
    faults = check(root, build)
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print("every command of the README and the docs exists")


if __name__ == "__main__":
    main()
