#!/usr/bin/env bash
# Starts the program on a virtual display (Xvfb, 1366x768) and saves a screenshot of the whole
# screen a few seconds after start-up: the main window with the table of contents, the tool bar
# and the status bar, and the edition chooser over it.
#   bash scripts/screenshot.sh [out.png] [seconds]     (default: screenshot.png, 6 seconds)
# Builds the release preset first when the program is not built yet; LUMORO_EXE picks another
# build of the program.
set -euo pipefail
out=$(realpath -m "${1:-screenshot.png}")
wait_seconds=${2:-6}
cd "$(dirname "$0")/.."
exe=$(realpath -m "${LUMORO_EXE:-build/release/bin/lumoro}")
if [[ ! -x $exe ]]; then
    bash scripts/install-deps.sh
    cmake --preset release
    cmake --build --preset release
fi
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
xvfb-run -a -s '-screen 0 1366x768x24' bash -c '
    "$1" & program=$!
    sleep "$2"
    import -window root "$3"
    kill "$program"
    wait "$program" 2>/dev/null || true
' screenshot "$exe" "$wait_seconds" "$out"
echo "Screenshot saved to $out"
