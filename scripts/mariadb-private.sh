#!/usr/bin/env bash
# A private MariaDB server for the tests: its own data folder under /tmp, listening on
# 127.0.0.1 on a free port, with a test user that has a password. Nothing outside the
# data folder is touched and no system service is used.
#
#   source scripts/mariadb-private.sh start   # exports TAXORA_TEST_MYSQL_* for the tests
#   scripts/mariadb-private.sh stop <datadir>
set -euo pipefail

mariadb_private_start() {
  local datadir port pass
  datadir="$(mktemp -d /tmp/taxora-mariadb.XXXXXX)"
  port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()')"
  pass="$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')"
  mariadb-install-db --no-defaults --datadir="$datadir/data" --auth-root-authentication-method=normal \
    --skip-test-db --user="$(id -un)" >"$datadir/install.log" 2>&1
  mariadbd --no-defaults --datadir="$datadir/data" --socket="$datadir/mysqld.sock" \
    --pid-file="$datadir/mysqld.pid" --bind-address=127.0.0.1 --port="$port" \
    --user="$(id -un)" --skip-name-resolve --innodb-buffer-pool-size=128M \
    --innodb-flush-log-at-trx-commit=2 --log-error="$datadir/error.log" \
    --character-set-server=utf8mb3 --collation-server=utf8mb3_spanish_ci >/dev/null 2>&1 &
  local i
  for i in $(seq 1 100); do
    if mariadb-admin --no-defaults --socket="$datadir/mysqld.sock" -uroot ping >/dev/null 2>&1; then
      break
    fi
    sleep 0.1
  done
  mariadb --no-defaults --socket="$datadir/mysqld.sock" -uroot <<SQL
CREATE USER 'taxora'@'127.0.0.1' IDENTIFIED BY '$pass';
GRANT ALL PRIVILEGES ON *.* TO 'taxora'@'127.0.0.1' WITH GRANT OPTION;
FLUSH PRIVILEGES;
SQL
  export TAXORA_TEST_MYSQL_DATADIR="$datadir"
  export TAXORA_TEST_MYSQL_HOST=127.0.0.1
  export TAXORA_TEST_MYSQL_PORT="$port"
  export TAXORA_TEST_MYSQL_USER=taxora
  export TAXORA_TEST_MYSQL_PASSWORD="$pass"
}

mariadb_private_stop() {
  local datadir="${1:-${TAXORA_TEST_MYSQL_DATADIR:-}}"
  [ -n "$datadir" ] && [ -d "$datadir" ] || return 0
  mariadb-admin --no-defaults --socket="$datadir/mysqld.sock" -uroot shutdown >/dev/null 2>&1 || {
    [ -f "$datadir/mysqld.pid" ] && kill "$(cat "$datadir/mysqld.pid")" 2>/dev/null || true
  }
  for _ in $(seq 1 100); do
    [ -e "$datadir/mysqld.sock" ] || break
    sleep 0.1
  done
  rm -rf "$datadir"
}

case "${1:-}" in
  start) mariadb_private_start ;;
  stop) mariadb_private_stop "${2:-}" ;;
  *) echo "usage: $0 start|stop [datadir]" >&2; return 2 2>/dev/null || exit 2 ;;
esac
