# Sourced by frisch_pruefen.sh and paket_pruefen.sh: a fresh minimal Debian 12 root (debootstrap
# --variant=minbase bookworm) in $wurzel, with /proc, /sys and /dev mounted until the script ends,
# and im_chroot to run a command in it as root in a clean environment.
if ! command -v debootstrap >/dev/null; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
fi

aushaengen() {
  for m in dev/pts dev sys proc; do mountpoint -q "$wurzel/$m" && umount -l "$wurzel/$m" || true; done
}

# frische_wurzel DIR: DIR removed and made anew.
frische_wurzel() {
  wurzel="$1"
  # The mirror apt already uses here, else Debian's own.
  local spiegel
  spiegel=$(grep -rhoE '^(URIs:|deb) *https?://[^ ]+/debian/?( |$)' /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null \
            | grep -oE 'https?://[^ ]+' | head -1 || true)
  spiegel="${spiegel:-http://deb.debian.org/debian}"
  trap aushaengen EXIT
  aushaengen
  rm -rf "$wurzel"
  echo "== debootstrap bookworm nach $wurzel ($spiegel)"
  debootstrap --variant=minbase bookworm "$wurzel" "$spiegel" >/dev/null
  cp /etc/resolv.conf "$wurzel/etc/resolv.conf"
  mount -t proc proc "$wurzel/proc"
  mount --rbind /sys "$wurzel/sys"
  mount --rbind /dev "$wurzel/dev"
}

im_chroot() {
  chroot "$wurzel" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 bash -c "$1"
}
