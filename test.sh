#!/usr/bin/env bash
# Installs what is missing, builds Bexilo and runs every test with CTest.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/tools/setup.sh"
build_dir="${BEXILO_BUILD_DIR:-$here/build}"
cd "$build_dir"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)" "$@"
