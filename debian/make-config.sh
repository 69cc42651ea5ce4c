# make_config FILE EXAMPLE GROUP: the configuration file, made from the example on first installation
# with its passwords left empty, readable by root and GROUP only. A file that is there already is the
# administrator's: it is never changed, so an upgrade neither asks nor overwrites. An earlier package
# shipped the file as a conffile with a dpkg-statoverride; the override goes, the file stays as it is.
make_config() {
  config=$1 example=$2 group=$3
  if dpkg-statoverride --list "$config" >/dev/null; then
    dpkg-statoverride --remove "$config"
  fi
  [ -e "$config" ] && return 0
  mkdir -p "$(dirname "$config")"
  (umask 077 && sed -e 's/^\(Password\|AccessToken\)=.*/\1=/' "$example" >"$config.dpkg-new")
  chown "root:$group" "$config.dpkg-new"
  chmod 640 "$config.dpkg-new"
  mv "$config.dpkg-new" "$config"
}
