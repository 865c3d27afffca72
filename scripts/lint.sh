#!/usr/bin/env bash
# Runs clang-tidy (with the checked-in .clang-tidy) and cppcheck over Quarvex's own sources; any finding fails.
# Usage: scripts/lint.sh BUILD_DIR   (a configured, built tree: it needs compile_commands.json and generated headers)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
db="$build/compile_commands.json"
jobs=${QUARVEX_JOBS:-$(nproc)}
if [ ! -f "$db" ]; then
  echo "lint: $db not found; configure $build first" >&2
  exit 2
fi

# Our translation units, without the sources the build generates (moc, resources).
our_dirs='engine|ui|tests|bench|tools'
mapfile -t sources < <(sed -n 's/^ *"file": *"\(.*\)",\{0,1\}$/\1/p' "$db" |
  awk -v root="$root/" -v dirs="^($our_dirs)/" '{ rel = substr($0, length(root) + 1) }
    index($0, root) == 1 && rel ~ dirs { print }' | sort -u)
if [ ${#sources[@]} -eq 0 ]; then
  echo "lint: no sources of $root found in $db" >&2
  exit 2
fi

status=0
our_headers="^$root/($our_dirs)/"

echo "lint: clang-tidy over ${#sources[@]} files"
# clang-tidy counts the warnings it hides in system headers on every file; that tally is noise.
if ! printf '%s\0' "${sources[@]}" |
  xargs -0 -n 1 -P "$jobs" clang-tidy -p "$build" --quiet --header-filter="$our_headers" 2>&1 |
  { grep -Ev '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' || true; }; then
  status=1
fi

echo "lint: cppcheck"
# cppcheck names files relative to the working directory; the build tree holds only generated sources,
# which it still reads through includes (moc output), so findings there are not ours either.
cd "$root"
cppcheck --project="$db" -i"$build" --suppress="*:$build/*" -j "$jobs" --quiet --error-exitcode=1 --inline-suppr \
  --enable=warning,style,performance,portability --library=qt --library=googletest --std=c++20 \
  --suppress=missingIncludeSystem --suppress="*:/usr/*" || status=1

if [ $status -ne 0 ]; then
  echo "lint: findings above" >&2
else
  echo "lint: clean"
fi
exit $status
