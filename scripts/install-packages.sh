#!/usr/bin/env bash
# Installs the missing Debian packages of the given sections of packages.txt. The sections build and test also
# install the Build-Depends of packaging/debian/control, by apt-get build-dep: build those of the nocheck profile
# (what the game's build needs), test all of them (what the suite needs too); packages.txt lists what comes on top.
# Usage: scripts/install-packages.sh SECTION...   (e.g. build test)
#        scripts/install-packages.sh --list SECTION...   prints the packages.txt packages of the sections and stops
# QUARVEX_SKIP_PACKAGES=1 skips this step, for systems that provide the tools another way.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
list=$here/packages.txt
packaging=$(dirname "$here")/packaging

list_only=
if [ "${1:-}" = --list ]; then
  list_only=1
  shift
fi
if [ $# -eq 0 ]; then
  echo "usage: $0 [--list] SECTION...   (sections of $list)" >&2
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
if [ -n "$list_only" ]; then
  grep . <<<"$listed" || true
  exit 0
fi
mapfile -t wanted < <(grep . <<<"$listed" || true)
# The Build-Depends apt-get build-dep installs for these sections: none, or those of a build profile.
build_dep=()
case " $* " in
  *" test "*) build_dep=(build-dep) ;;
  *" build "*) build_dep=(build-dep -P nocheck) ;;
esac

if [ "${QUARVEX_SKIP_PACKAGES:-}" = 1 ]; then
  exit 0
fi

if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
  echo "quarvex: apt-get not found; install these packages (or your system's equivalents), then run again with QUARVEX_SKIP_PACKAGES=1:" >&2
  printf '  %s\n' "${wanted[@]}" >&2
  [ ${#build_dep[@]} -eq 0 ] || echo "  and the Build-Depends of $packaging/debian/control (${build_dep[*]})" >&2
  exit 1
fi

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$package")
done

# dpkg-checkbuilddeps (dpkg-dev) says whether the Build-Depends are in; without it they are not.
if [ ${#build_dep[@]} -gt 0 ] &&
  command -v dpkg-checkbuilddeps >/dev/null 2>&1 &&
  dpkg-checkbuilddeps "${build_dep[@]:1}" "$packaging/debian/control" 2>/dev/null; then
  build_dep=()
fi
if [ ${#missing[@]} -eq 0 ] && [ ${#build_dep[@]} -eq 0 ]; then
  exit 0
fi

as_root=(none)
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  # Without a terminal sudo cannot ask for a password, so it must not try.
  if [ -t 0 ]; then as_root=(sudo); else as_root=(sudo -n); fi
fi
# What is missing, in words, and as the commands that install it.
commands=()
[ ${#missing[@]} -eq 0 ] || commands+=("apt-get install --no-install-recommends ${missing[*]}")
[ ${#build_dep[@]} -eq 0 ] || commands+=("apt-get ${build_dep[*]} --no-install-recommends $packaging")
if [ "${as_root[*]}" = none ]; then
  echo "quarvex: packages are missing and installing them needs root (no sudo found); as root:" >&2
  printf '  %s\n' "${commands[@]}" >&2
  exit 1
fi

echo "quarvex: installing: $(printf '%s; ' "${commands[@]}")"
apt() { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q --no-install-recommends "$@"; }
apt update
[ ${#missing[@]} -eq 0 ] || apt install "${missing[@]}"
[ ${#build_dep[@]} -eq 0 ] || apt "${build_dep[@]}" "$packaging"
