# shellcheck shell=bash
# Fetches and unpacks a Debian source package (sourced, not run): quarvex_debian_source PACKAGE VERSION WORK DEST.
# The source comes through apt with a private configuration: the machine's own deb entries turned into deb-src
# ones, with lists and downloads kept in WORK, so the machine's apt setup stays untouched. dpkg-source unpacks the
# upstream source into DEST and applies every patch of debian/patches/series. apt's and dpkg-source's output goes
# to stdout.
quarvex_debian_source() {
  local package=$1 version=$2 work=$3 dest=$4
  local apt_dir="$work/apt" sources list
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
  for sources in /etc/apt/sources.list.d/*.sources; do
    [ -e "$sources" ] || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$sources" >"$apt_dir/sources.list.d/$(basename "$sources")"
  done
  for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$list" ] || continue
    sed -nE 's/^deb[[:space:]]/deb-src /p' "$list" >"$apt_dir/sources.list.d/$(basename "$list")"
  done
  local apt_private=(
    -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
    -o Dir::Etc::PreferencesParts=/dev/null
  )
  # As root, apt's download sandbox user cannot write the private folders.
  [ "$(id -u)" -ne 0 ] || apt_private+=(-o APT::Sandbox::User=root)
  (
    cd "$work" || exit
    apt-get -q "${apt_private[@]}" update
    apt-get -q "${apt_private[@]}" source --download-only "$package=$version"
    dpkg-source --no-check -x "${package}_"*.dsc "$dest"
  )
}
