# Shared by scripts/install-test: a Debian 12 made by debootstrap, cached outside the clone, and chroots
# made from it with their own mounts.

# The mirror this machine's apt uses (deb822 sources or a one-line sources.list), so the chroot reaches
# the same archive and no host name is written down here.
host_mirror() {
  local uri
  uri=$(awk 'tolower($1)=="uris:" && $2 ~ /\/debian\/?$/ { print $2; exit }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
  [ -n "$uri" ] || uri=$(awk '$1 == "deb" {
      i = 2
      if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ } # [signed-by=...] and other options
      if ($(i + 1) == "bookworm") { print $i; exit }
    }' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true)
  [ -n "$uri" ] || { echo "install-test: no Debian mirror in this machine's apt sources" >&2; return 1; }
  printf '%s' "${uri%/}"
}

# The same mirror's security archive, when the host's sources name one.
host_security_mirror() {
  awk 'tolower($1)=="uris:" && $2 ~ /\/debian-security\/?$/ { print $2; exit }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true
}

# debian_base DIR: a minimal bookworm in DIR, made once; a base whose making was cut off is made anew.
debian_base() {
  local dir=$1 mirror security
  [ -f "$dir/.complete" ] && return 0
  mirror=$(host_mirror)
  security=$(host_security_mirror)
  rm -rf "$dir"
  mkdir -p "$(dirname "$dir")"
  echo "install-test: making the Debian 12 base in $dir from $mirror"
  debootstrap --variant=minbase bookworm "$dir" "$mirror" >"$dir.log" 2>&1 ||
    { tail -n 20 "$dir.log" >&2; return 1; }
  {
    printf 'deb %s bookworm main\ndeb %s bookworm-updates main\n' "$mirror" "$mirror"
    [ -z "$security" ] || printf 'deb %s bookworm-security main\n' "${security%/}"
  } >"$dir/etc/apt/sources.list"
  # Nothing installed into the chroot starts a service of its own: the test starts what it needs.
  printf '#!/bin/sh\nexit 101\n' >"$dir/usr/sbin/policy-rc.d"
  chmod 755 "$dir/usr/sbin/policy-rc.d"
  touch "$dir/.complete"
}
