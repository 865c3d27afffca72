#!/usr/bin/env bash
# Builds the game as a web page: Qt for the web (once, cached: build-qt.sh), the desktop build's icon generator in
# build/ (it draws the page's icon), then build-web/ with the web preset; prints the page's folder,
# build-web/page/. With --tests it also installs puppeteer-core, which the browser tests drive the browsers with,
# into the npm cache outside the work tree (QUARVEX_NPM_DIR, default ~/.cache/quarvex/npm), and builds the desktop
# tests' quarvex_twin_scene and quarvex_page_check in build/ (a build/ made here is then the test preset's), and the
# page the error box's case opens, around the game with failing parts.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/common.sh
. "$here/../common.sh"

"$QUARVEX_ROOT/scripts/install-packages.sh" build web >&2
cd "$QUARVEX_ROOT"
jobs=$(quarvex_jobs)
QUARVEX_QT_WEB_PREFIX=$("$here/build-qt.sh")
export QUARVEX_QT_WEB_PREFIX
{
  # The page's tests hold the page to the desktop window's words and drawing, which tools of the desktop's tests
  # print: without them every page test would skip.
  if [ "${1:-}" = --tests ]; then
    [ -f build/CMakeCache.txt ] || cmake --preset test
    if grep -q '^QUARVEX_BUILD_TESTS:BOOL=ON' build/CMakeCache.txt; then
      cmake --build build --target quarvex_twin_scene quarvex_page_check -j "$jobs"
    fi
  fi
  [ -f build/CMakeCache.txt ] || cmake --preset release
  cmake --build build --target quarvex_icongen -j "$jobs"
  if [ "${1:-}" = --tests ]; then
    command -v npm >/dev/null || "$QUARVEX_ROOT/scripts/install-packages.sh" web-npm
    npm_dir=${QUARVEX_NPM_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quarvex/npm}
    mkdir -p "$npm_dir"
    [ -f "$npm_dir/package.json" ] || echo '{ "private": true }' >"$npm_dir/package.json"
    # One exact version, the one the tests were seen passing with: a newer one may speak commands that this
    # Debian's Firefox ESR does not know yet.
    puppeteer=24.43.1
    installed=$(node -p "require('$npm_dir/node_modules/puppeteer-core/package.json').version" 2>/dev/null || true)
    [ "$installed" = "$puppeteer" ] ||
      PUPPETEER_SKIP_DOWNLOAD=1 npm install --prefix "$npm_dir" --no-audit --no-fund "puppeteer-core@$puppeteer"
  fi
  # A tree configured against another Qt for the web keeps that Qt's package folders in its cache.
  if [ -f build-web/CMakeCache.txt ] && ! grep -qF "QUARVEX_QT_WEB_PREFIX:PATH=$QUARVEX_QT_WEB_PREFIX" build-web/CMakeCache.txt; then
    cmake --preset web --fresh
  else
    cmake --preset web
  fi
  cmake --build --preset web -j "$jobs"
  # The page around the game with failing parts, for the error box's case.
  [ "${1:-}" != --tests ] || cmake --build --preset web --target quarvex_failing_about_page -j "$jobs"
} >&2
echo "$QUARVEX_ROOT/build-web/page"
