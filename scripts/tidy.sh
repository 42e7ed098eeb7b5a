#!/usr/bin/env bash
# Runs clang-tidy on the named source files, or on all of the game and its tools, which takes several minutes.
# It needs version 16: Debian's usual one cannot read the standard library's ranges.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh game tidy
cmake --preset release -B build/tidy --log-level=WARNING -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
{ [ $# -gt 0 ] && printf '%s\n' "$@" || find src tools -name '*.cpp'; } |
  xargs -P "$(nproc)" -n 4 clang-tidy-16 -p build/tidy --quiet --extra-arg=-includesrc/Precompiled.h \
    --extra-arg=-I"$PWD" --extra-arg=-Wno-everything 2> >(grep -v 'warnings\? generated' >&2)
echo "clang-tidy found nothing."
