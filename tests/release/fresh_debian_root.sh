# shellcheck shell=bash
# Shared by the scripts that check the packages on a fresh Debian 12 (sourced, not run; as root).
# start_work NAME      stops unless run as root; makes $work, a folder under /var/tmp, and $target, the root's
#                      place in it, both removed at exit with the root's mounts undone (QUARVEX_KEEP_ROOT=1 keeps
#                      them after a failure, for a look inside: unmount them after)
# step TEXT, fail TEXT a progress line with the seconds since start_work; the failure that ends the script
# in_root COMMAND...   runs a command as root inside $target with a bare environment; NAME=VALUE words may come
#                      first
# fresh_root TARGET    makes TARGET a minimal Debian 12 root: debootstrap's minbase, made once and kept as a
#                      tarball in QUARVEX_CACHE_DIR (default /var/tmp/quarvex-cache, outside any work tree),
#                      made again when it is a week old; each call unpacks a fresh copy
# mount_root TARGET    mounts /proc and /dev in it, gives it this system's resolver, and keeps the packages apt
#                      downloads there in QUARVEX_CACHE_DIR too, so a second run fetches none again
# unmount_root TARGET  undoes that; returns non-zero if a mount is still there (then TARGET must not be removed)
# The Debian mirror is the one of this system's apt sources; QUARVEX_DEBIAN_MIRROR names another.

cache_dir=${QUARVEX_CACHE_DIR:-/var/tmp/quarvex-cache}

start_work() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "$0: needs root for debootstrap and chroot" >&2
    exit 2
  fi
  start=$(date +%s)
  work=$(mktemp -d "/var/tmp/$1.XXXXXX")
  target=$work/root
  trap finish_work EXIT
}

finish_work() {
  local status=$?
  if [ "$status" -ne 0 ] && [ "${QUARVEX_KEEP_ROOT:-}" = 1 ]; then
    echo "$0: kept $work (mounts included)" >&2
    return
  fi
  if unmount_root "$target"; then rm -rf "$work"; else echo "$0: $work is left in place" >&2; fi
}

step() { echo "== $* ($(($(date +%s) - start)) s)"; }

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

in_root() {
  chroot "$target" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}

debian_mirror() {
  local mirror=${QUARVEX_DEBIAN_MIRROR:-}
  [ -n "$mirror" ] || mirror=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '$1 == "URIs:" { print $2; exit }')
  [ -n "$mirror" ] || mirror=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
  [ -n "$mirror" ] || { echo "no Debian mirror in this system's apt sources; name one in QUARVEX_DEBIAN_MIRROR" >&2; return 1; }
  echo "$mirror"
}

fresh_root() {
  local target=$1 mirror base
  mirror=$(debian_mirror) || return 1
  # One tarball per mirror.
  base=$cache_dir/bookworm-minbase-$(echo "$mirror" | md5sum | cut -c1-12).tar
  mkdir -p "$cache_dir"
  if [ -z "$(find "$base" -mtime -7 2>/dev/null)" ]; then
    local made
    made=$(mktemp -d "$cache_dir/debootstrap.XXXXXX")
    if ! debootstrap --variant=minbase bookworm "$made/root" "$mirror" >"$made/debootstrap.log" 2>&1; then
      tail -n 20 "$made/debootstrap.log" >&2
      rm -rf "$made"
      echo "debootstrap failed" >&2
      return 1
    fi
    tar -C "$made/root" -cf "$base.part" . && mv "$base.part" "$base"
    rm -rf "$made"
  fi
  mkdir -p "$target"
  tar -C "$target" -xf "$base"
}

mount_root() {
  local target=$1
  mount -t proc proc "$target/proc"
  mount --rbind /dev "$target/dev"
  cp /etc/resolv.conf "$target/etc/resolv.conf"
  mkdir -p "$cache_dir/apt-archives/partial"
  mount --bind "$cache_dir/apt-archives" "$target/var/cache/apt/archives"
}

unmount_root() {
  local target=$1 mount
  for mount in var/cache/apt/archives tmp/.X11-unix dev proc; do umount -l "$target/$mount" 2>/dev/null || true; done
  # Never remove through a mount that is still there: it leads to this system's own /dev and X sockets.
  for mount in var/cache/apt/archives tmp/.X11-unix dev proc; do
    if mountpoint -q "$target/$mount" 2>/dev/null; then
      echo "$target/$mount is still mounted" >&2
      return 1
    fi
  done
}
