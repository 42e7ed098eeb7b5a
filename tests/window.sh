#!/usr/bin/env bash
# Runs the real program: window.sh PELLOMAR. First what must stop it with one line, then a ride in a real window.
set -euo pipefail
game=$1

fail() {
  echo "FAILED: $1"
  exit 1
}

# refuses WORDS ARGUMENT...
refuses() {
  local said
  ! said=$("$game" "${@:2}" 2>&1) || fail "it accepted ${*:2}"
  [[ $said == "pellomar: "*"$1"* && $said != *$'\n'* ]] || fail "for ${*:2} it said: $said"
}

# await WORDS [COMMAND...]: repeats the command until the game's log holds the words.
await() {
  for _ in $(seq 1200); do
    ! grep -qs "$1" "$data/pellomar.log" || return 0
    kill -0 "$pid" || fail "the game has ended"
    "${@:2}"
    sleep 0.2
  done
  fail "the log never said \"$1\""
}

data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT
export TZ=Etc/UTC ALSOFT_DRIVERS=none

if [ "${2:-}" != inside ]; then
  unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
  "$game" --help | grep -q -- --data-dir
  "$game" --version | grep -qE '^pellomar [0-9]'
  refuses "--loud" --loud
  refuses "data folder" --data-dir /dev/null/below
  refuses "no display" --data-dir "$data"
  printf '{\n"graphUrl": ]' >"$data/settings.json"
  refuses "line 2" --data-dir "$data"
  xvfb-run -a -s "-screen 0 800x800x24" "$0" "$game" inside
  exit
fi

"$game" --data-dir "$data" --size 270x480 &
pid=$!
await "Loaded Theme" true
refuses "another copy" --data-dir "$data"
window=$(xdotool search --name '^Pellomar$')
await "> PLAYING)" xdotool mousemove --window "$window" 135 240 click 1
kill -TERM $pid
wait $pid || fail "it did not quit in order"
! grep FAULT "$data/pellomar.log" || fail "there were faults"
