#!/usr/bin/env bash
# Installs what the build and the tests need, builds everything and runs the whole suite through CTest.
set -euo pipefail
. "$(dirname "$0")/scripts/common.sh"

usage() {
  cat <<USAGE
usage: $0 [--sanitize] [--lint]
  (no option)  build build/ (tests, benchmarks, warnings as errors) and run every test
  --sanitize   build build-sanitize/ with ASan, UBSan and LSan and run every test in it
  --lint       clang-tidy and cppcheck over our sources; any finding fails
  QUARVEX_JOBS=N caps the parallel jobs (default: all processors).
USAGE
}

steps=()
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) steps+=(sanitize) ;;
    --lint) steps+=(lint) ;;
    -h | --help) usage; exit 0 ;;
    *) echo "$0: unknown option '$1'" >&2; usage >&2; exit 2 ;;
  esac
  shift
done
[ ${#steps[@]} -gt 0 ] || steps=(test)

"$QUARVEX_ROOT/scripts/install-packages.sh" build test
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
  esac
done
