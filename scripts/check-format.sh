#!/usr/bin/env bash
# Fails when a C++ file of the project is not formatted as .clang-format says. Fix with:
#   git ls-files '*.h' '*.cpp' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.h' '*.cpp' 2>/dev/null || find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print)
clang-format --dry-run --Werror "${files[@]}"
