#!/usr/bin/env bash
# Installs the build folder into a temporary DESTDIR (prefix /usr, stripped, as the package holds it)
# and checks the tree: every file in its place, the freedesktop.org files valid, both manual pages
# rendered without a warning and agreeing with `--liste`, the completion offering procedures and
# fields, the installed vek-rechnen drawing a chart through its twin in libexec/vek/, and the
# installed vek starting offscreen for a new user and creating the settings file (mode 600).
#   bash tests/paket/installation.sh BUILD_DIR
set -euo pipefail
bau=$(cd "$1" && pwd)
quelle=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
vek_pid=
aufraeumen() {
  [ -n "$vek_pid" ] && kill "$vek_pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap aufraeumen EXIT
fehler=0
falsch() { echo "FEHLER: $*" >&2; fehler=1; }

wurzel="$tmp/wurzel"
DESTDIR="$wurzel" cmake --install "$bau" --prefix /usr --strip >/dev/null
usr="$wurzel/usr"

echo "== Dateien"
for f in bin/vek bin/vek-rechnen libexec/vek/vek-rechnen-grafik \
         share/vek/Vek.ini share/vek/Begruessung.txt share/vek/hilfe/index.html \
         share/vek/beispiele/Lichtgeschwindigkeit.vek \
         share/applications/de.vek.Vek.desktop share/metainfo/de.vek.Vek.metainfo.xml \
         share/mime/packages/vek.xml share/icons/hicolor/scalable/apps/vek.svg \
         share/man/man1/vek.1.gz share/man/man1/vek-rechnen.1.gz \
         share/bash-completion/completions/vek-rechnen \
         share/doc/vek/copyright share/doc/vek/changelog.gz; do
  [ -f "$usr/$f" ] || falsch "$f fehlt"
done
for g in 16 22 24 32 48 64 128 256; do
  png="$usr/share/icons/hicolor/${g}x${g}/apps/vek.png"
  if [ -f "$png" ]; then
    # The PNG header's width and height (bytes 16-23, big-endian).
    groesse=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$groesse" = "${g}x${g}" ] || falsch "$png ist $groesse"
  else
    falsch "$png fehlt"
  fi
done
# No path of the build machine in the installed files.
if grep -rlF -e "$quelle" -e "$bau" "$wurzel" >/dev/null; then
  falsch "Pfad der Baumaschine in: $(grep -rlF -e "$quelle" -e "$bau" "$wurzel" | tr '\n' ' ')"
fi

echo "== desktop-file-validate, appstreamcli, xmllint"
desktop-file-validate --no-hints "$usr/share/applications/de.vek.Vek.desktop" || falsch desktop-file-validate
grep -qx 'Exec=vek %f' "$usr/share/applications/de.vek.Vek.desktop" || falsch "Exec"
grep -qx 'MimeType=application/x-vek;' "$usr/share/applications/de.vek.Vek.desktop" || falsch "MimeType"
appstreamcli validate --no-net "$usr/share/metainfo/de.vek.Vek.metainfo.xml" >"$tmp/as.log" 2>&1 ||
  { cat "$tmp/as.log" >&2; falsch appstreamcli; }
xmllint --noout "$usr/share/mime/packages/vek.xml" || falsch xmllint
# The type is found by the file name through a MIME database built from the installed file.
mkdir -p "$tmp/mime/packages" && cp "$usr/share/mime/packages/vek.xml" "$tmp/mime/packages/"
XDG_DATA_DIRS="$tmp" update-mime-database "$tmp/mime" 2>&1 | grep . && falsch "update-mime-database meldet etwas"
grep -q '^application/x-vek:\*\.vek$' "$tmp/mime/globs" || falsch "*.vek nicht in globs"

echo "== man"
for seite in vek vek-rechnen; do
  warnungen=$(LC_ALL=de_DE.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$usr/share/man/man1/$seite.1.gz" 2>&1 >/dev/null)
  [ -z "$warnungen" ] || falsch "man $seite: $warnungen"
done
# The procedures of vek-rechnen(1) are those of --liste, in order.
"$usr/bin/vek-rechnen" --liste | cut -d' ' -f1 >"$tmp/liste"
zcat "$usr/share/man/man1/vek-rechnen.1.gz" | sed -n '/^\.SH VERFAHREN/,/^\.SH /p' |
  sed -n '/^\.B /{s/^\.B //;s/\\-/-/g;p}' >"$tmp/handbuch"
[ -s "$tmp/liste" ] && cmp -s "$tmp/liste" "$tmp/handbuch" || falsch "Verfahren in vek-rechnen(1) und --liste verschieden"

echo "== bash-Vervollständigung"
# The words offered after the given command line (last word: the one being typed). Read to the end
# by the caller (grep without -q), so no early close fails the pipe.
ergaenzen() {
  PATH="$usr/bin:$PATH" bash -c 'shopt -s extglob; compopt() { :; }
    source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _vek_rechnen; printf "%s\n" "${COMPREPLY[@]}"' \
    _ "$usr/share/bash-completion/completions/vek-rechnen" "$@"
}
[ "$(ergaenzen vek-rechnen Norm)" = Normvert ] || falsch "Verfahren nicht ergänzt"
ergaenzen vek-rechnen Normvert x.vek --Te | grep -x -- --Tests >/dev/null || falsch "Feld --Tests nicht ergänzt"
ergaenzen vek-rechnen Deskriptiv --Mittel | grep -x -- --Mittelwert >/dev/null || falsch "Feld --Mittelwert nicht ergänzt"
(cd "$usr/share/vek/beispiele" && ergaenzen vek-rechnen Normvert Licht) | grep -x Lichtgeschwindigkeit.vek >/dev/null ||
  falsch "Datei nicht ergänzt"

echo "== vek-rechnen --grafik aus dem installierten Baum"
(cd "$tmp" && env -i PATH=/usr/bin:/bin LANG=C.UTF-8 "$usr/bin/vek-rechnen" Normvert \
   "$usr/share/vek/beispiele/Lichtgeschwindigkeit.vek" --ohne-kopf --grafik "$tmp/qq.png" >"$tmp/bericht.txt") ||
  falsch "vek-rechnen endete mit $?"
grep -q "Shapiro-Wilk" "$tmp/bericht.txt" || falsch "kein Bericht"
[ "$(od -An -c -N4 "$tmp/qq.png" 2>/dev/null | tr -d ' ')" = '211PNG' ] || falsch "keine Grafik geschrieben"

echo "== vek startet für einen neuen Benutzer"
heim="$tmp/heim"
mkdir -p "$heim"
env -i PATH=/usr/bin:/bin HOME="$heim" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen "$usr/bin/vek" \
  >"$tmp/vek.log" 2>&1 &
vek_pid=$!
for _ in $(seq 100); do
  [ -f "$heim/.local/share/Vek/Beispiele/Lichtgeschwindigkeit.vek" ] && break
  sleep 0.1
done
sleep 0.5
kill -0 "$vek_pid" 2>/dev/null || falsch "vek läuft nicht: $(cat "$tmp/vek.log")"
kill "$vek_pid" 2>/dev/null || true
wait "$vek_pid" 2>/dev/null || true
vek_pid=
ini="$heim/.config/Vek/Vek.ini"
[ -f "$ini" ] || falsch "Vek.ini nicht angelegt"
[ "$(stat -c %a "$ini" 2>/dev/null)" = 600 ] || falsch "Vek.ini hat Modus $(stat -c %a "$ini" 2>/dev/null)"
cmp -s "$ini" "$usr/share/vek/Vek.ini" || falsch "Vek.ini nicht die Vorgabe"
[ -f "$heim/.config/Vek/Begruessung.txt" ] || falsch "Begruessung.txt nicht angelegt"
diff -r "$usr/share/vek/beispiele" "$heim/.local/share/Vek/Beispiele" >/dev/null || falsch "Beispiele nicht kopiert"

[ "$fehler" -eq 0 ] && echo "== Installation geprüft"
exit "$fehler"
