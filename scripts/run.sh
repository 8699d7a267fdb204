#!/usr/bin/env bash
# Installs what is missing, builds the program with the demo edition beside it, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
exe=build/release/bin/lumoro
if [[ ! -x $exe ]]; then
    echo "The program itself is not built yet (the main window is still to come); the content libraries are."
    exit 0
fi
if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then
    echo "No display found. To run the program under a virtual display:"
    echo "    xvfb-run -a -s '-screen 0 1366x768x24' $exe"
    exit 0
fi
exec "$exe"
