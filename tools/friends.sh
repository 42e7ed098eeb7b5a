#!/usr/bin/env bash
# Installs what is missing, builds pellomar-friends and starts it: a social network of made-up friends on this computer,
# for the game's Friends sheet. Arguments go to it: tools/friends.sh --help. See docs/SOCIAL.md.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/install-packages.sh" game host
(
  cd "$root"
  # Configured again, since the host's libraries may have come after the last configuration.
  cmake --preset release --log-level=WARNING
  cmake --build --preset release --target pellomar-friends
) >&2
exec "$root/build/release/bin/pellomar-friends" "$@"
