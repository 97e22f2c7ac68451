#!/usr/bin/env bash
# Configures and builds everything into build/ (or $VEK_BUILD).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/pakete.sh
build="${VEK_BUILD:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# When a library gains its first Qt header, CMake rewrites the moc settings but the moc step may
# not notice; start that step afresh for every target whose settings are newer than its last run.
for d in "$build"/CMakeFiles/*_autogen.dir; do
  [ -d "$d" ] || continue
  if [ "$d/AutogenInfo.json" -nt "$d/ParseCache.txt" ]; then
    rm -f "$d/ParseCache.txt" "$d/AutogenUsed.txt"
    rm -rf "$build/$(basename "$d" .dir)"
  fi
done
cmake --build "$build" -j "$(nproc)"
