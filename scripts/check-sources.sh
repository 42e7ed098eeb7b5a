#!/usr/bin/env bash
# Checks the formatting, and that includes point the way docs/ARCHITECTURE.md says.
set -euo pipefail
cd "$(dirname "$0")/.."

find src tests tools -name '*.cpp' -o -name '*.h' | xargs -P "$(nproc)" -n 50 clang-format --dry-run -Werror

status=0
# refuse WHY INCLUDES GREP_ARGUMENT...
refuse() {
  if grep -rnE "#include [<\"]($2)" "${@:3}"; then
    echo "Refused: $1" >&2
    status=1
  fi
}
refuse "the engine includes nothing above it" "platform/|framework/|game/|ui/|scenes/|drive/" src/engine
refuse "the platform includes only the engine" "framework/|game/|ui/|scenes/|drive/" src/platform
refuse "only main includes the scenes" "scenes/" src/framework src/game src/ui
refuse "the game includes no tool" "drive/|loopback/|friends/" src
refuse "SDL, GL and OpenAL stay inside the engine's host, render and audio" "SDL|GLES|EGL/|AL/" \
  src --exclude-dir=host --exclude-dir=render --exclude-dir=audio
[ $status -ne 0 ] || echo "Formatting and includes are in order."
exit $status
