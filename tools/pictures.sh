#!/usr/bin/env bash
# Keeps anew each picture of tests/pictures/ that no longer looks as kept, after a change that is meant to alter what
# the game draws, and lists what changed: look at every renewed picture before committing it. Names limit it to those
# moments; a new moment's script gets its first picture this way.
#   tools/pictures.sh [NAME...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${PRESET:-release}

cmake --build --preset "$preset" --target pellomar-tests >/dev/null
filter='Moments/Pictures.*'
[ $# -eq 0 ] || filter=$(printf 'Moments/Pictures.LookAsKept/%s:' "$@")
(cd "build/$preset/tests" && TZ=Etc/UTC PELLOMAR_RENEW_PICTURES=1 ../bin/pellomar-tests --gtest_filter="$filter") |
  grep -E '^(renewed|\[  FAILED)' || echo "Every picture looks as kept."
git status --short tests/pictures
