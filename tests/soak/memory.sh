#!/usr/bin/env bash
# Plays runs one after another in one launch, and reads the heap after each: memory.sh DRIVER [RUNS]. The autopilot
# rides each run like a player until it ends or comes to a page that is not the autopilot's (the lockers, an offer),
# and the game goes back to the title. It prints the
# heap in KiB after the first run, the middle one and the last, and the most, and fails if the last half of the runs
# grew it by more than a tenth. Use a build without sanitizers, whose allocator the driver cannot read. The driver
# makes a renderer of its own for its first picture, which the game in a window has from the start, so the title is
# drawn before the first reading; the first share (of a won rider) still adds the drawing of 3D models in a page.
set -euo pipefail
driver=$1 runs=${2:-200} here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

coproc game { "$driver" --data-dir "$work" --seed 1 2>"$work/log"; }
answer=
ask() {
  echo "$1" >&"${game[1]}"
  IFS= read -r answer <&"${game[0]}"
  if [[ $answer != '{"ok":true'* ]]; then
    tail -n 20 "$work/log"
    echo "FAILED: $1: $answer"
    exit 1
  fi
}
field() {
  grep -oP "\"$1\":\K(\[[^]]*\]|[^,}]*)" <<<"$answer"
}

while IFS= read -r line; do ask "$line"; done < <(grep -vE '^\s*(#|$)' "$here/../play/tutorials_done.inc")
heap=()
for ((run = 0; run < runs; ++run)); do
  ask home
  ((run > 0)) || ask "shot $work/title.png"
  ask "press TITLE_SCREEN_PLAY"
  ask "autopilot human"
  for ((waited = 0; ; waited += 5)); do
    ask "wait 5"
    [[ $(field buttons) != *CONTINUE_SCREEN_EXIT* && $(field buttons) != *PREMIUM_* &&
      $(field state) != *LOCKER_SCREEN_* ]] || break
    ((waited < 1800)) || { echo "FAILED: run $run did not end: $answer"; exit 1; }
  done
  ask home
  ask memory
  heap+=("$(field value)")
done
ask status
echo "$(field runs) runs completed, the last at $(field seconds) s of game time"

printf '%s\n' "${heap[@]}" | awk '
  { heap[NR] = $1; if ($1 > most) most = $1 }
  END {
    middle = heap[int(NR / 2) + 1]
    printf "heap in KiB over %d runs: first %d, middle %d, last %d, most %d\n", NR, heap[1], middle, heap[NR], most
    exit heap[NR] > middle * 1.1
  }'
