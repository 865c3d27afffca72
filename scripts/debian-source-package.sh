#!/usr/bin/env bash
# Makes the Debian source package of a commit (default HEAD) in OUTDIR: the release tarball as
# quarvex_VERSION.orig.tar.xz, packaging/debian of the same commit put in place as debian/, and dpkg-source's
# .dsc and .debian.tar.xz. Leaves the unpacked tree quarvex-VERSION/ beside them, where
# `dpkg-buildpackage -us -uc` builds the packages.
# Usage: scripts/debian-source-package.sh OUTDIR [COMMIT]   (needs dpkg-dev)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:?usage: $0 OUTDIR [COMMIT]}
commit=${2:-HEAD}
mkdir -p "$out"
out=$(cd "$out" && pwd)

tarball=$("$here/release-tarball.sh" "$out" "$commit")
name=$(basename "$tarball" .tar.xz)   # quarvex-VERSION
version=${name#quarvex-}
mv "$tarball" "$out/quarvex_$version.orig.tar.xz"

rm -rf "${out:?}/$name"
tar -C "$out" -xf "$out/quarvex_$version.orig.tar.xz"
cp -a "$out/$name/packaging/debian" "$out/$name/debian"
(cd "$out" && dpkg-source --build "$name" >/dev/null)
ls "$out"/quarvex_"$version"-*.dsc
