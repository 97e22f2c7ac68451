#!/usr/bin/env bash
# Proves the Debian package on a fresh Debian 12: builds it (scripts/paket.sh), makes a minimal
# bookworm root (debootstrap --variant=minbase) that has none of the build packages, installs the
# package there with apt-get (which brings its dependencies), runs the installed vek-rechnen on an
# installed example (with --grafik, through the twin in libexec/vek) and starts vek offscreen as a
# new user, who gets the settings file and the examples. Needs root; takes some minutes. Not run by CI.
#   sudo bash scripts/paket_pruefen.sh [DIR]     (DIR default /var/tmp/vek-paket, removed first)
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "paket_pruefen: als root aufrufen" >&2; exit 2; }
echo "== Paket bauen"
bash scripts/paket.sh > /var/tmp/vek-paket.log 2>&1 || { tail -30 /var/tmp/vek-paket.log >&2; exit 1; }
sed -n '/^== lintian/,$p' /var/tmp/vek-paket.log | grep -v 'root privileges'
paket=$(tail -1 /var/tmp/vek-paket.log)
[ -f "$paket" ] || { echo "paket_pruefen: kein Paket" >&2; exit 1; }

. scripts/wurzel.sh
frische_wurzel "${1:-/var/tmp/vek-paket}"
cp "$paket" "$wurzel/root/"
name=$(basename "$paket")

echo "== Keine Baupakete in der frischen Wurzel"
for p in cmake g++ qt6-base-dev libgtest-dev; do
  if im_chroot "dpkg-query -W -f='\${Status}' $p 2>/dev/null | grep -q 'ok installed'"; then
    echo "paket_pruefen: $p ist installiert" >&2; exit 1
  fi
done
echo "keine von: cmake g++ qt6-base-dev libgtest-dev"

echo "== apt-get install ./$name"
im_chroot "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -q ./root/$name" \
  > "$wurzel/root/apt.log" 2>&1 || { tail -30 "$wurzel/root/apt.log" >&2; exit 1; }
grep -E 'newly installed' "$wurzel/root/apt.log"
im_chroot "dpkg -s vek | grep -E '^(Package|Version|Depends|Installed-Size):'"
im_chroot "dpkg -L vek | grep -vE '/(hilfe|beispiele)/' | grep -E '\\.[a-z0-9]+\$|/bin/|/libexec/vek/'"

echo "== vek-rechnen auf einem installierten Beispiel (mit --grafik)"
im_chroot "useradd -m neu"
im_chroot "su neu -c 'cd && vek-rechnen Normvert /usr/share/vek/beispiele/Lichtgeschwindigkeit.vek --ohne-kopf --grafik qq.png'"
im_chroot "su neu -c 'cd && ls -l qq.png && head -c 4 qq.png | od -An -c'"

echo "== vek offscreen als neuer Benutzer (8 s)"
set +e
im_chroot "su neu -c 'cd && QT_QPA_PLATFORM=offscreen timeout 8 vek'" > "$wurzel/root/vek.log" 2>&1
status=$?
set -e
cat "$wurzel/root/vek.log"
# 124: still running when the timeout ended it (the welcome window waits), as a started program should be.
[ "$status" -eq 124 ] || { echo "paket_pruefen: vek endete mit $status" >&2; exit 1; }
im_chroot "su neu -c 'cd && ls -l .config/Vek/ && ls .local/share/Vek/Beispiele/'"
[ "$(stat -c %a "$wurzel/home/neu/.config/Vek/Vek.ini")" = 600 ] || { echo "paket_pruefen: Vek.ini fehlt oder nicht 600" >&2; exit 1; }
cmp "$wurzel/home/neu/.config/Vek/Vek.ini" "$wurzel/usr/share/vek/Vek.ini"

echo "== man, Menüeintrag, Dateityp"
im_chroot "ls /usr/share/man/man1/vek*.1.gz /usr/share/applications/de.vek.Vek.desktop /usr/share/mime/packages/vek.xml"
# The MIME database, rebuilt by shared-mime-info's trigger when that is installed, knows *.vek.
if [ -f "$wurzel/usr/share/mime/globs2" ]; then
  grep -F 'application/x-vek:*.vek' "$wurzel/usr/share/mime/globs2" || { echo "paket_pruefen: *.vek nicht in der MIME-Datenbank" >&2; exit 1; }
fi
echo "== Das Paket installiert und läuft auf einem frischen Debian 12."
