#!/usr/bin/env bash
# Installs what the build needs, builds the game in build/ (Release) and starts it.
set -euo pipefail
. "$(dirname "$0")/scripts/common.sh"

quarvex_require_display
"$QUARVEX_ROOT/scripts/install-packages.sh" build

(
  cd "$QUARVEX_ROOT"
  # A Release build/ from ./test.sh already holds the game; reconfiguring it would drop its tests.
  if ! grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' build/CMakeCache.txt 2>/dev/null; then
    cmake --preset release
  fi
  cmake --build --preset release -j "$(quarvex_jobs)"
)
exec "$QUARVEX_ROOT/build/quarvex" "$@"
