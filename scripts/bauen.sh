#!/usr/bin/env bash
# Configures and builds everything into build/ (or $VEK_BUILD).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/pakete.sh
build="${VEK_BUILD:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"
