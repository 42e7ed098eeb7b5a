#!/usr/bin/env bash
# Plays made-up players through the game: run.sh DRIVER FIRST_SEED LAST_SEED [JOBS]. A seed is about half an hour of
# game time, and decides a play script: the player's save, and launches at several frame rates, sizes and time zones
# in which the monkey and the autopilot take turns. After every burst the game must find its way back to the title.
# The script of a seed that fails is kept, and tests/play/run.sh plays it again.
set -euo pipefail
driver=$1 first=$2 last=$3 jobs=${4:-1} here=$(dirname "$0")

LAUNCHES=4 ROUNDS=4
RIDERS=(tundr_premium_{alice,tron,diver,gunslinger,ted,yeti,easterbunny,clown} tundr_{seadog,wolf,reaper})

# Our own generator, as bash's differs from version to version. Each leaves its answer in $it.
roll() {
  state=$(((state * 1103515245 + 12345) % 2147483648))
  it=$(((state >> 8) % $1))
}
pick() {
  roll $#
  shift "$it"
  it=$1
}
one_in() {
  roll "$1"
  ((it == 0))
}

# A new player, one who has only the title's tutorials to come, or one who has seen them all.
write_player() {
  roll 3
  ((it > 0)) || return 0
  echo "# include: tutorials_done.inc"
  ((it > 1)) || printf 'pref prefs_key_%s_tutorial_complete 0\n' locker boardstore premium
  pick 1 100 1000 20000 && echo "give currency_gems $it"
  pick 1 2 3 && echo "give currency_tapes $it"
  pick "${RIDERS[@]}" && printf 'give %s 1\nequip %s\n' "$it" "$it"
}

write_launch() {
  # Uneven rates too: which frame a pause or a page's end falls on differs with each.
  pick 0 0 10 20 24 25 30 30 50 60 75 144 && local fps="--fps $it"
  [ "$it" != 0 ] || fps=
  pick 540x960 540x960 360x780 768x1024 && local size=$it
  # Mostly later, by minutes or by days, but a clock can be set back too.
  pick 600 14400 90000 90000 900000 -90000 && clock=$((clock + it))
  roll 1000000 && echo "# options: --seed $it --size $size --clock $(date -ud "@$clock" +%FT%TZ) $fps"
  pick Etc/UTC Europe/Paris America/Los_Angeles Asia/Kolkata Pacific/Kiritimati && echo "# zone: $it"
}

write_round() {
  one_in 2 && roll 60 && printf 'home\nmonkey %s\n' "$it"
  if ! one_in 3; then
    printf 'home\npress TITLE_SCREEN_PLAY\n'
    pick expert collector collector human && echo "autopilot $it"
    roll 150 && echo "monkey $it"
    echo "autopilot off"
  fi
  roll 40 && echo "monkey $it"
  one_in 4 || echo home
}

write_script() {
  local state=$(($1 * 7919)) clock=1893499200 it launch round
  for ((launch = 0; launch < LAUNCHES; ++launch)); do
    ((launch == 0)) || echo "# restart"
    write_launch
    ((launch > 0)) || write_player
    for ((round = 0; round < ROUNDS; ++round)); do write_round; done
  done
  echo home
}

play() {
  local folder=$work/$1
  mkdir "$folder"
  write_script "$1" >"$folder/soak.play"
  if "$here/../play/run.sh" "$driver" "$folder/soak.play" "$folder" >"$folder/report" 2>&1; then
    cat "$folder/seconds" >>"$work/seconds"
    rm -r "$folder"
  else
    echo "seed $1, $folder/soak.play: $(grep -E '^FAULT|^FAILED|^SUMMARY' "$folder/report" | uniq)"
    echo "$1" >>"$work/failures"
  fi
}

work=$(mktemp -d)
touch "$work/seconds" "$work/failures"
for ((seed = first; seed <= last; ++seed)); do
  ((seed - first < jobs)) || wait -n
  play "$seed" &
done
wait

failures=$(wc -l <"$work/failures")
awk -v seeds=$((last - first + 1)) -v failures="$failures" '{ seconds += $1 }
  END { printf "%d of %d seeds failed; the others played %.2f hours in %d launches\n", failures, seeds, seconds / 3600, NR }' \
  "$work/seconds"
((failures == 0)) && rm -r "$work"
