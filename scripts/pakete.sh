#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the reference computations need (the icon's
# PNGs are rendered with rsvg-convert; the install test checks the tree with the freedesktop.org
# validators and man), and those named as arguments (scripts/paket.sh adds what packaging needs).
set -euo pipefail
pakete=(build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
        qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev qt6-svg-dev libqt6svg6 libgl-dev
        fonts-dejavu-core qt6-translations-l10n locales
        librsvg2-bin groff-base man-db desktop-file-utils appstream libxml2-utils shared-mime-info
        "$@")
fehlt=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || fehlt+=("$p")
done
if [ ${#fehlt[@]} -gt 0 ]; then
  als_root=()
  [ "$(id -u)" -ne 0 ] && als_root=(sudo)
  "${als_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlt[@]}"
fi

# The tests run under the locales our users have (German) and a second one; Debian ships none generated.
fehlende_locales=()
for l in de_DE.UTF-8 en_US.UTF-8; do
  normal=$(echo "$l" | sed 's/UTF-8/utf8/')
  locale -a 2>/dev/null | grep -qx "$normal" || fehlende_locales+=("$l")
done
if [ ${#fehlende_locales[@]} -gt 0 ]; then
  als_root=()
  [ "$(id -u)" -ne 0 ] && als_root=(sudo)
  for l in "${fehlende_locales[@]}"; do
    "${als_root[@]}" sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
    grep -q "^$l UTF-8" /etc/locale.gen || echo "$l UTF-8" | "${als_root[@]}" tee -a /etc/locale.gen >/dev/null
  done
  "${als_root[@]}" locale-gen >/dev/null
fi
