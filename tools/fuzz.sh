#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang into build-fuzz/ and runs each one
# for a bounded time from its seed corpus (fuzz/semillas/<target>/), with
# AddressSanitizer, UndefinedBehaviorSanitizer and leak detection on.
#   BEXILO_FUZZ_SEGUNDOS  seconds per target (30 by default)
#   BEXILO_FUZZ_DIR       build folder (build-fuzz/ by default)
# A crash, a leak or a hang fails the script; the input that caused it is kept
# in <build folder>/hallazgos/<target>/ and its name is printed. Inputs that
# found new paths stay in <build folder>/corpus/<target>/ for the next run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="${BEXILO_FUZZ_DIR:-$here/build-fuzz}"
segundos="${BEXILO_FUZZ_SEGUNDOS:-30}"
jobs="$(nproc 2>/dev/null || echo 2)"

if [ ! -f "$dir/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBEXILO_FUZZ=ON -DBUILD_TESTING=OFF
fi
cmake --build "$dir" --target fuzz -j "$jobs"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Each target runs on one core: up to nproc of them run at once, each still for
# its full time.
ejecutar() {
    local objetivo="$1" semillas="$2"
    mkdir -p "$dir/corpus/$objetivo" "$dir/hallazgos/$objetivo"
    if "$dir/fuzz/$objetivo" -max_total_time="$segundos" -timeout=20 -rss_limit_mb=2048 \
            -print_final_stats=1 -artifact_prefix="$dir/hallazgos/$objetivo/" \
            "$dir/corpus/$objetivo" "$semillas" >"$dir/$objetivo.log" 2>&1; then
        echo 0 >"$dir/$objetivo.resultado"
    else
        echo 1 >"$dir/$objetivo.resultado"
    fi
}
objetivos=()
for semillas in "$here"/fuzz/semillas/*/; do
    objetivo="$(basename "$semillas")"
    objetivos+=("$objetivo")
    rm -f "$dir/$objetivo.resultado"
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    echo "== $objetivo: ${segundos} s"
    ejecutar "$objetivo" "$semillas" &
done
wait
fallidos=()
for objetivo in "${objetivos[@]}"; do
    if [ "$(cat "$dir/$objetivo.resultado" 2>/dev/null)" != 0 ]; then
        echo "== $objetivo"
        tail -60 "$dir/$objetivo.log"
        echo "FALLO en $objetivo; la entrada está en $dir/hallazgos/$objetivo/:"
        ls "$dir/hallazgos/$objetivo/"
        fallidos+=("$objetivo")
    else
        echo "== $objetivo"
        grep -E "^(Done|stat::number_of_executed_units)" "$dir/$objetivo.log" || true
    fi
done
if [ "${#fallidos[@]}" -gt 0 ]; then
    echo "Objetivos con fallos: ${fallidos[*]}"
    exit 1
fi
echo "Sin fallos en los objetivos de fuzzing."
