#ifndef MEMORIAPROCESO_H
#define MEMORIAPROCESO_H

// The memory of this process for the benchmarks (Linux): a field of
// /proc/self/status in MiB ("VmRSS:" resident now, "VmHWM:" its peak), and a
// fresh start of the peak from the current size.

namespace pruebas {

double memoriaProceso(const char *campo);
void reiniciarPicoMemoria();

} // namespace pruebas

#endif // MEMORIAPROCESO_H
