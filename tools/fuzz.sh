#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang into build-fuzz/ and runs each one
# for a bounded time from its seed corpus (fuzz/semillas/<target>/), with
# AddressSanitizer, UndefinedBehaviorSanitizer and leak detection on. A target
# without seeds fails the script (it would start from nothing, or be left out
# unseen), and so does a seed folder of no target.
#   BEXILO_FUZZ_SEGUNDOS  seconds per target (30 by default)
#   BEXILO_FUZZ_DIR       build folder (build-fuzz/ by default)
#   BEXILO_FUZZ_MINIMO    inputs a target must run per second of CPU time on a
#                         quiet machine (250 by default; 0 checks nothing)
# A crash, a leak, a hang or an input past the target's memory budget fails the
# script; the input that caused it is kept in <build folder>/hallazgos/<target>/
# and its name is printed. So does a target that runs fewer inputs per second
# of CPU than the minimum: it explores almost nothing.
#
# A target's speed is its inputs over the CPU time they took, both counted by
# the target itself (comunFuzz::contarEntrada) from its first input past the
# first pass over its seeds and corpus: the start of the process, that first
# pass (every path run for the first time) and the leak check at exit cost the
# same however fast its inputs are. On a busy machine an input costs more CPU
# time (caches, cores and memory are shared with the other work), so the
# minimum is judged against a reference measured in the same run:
# fuzz/referenciaFuzz, the same work for every input, built as the targets are
# and run beside them for as long. When it runs slower than on a quiet
# machine, the minimum is lowered in the same proportion, but never below
# `piso` (below), which holds however busy the machine. A busy machine also
# gives a short run few inputs past its first ones, which cost several times
# the later ones: a target whose inputs past its seeds took less than
# `cpuJuzgable` seconds of CPU is judged against `piso` alone, and one that did
# not get past its seeds, on all its inputs. Each target's figures (inputs
# run, per second, per second of CPU past its seeds and the CPU time they
# took, peak memory) are printed, and the reference's with the minimum
# they give. Inputs that found new paths stay in <build folder>/corpus/<target>/
# for the next run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="${BEXILO_FUZZ_DIR:-$here/build-fuzz}"
segundos="${BEXILO_FUZZ_SEGUNDOS:-30}"
minimo="${BEXILO_FUZZ_MINIMO:-250}"
jobs="$(nproc 2>/dev/null || echo 2)"
# The reference's inputs per second of CPU on a quiet machine, taken as about
# the most it ran on the 8-core development machine (up to 1,430; other builds
# always ran there too). Changing fuzz/referenciaFuzz.cpp, the compiler or Qt
# calls for measuring it again.
referenciaTranquila=1300
# The lowest the minimum goes, however slow the reference ran.
piso=50
# Seconds of CPU past its seeds under which a target's run is too short to be
# judged against more than `piso` (on the busiest runs measured, with four CPU
# burners a core, the import target got 0.7 to 1.8).
cpuJuzgable=1

if [ ! -f "$dir/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBEXILO_FUZZ=ON -DBUILD_TESTING=OFF
fi
cmake --build "$dir" --target fuzz -j "$jobs"

export QT_QPA_PLATFORM=offscreen
# The targets print CPU times with a decimal point; awk reads them so.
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
    referenciaFuzz) echo "64 1024" ;;     # its input is not read
    *) echo "32768 1024" ;;               # packages: zip layer, workbook, Word document
    esac
}

# Each target runs on one core: up to nproc of them run at once, each still for
# its full time. -print_funcs=0: the fuzzer does not name the functions an
# input newly covers; naming them starts a symbolizer, a second process that
# reads the program's debug information and took about a second of CPU time
# from each target's short run.
#   ejecutar <program> <seed folder, or none> [<name of its log>]
ejecutar() {
    local objetivo="$1" semillas="$2" nombre="${3:-$1}" largo memoria
    read -r largo memoria < <(limites "$objetivo")
    mkdir -p "$dir/corpus/$objetivo" "$dir/hallazgos/$objetivo"
    if "$dir/fuzz/$objetivo" -max_total_time="$segundos" -timeout=20 -max_len="$largo" \
            -rss_limit_mb="$memoria" -print_final_stats=1 -print_funcs=0 \
            -artifact_prefix="$dir/hallazgos/$objetivo/" \
            "$dir/corpus/$objetivo" ${semillas:+"$semillas"} >"$dir/$nombre.log" 2>&1; then
        echo 0 >"$dir/$nombre.resultado"
    else
        echo 1 >"$dir/$nombre.resultado"
    fi
}

# "<inputs> <CPU seconds>" of a finished run from the first input the target
# noted past the first pass over its seeds and corpus (libFuzzer's INITED), or
# with "todas" from its first input; nothing when it did not get that far or
# noted nothing.
entradasCpu() {
    local inicial=0
    if [ "${2:-}" != todas ]; then
        inicial="$(sed -n 's/^#\([0-9]*\)[[:space:]]*INITED.*/\1/p' "$1" | head -1)"
        [ -n "$inicial" ] || return 0
    fi
    sed -n 's/^comunFuzz: desde la entrada \([0-9]*\), \([0-9]*\) entradas en \([0-9.]*\) s de CPU$/\1 \2 \3/p' "$1" |
        awk -v i="$inicial" '$1 > i { print $2, $3; exit }'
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

# The reference runs beside the targets from the first to the last: one run
# as long as a target's for each round of nproc targets.
rondas=$(((${#objetivos[@]} + jobs - 1) / jobs))
rm -f "$dir"/referencia.*.log "$dir"/referencia.*.resultado
referencia() {
    local ronda
    for ((ronda = 1; ronda <= rondas; ++ronda)); do
        ejecutar referenciaFuzz "" "referencia.$ronda"
    done
}
pidReferencia=ninguno
if [ "$minimo" -gt 0 ]; then
    referencia &
    pidReferencia=$!
fi

# The reference takes no target's place.
for objetivo in "${objetivos[@]}"; do
    semillas="$here/fuzz/semillas/$objetivo"
    rm -f "$dir/$objetivo.resultado"
    while [ "$(jobs -rp | grep -cvx "$pidReferencia")" -ge "$jobs" ]; do
        wait -n || true
    done
    echo "== $objetivo: ${segundos} s"
    ejecutar "$objetivo" "$semillas" &
done
wait

# This run's minimum, from the reference's inputs past its first one in all
# its runs.
minimoAhora="$minimo"
if [ "$minimo" -gt 0 ] && [ "${#objetivos[@]}" -gt 0 ]; then
    echo "== referencia: $rondas × ${segundos} s"
    if grep -qvx 0 "$dir"/referencia.*.resultado; then
        tail -30 "$dir"/referencia.*.log
        echo "FALLO en la referencia."
        fallidos+=(referenciaFuzz)
    fi
    read -r unidades cpu < <(for log in "$dir"/referencia.*.log; do entradasCpu "$log"; done |
        awk '{ u += $1; c += $2 } END { printf "%d %.3f\n", u, c }')
    read -r porCpu minimoAhora < <(awk -v u="$unidades" -v c="$cpu" -v q="$referenciaTranquila" \
        -v m="$minimo" -v p="$piso" 'BEGIN {
            r = (c > 0 ? u / c : 0)
            a = (r < q ? int(m * r / q) : m)
            if (a < p) a = p
            if (a > m) a = m
            printf "%d %d\n", r, a }')
    echo "$unidades entradas en $cpu s de CPU, $porCpu por segundo de CPU ($referenciaTranquila" \
        "en una máquina tranquila): el mínimo de esta ejecución es $minimoAhora entradas por" \
        "segundo de CPU"
fi

for objetivo in "${objetivos[@]}"; do
    echo "== $objetivo"
    if [ "$(cat "$dir/$objetivo.resultado" 2>/dev/null)" != 0 ]; then
        tail -60 "$dir/$objetivo.log"
        echo "FALLO en $objetivo; la entrada está en $dir/hallazgos/$objetivo/:"
        ls "$dir/hallazgos/$objetivo/"
        fallidos+=("$objetivo")
        continue
    fi
    log="$dir/$objetivo.log"
    total="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    porSegundo="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")"
    memoria="$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")"
    suMinimo="$minimoAhora"
    cuales="entradas tras las semillas"
    nota=""
    if ! read -r unidades cpu < <(entradasCpu "$log"); then
        suMinimo=$((minimo < piso ? minimo : piso))
        cuales="entradas en total (casi ninguna tras las semillas)"
        if ! read -r unidades cpu < <(entradasCpu "$log" todas); then
            echo "SIN CIFRAS: $objetivo no dice cuánto CPU tomaron sus entradas (cada" \
                "entrada debe empezar por comunFuzz::contarEntrada())."
            fallidos+=("$objetivo")
            continue
        fi
    elif awk -v c="$cpu" -v j="$cpuJuzgable" 'BEGIN { exit !(c < j) }'; then
        suMinimo=$((minimo < piso ? minimo : piso))
        nota="; con menos de $cpuJuzgable s, su mínimo es $suMinimo"
    fi
    porCpu="$(awk -v u="$unidades" -v c="$cpu" 'BEGIN { printf "%d\n", (c > 0 ? u / c : 0) }')"
    echo "$total entradas, $porSegundo por segundo, $porCpu por segundo de CPU ($unidades" \
        "$cuales en $cpu s de CPU$nota), memoria máxima $memoria MiB"
    if [ "$porCpu" -lt "$suMinimo" ]; then
        echo "LENTO: $objetivo prueba $porCpu entradas por segundo de CPU; el mínimo es" \
            "$suMinimo."
        fallidos+=("$objetivo")
    fi
done
if [ "${#fallidos[@]}" -gt 0 ]; then
    echo "Objetivos con fallos: ${fallidos[*]}"
    exit 1
fi
echo "Sin fallos en los objetivos de fuzzing."
