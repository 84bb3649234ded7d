#!/usr/bin/env bash
# Installs what is missing, builds Bexilo and starts it on the development installation.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/tools/setup.sh"
build_dir="${BEXILO_BUILD_DIR:-$here/build}"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No hay pantalla disponible (DISPLAY no está definido): Bexilo es un programa de escritorio y necesita una sesión gráfica."
    echo "Bexilo se ha compilado en $build_dir; ejecútelo desde una sesión gráfica con ./run.sh."
    exit 1
fi

exec "$build_dir/Bexilo" "$@"
