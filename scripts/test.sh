#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs the
# whole test suite; then builds the sound layer under ThreadSanitizer and runs its tests (the
# recorder's capture thread against the window thread), and runs every fuzz target for 60 s
# (scripts/fuzz.sh). Needs no display and no sound card.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software ALSOFT_DRIVERS=null
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
cmake --preset tsan
cmake --build --preset tsan
ctest --preset tsan
bash scripts/fuzz.sh 60
