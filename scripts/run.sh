#!/usr/bin/env bash
# Installs what is missing, builds the program with the demo edition beside it, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
exe=build/release/bin/lumoro
if [[ ! -x $exe ]]; then
    echo "The build did not produce $exe."
    exit 1
fi
if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then
    echo "No display found. To run the program under a virtual display:"
    echo "    xvfb-run -a -s '-screen 0 1366x768x24' $exe"
    echo "or take a screenshot of it with: bash scripts/screenshot.sh"
    exit 0
fi
exec "$exe"
