#!/usr/bin/env bash
# Proves README's two commands on a fresh Debian 12: a minimal bookworm root (debootstrap), a clean
# clone of this repository's HEAD copied into it, then inside it the test command, and the start
# command (which must find nothing left to build and start the program, whose first start creates the
# settings). The package is proved by scripts/paket_pruefen.sh.
# Needs root and debootstrap; takes a quarter of an hour. Not run by CI.
#   sudo bash scripts/frisch_pruefen.sh [DIR]     (DIR default /var/tmp/vek-frisch, removed first)
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "frisch_pruefen: als root aufrufen" >&2; exit 2; }
. scripts/wurzel.sh
frische_wurzel "${1:-/var/tmp/vek-frisch}"
git clone -q --no-local . "$wurzel/root/main"
im_chroot_main() { im_chroot "cd /root/main && $1"; }

echo "== Testbefehl: bash scripts/tests.sh"
im_chroot_main 'bash scripts/tests.sh' > "$wurzel/root/tests.log" 2>&1 || { tail -40 "$wurzel/root/tests.log" >&2; exit 1; }
tail -4 "$wurzel/root/tests.log"

echo "== Startbefehl: bash scripts/starten.sh (offscreen, 20 s)"
set +e
im_chroot_main 'QT_QPA_PLATFORM=offscreen timeout 20 bash scripts/starten.sh' > "$wurzel/root/start.log" 2>&1
status=$?
set -e
if grep -qE 'Building|Linking|Automatic MOC' "$wurzel/root/start.log"; then
  echo "frisch_pruefen: der Startbefehl hat neu gebaut:" >&2; grep -E 'Building|Linking|MOC' "$wurzel/root/start.log" | head >&2; exit 1
fi
[ -f "$wurzel/root/.config/Vek/Vek.ini" ] || { echo "frisch_pruefen: Vek.ini nicht angelegt" >&2; exit 1; }
# 124: still running when the timeout ended it, as a started program should be.
[ "$status" -eq 124 ] || { echo "frisch_pruefen: Programm endete mit $status:" >&2; tail "$wurzel/root/start.log" >&2; exit 1; }
echo "== Beide Befehle funktionieren auf einem frischen Debian 12."
