#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the reference computations need.
set -euo pipefail
pakete=(build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
        qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev qt6-svg-dev libqt6svg6 libgl-dev
        fonts-dejavu-core qt6-translations-l10n)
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
