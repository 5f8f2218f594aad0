#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (CTest, in parallel).
# The MariaDB tests talk to a private server started here and stopped when the tests end,
# whatever their result; the Firebird tests use embedded database files.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build="${TAXORA_BUILD_DIR:-$root/build}"

source "$root/scripts/mariadb-private.sh" start
trap 'bash "$root/scripts/mariadb-private.sh" stop "$TAXORA_TEST_MYSQL_DATADIR"' EXIT

cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
