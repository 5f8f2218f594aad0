#!/usr/bin/env bash
# Configures and builds the whole tree into build/ (Ninja, ccache). Used by run.sh and test.sh.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TAXORA_BUILD_DIR:-$root/build}"
# Line tables only for the libraries unless asked for full debug information (TAXORA_DEBUG_INFO=full).
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAXORA_DEBUG_INFO="${TAXORA_DEBUG_INFO:-lines}" >/dev/null
cmake --build "$build" -j "$(nproc)"
