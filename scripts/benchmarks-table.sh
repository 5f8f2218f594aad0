#!/usr/bin/env bash
# Runs every benchmark command of docs/benchmarks.md's commands section in one go, pinned to two
# cores, the MariaDB halves on the private server, and prints one Markdown table of their ratios
# (median, fastest-slowest, per engine) and one of the memory figures (x1 / x10).
#
#   scripts/benchmarks-table.sh [cores] [build folder] [pattern]
#       defaults: 13,14, build, every command (else only those matching the extended regex)
#   scripts/benchmarks-table.sh --table <output folder>     # the tables of a run so far
#
# Run from the source root after a full build. Each command's own console output and JSON are
# kept in the folder printed first; a command that fails is named under the tables with its
# exit status and the end of its output.

set -u
if [ "${1:-}" = "--table" ]; then
  out="$2"
  cores="$(cat "$out/cores.txt")"
else
cores="${1:-13,14}"
build="${2:-build}"
only="${3:-.}"
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here" || exit 1
out="$(mktemp -d "${TMPDIR:-/tmp}/benchmarks-table.XXXXXX")"
echo "output folder: $out" >&2
echo "$cores" >"$out/cores.txt"

# The commands as the doc gives them, without their own pinning; the server lines are ours.
sed -n '/^## The commands/,$p' docs/benchmarks.md |
  grep -E '^    .*build/' |
  grep -v 'mariadb-private.sh' |
  grep -E -- "$only" |
  sed -E 's/^    //; s/taskset -c [0-9,]+ //; s#(^| )build/#\1'"$build"'/#' >"$out/commands.txt"

source scripts/mariadb-private.sh start || exit 1
uptime >"$out/uptime-before.txt"
n=0
whole=""
while IFS= read -r command; do
  # A command whose binary already ran whole is part of that run.
  binary="$(printf '%s\n' "$command" | grep -oE '[^ ]*/[^ ]*_bench[a-z]*' | head -n 1)"
  case " $whole " in *" $binary "*) echo "skipped, ran whole: $command" >&2; continue ;; esac
  case "$command" in *--benchmark_filter*) ;; *) whole="$whole $binary" ;; esac
  n=$((n + 1))
  name="$(printf '%03d' "$n")"
  printf '%s\n' "$command" >"$out/$name.cmd"
  echo "[$name] $command" >&2
  start=$(date +%s)
  eval "taskset -c $cores env $command --benchmark_out=$out/$name.json --benchmark_out_format=json" \
    >"$out/$name.log" 2>&1 </dev/null
  echo $? >"$out/$name.rc"
  echo "[$name] rc=$(cat "$out/$name.rc") in $(($(date +%s) - start)) s" >&2
done <"$out/commands.txt"
uptime >"$out/uptime-after.txt"
scripts/mariadb-private.sh stop "$TAXORA_TEST_MYSQL_DATADIR"
fi

python3 - "$out" "$cores" <<'EOF'
import glob, json, os, re, statistics, sys

out, cores = sys.argv[1], sys.argv[2]

# Goals other than 1.5x, by counter or benchmark name.
GOALS = {"taxora7/bare": "3x", "taxora7_one_iteration/bare": "3x", "csv/xls97": "1x",
         "BM_LecturaContraLectorNu": "2x", "BM_CerquesContraCercaBinaria": "3x",
         "BM_TaulaTemporalAmbIndex": "2x"}
# Pairs of benchmarks without a ratio counter: the program's side over the bare side.
PAIRS = [("BM_Importa111", "BM_PassadaNua"), ("BM_Importa190", "BM_PassadaNua"),
         ("BM_Importa190", "BM_PassadaNuaPerIndex"), ("BM_Importa190", "BM_PassadaNuaPerIndexSobreFiles"),
         ("BM_CopiaTaulaConvertidor", "BM_CopiaNua"),
         ("BM_LecturaIEscripturaInforme", "BM_LecturaIEscripturaNua"),
         ("BM_LecturaIEscripturaInforme", "BM_PasNuPelsBytes"),
         ("BM_ExecucioInforme", "BM_LecturaNuaDibuixant"),
         ("BM_PreviewPrimeraPlanaMostrada", "BM_PrimeraPlanaNua"),
         ("BM_PreviewPrimeraPlanaMostrada", "BM_NomesRenderitzarPlana1"),
         ("BM_OrdenaGridPerImport", "BM_OrdenacioNuaLiniesClau"),
         ("BM_OrdenaGridPerImport", "BM_OrdenacioNuaTaulaQt"),
         ("BM_GroupMailingOldSender/1000", "BM_BareCurlOneConnection/1000"),
         ("BM_GroupMailingOldSender/1000", "BM_BareGMimeCurlOneConnection/1000"),
         ("BM_GroupMailingOldSender/1000", "BM_BareGMimeCurlSpoolOneConnection/1000"),
         ("BM_OldMergeToPDF/1000", "BM_BareLayoutToPDF/1000"),
         ("BM_OldMergeToPDF/1000", "BM_BareReadFillLayoutToPDF/1000"),
         ("BM_TaulaTemporalAmbIndex", "BM_AfegitsNusSenseIndex"),
         ("BM_Escriptor190_2017", "BM_LecturaNua190"), ("BM_Escriptor190Actual", "BM_LecturaNua190"),
         ("ReportToPdf", "BareQPdfWriter"),
         ("BM_PreparaCachesIEscriuResultats/1000", "BM_LecturaIInsercionsNues/1000"),
         ("BM_PreparaCachesIEscriuResultats/1000", "BM_LecturaIEscripturesNues/1000"),
         ("BM_NominaMensualPreparada/1000", "BM_LecturaNuaMensual/1000"),
         ("BM_NominaMensualPreparada/1000", "BM_LecturaIEscripturaNuaMensual/1000"),
         ("Spooler", "BareCurl"), ("BM_ZonaArrossegament", "BM_BareQPainter"),
         ("BM_EnviamentSerie/1000", "BM_InsercionsDirectes/1000"),
         ("BM_EnviamentSerie/1000", "BM_LecturaFusioIInsercionsNues/1000")]


def is_ratio(counter):
    if counter in ("ratio", "rati", "ratio_insert") or "_x_" in counter:
        return True
    return "/" in counter and not counter.endswith(("/s", "/fila")) and "bytes" not in counter


def engine_and_base(run_name):
    parts = run_name.split("/")
    for i, part in enumerate(parts):
        low = part.lower()
        if low in ("firebird", "fb", "mariadb:0"):
            return "Firebird", "/".join(parts[:i] + parts[i + 1:])
        if low in ("mariadb", "mysql", "mariadb:1"):
            return "MariaDB", "/".join(parts[:i] + parts[i + 1:])
    if len(parts) > 1 and parts[1] in ("0", "1") and not parts[0].startswith("BM_"):
        return ("Firebird" if parts[1] == "0" else "MariaDB"), "/".join(parts[:1] + parts[2:])
    return "Firebird", run_name


def clean(base):
    return re.sub(r"/(iterations:\d+|manual_time|real_time|repeats:\d+)", "", base)


def fmt(x):
    if abs(x) < 1:
        return f"{x:.3g}"
    return f"{x:.2f}" if x < 100 else f"{x:,.0f}"


def summary(values):
    """values: dict aggregate -> value, or list of per-round values."""
    if isinstance(values, list):
        if len(values) == 1:
            return fmt(values[0])
        return f"{fmt(statistics.median(values))} ({fmt(min(values))}-{fmt(max(values))})"
    med = values.get("median", values.get("mean"))
    if "min" in values and "max" in values:
        return f"{fmt(med)} ({fmt(values['min'])}-{fmt(values['max'])})"
    return fmt(med)


def runs_of(entries):
    """run name -> {"agg": {aggregate: entry}, "rounds": [entries]}"""
    runs = {}
    for e in entries:
        if e.get("error_occurred"):
            continue
        r = runs.setdefault(e.get("run_name", e["name"]), {"agg": {}, "rounds": []})
        if e.get("run_type") == "aggregate":
            r["agg"][e["aggregate_name"]] = e
        else:
            r["rounds"].append(e)
    return runs


def counter_values(run, counter):
    if "median" in run["agg"] or "mean" in run["agg"]:
        return {a: e[counter] for a, e in run["agg"].items() if counter in e}
    return [e[counter] for e in run["rounds"] if counter in e]


def time_median(run):
    if "median" in run["agg"]:
        e = run["agg"]["median"]
    elif run["rounds"]:
        times = sorted(run["rounds"], key=lambda e: e["real_time"])
        e = times[len(times) // 2]
    else:
        return None, None
    return e["real_time"], e.get("time_unit", "ns")


ratios, memory, failed = {}, {}, []
for cmd_file in sorted(glob.glob(os.path.join(out, "*.cmd"))):
    stem = cmd_file[:-4]
    command = open(cmd_file).read().strip()
    binary = os.path.basename(command.split()[[i for i, w in enumerate(command.split()) if "/" in w and not w.startswith("--")][0]])
    rc = open(stem + ".rc").read().strip() if os.path.exists(stem + ".rc") else "still running"
    entries = []
    if os.path.exists(stem + ".json"):
        try:
            entries = json.load(open(stem + ".json")).get("benchmarks", [])
        except ValueError:
            pass
    errors = [e["name"] + ": " + e.get("error_message", "") for e in entries if e.get("error_occurred")]
    if rc != "0" or errors or not entries:
        tail = open(stem + ".log", errors="replace").read().splitlines()[-8:]
        failed.append((command, rc, errors, tail))
    runs = runs_of(entries)
    for run_name, run in runs.items():
        engine, base = engine_and_base(run_name)
        base = clean(base)
        sample = next(iter(run["agg"].values()), run["rounds"][0] if run["rounds"] else {})
        for counter in sample:
            if counter.endswith("_MB") and ("x1" in counter or "growth" in counter):
                work = memory.setdefault((binary, base), {})
                work.setdefault(engine, {})[counter] = summary(counter_values(run, counter))
            elif is_ratio(counter):
                row = ratios.setdefault((binary, base, counter), {})
                row[engine] = summary(counter_values(run, counter))
    named = {(e, clean(b)): r for e, b, r in ((*engine_and_base(n), r) for n, r in runs.items())}
    for program, bare in PAIRS:
        for engine in ("Firebird", "MariaDB"):
            # A bare side without an engine (a mail sink, a file) serves both.
            run = named.get((engine, program))
            bare_run = named.get((engine, bare)) or named.get(("Firebird", bare))
            if not run or not bare_run:
                continue
            a, unit = time_median(run)
            b, _ = time_median(bare_run)
            if a and b:
                row = ratios.setdefault((binary, program, "median/" + bare), {})
                row[engine] = f"{fmt(a / b)} ({fmt(a)} / {fmt(b)} {unit})"


def uptime(which):
    path = os.path.join(out, f"uptime-{which}.txt")
    return open(path).read().strip() if os.path.exists(path) else "not yet"


before, after = uptime("before"), uptime("after")
print(f"Pinned to `taskset -c {cores}`; before: `{before}`; after: `{after}`.\n")
print("| benchmark | goal | Firebird | MariaDB |")
print("|---|---|---|---|")
for (binary, base, counter), row in ratios.items():
    goal = GOALS.get(counter) or GOALS.get(base.split("/")[0]) or "1.5x"
    print(f"| {binary} {base} `{counter}` | {goal} | {row.get('Firebird', '-')} | {row.get('MariaDB', '-')} |")
print()
print("| memory, peak resident size | Firebird x1 / x10 (MB) | MariaDB x1 / x10 (MB) |")
print("|---|---|---|")
for (binary, base), engines in memory.items():
    prefixes = sorted({k[:-len("x1_MB")] for e in engines.values() for k in e if k.endswith("x1_MB")})
    for prefix in prefixes:
        cells = []
        for engine in ("Firebird", "MariaDB"):
            e = engines.get(engine, {})
            cells.append(f"{e[prefix + 'x1_MB']} / {e[prefix + 'x10_MB']}" if prefix + "x1_MB" in e else "-")
        work = f"{binary} {base}" + (f" `{prefix.rstrip('_')}`" if prefix.rstrip("_") not in ("", "peak_rss") else "")
        print(f"| {work} | {cells[0]} | {cells[1]} |")
for command, rc, errors, tail in failed:
    print(f"\n{'NOT FINISHED' if rc == 'still running' else f'FAILED (rc={rc})'}: `{command}`")
    for e in errors:
        print(f"    error: {e}")
    for line in tail:
        print(f"    {line}")
ran = [open(f).read().strip() for f in glob.glob(os.path.join(out, "*.cmd"))]
binary_of = lambda command: next(w for w in command.split() if "_bench" in w)
whole = {binary_of(c) for c in ran if "--benchmark_filter" not in c}
for command in open(os.path.join(out, "commands.txt")).read().splitlines():
    if command not in ran and binary_of(command) not in whole:
        print(f"\nNOT RUN: `{command}`")
EOF
