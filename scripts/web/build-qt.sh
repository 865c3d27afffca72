#!/usr/bin/env bash
# Builds qtbase for the web (WebAssembly, static, single-threaded) with Debian's emscripten from Debian's own
# qt6-base source package, with Debian's patches and the ones in this folder, into a cache outside the work tree,
# and prints the installed prefix. The cache is keyed by everything that changes the result: the qt6-base version
# (the host Qt's, whose tools the cross build uses), the emscripten, LLVM, binaryen and font versions, the configure
# line and the patches. A prefix already in the cache is reused at once.
#
# Usage: scripts/web/build-qt.sh [--print-key]
#   QUARVEX_CACHE_DIR   cache root (default ~/.cache/quarvex)
#   QUARVEX_QT_JOBS     parallel jobs for Qt's build (default: QUARVEX_JOBS)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../common.sh
. "$here/../common.sh"
# shellcheck source=../debian-source.sh
. "$here/../debian-source.sh"
# shellcheck source=../qt-cache.sh
. "$here/../qt-cache.sh"

patches=("$here"/qtbase-*.patch)
fonts=(LiberationSans-Regular LiberationSans-Bold LiberationSerif-Regular LiberationSerif-Bold)

# Only what the game and its benchmark's floor use: Core, Gui and Widgets, the web platform, built for size. The
# switches left out break Qt 6.4's web build (regularexpression, xmlstream, mimetype ...) or are needed by Widgets.
configure_options=(
  -platform wasm-emscripten -static -release -optimize-size
  -qt-host-path /usr
  -nomake tests -nomake examples
  -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
  -no-libjpeg -no-gif -no-ico -no-icu
  -no-feature-thread -no-feature-sql -no-feature-concurrent -no-feature-network -no-feature-printsupport
  -no-feature-xml -no-feature-dbus -no-feature-testlib
  -no-feature-colordialog -no-feature-fontdialog -no-feature-filedialog -no-feature-wizard -no-feature-mdiarea
  -no-feature-calendarwidget -no-feature-datetimeedit -no-feature-dockwidget -no-feature-splashscreen
  -no-feature-lcdnumber -no-feature-dial -no-feature-fontcombobox -no-feature-undocommand -no-feature-movie
  -no-feature-textodfwriter -no-feature-pdf -no-feature-imageformat_bmp -no-feature-imageformat_ppm
  -no-feature-imageformat_xbm -no-feature-sessionmanager -no-feature-systemtrayicon -no-feature-graphicsview
)
# Whole-program optimisation across Qt and the game (Qt's own -ltcg builds but crashes at start).
cmake_options=(-DCMAKE_C_FLAGS=-flto -DCMAKE_CXX_FLAGS=-flto)

qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
key_text=$(
  echo "qt6-base $qt_source_version"
  for package in qt6-base-dev-tools emscripten clang-14 lld-14 binaryen fonts-liberation; do
    echo "$package $(quarvex_package_version "$package")"
  done
  printf 'configure'
  printf ' %s' "${configure_options[@]}" -- "${cmake_options[@]}"
  echo
  cat "${patches[@]}" | sha256sum
)
quarvex_qt_cache_enter qt-web "$qt_source_version" "$key_text" "$@"

jobs=${QUARVEX_QT_JOBS:-$(quarvex_jobs)}
echo "build-qt: building qtbase $qt_source_version for the web into $prefix ($jobs jobs)" >&2
started=$(date +%s)

quarvex_debian_source qt6-base "$qt_source_version" "$work" "$work/source" >"$log" 2>&1 || {
  tail -40 "$log" >&2
  exit 1
}
for font in "${fonts[@]}"; do
  cp "/usr/share/fonts/truetype/liberation/$font.ttf" "$work/source/src/3rdparty/wasm/"
done
for patch_file in "${patches[@]}"; do
  patch -d "$work/source" -p1 <"$patch_file" >>"$log"
done

# Qt's configure finds emscripten through an emsdk folder ($EMSDK/.emscripten naming $EMSDK/upstream/emscripten);
# Debian lays it out differently, so a folder of links in the prefix stands in, for Qt's build and every later one.
emsdk="$prefix.partial/emsdk"
rm -rf "$prefix.partial"
mkdir -p "$emsdk/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
for entry in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
  ln -s "$entry" "$emsdk/upstream/emscripten/"
done
for tool in emcc em++ emar emranlib; do
  ln -s "/usr/bin/$tool" "$emsdk/upstream/emscripten/$tool"
done

mkdir "$work/build"
(
  cd "$work/build"
  export EMSDK="$emsdk"
  "$work/source/configure" -prefix "$prefix" -cmake-generator Ninja "${configure_options[@]}" -- "${cmake_options[@]}" \
    "-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" &&
    cmake --build . --parallel "$jobs" &&
    DESTDIR="$work/destdir" cmake --install .
) >>"$log" 2>&1 || { tail -60 "$log" >&2; exit 1; }

# Installed for its final path (Qt's CMake files record it) and moved there in one step.
cp -a "$work/destdir$prefix/." "$prefix.partial/"
grep -rlIF "$prefix.partial" "$prefix.partial" --exclude-dir=emsdk | xargs -r sed -i "s|$prefix.partial|$prefix|g"
echo "$key_text" >"$prefix.partial/.quarvex-key"
rm -rf "$prefix"
mv "$prefix.partial" "$prefix"
rm -rf "$work"
echo "build-qt: done in $(($(date +%s) - started)) s" >&2
echo "$prefix"
