#!/usr/bin/env bash
# Installs what is missing, builds the program alone (with its resources and the
# development installation's claves.xml and config.xml, not the tests, benchmarks
# or fuzz targets) and starts it on the development installation.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/tools/setup.sh" Bexilo
build_dir="${BEXILO_BUILD_DIR:-$here/build}"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No hay pantalla disponible (DISPLAY no está definido): Bexilo es un programa de escritorio y necesita una sesión gráfica."
    echo "Bexilo se ha compilado en $build_dir; ejecútelo desde una sesión gráfica con ./run.sh."
    exit 1
fi

exec "$build_dir/Bexilo" "$@"
