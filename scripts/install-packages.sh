#!/usr/bin/env bash
# Installs what is missing of the named sections of packages.txt: install-packages.sh game tests
set -euo pipefail

wanted=$(awk -v sections=" $* " '
  /^\[/ { on = index(sections, " " substr($0, 2, length($0) - 2) " "); next }
  on && !/^#/' "$(dirname "$0")/packages.txt")

if ! command -v dpkg-query >/dev/null; then
  echo "This is not a Debian system: make sure the equivalents of scripts/packages.txt are installed." >&2
  exit 0
fi

missing=()
for package in $wanted; do
  [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing what is missing: ${missing[*]}" >&2
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
