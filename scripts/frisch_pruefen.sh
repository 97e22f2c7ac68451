#!/usr/bin/env bash
# Proves README's two commands on a fresh Debian 12: a minimal bookworm root (debootstrap), a clean
# clone of this repository's HEAD copied into it, then inside it the test command, and the start
# command (which must find nothing left to build, install the settings and start the program).
# Needs root and debootstrap; takes a quarter of an hour. Not run by CI.
#   sudo bash scripts/frisch_pruefen.sh [DIR]     (DIR default /var/tmp/vek-frisch, removed first)
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "frisch_pruefen: als root aufrufen" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "frisch_pruefen: debootstrap fehlt (apt-get install debootstrap)" >&2; exit 2; }
wurzel="${1:-/var/tmp/vek-frisch}"

# The mirror apt already uses here, else Debian's own.
spiegel=$(grep -rhoE '^(URIs:|deb) *https?://[^ ]+/debian/?( |$)' /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null \
          | grep -oE 'https?://[^ ]+' | head -1 || true)
spiegel="${spiegel:-http://deb.debian.org/debian}"

aushaengen() {
  for m in dev/pts dev sys proc; do mountpoint -q "$wurzel/$m" && umount -l "$wurzel/$m" || true; done
}
trap aushaengen EXIT

aushaengen
rm -rf "$wurzel"
echo "== debootstrap bookworm nach $wurzel ($spiegel)"
debootstrap --variant=minbase bookworm "$wurzel" "$spiegel" >/dev/null
git clone -q --no-local . "$wurzel/root/main"
cp /etc/resolv.conf "$wurzel/etc/resolv.conf"
mount -t proc proc "$wurzel/proc"
mount --rbind /sys "$wurzel/sys"
mount --rbind /dev "$wurzel/dev"

im_chroot() { chroot "$wurzel" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
                LANG=C.UTF-8 bash -c "cd /root/main && $1"; }

echo "== Testbefehl: bash scripts/tests.sh"
im_chroot 'bash scripts/tests.sh' > "$wurzel/root/tests.log" 2>&1 || { tail -40 "$wurzel/root/tests.log" >&2; exit 1; }
tail -4 "$wurzel/root/tests.log"

echo "== Startbefehl: bash scripts/starten.sh (offscreen, 20 s)"
set +e
im_chroot 'QT_QPA_PLATFORM=offscreen timeout 20 bash scripts/starten.sh' > "$wurzel/root/start.log" 2>&1
status=$?
set -e
if grep -qE 'Building|Linking|Automatic MOC' "$wurzel/root/start.log"; then
  echo "frisch_pruefen: der Startbefehl hat neu gebaut:" >&2; grep -E 'Building|Linking|MOC' "$wurzel/root/start.log" | head >&2; exit 1
fi
[ -f "$wurzel/root/.config/Vek/Vek.ini" ] || { echo "frisch_pruefen: Vek.ini nicht installiert" >&2; exit 1; }
# 124: still running when the timeout ended it, as a started program should be.
[ "$status" -eq 124 ] || { echo "frisch_pruefen: Programm endete mit $status:" >&2; tail "$wurzel/root/start.log" >&2; exit 1; }
echo "== Beide Befehle funktionieren auf einem frischen Debian 12."
