# Shared by order-db and order-db-cluster: one private MariaDB server in a folder of its own.

# initialise_data DIR: the server's data folder, made on first use. It is made beside the final folder and
# moved into place only when complete: a failed or concurrent start never leaves a half-made data folder.
initialise_data() {
  local dir=$1
  mkdir -p "$dir/tmp"
  [ -d "$dir/data/mysql" ] && return 0
  rm -rf "$dir/data" "$dir/data.new"
  if ! mariadb-install-db --no-defaults --datadir="$dir/data.new" --tmpdir="$dir/tmp" --user="$(id -un)" \
    --auth-root-authentication-method=normal --skip-test-db >"$dir/install.log" 2>&1; then
    echo "order-db: initialising the server in $dir failed:" >&2
    tail -n 20 "$dir/install.log" >&2
    exit 1
  fi
  mv "$dir/data.new" "$dir/data"
}

# server_options DIR: what every private server runs with, whatever its network.
server_options() {
  local dir=$1
  echo --no-defaults --datadir="$dir/data" --tmpdir="$dir/tmp" --socket="$dir/mysqld.sock" \
    --pid-file="$dir/mysqld.pid" --user="$(id -un)" --log-error="$dir/error.log" \
    --character-set-server=latin1 --innodb-buffer-pool-size=512M --innodb-log-file-size=256M \
    --max-connections=500
}

server_answers() {
  mariadb-admin --no-defaults --socket="$1" -uroot ping >/dev/null 2>&1
}

# wait_for_server DIR PID [SECONDS]: until the server answers on its socket, or gives up (its log says why).
wait_for_server() {
  local dir=$1 server=$2 tenths=$((${3:-30} * 10))
  for _ in $(seq 1 "$tenths"); do
    server_answers "$dir/mysqld.sock" && return 0
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
  done
  server_answers "$dir/mysqld.sock" && return 0
  echo "order-db: the server in $dir did not start. Its log $dir/error.log names the cause:" >&2
  { grep -E '\[ERROR\]' "$dir/error.log" || tail -n 20 "$dir/error.log"; } | tail -n 8 >&2
  exit 1
}

stop_server() {
  local dir=$1
  [ -S "$dir/mysqld.sock" ] && mariadb-admin --no-defaults --socket="$dir/mysqld.sock" -uroot shutdown || true
}

# create_station_users SOCKET: the station's user and password from the INI file (ETIKETPOST_CONFIG), the
# floor board's, which may only read, from the board's (ETIKETPOST_BOARD_CONFIG).
create_station_users() {
  local sock=$1 config=${ETIKETPOST_CONFIG:-} board_config=${ETIKETPOST_BOARD_CONFIG:-}
  local user password board_user board_password host
  user=$(ini_get "$config" OrderDatabase User registrering)
  password=$(ini_get "$config" OrderDatabase Password Hapkrum)
  board_user=$(ini_get "$board_config" OrderDatabase User tavle)
  board_password=$(ini_get "$board_config" OrderDatabase Password Tavlelaes)
  # Values go in as quoted SQL literals: double any single quote and backslash.
  q() { local s=${1//\\/\\\\}; printf "'%s'" "${s//\'/\'\'}"; }
  # The statements reach the client on its standard input: a password on its command line would
  # show in every process listing.
  for host in localhost 127.0.0.1; do
    mariadb --no-defaults --socket="$sock" -uroot <<SQL
CREATE USER IF NOT EXISTS $(q "$user")@'$host' IDENTIFIED BY $(q "$password");
ALTER USER $(q "$user")@'$host' IDENTIFIED BY $(q "$password");
GRANT ALL PRIVILEGES ON \`vks%\`.* TO $(q "$user")@'$host';
CREATE USER IF NOT EXISTS $(q "$board_user")@'$host' IDENTIFIED BY $(q "$board_password");
ALTER USER $(q "$board_user")@'$host' IDENTIFIED BY $(q "$board_password");
GRANT SELECT ON \`vks%\`.* TO $(q "$board_user")@'$host';
SQL
  done
}
