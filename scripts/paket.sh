#!/usr/bin/env bash
# Builds the Debian package vek_<version>_<arch>.deb into the build folder (cpack -G DEB; the
# dependencies are computed by dpkg-shlibdeps) and checks it with lintian, which must show no error.
# Prints the package's path as its last line.
#   bash scripts/paket.sh
set -euo pipefail
cd "$(dirname "$0")/.."
# What packaging needs beyond the build: dpkg-shlibdeps (dpkg-dev), file (for cpack's stripping)
# and lintian.
bash scripts/pakete.sh dpkg-dev file lintian
build="${VEK_BUILD:-build}"
bash scripts/bauen.sh
rm -f "$build"/vek_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
paket=$(ls "$build"/vek_*.deb)
echo "== lintian $paket"
# --fail-on error: warnings are shown, errors fail.
lintian --fail-on error --tag-display-limit 0 "$paket"
echo "$paket"
