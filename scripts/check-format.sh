#!/usr/bin/env bash
# Fails when a C++ file of the project is not formatted as .clang-format says, or when an include
# climbs out of its folder with ".." (the include roots of cmake/LumoroTargets.cmake keep each area
# to the areas below it; a ".." would walk round them). Fix the format with:
#   git ls-files '*.h' '*.cpp' | xargs clang-format -i
# With file arguments, only those files are checked.
set -euo pipefail
cd "$(dirname "$0")/.."
if (($# > 0)); then
    files=("$@")
else
    mapfile -t files < <(git ls-files '*.h' '*.cpp' 2>/dev/null || find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print)
fi
if grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^">]*\.\.[/\\]' "${files[@]}" /dev/null; then
    echo 'An include must not climb with "..": name the header from its area ("content/word_file.h").' >&2
    exit 1
fi
clang-format --dry-run --Werror "${files[@]}"
