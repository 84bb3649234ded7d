#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang into build-fuzz/ and runs each one
# for a bounded time from its seed corpus (fuzz/semillas/<target>/), with
# AddressSanitizer, UndefinedBehaviorSanitizer and leak detection on. A target
# without seeds fails the script (it would start from nothing, or be left out
# unseen), and so does a seed folder of no target.
#   BEXILO_FUZZ_SEGUNDOS  seconds per target (30 by default)
#   BEXILO_FUZZ_DIR       build folder (build-fuzz/ by default)
#   BEXILO_FUZZ_MINIMO    inputs a target must run per second of its own CPU
#                         time (1000 by default; 0 checks nothing)
# A crash, a leak, a hang or an input past the target's memory budget fails the
# script; the input that caused it is kept in <build folder>/hallazgos/<target>/
# and its name is printed. So does a target that runs fewer inputs a second than
# the minimum: a few hundred inputs explore almost nothing. Each target's
# figures (inputs run, per second, per second of CPU, peak memory) are printed.
# Inputs that found new paths stay in <build folder>/corpus/<target>/ for the
# next run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="${BEXILO_FUZZ_DIR:-$here/build-fuzz}"
segundos="${BEXILO_FUZZ_SEGUNDOS:-30}"
minimo="${BEXILO_FUZZ_MINIMO:-1000}"
jobs="$(nproc 2>/dev/null || echo 2)"

if [ ! -f "$dir/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBEXILO_FUZZ=ON -DBUILD_TESTING=OFF
fi
cmake --build "$dir" --target fuzz -j "$jobs"

export QT_QPA_PLATFORM=offscreen
# CPU times are read back as numbers with a decimal point.
export LC_NUMERIC=C
# A set time zone spares a look at the system's zone file at every time
# conversion (the zip layer converts each entry's date).
export TZ="${TZ:-Europe/Madrid}"
# Freed memory is held back from reuse (to catch a use after free) up to 8 MiB,
# some fifty times what one input frees (100 to 200 KiB): more only makes
# allocations touch fresh pages, which on a busy machine cost much of the CPU
# time of a short run's first few hundred inputs (with 32 MiB the import
# target ran 40% fewer of them a second).
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=0:quarantine_size_mb=8"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Per target: the largest input tried, and the memory budget of the process
# (libFuzzer's -rss_limit_mb, also the largest single allocation allowed). The
# readers' own caps keep what an input of that size may make them hold far
# below the budget; going past it is a finding.
limites() {
    case "$1" in
    fuzz_cifrado) echo "4096 512" ;;
    fuzz_configuracion) echo "8192 512" ;;
    fuzz_importacion) echo "8192 1024" ;; # rows of cell texts, built into a workbook
    *) echo "32768 1024" ;; # packages: zip layer, workbook, Word document
    esac
}

# Each target runs on one core: up to nproc of them run at once, each still for
# its full time. -print_funcs=0: the fuzzer does not name the functions an
# input newly covers; naming them starts a symbolizer, a second process that
# reads the program's debug information and took about a second of CPU time
# from each target's short run.
ejecutar() {
    local objetivo="$1" semillas="$2" largo memoria
    read -r largo memoria < <(limites "$objetivo")
    mkdir -p "$dir/corpus/$objetivo" "$dir/hallazgos/$objetivo"
    local TIMEFORMAT='%3U %3S'
    if { time "$dir/fuzz/$objetivo" -max_total_time="$segundos" -timeout=20 \
            -max_len="$largo" -rss_limit_mb="$memoria" -print_final_stats=1 -print_funcs=0 \
            -artifact_prefix="$dir/hallazgos/$objetivo/" \
            "$dir/corpus/$objetivo" "$semillas" >"$dir/$objetivo.log" 2>&1; } \
            2>"$dir/$objetivo.cpu"; then
        echo 0 >"$dir/$objetivo.resultado"
    else
        echo 1 >"$dir/$objetivo.resultado"
    fi
}

# "<inputs> <per second> <per second of CPU> <peak MiB>" from a finished run.
cifras() {
    local log="$dir/$1.log" unidades porSegundo memoria usuario sistema
    unidades="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    porSegundo="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")"
    memoria="$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")"
    read -r usuario sistema <"$dir/$1.cpu"
    awk -v u="${unidades:-0}" -v s="${porSegundo:-0}" -v m="${memoria:-0}" \
        -v cpu="$usuario $sistema" 'BEGIN {
            split(cpu, t, " "); c = t[1] + t[2]
            printf "%d %d %d %d\n", u, s, (c > 0 ? u / c : 0), m }'
}

# The targets the build made (fuzz/CMakeLists.txt lists them), each with its
# seed folder.
if [ ! -f "$dir/fuzz/objetivos.lista" ]; then
    echo "Falta $dir/fuzz/objetivos.lista: la carpeta no está configurada con -DBEXILO_FUZZ=ON."
    exit 1
fi
mapfile -t todos < <(grep -v '^$' "$dir/fuzz/objetivos.lista")
objetivos=()
fallidos=()
for objetivo in "${todos[@]}"; do
    if [ -z "$(ls -A "$here/fuzz/semillas/$objetivo" 2>/dev/null)" ]; then
        echo "SIN SEMILLAS: $objetivo no tiene semillas en fuzz/semillas/$objetivo/."
        fallidos+=("$objetivo")
    else
        objetivos+=("$objetivo")
    fi
done
for semillas in "$here"/fuzz/semillas/*/; do
    objetivo="$(basename "$semillas")"
    if ! printf '%s\n' "${todos[@]}" | grep -qx -- "$objetivo"; then
        echo "SIN OBJETIVO: fuzz/semillas/$objetivo/ no es de ningún objetivo de fuzz/."
        fallidos+=("$objetivo")
    fi
done

for objetivo in "${objetivos[@]}"; do
    semillas="$here/fuzz/semillas/$objetivo"
    rm -f "$dir/$objetivo.resultado"
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    echo "== $objetivo: ${segundos} s"
    ejecutar "$objetivo" "$semillas" &
done
wait
for objetivo in "${objetivos[@]}"; do
    echo "== $objetivo"
    if [ "$(cat "$dir/$objetivo.resultado" 2>/dev/null)" != 0 ]; then
        tail -60 "$dir/$objetivo.log"
        echo "FALLO en $objetivo; la entrada está en $dir/hallazgos/$objetivo/:"
        ls "$dir/hallazgos/$objetivo/"
        fallidos+=("$objetivo")
        continue
    fi
    read -r unidades porSegundo porCpu memoria < <(cifras "$objetivo")
    echo "$unidades entradas, $porSegundo por segundo, $porCpu por segundo de CPU," \
        "memoria máxima $memoria MiB"
    if [ "$porCpu" -lt "$minimo" ]; then
        echo "LENTO: $objetivo prueba $porCpu entradas por segundo de CPU; el mínimo es $minimo."
        fallidos+=("$objetivo")
    fi
done
if [ "${#fallidos[@]}" -gt 0 ]; then
    echo "Objetivos con fallos: ${fallidos[*]}"
    exit 1
fi
echo "Sin fallos en los objetivos de fuzzing."
