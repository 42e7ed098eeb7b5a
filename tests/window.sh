#!/usr/bin/env bash
# Runs the real program: window.sh PELLOMAR DRIVER. First what must stop it with one line, then a ride in a real window,
# and at each quality the shares of a rider won in the lockers and of the results.
set -euo pipefail
game=$1 driver=$2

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

# holds CHECK FAILURE [COMMAND...]: repeats the command until the shell condition CHECK holds.
holds() {
  for _ in $(seq 1200); do
    ! eval "$1" || return 0
    kill -0 "$pid" || fail "the game has ended"
    "${@:3}"
    sleep 0.2
  done
  fail "$2"
}

# await WORDS [COMMAND...]: repeats the command until the game's log holds the words.
await() {
  local words=$1
  holds 'grep -qsF -- "$words" "$data/pellomar.log"' "the log never said \"$1\"" "${@:2}"
}

data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT
export TZ=Etc/UTC ALSOFT_DRIVERS=none

if [ "${3:-}" != inside ]; then
  unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
  "$game" --help | grep -q -- --data-dir
  "$game" --version | grep -qE '^pellomar [0-9]'
  refuses "--loud" --loud
  refuses "data folder" --data-dir /dev/null/below
  refuses "no display" --data-dir "$data"
  printf '{\n"graphUrl": ]' >"$data/settings.json"
  refuses "line 2" --data-dir "$data"
  # Each says why in the log too, which goes on from one refused launch to the next.
  [[ $(grep -c "The launch is refused: .*\(no display\|line 2\)" "$data/pellomar.log") == 2 ]] ||
    fail "the log does not say why each launch was refused"
  xvfb-run -a -s "-screen 0 800x800x24" "$0" "$game" "$driver" inside
  exit
fi

# launch: opens the window, 270 by 480, on the data folder, and waits for the game to load.
launch() {
  rm -f "$data/pellomar.log"
  "$game" --data-dir "$data" --size 270x480 &
  pid=$!
  await "Loaded Theme" true
  window=$(xdotool search --name '^Pellomar$')
}

# click X Y [SECONDS]: in pixels of the window, and then waits.
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep "${3:-0}"
}

quit() {
  kill -TERM $pid
  wait $pid || fail "it did not quit in order"
  ! grep FAULT "$data/pellomar.log" || fail "there were faults"
}

# shared WHAT: waits for the shared picture, and takes it away. A picture of one colour, such as a frame that never
# reached the screen, packs again into almost nothing.
shared() {
  local picture=$data/cache/images/screenshot_image.png
  holds '[ -s "$picture" ]' "the $1 was not shared"
  sleep 1
  (($(gzip -c "$picture" | wc -c) * 2 > $(stat -c %s "$picture"))) || fail "the $1 was shared as a blank picture"
  rm "$picture"
}

launch
refuses "another copy" --data-dir "$data"
# With no window manager nothing hands the keyboard back to a window that has lost it, so a click in the window takes
# it, and escape on the title then quits.
xdotool windowfocus "$(xwininfo -root | awk '/Window id/ {print $4}')"
sleep 1
click 135 40 1
xdotool key Escape
holds '! kill -0 $pid 2>/dev/null' "the keys were lost with the keyboard"
wait $pid || fail "it did not quit in order"

launch
await "> PLAYING)" click 135 240
quit

for quality in 0 1 2; do
  rm -rf "${data:?}"/*
  "$driver" --data-dir "$data" --clock "$(date -u +%FT%TZ)" >/dev/null 2>&1 <<EOF
pref prefs_key_intro_obstacles_tutorial_complete 1
pref prefs_key_intro_points_tutorial_complete 1
pref prefs_key_jump_tutorial_complete 1
pref prefs_key_gate_tutorial_complete 1
pref prefs_key_locker_tutorial_complete 1
pref prefs_key_boardstore_tutorial_complete 2
pref prefs_key_premium_tutorial_complete 4
pref prefs_key_quality_level $quality
give currency_tapes 3
EOF
  launch
  sleep 2
  # The free gift, opened, then a tape on each television of the left column: the first locker game is won.
  click 37 335 2
  click 135 240 6
  click 215 432 7
  for y in 130 215 305; do click 80 $y 1.5; done
  sleep 4
  click 60 432
  shared "rider won at quality $quality"
  xdotool key --window "$window" Escape
  sleep 1
  click 200 432 3
  # A ride left to crash, ended, and its results.
  await "> PLAYING)" click 135 420
  await "> WAITING_AFTER_DEATH)"
  sleep 2
  click 133 377 4
  click 196 350
  shared "results at quality $quality"
  quit
done
