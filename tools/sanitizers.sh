#!/usr/bin/env bash
# Builds the program and every test with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-san/ (a second build folder, clang) and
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
# intercept_tls_get_addr=0: with it, the leak checker's thread walk at exit
# reads a stale thread-local block left by a library Qt loaded and unloaded (a
# test that prints crashed in the checker itself); without it those blocks are
# still scanned as the heap memory they are, so no leak goes unseen.
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=0:strict_string_checks=0:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$here/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# clang, -O1 with line tables only: clang builds this tree in far less time
# than gcc and checks at least as much (its undefined-behaviour set also checks
# enum values); -O1 keeps the object-size check, which -O0 drops; findings
# still name file and line. A build folder configured with another compiler is
# made again.
if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$dir/CMakeCache.txt"; then
    echo "$dir se configuró con otro compilador; se vuelve a configurar con clang."
    rm -rf "$dir"
fi
if [ ! -f "$dir/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBEXILO_SANITIZERS=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
        -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG"
fi
cmake --build "$dir" -j "$jobs"

cd "$dir"
ctest --output-on-failure -j "$jobs" --timeout 900 "$@"
