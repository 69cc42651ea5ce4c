#!/usr/bin/env bash
# ini_get of scripts/lib.sh, on a file shaped like the station's: the same key in several groups, a
# value with "=" and ";", Windows line ends, blanks around the key, a group named like a regular
# expression's bracket.
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib.sh"

file=$(mktemp)
trap 'rm -f "$file"' EXIT
printf '%s\r\n' '; a comment' '[Erp]' 'Password=ErpKode' 'User=lagrisvks' \
  '[OrderDatabase]' '  Password = Ordre=Kode;1 ' 'Host=db1' '[Rdo]' 'Host=andet' >"$file"

failed=0 passed=0
while IFS='|' read -r section key default expected; do
  got=$(ini_get "$file" "$section" "$key" "$default")
  if [ "$got" = "$expected" ]; then
    passed=$((passed + 1))
  else
    echo "ini_get $section $key: '$got', expected '$expected'" >&2
    failed=$((failed + 1))
  fi
done <<'CASES'
OrderDatabase|Password|Hapkrum|Ordre=Kode;1
OrderDatabase|Host||db1
Erp|Password|Pt7hWd3QnR9e|ErpKode
Erp|Host|fra-standard|fra-standard
Mail|InputFile|l:/mail.ind|l:/mail.ind
Rdo|Host||andet
CASES
ini_get /nonexistent OrderDatabase User registrering | grep -qx registrering || { echo "no file: not the default" >&2; failed=$((failed + 1)); }
echo "ini_get: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
