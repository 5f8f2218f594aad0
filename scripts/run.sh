#!/usr/bin/env bash
# Installs what is missing, builds, and starts Taxora7.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build="${TAXORA_BUILD_DIR:-$root/build}"
exec "$build/apps/Taxora7/Taxora7" "$@"
