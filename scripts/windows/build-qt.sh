#!/usr/bin/env bash
# Builds qtbase for 64-bit Windows (x86_64-w64-mingw32) from Debian's own qt6-base source package, with Debian's
# patches applied by dpkg-source, into a cache outside the work tree, and prints the installed prefix.
# The cache is keyed by everything that changes the result: the qt6-base version (the host Qt's own, which the
# cross build takes its tools from and must match), the mingw-w64 compiler, runtime and binutils versions, the
# configure line and the toolchain file. A prefix already in the cache is reused at once.
#
# Usage: scripts/windows/build-qt.sh [--print-key]
#   QUARVEX_CACHE_DIR   cache root (default ~/.cache/quarvex, where the other tools the tests build are kept)
#   QUARVEX_QT_JOBS     parallel jobs for Qt's build (default: QUARVEX_JOBS, at most 6)
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"
# shellcheck source=../debian-source.sh
. "$(dirname "$0")/../debian-source.sh"
# shellcheck source=../qt-cache.sh
. "$(dirname "$0")/../qt-cache.sh"

toolchain="$QUARVEX_ROOT/cmake/windows/mingw-w64-x86_64.cmake"

# Only what the game, its tests and its benchmarks use: Core, Gui, Widgets and Test, the windows, offscreen and
# minimal platforms and the Windows styles. Debian's source leaves out src/3rdparty/wintab, hence no tablet events;
# direct2d would compile the whole windows platform a second time (and without it Qt 6.4 cannot link the DirectWrite 3
# font database, which the windows platform uses only when asked to); androiddeployqt is Debian's cross build of a
# tool the Windows game has no use for.
configure_options=(
  -release -shared -xplatform win32-g++
  -qt-host-path /usr
  -nomake tests -nomake examples
  -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
  -no-libjpeg -no-gif -no-ico
  -no-opengl -no-vulkan -no-dbus -no-icu
  -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-printsupport -no-feature-xml
  -no-feature-tabletevent -no-feature-direct2d -no-feature-directwrite3 -no-feature-androiddeployqt
)

qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
key_text=$(
  echo "qt6-base $qt_source_version"
  for package in qt6-base-dev-tools qt6-base-dev g++-mingw-w64-x86-64-posix gcc-mingw-w64-base \
    mingw-w64-x86-64-dev binutils-mingw-w64-x86-64; do
    echo "$package $(quarvex_package_version "$package")"
  done
  printf 'configure'
  printf ' %s' "${configure_options[@]}"
  echo
  sha256sum <"$toolchain"
)
quarvex_qt_cache_enter qt-mingw "$qt_source_version" "$key_text" "$@"

jobs=${QUARVEX_QT_JOBS:-$(quarvex_jobs)}
[ "$jobs" -le 6 ] || jobs=6
echo "build-qt: building qtbase $qt_source_version for Windows into $prefix ($jobs jobs)" >&2
started=$(date +%s)

quarvex_debian_source qt6-base "$qt_source_version" "$work" "$work/source" >"$log" 2>&1 || {
  tail -40 "$log" >&2
  exit 1
}

cp "$toolchain" "$work/mingw-w64-x86_64.cmake"
mkdir "$work/build"
(
  cd "$work/build"
  "$work/source/configure" -prefix "$prefix" -cmake-generator Ninja "${configure_options[@]}" -- \
    "-DCMAKE_TOOLCHAIN_FILE=$work/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  cmake --build . --parallel "$jobs"
  DESTDIR="$work/destdir" cmake --install .
) >>"$log" 2>&1 || { tail -60 "$log" >&2; exit 1; }

# Installed for its final path (Qt's CMake files record it) and moved there in one step. The toolchain file goes
# into the prefix too: qt.toolchain.cmake loads it by path for every later build.
staging="$prefix.partial"
rm -rf "$staging"
mv "$work/destdir$prefix" "$staging"
cp "$toolchain" "$staging/mingw-w64-x86_64.cmake"
grep -rlF "$work/mingw-w64-x86_64.cmake" "$staging" | xargs -r sed -i "s|$work/mingw-w64-x86_64.cmake|$prefix/mingw-w64-x86_64.cmake|g"
echo "$key_text" >"$staging/.quarvex-key"
rm -rf "$prefix"
mv "$staging" "$prefix"
rm -rf "$work"
echo "build-qt: done in $(($(date +%s) - started)) s" >&2
echo "$prefix"
