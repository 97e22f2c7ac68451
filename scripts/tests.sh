#!/usr/bin/env bash
# Builds and runs every test (GoogleTest and Qt Test, offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bauen.sh
build="${VEK_BUILD:-build}"
export QT_QPA_PLATFORM=offscreen
# As our users run it: a German desktop (the GUI takes the C library's locale from here).
export LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8
unset LANGUAGE LC_NUMERIC
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600
