#!/usr/bin/env bash
# Sanitizer run: builds kern and vek-rechnen with -fsanitize=address,undefined into build-san/ (no GUI,
# tests or benchmarks) and runs every procedure over the corpus tests/feindlich/*.txt and random
# hostile data (scripts/feindlich.py) for the given seconds, niced. Findings go to
# build-san/befunde/ as scripts that repeat the run; exit status 1 when there is any.
#   bash scripts/feindlich.sh [SEKUNDEN] [STARTWERT]
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:-600}"
startwert="${2:-1}"
starter=()
if command -v ccache >/dev/null; then
  starter=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
fi
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${starter[@]}" \
  -DVEK_GUI=OFF -DVEK_TESTS=OFF -DVEK_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-omit-frame-pointer" \
  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null
nice cmake --build build-san --target vek-rechnen
rm -rf build-san/befunde
nice python3 scripts/feindlich.py build-san/vek-rechnen --sekunden "$sekunden" --startwert "$startwert" \
  --ziel build-san/befunde
