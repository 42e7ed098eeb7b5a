#!/usr/bin/env bash
# Remakes the pictures that README.md shows: docs/screenshots.png (the title, a ride, the super jump and the lockers)
# and docs/worlds.png (a ride in each of the ten worlds). Each is played by pellomar-drive, so the pictures are the
# game's own frames. Needs ImageMagick.
#   tools/screenshots.sh [build/release/bin/pellomar-drive]
set -euo pipefail
cd "$(dirname "$0")/.."
drive=$(realpath "${1:-build/release/bin/pellomar-drive}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Pictures side by side, scaled down, in 256 colours to stay small.
sheet() {
    montage "${@:1:$#-1}" -background '#18213a' "$work/sheet.png"
    convert "$work/sheet.png" -dither None -colors 256 "PNG8:${*: -1}"
}

tutorials_done() {
    sed -n '/^pref /p' tests/play/tutorials_done.inc
}

# The title, a ride, the super jump in the air and the lockers, in one run of a rider who has three tapes.
{
    tutorials_done
    echo "give currency_tapes 3"
    echo "until buttons TITLE_SCREEN_PLAY"
    echo "wait 2"
    echo "shot $work/1.png"
    echo "press TITLE_SCREEN_PLAY"
    echo "autopilot expert"
    echo "until state PLAYING"
    echo "wait 20"
    echo "shot $work/2.png"
    echo "until jump STUNTING 120"
    echo "wait 0.6"
    echo "shot $work/3.png"
    echo "until state LOCKER_SCREEN_DISPLAY_MID_GAME 60"
    echo "autopilot off"
    echo "wait 3"
    echo "shot $work/4.png"
} >"$work/screens.play"
"$drive" --size 540x960 "$work/screens.play" >/dev/null 2>"$work/log"
sheet "$work"/[1-4].png -tile 4x1 -geometry 270x480+2+2 docs/screenshots.png

# Each world with the rider who brings it, at a moment with a rail in sight. Eight of them ride the same course.
worlds=(tundr_aurora tundr_premium_tron tundr_premium_ted tundr_premium_alice tundr_premium_gunslinger
    tundr_seadog tundr_premium_diver tundr_premium_yeti tundr_premium_easterbunny tundr_premium_clown)
seconds=(30 11 26 26 26 26 26 26 26 26)
for i in "${!worlds[@]}"; do
    {
        tutorials_done
        echo "give ${worlds[i]} 1"
        echo "equip ${worlds[i]}"
        echo "until pages TITLE_SCREEN"
        echo "wait 1"
        echo "autopilot expert"
        echo "tap 0.5 0.3"
        echo "until state PLAYING"
        echo "wait ${seconds[i]}"
        echo "shot $work/world_$i.png"
    } >"$work/world.play"
    "$drive" --size 540x960 "$work/world.play" >/dev/null 2>"$work/log"
done
sheet "$work"/world_{0..9}.png -tile 5x2 -geometry 240x427+2+2 docs/worlds.png
ls -l docs/screenshots.png docs/worlds.png
