#!/usr/bin/env bash
# The page's size, first frame, first click and memory beside the floor's (bench/web_page.js), after building both
# with the web preset (scripts/web/build-page.sh --tests). LOADS (default 7) loads of each.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/web/build-page.sh" --tests >/dev/null
npm_dir=${QUARVEX_NPM_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quarvex/npm}
exec node "$root/bench/web_page.js" "$root/build-web/page" "$root/build-web/floor" "$npm_dir" "${LOADS:-7}"
