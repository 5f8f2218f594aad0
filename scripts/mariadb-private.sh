#!/usr/bin/env bash
# A private MariaDB server for the tests: its own data folder under $TMPDIR (/tmp by
# default), listening on 127.0.0.1 on a free port, with a test user that has a password.
# Nothing outside the data folder is touched and no system service is used.
#
#   source scripts/mariadb-private.sh start   # exports TAXORA_TEST_MYSQL_* for the tests
#   scripts/mariadb-private.sh stop <datadir>
#
# Sourcing it changes nothing in the calling shell but the variables it exports (no shell
# options). A start that fails says why, stops what it started, removes its data folder
# and returns non-zero.

mariadb_private_stop() {
  local datadir="${1:-${TAXORA_TEST_MYSQL_DATADIR:-}}"
  local pid="${2:-}"
  [ -n "$datadir" ] && [ -d "$datadir" ] || return 0
  [ -z "$pid" ] && [ -f "$datadir/mysqld.pid" ] && pid="$(cat "$datadir/mysqld.pid")"
  if ! mariadb-admin --no-defaults --socket="$datadir/mysqld.sock" -uroot shutdown >/dev/null 2>&1; then
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
  fi
  local _
  for _ in $(seq 1 100); do
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
      sleep 0.1
      continue
    fi
    [ -e "$datadir/mysqld.sock" ] || break
    sleep 0.1
  done
  rm -rf "$datadir"
}

# Says why the start failed, with the server's log, and undoes it.
mariadb_private_fail() {
  local why="$1" datadir="$2" pid="${3:-}"
  echo "mariadb-private: $why" >&2
  local log
  for log in "$datadir/install.log" "$datadir/error.log"; do
    [ -s "$log" ] && tail -n 20 "$log" >&2
  done
  mariadb_private_stop "$datadir" "$pid"
  return 1
}

mariadb_private_start() {
  local datadir port pass pid i
  datadir="$(mktemp -d "${TMPDIR:-/tmp}/taxora-mariadb.XXXXXX")" || return 1
  port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()')" ||
    { mariadb_private_fail "no free port" "$datadir"; return 1; }
  pass="$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')"
  mariadb-install-db --no-defaults --datadir="$datadir/data" --auth-root-authentication-method=normal \
    --skip-test-db --user="$(id -un)" >"$datadir/install.log" 2>&1 ||
    { mariadb_private_fail "the data folder could not be made" "$datadir"; return 1; }
  # The server's own temporaries live in its folder, away from whatever else runs in /tmp.
  mkdir -p "$datadir/tmp"
  mariadbd --no-defaults --datadir="$datadir/data" --tmpdir="$datadir/tmp" --socket="$datadir/mysqld.sock" \
    --pid-file="$datadir/mysqld.pid" --bind-address=127.0.0.1 --port="$port" \
    --user="$(id -un)" --skip-name-resolve --innodb-buffer-pool-size=128M \
    --innodb-flush-log-at-trx-commit=2 --innodb-flush-method=nosync --innodb-doublewrite=0 \
    --log-error="$datadir/error.log" \
    --character-set-server=utf8mb3 --collation-server=utf8mb3_spanish_ci >/dev/null 2>&1 &
  pid=$!
  local answered=""
  for i in $(seq 1 100); do
    if mariadb-admin --no-defaults --socket="$datadir/mysqld.sock" -uroot ping >/dev/null 2>&1; then
      answered=1
      break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$answered" ] || { mariadb_private_fail "the server did not start" "$datadir" "$pid"; return 1; }
  mariadb --no-defaults --socket="$datadir/mysqld.sock" -uroot <<SQL ||
CREATE USER 'taxora'@'127.0.0.1' IDENTIFIED BY '$pass';
GRANT ALL PRIVILEGES ON *.* TO 'taxora'@'127.0.0.1' WITH GRANT OPTION;
FLUSH PRIVILEGES;
SQL
    { mariadb_private_fail "the test user could not be made" "$datadir" "$pid"; return 1; }
  export TAXORA_TEST_MYSQL_DATADIR="$datadir"
  export TAXORA_TEST_MYSQL_HOST=127.0.0.1
  export TAXORA_TEST_MYSQL_PORT="$port"
  export TAXORA_TEST_MYSQL_USER=taxora
  export TAXORA_TEST_MYSQL_PASSWORD="$pass"
}

case "${1:-}" in
  start) mariadb_private_start ;;
  stop) mariadb_private_stop "${2:-}" ;;
  *) echo "usage: $0 start|stop [datadir]" >&2; return 2 2>/dev/null || exit 2 ;;
esac
