#!/usr/bin/env bash
# Builds and runs every test (GoogleTest and Qt Test, offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bauen.sh
build="${VEK_BUILD:-build}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600
