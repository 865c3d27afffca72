#!/usr/bin/env bash
# Installs the missing Debian packages of the given sections of packages.txt.
# Usage: scripts/install-packages.sh SECTION...   (e.g. build test)
# QUARVEX_SKIP_PACKAGES=1 skips this step, for systems that provide the tools another way.
set -euo pipefail

list="$(dirname "$0")/packages.txt"

if [ $# -eq 0 ]; then
  echo "usage: $0 SECTION...   (sections of $list)" >&2
  exit 2
fi

# Prints the packages of the named sections, one per line.
packages_of() {
  awk -v wanted=" $* " '
    { sub(/#.*/, ""); gsub(/[ \t]+/, "") }
    /^\[.*\]$/ { section = substr($0, 2, length($0) - 2); known[section] = 1; next }
    $0 != "" && index(wanted, " " section " ") { print }
    END {
      n = split(wanted, asked, " ")
      for (i = 1; i <= n; i++) if (!(asked[i] in known)) { print "unknown section: " asked[i] > "/dev/stderr"; exit 2 }
    }' "$list"
}

listed=$(packages_of "$@")
mapfile -t wanted <<<"$listed"

if [ "${QUARVEX_SKIP_PACKAGES:-}" = 1 ]; then
  exit 0
fi

if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
  echo "quarvex: apt-get not found; install these packages (or your system's equivalents), then run again with QUARVEX_SKIP_PACKAGES=1:" >&2
  printf '  %s\n' "${wanted[@]}" >&2
  exit 1
fi

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$package")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  # Without a terminal sudo cannot ask for a password, so it must not try.
  if [ -t 0 ]; then as_root=(sudo); else as_root=(sudo -n); fi
else
  echo "quarvex: these packages are missing and installing them needs root (no sudo found): ${missing[*]}" >&2
  echo "  as root: apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

echo "quarvex: installing ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
