#!/usr/bin/env bash
# Configures and builds everything into build/ (or $VEK_BUILD).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/pakete.sh
build="${VEK_BUILD:-build}"
# ccache, when installed, keeps compiled objects across build folders and clean clones.
starter=()
if command -v ccache >/dev/null; then
  starter=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${starter[@]}" >/dev/null
# When a library gains its first Qt header, CMake rewrites the moc settings but the moc step may
# not notice; start that step afresh for every target whose settings differ from those of its last
# build. Compared without the list of CMake files read, which differs after the very first configure
# although nothing changed for moc.
moc_einstellungen() { sed '/"CMAKE_LIST_FILES" :/,/^\t\],*$/d' "$1/AutogenInfo.json"; }
for d in "$build"/CMakeFiles/*_autogen.dir; do
  [ -d "$d" ] || continue
  if ! moc_einstellungen "$d" | cmp -s - "$d/AutogenInfo.gebaut"; then
    rm -f "$d/ParseCache.txt" "$d/AutogenUsed.txt"
    rm -rf "$build/$(basename "$d" .dir)"
  fi
done
cmake --build "$build" -j "$(nproc)"
for d in "$build"/CMakeFiles/*_autogen.dir; do
  if [ -d "$d" ]; then moc_einstellungen "$d" > "$d/AutogenInfo.gebaut"; fi
done
