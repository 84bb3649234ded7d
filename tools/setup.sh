#!/usr/bin/env bash
# Installs the Debian packages listed in packages.txt that are not installed yet,
# then configures and builds Bexilo into build/. Shared by run.sh and test.sh.
# With target names as arguments only those targets and what they need are built
# (run.sh builds the program alone); without any, everything is (test.sh).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

missing=()
while read -r pkg; do
    pkg="${pkg%%#*}"; pkg="$(echo "$pkg" | tr -d '[:space:]')"
    [ -z "$pkg" ] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done < packages.txt

if [ "${#missing[@]}" -gt 0 ]; then
    echo "Instalando paquetes: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir="${BEXILO_BUILD_DIR:-$here/build}"
jobs="$(nproc 2>/dev/null || echo 2)"
configurar() {
    # BEXILO_DEBUG_INFO=0 (CI) leaves the debug information out of a new build
    # folder: the same optimised code, built and linked in less time.
    local sin_depuracion=()
    if [ "${BEXILO_DEBUG_INFO:-1}" = 0 ]; then
        sin_depuracion=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
                        -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG")
    fi
    cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${BEXILO_BUILD_TYPE:-RelWithDebInfo}" \
        "${sin_depuracion[@]}"
}
if [ ! -f "$build_dir/build.ninja" ]; then
    configurar
fi
objetivos=()
for objetivo in "$@"; do
    objetivos+=(--target "$objetivo")
done
if ! cmake --build "$build_dir" -j "$jobs" "${objetivos[@]}"; then
    # A build folder left by an older checkout can miss forms or sources that were
    # added since; one clean build settles it before anything is reported broken.
    echo "La compilación incremental ha fallado; se compila de nuevo desde cero en $build_dir."
    rm -rf "$build_dir"
    configurar
    cmake --build "$build_dir" -j "$jobs" "${objetivos[@]}"
fi
