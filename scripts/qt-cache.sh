# shellcheck shell=bash
# The cache of a Qt built from Debian's source outside the work tree (scripts/web/build-qt.sh,
# scripts/windows/build-qt.sh): its key, its lock and its build folder. Sourced.

# Prints the installed version of a Debian package, or fails.
quarvex_package_version() {
  dpkg-query -W -f='${Version}' "$1" 2>/dev/null || { echo "build-qt: package $1 is not installed" >&2; return 1; }
}

# quarvex_qt_cache_enter NAME VERSION KEY_TEXT [--print-key]: the prefix for a Qt of VERSION built as KEY_TEXT says,
# under NAME in the cache (QUARVEX_CACHE_DIR, default ~/.cache/quarvex). With --print-key prints the key and ends
# the script. Otherwise takes the prefix's lock, held until the script ends; prints the prefix and ends the script
# when it is built already; else sets key, cache, prefix, and work and log, a fresh build folder and its log.
quarvex_qt_cache_enter() {
  key="$2-$(sha256sum <<<"$3" | cut -c1-16)"
  if [ "${4:-}" = --print-key ]; then
    echo "$key"
    exit 0
  fi
  cache="${QUARVEX_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quarvex}/$1"
  prefix="$cache/$key"
  mkdir -p "$cache"
  # One build per key at a time; a second caller waits and then finds the prefix.
  exec 9>"$prefix.lock"
  flock 9
  if [ -f "$prefix/.quarvex-key" ]; then
    echo "$prefix"
    exit 0
  fi
  work=$(mktemp -d "$cache/build.XXXXXX")
  # shellcheck disable=SC2034 # the sourcing script's build writes to it
  log="$work/log"
  # A failed build stays for a look at its log; a finished one is removed.
  trap '[ $? -eq 0 ] || echo "build-qt: failed; the build and its log are in $work" >&2' EXIT
}
