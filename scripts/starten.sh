#!/usr/bin/env bash
# Builds Vek, installs the settings and example files on the first run (as an installer would,
# never overwriting what is there), and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bauen.sh
bash scripts/installieren.sh
exec "${VEK_BUILD:-build}/vek" "$@"
