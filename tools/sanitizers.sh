#!/usr/bin/env bash
# Builds the program and every test with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-san/ (a second build folder, gcc) and
# runs the whole suite there with leak detection on. Any finding fails its
# test, and so the script. Extra arguments go to ctest (e.g. -R office).
#   BEXILO_SAN_DIR  build folder (build-san/ by default)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="${BEXILO_SAN_DIR:-$here/build-san}"
jobs="$(nproc 2>/dev/null || echo 2)"

# The build runs our own tools (icons, templates) built with the same checks:
# they get the same options and suppressions as the suite.
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=0:strict_string_checks=0"
export LSAN_OPTIONS="suppressions=$here/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# -O1 with line tables only: the checks see the same code, findings still name
# file and line, and the build costs far less than -O2 with full debug info.
if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBEXILO_SANITIZERS=ON \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
fi
cmake --build "$dir" -j "$jobs"

cd "$dir"
ctest --output-on-failure -j "$jobs" --timeout 900 "$@"
