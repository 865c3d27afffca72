#!/usr/bin/env bash
# Runs shellcheck over every shell script of the tree, then clang-format, clang-tidy (each with its checked-in
# settings) and cppcheck over Quarvex's own sources; any finding fails.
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
our_dirs='engine|ui|app|tests|bench|tools'
mapfile -t sources < <(python3 "$root/scripts/compile_commands.py" sources "$root" "$db")
if [ ${#sources[@]} -eq 0 ]; then
  echo "lint: no sources of $root found in $db" >&2
  exit 2
fi

status=0

cd "$root"
# The tracked shell scripts: those named *.sh and those whose first line starts a shell (run.sh, .ci/run …).
scripts=()
while IFS= read -r -d '' file; do
  if [[ "$file" == *.sh ]] || head -n 1 "$file" | grep -qE '^#!.*[/ ](ba)?sh$'; then scripts+=("$file"); fi
done < <(git ls-files -z)
echo "lint: shellcheck over ${#scripts[@]} scripts"
# Findings at severity warning and above fail; a script's disable names its reason (.shellcheckrc: how they find
# what they source).
shellcheck --severity=warning --external-sources "${scripts[@]}" || status=1

echo "lint: clang-format"
# Every C++ file of ours, formatted as .clang-format says; a difference is a finding.
if ! find engine ui app tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run --Werror; then
  status=1
fi

our_headers="^$root/($our_dirs)/"

echo "lint: clang-tidy over ${#sources[@]} files"
# clang-tidy counts the warnings it hides in system headers on every file; that tally is noise.
if ! printf '%s\0' "${sources[@]}" |
  xargs -0 -n 1 -P "$jobs" clang-tidy -p "$build" --quiet --header-filter="$our_headers" 2>&1 |
  { grep -Ev '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' || true; }; then
  status=1
fi

echo "lint: cppcheck"
# The build's commands for our sources alone, without moc's include folders (compile_commands.py says why).
cppcheck_db=$(mktemp -d)
trap 'rm -rf "$cppcheck_db"' EXIT
python3 "$root/scripts/compile_commands.py" cppcheck "$build" "$db" "$cppcheck_db/compile_commands.json"
# cppcheck names files relative to the working directory.
cd "$root"
cppcheck --project="$cppcheck_db/compile_commands.json" -j "$jobs" --quiet --error-exitcode=1 --inline-suppr \
  --enable=warning,style,performance,portability --library=qt --library=googletest --std=c++20 \
  --suppress=missingIncludeSystem --suppress="*:/usr/*" || status=1

if [ $status -ne 0 ]; then
  echo "lint: findings above" >&2
else
  echo "lint: clean"
fi
exit $status
