#!/usr/bin/env bash
# Installs what the build needs, builds the game in build/ (Release) and starts it.
set -euo pipefail
# shellcheck source=scripts/common.sh
. "$(dirname "$0")/scripts/common.sh"

quarvex_require_display
"$QUARVEX_ROOT/scripts/install-packages.sh" build

(
  cd "$QUARVEX_ROOT"
  cmake --preset release
  cmake --build --preset release -j "$(quarvex_jobs)"
)
exec "$QUARVEX_ROOT/build/quarvex" "$@"
