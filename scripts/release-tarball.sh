#!/usr/bin/env bash
# Writes the release tarball quarvex-VERSION.tar.xz of a commit (default HEAD) into OUTDIR (default the current
# folder): the commit's tree under quarvex-VERSION/, VERSION being the newest release in that commit's NEWS.
# It holds every committed file and nothing else, so nothing of a build; git archive stamps every member with
# the commit's time and writes that time into cmake/SourceDateEpoch.txt, which a build of the tarball uses as
# SOURCE_DATE_EPOCH. The same commit always gives the same bytes.
# Usage: scripts/release-tarball.sh [OUTDIR] [COMMIT]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-.}
commit=${2:-HEAD}
mkdir -p "$out"
out=$(cd "$out" && pwd)
cd "$root"
git rev-parse --verify -q "$commit^{commit}" >/dev/null || { echo "$0: no commit '$commit'" >&2; exit 2; }

news=$(mktemp)
trap 'rm -f "$news"' EXIT
git show "$commit:NEWS" >"$news"
version=$(cmake -DNEWS="$news" -P cmake/Releases.cmake 2>&1)
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "$0: NEWS: $version" >&2; exit 1; }

# A release tag names the version its commit's NEWS heads with.
for tag in $(git tag --points-at "$commit" 'v[0-9]*'); do
  [ "$tag" = "v$version" ] || { echo "$0: $commit is tagged $tag, but its NEWS names $version" >&2; exit 1; }
done
if [ "$commit" = HEAD ] && ! git diff --quiet HEAD; then
  echo "$0: note: changes not committed are not in the tarball" >&2
fi

name=quarvex-$version
git archive --format=tar --prefix="$name/" "$commit" | xz -T1 -6 -c >"$out/$name.tar.xz.part"
mv "$out/$name.tar.xz.part" "$out/$name.tar.xz"
echo "$out/$name.tar.xz"
