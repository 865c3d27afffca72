#!/usr/bin/env bash
# Installs what the build and the tests need, builds everything and runs the whole suite through CTest.
set -euo pipefail
# shellcheck source=scripts/common.sh
. "$(dirname "$0")/scripts/common.sh"

usage() {
  cat <<USAGE
usage: $0 [--sanitize] [--lint] [--windows] [--web] [--package]
  (no option)  build build/ (tests, benchmarks, warnings as errors) and run every test
  --sanitize   build build-sanitize/ with ASan, UBSan and LSan and run every test in it
  --lint       clang-tidy and cppcheck over our sources; any finding fails
  --windows    build Qt for Windows once (cached, scripts/windows/build-qt.sh), then the Windows game, its .zip
               and installer in build-windows/, and run its tests under Wine
  --web        build Qt for the web once (cached, scripts/web/build-qt.sh), then the page in build-web/ and
               its quarvex-web-<version>.zip, and run its tests: the engine's under Node.js, the page's in
               Chromium and Firefox
  --package    (as root) the package on fresh Debian 12 roots: the .deb of build/'s package target installed;
               the source package built by dpkg-buildpackage with its suite, lintian on the .changes, the .debs
               built again elsewhere and by the package target, and compared bit for bit
  QUARVEX_JOBS=N caps the parallel jobs (default: all processors).
USAGE
}

steps=()
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) steps+=(sanitize) ;;
    --lint) steps+=(lint) ;;
    --windows) steps+=(windows) ;;
    --web) steps+=(web) ;;
    --package) steps+=(package) ;;
    -h | --help) usage; exit 0 ;;
    *) echo "$0: unknown option '$1'" >&2; usage >&2; exit 2 ;;
  esac
  shift
done
[ ${#steps[@]} -gt 0 ] || steps=(test)

sections=(build test)
[[ " ${steps[*]} " != *" windows "* ]] || sections+=(windows)
"$QUARVEX_ROOT/scripts/install-packages.sh" "${sections[@]}"
cd "$QUARVEX_ROOT"
jobs=$(quarvex_jobs)

# Configures and builds one preset's tree.
build_preset() {
  cmake --preset "$1"
  cmake --build --preset "$1" -j "$jobs"
}

for step in "${steps[@]}"; do
  case "$step" in
    test | sanitize)
      build_preset "$step"
      ctest --preset "$step" -j "$jobs"
      ;;
    lint)
      # The lint reads build/compile_commands.json and the headers the build generates.
      build_preset test
      scripts/lint.sh build
      ;;
    windows)
      QUARVEX_QT_WINDOWS_PREFIX=$(scripts/windows/build-qt.sh)
      export QUARVEX_QT_WINDOWS_PREFIX
      # The build's test listings and the suite run their Windows programs in one Wine prefix, held up meanwhile.
      exec {wine_hold}> >(scripts/windows/wine-run.sh --hold >/dev/null)
      build_preset windows
      ctest --preset windows -j "$jobs"
      exec {wine_hold}>&-
      ;;
    web)
      scripts/web/build-page.sh --tests >/dev/null
      cmake --build --preset web --target quarvex_web_zip
      ctest --preset web -j "$jobs"
      ;;
    package)
      # The .deb of build/'s package target; the source package from the last commit.
      build_preset test
      tests/release/package_in_fresh_debian.sh build
      QUARVEX_JOBS=$jobs tests/release/source_package_in_fresh_debian.sh build
      ;;
  esac
done
