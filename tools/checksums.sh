#!/usr/bin/env bash
# Writes the checksum lists of a folder of remote data: tools/checksums.sh ROOT/pellomar/google
# Run it after every change, before uploading. See docs/REMOTE_DATA.md.
set -euo pipefail
shopt -s nullglob
export LC_ALL=C
cd "${1:?name the folder that holds crc.json}"

# A gzip stream ends with the CRC-32 of its contents, which od reads as the signed number that the game expects.
checksum() { gzip -c <"$1" | tail -c 8 | od -An -N4 -td4 --endian=little | tr -d ' '; }

# list NAME FILE [NAME FILE]...
list() {
  local separator=
  printf '{\n  "crcs": {'
  while (($#)); do
    printf '%s\n    "%s": %s' "$separator" "$1" "$(checksum "$2")"
    separator=,
    shift 2
  done
  printf '\n  }\n}\n'
}

# An asset set's own file is the list of its assets, so those come first.
for folder in */files; do
  assets=()
  for file in "$folder"/*; do assets+=("${file##*/}" "$file"); done
  list "${assets[@]}" >"${folder%/files}.json"
done

sets=()
for file in *.json *.xml; do [ "$file" = crc.json ] || sets+=("${file%.*}" "$file"); done
list "${sets[@]}" >crc.json
