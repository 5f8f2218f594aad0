#!/usr/bin/env bash
# Sourcing scripts/mariadb-private.sh with a start that fails (the data folder cannot be
# made): it returns non-zero, leaves nothing in the temporary folder, exports nothing and
# changes none of the calling shell's options.
script="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/tmp"
printf '#!/bin/sh\necho "failing on purpose" >&2\nexit 1\n' >"$work/bin/mariadb-install-db"
chmod +x "$work/bin/mariadb-install-db"

export TMPDIR="$work/tmp"
export PATH="$work/bin:$PATH"
unset TAXORA_TEST_MYSQL_PORT TAXORA_TEST_MYSQL_DATADIR
options_before="$(set +o)"
source "$script" start 2>"$work/stderr"
rc=$?
options_after="$(set +o)"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
[ "$rc" -ne 0 ] || fail "a failed start reported success"
[ "$options_before" = "$options_after" ] || fail "sourcing changed the shell's options: $(diff <(echo "$options_before") <(echo "$options_after") | tr '\n' ' ')"
[ -z "$(ls -A "$TMPDIR")" ] || fail "left behind: $(ls "$TMPDIR")"
[ -z "${TAXORA_TEST_MYSQL_PORT:-}" ] || fail "exported a server that is not there"
grep -q "failing on purpose" "$work/stderr" || fail "the reason was not shown"
[ "$failures" -eq 0 ] && echo "PASS"
exit "$failures"
