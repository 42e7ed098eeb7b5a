#!/usr/bin/env bash
# Plays one script of this folder: run.sh DRIVER SCRIPT [FOLDER]. It fails if a command does, or on any fault.
# FOLDER keeps the data, the last launch's commands, answers and log, and the seconds that each launch played.
# Besides the driver's commands a script can hold these lines, which the driver alone would take for comments:
#   # include: FILE      the lines of another file, named from this folder
#   # options: ...       the driver's options, from this launch on
#   # zone: NAME         the time zone, from this launch on
#   # settings: JSON     writes settings.json before this launch
#   # absent: NAME       no such file may be in the data folder after this launch; "# present: NAME" is the reverse
#   # restart            quits, and launches the game again on the same data folder
set -euo pipefail
driver=$1 script=$2 here=$(dirname "$0")
work=${3:-$(mktemp -d)}
[ $# -gt 2 ] || trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"

expand() {
  local line
  while IFS= read -r line || [ -n "$line" ]; do
    case $line in
      "# include: "*) expand "$here/${line#*: }" ;;
      *) printf '%s\n' "$line" ;;
    esac
  done <"$1"
}

fail() {
  tail -n 30 "$work/log"
  echo "FAILED: $1"
  exit 1
}

options=() checks=() zone=Etc/UTC
launch() {
  echo "expect faults == 0" >>"$work/commands"
  if ! TZ=$zone "$driver" --data-dir "$work/data" "${options[@]}" "$work/commands" >"$work/answers" 2>"$work/log"; then
    local count; count=$(wc -l <"$work/answers")
    grep -m 10 '^FAULT' "$work/log" || true
    fail "command $count, $(grep -vE '^\s*(#|$)' "$work/commands" | sed -n "${count}p"): $(tail -n 1 "$work/answers")"
  fi
  ! grep '^FAULT' "$work/log" || fail "a fault while quitting"
  tail -n 1 "$work/answers" | grep -oP '"seconds":\K[0-9]+' >>"$work/seconds"
  for check in "${checks[@]}"; do
    [ -e "$work/data/${check#*: }" ] && found=present || found=absent
    [[ $check == "# $found: "* ]] || fail "${check#*: } is $found"
  done
  checks=()
  : >"$work/commands"
}

: >"$work/commands"
while IFS= read -r line; do
  case $line in
    "# options:"*) read -ra options <<<"${line#*:}" ;;
    "# zone: "*) zone=${line#*: } ;;
    "# settings: "*) printf '%s\n' "${line#*: }" >"$work/data/settings.json" ;;
    "# absent: "* | "# present: "*) checks+=("$line") ;;
    "# restart") launch ;;
    *) printf '%s\n' "$line" >>"$work/commands" ;;
  esac
done < <(expand "$script")
launch
