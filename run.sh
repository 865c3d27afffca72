#!/usr/bin/env bash
# Installs what the build needs, builds the game in build/ (Release) and starts it.
# With --web: builds the game as a web page in build-web/page/ and serves it on this machine, printing its address
# (QUARVEX_WEB_PORT, default 8080); Ctrl+C stops the server.
set -euo pipefail
# shellcheck source=scripts/common.sh
. "$(dirname "$0")/scripts/common.sh"

if [ "${1:-}" = --web ]; then
  page=$("$QUARVEX_ROOT/scripts/web/build-page.sh")
  port=${QUARVEX_WEB_PORT:-8080}
  echo "quarvex: open http://127.0.0.1:$port/ in a browser (Ctrl+C stops the server)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$page"
fi

quarvex_require_display
"$QUARVEX_ROOT/scripts/install-packages.sh" build

(
  cd "$QUARVEX_ROOT"
  cmake --preset release
  cmake --build --preset release -j "$(quarvex_jobs)"
)
exec "$QUARVEX_ROOT/build/quarvex" "$@"
