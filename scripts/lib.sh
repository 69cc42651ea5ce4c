# Shared by the scripts: paths and reading the station's INI file.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ETIKETPOST_BUILD:-$root/build}

# ini_get FILE SECTION KEY DEFAULT: a value of the station's INI file, or the default.
ini_get() {
  local file=$1 section=$2 key=$3 default=$4 value=""
  if [ -f "$file" ]; then
    value=$(awk -F= -v s="[$section]" -v k="$key" '
      /^[[:space:]]*\[/ { insec = ($0 ~ "^[[:space:]]*" s) ; next }
      insec && $1 ~ "^[[:space:]]*" k "[[:space:]]*$" { sub(/^[^=]*=/, ""); gsub(/^[[:space:]]+|[[:space:]]+$/, ""); print; exit }
    ' "$file" | tr -d '\r')
  fi
  printf '%s' "${value:-$default}"
}

# write_private FILE: standard input into FILE, readable by its owner only from the first byte (the
# station's INI file holds passwords).
write_private() {
  (umask 077 && cat >"$1")
  chmod 600 "$1"
}
