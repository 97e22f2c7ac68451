#!/usr/bin/env bash
# Builds Vek and starts it from the build folder. Its first start creates the settings file from the
# default (share/Vek.ini) and copies the examples, as an installed copy does; nothing is overwritten.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bauen.sh
exec "${VEK_BUILD:-build}/vek" "$@"
