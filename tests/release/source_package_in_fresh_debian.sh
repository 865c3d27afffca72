#!/usr/bin/env bash
# The Debian source package as a distribution builds it, and built twice to show that it comes out the same:
# 1. makes the source package of the commit checked out (scripts/debian-source-package.sh);
# 2. in a fresh Debian 12 root that has build-essential and the Build-Depends of debian/control and nothing else,
#    builds it with dpkg-buildpackage as a build daemon does: as an unprivileged user, without network, without a
#    display (the tests that need one start their own virtual X server), the suite in dh_auto_test;
# 3. runs lintian --pedantic -I on the .changes, source and binary: an error or a warning fails, except the one
#    that a first upload carries (no ITP bug closed);
# 4. installs the .deb in the root and runs the package's autopkgtest (debian/tests) there;
# 5. builds it once more in that root, later, in another folder, with another umask, time zone, host name and job
#    count (and nocheck), and fails unless every .deb is the same bit for bit (diffoscope shows what differs);
# 6. fails unless BUILD_DIR's package target, which builds on this system from the working tree, makes the same
#    .deb bit for bit (when nothing is left uncommitted, so that both build the same files).
# Usage: tests/release/source_package_in_fresh_debian.sh BUILD_DIR   (as root; ./test.sh --package runs it)
# QUARVEX_JOBS=N: the first build's jobs (default: all processors). QUARVEX_KEEP_ROOT=1 keeps the root and the
# logs after a failure.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_root=$(cd "$here/../.." && pwd)
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
# shellcheck source=fresh_debian_root.sh
. "$here/fresh_debian_root.sh"
start_work quarvex-source-package
"$source_root/scripts/install-packages.sh" build test package-check
jobs=${QUARVEX_JOBS:-$(nproc)}

step "making the source package"
if ! git -C "$source_root" diff --quiet HEAD; then
  echo "note: the source package is made from the last commit; changes not committed are not in it"
fi
"$source_root/scripts/debian-source-package.sh" "$work/source" >/dev/null
dsc=$(ls "$work"/source/quarvex_*.dsc)
version=$(sed -n 's/^Version: //p' "$dsc")
upstream=${version%-*}
echo "$(basename "$dsc"): $version"

step "making a fresh Debian 12 root with build-essential and the Build-Depends"
fresh_root "$target" || fail "no fresh root"
mount_root "$target"
cp "$work"/source/quarvex_"$version".dsc "$work"/source/quarvex_"$version".debian.tar.xz \
  "$work"/source/quarvex_"$upstream".orig.tar.xz "$target/tmp/"
{
  in_root apt-get update -q &&
    in_root apt-get install -y -q --no-install-recommends build-essential &&
    # apt reads the Build-Depends from the .dsc, whose are debian/control's.
    in_root apt-get build-dep -y -q --no-install-recommends "/tmp/quarvex_$version.dsc"
} >"$work/apt.log" 2>&1 || { tail -n 30 "$work/apt.log"; fail "the Build-Depends did not install"; }
echo "$(grep -c '^Setting up' "$work/apt.log") packages set up"
in_root useradd --create-home --shell /bin/sh builder

# Builds the source package as the user builder, without network, in folder $1 of the root, with umask $2, time
# zone $3, host name $4 and DEB_BUILD_OPTIONS $5; the log goes to $work/$6.log.
build_in_root() {
  local folder=$1 mask=$2 zone=$3 host=$4 options=$5 log=$work/$6.log
  mkdir -p "$target$folder"
  cp "$target"/tmp/quarvex_* "$target$folder/"
  chroot "$target" chown -R builder:builder "$folder"
  local status=0
  unshare --net --uts /bin/sh -c "hostname $host && exec chroot --userspec=builder:builder '$target' \
    /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/nonexistent LANG=C.UTF-8 TZ=$zone \
    DEB_BUILD_OPTIONS='$options' /bin/sh -c 'umask $mask && cd \"$folder\" && dpkg-source -x quarvex_$version.dsc tree \
      && cd tree && dpkg-buildpackage -us -uc'" >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    { grep -E "^[0-9]+/[0-9]+ Test|^The following tests FAILED|^	[0-9]+ - " "$log" | grep -v Passed || true; } | tail -n 40
    { grep -A 8 "^CMake Error" "$log" || true; } | head -n 40
    tail -n 40 "$log"
    fail "dpkg-buildpackage exited $status ($6)"
  fi
}

step "dpkg-buildpackage as user builder, no network, no display, the suite in dh_auto_test"
first=/srv/build
build_in_root $first 022 UTC0 buildd-one "parallel=$jobs" first
grep -E "tests passed|tests failed" "$work/first.log" | tail -n 1
changes=$(ls "$target$first/quarvex_${version}"_*.changes)
grep -q "^Architecture: source" "$changes" && grep -q "\.deb$" "$changes" || fail "the .changes lacks source or binary"
for deb in "$target$first"/*.deb; do basename "$deb"; done

step "lintian --pedantic -I on the .changes"
lintian --pedantic -I --tag-display-limit 0 "$changes" >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
# A first upload closes the ITP bug that announces it; until one is filed its changelog closes none.
unexpected=$(grep -E "^[EW]: " "$work/lintian.log" | grep -v " initial-upload-closes-no-bugs " || true)
[ -z "$unexpected" ] || fail "lintian: $unexpected"
grep -qE "^[EWIPX]: |^N: " "$work/lintian.log" || grep -q . "$changes" || fail "lintian read nothing"

step "the package installed in the root, and its autopkgtest"
deb=$(ls "$target$first/quarvex_${version}"_*.deb)
cp "$deb" "$target/tmp/quarvex.deb"
in_root apt-get install -y -q --no-install-recommends /tmp/quarvex.deb >>"$work/apt.log" 2>&1 ||
  { tail -n 20 "$work/apt.log"; fail "the package did not install"; }
in_root apt-get install -y -q --no-install-recommends appstream desktop-file-utils xauth xvfb >>"$work/apt.log" 2>&1 ||
  fail "the autopkgtest's dependencies did not install"
cp "$target$first/tree/debian/tests/installed-game" "$target/tmp/installed-game"
chroot "$target" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games HOME=/root LANG=C.UTF-8 \
  unshare --net /tmp/installed-game || fail "debian/tests/installed-game failed"

step "the source package again: later, elsewhere, umask 002, UTC+14, another host name, one job, nocheck"
# No space in either folder: dpkg-buildflags leaves out the file prefix map for a path with one, as Debian's own
# reproducibility builds would see.
second=/home/builder/elsewhere/deeper/still
build_in_root "$second" 002 XST-14 elsewhere "nocheck parallel=1" second
compare_debs() {
  local one=$1 other=$2 name
  cmp -s "$one" "$other" && return 0
  name=$(basename "$one")
  diffoscope --text "$work/$name.diffoscope.txt" "$one" "$other" >/dev/null 2>&1 || true
  head -n 200 "$work/$name.diffoscope.txt"
  fail "$name differs between the two builds"
}
for deb in "$target$first"/*.deb; do
  other="$target$second/$(basename "$deb")"
  [ -f "$other" ] || fail "the second build made no $(basename "$deb")"
  compare_debs "$deb" "$other"
  echo "same bit for bit: $(basename "$deb")"
done

step "the package target on this system: the same .deb"
if [ -z "$(git -C "$source_root" status --porcelain --untracked-files=normal)" ]; then
  deb=$(ls "$target$first/quarvex_${version}"_*.deb)
  (umask 077 && TZ=YST12 cmake --build "$build" --target package) >"$work/package.log" 2>&1 ||
    { tail -n 40 "$work/package.log"; fail "the package target failed"; }
  compare_debs "$deb" "$build/$(basename "$deb")"
  echo "same bit for bit: $build/$(basename "$deb")"
else
  echo "skipped: the working tree has changes not committed, which the package target builds and the source package does not"
fi

echo "PASS: the source package in a fresh Debian 12, lintian and two reproducible builds in $(($(date +%s) - start)) s"
