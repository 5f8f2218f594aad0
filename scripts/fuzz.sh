#!/usr/bin/env bash
# Builds the fuzz targets of the readers of outside input with clang (libFuzzer, address and
# undefined-behaviour sanitizers) in a build folder of their own, and runs each for a given time
# on a copy of its corpus, a few at a time. Findings (crash-*, leak-*, timeout-*, oom-*) land in
# the run folder; a finding mended is kept as a file of fuzz/corpus/<target>/, which the
# ordinary build's fuzz_corpus_tests reads.
#
#   scripts/fuzz.sh [seconds per target] [target...]     e.g. scripts/fuzz.sh 120 paquet rtf
#
# $TAXORA_FUZZ_DIR: the build folder (default build-fuzz beside the sources); $TAXORA_FUZZ_PARALLEL:
# targets run at once (default 4); $TAXORA_FUZZ_JOBS: build jobs (default 5).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TAXORA_FUZZ_DIR:-$root/build-fuzz}"
seconds="${1:-120}"
shift || true
all=(paquet annex rtf xls xlsx dbf arguments ajuda actualitzacions complements informeantic copiaantiga document sii
     inici)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")
parallel="${TAXORA_FUZZ_PARALLEL:-4}"
jobs="${TAXORA_FUZZ_JOBS:-5}"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAXORA_DEBUG_INFO=lines \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTAXORA_FUZZ=ON \
  -DTAXORA_BUILD_TESTS=ON -DTAXORA_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" >/dev/null
build_targets=()
for t in "${targets[@]}"; do build_targets+=(--target "fuzz_$t"); done
nice -n 10 cmake --build "$build" -j "$jobs" "${build_targets[@]}"

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export QT_QPA_PLATFORM=offscreen
runs="$build/fuzz-runs"
mkdir -p "$runs"

run_one() {
  local t="$1" dir="$runs/$1"
  mkdir -p "$dir/corpus"
  cp -n "$root/fuzz/corpus/$t/"* "$dir/corpus/" 2>/dev/null || true
  # One process per target; the rss limit stops a reader that holds more than a mail's worth.
  (cd "$dir" && "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 \
     -print_final_stats=1 corpus >"$dir/log.txt" 2>&1) || true
  local execs findings
  execs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/log.txt" | grep -o '[0-9]*$' || echo '?')"
  findings="$(ls "$dir" | grep -cE '^(crash|leak|timeout|oom|slow-unit)-' || true)"
  echo "$t: $execs executions, $findings findings ($dir)"
}

running=0
for t in "${targets[@]}"; do
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait
