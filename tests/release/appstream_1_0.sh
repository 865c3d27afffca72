#!/usr/bin/env bash
# The installed desktop entry and metainfo as today's software centres read them: AppStream 1.0's validate-tree
# (pedantic, no network) over a fresh install of BUILD_DIR must report nothing at all. Debian 12 ships AppStream
# 0.16, so the 1.0 validator is built from source once and kept outside the work tree.
# Usage: tests/release/appstream_1_0.sh [--required] BUILD_DIR   (root on the first run, for apt-get)
# Without AppStream 1.0's source it skips (77), saying why; with --required (.ci/run) it fails instead.
# QUARVEX_APPSTREAM_SOURCE: the folder with AppStream 1.0's source tarball and build.sh (default
#   ../shared/tools/appstream-1.0 from the checkout's root); QUARVEX_CACHE: where built tools are kept (default
#   ~/.cache/quarvex).
set -euo pipefail

required=false
if [ "${1:-}" = --required ]; then
  required=true
  shift
fi
here=$(cd "$(dirname "$0")" && pwd)
source_root=$(cd "$here/../.." && pwd)
build=$(cd "${1:?usage: $0 [--required] BUILD_DIR}" && pwd)
appstream_source=${QUARVEX_APPSTREAM_SOURCE:-$source_root/../shared/tools/appstream-1.0}
cache=${QUARVEX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quarvex}

tarballs=("$appstream_source"/appstream-*.tar.xz)
if ! [ -f "${tarballs[0]}" ] || ! [ -x "$appstream_source/build.sh" ]; then
  missing="no AppStream 1.0 source tarball and build.sh in $appstream_source (set QUARVEX_APPSTREAM_SOURCE)"
  "$required" && { echo "FAIL: $missing" >&2; exit 1; }
  echo "skipped: $missing"
  exit 77
fi
"$source_root/scripts/install-packages.sh" appstream-1.0
start=$(date +%s)
validator=$("$appstream_source/build.sh" "$cache/$(basename "${tarballs[0]}" .tar.xz)" | tail -n 1)
echo "$("$validator" --version) at $validator ($(($(date +%s) - start)) s)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DESTDIR=$work cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; exit 1; }
cmake "-DCOMMAND=$validator;validate-tree;--no-net;--pedantic;--explain;$work/usr" \
  -P "$here/CheckAppStreamFindings.cmake"
echo "PASS: AppStream 1.0 finds nothing in the installed desktop entry and metainfo"
