#!/usr/bin/env bash
# Builds the tree under the address and undefined-behaviour sanitizers into a build folder of
# its own (not build/) and runs every test there with leak checking on. Leaks that belong to
# the system's libraries are listed, each with its reason, in tests/sanitizers/lsan.supp.
#
#   scripts/sanitizers.sh [ctest arguments...]      e.g. scripts/sanitizers.sh -R m72controls
#   TAXORA_SANITIZERS_TARGETS=m72controls_desktop_tests scripts/sanitizers.sh -R m72controls_desktop
#
# The folder is $TAXORA_SANITIZERS_DIR (default: build-sanitizers beside the sources). The MariaDB
# tests talk to the server named by TAXORA_TEST_MYSQL_* when they are set, else to a private one
# started here and stopped when the tests end.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TAXORA_SANITIZERS_DIR:-$root/build-sanitizers}"
jobs="${TAXORA_SANITIZERS_JOBS:-$(nproc)}"
flags="-fsanitize=address,undefined -fno-omit-frame-pointer"

# Line tables only (-g1): the reports name file and line, and the folder stays a fraction of
# a full debug build's size. The print queue's thread-sanitizer test cannot be built beside the
# address sanitizer; it runs in the ordinary build. GCC builds it, whose runtimes the suppressions
# were written for (the tree's default compiler is clang).
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 -DTAXORA_TSAN_CUA_IMPRESSIO=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
# TAXORA_SANITIZERS_TARGETS="a b": those targets only (a whole build takes some 30 GB).
targets=()
for target in ${TAXORA_SANITIZERS_TARGETS:-}; do targets+=(--target "$target"); done
nice -n 10 cmake --build "$build" -j "$jobs" "${targets[@]}"

if [ -z "${TAXORA_TEST_MYSQL_HOST:-}" ]; then
  source "$root/scripts/mariadb-private.sh" start
  trap 'bash "$root/scripts/mariadb-private.sh" stop "$TAXORA_TEST_MYSQL_DATADIR"' EXIT
fi

# The runtime's tracking of the thread-local blocks of libraries loaded with dlopen goes wrong
# once such libraries have been loaded and unloaded, and the leak checker then crashes while
# it scans them ("Tracer caught signal 11"); the static thread-local blocks are still scanned.
export ASAN_OPTIONS="detect_leaks=1:intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$root/tests/sanitizers/ubsan.supp${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
