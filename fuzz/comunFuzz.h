#ifndef COMUNFUZZ_H
#define COMUNFUZZ_H

// Shared by the fuzz targets. Every target works on its input in memory: no
// file, process or application object is made for an input, and packages are
// built and saved uncompressed (a deflate state alone costs more than the
// reading under test), so that each target runs thousands of inputs a second.

#include <QByteArray>
#include <QList>
#include <QPair>

#include <cstddef>
#include <cstdint>

namespace comunFuzz {

// The input as bytes (a copy: the fuzzer's buffer is only lent).
QByteArray bytes(const uint8_t *datos, size_t largo);

// A zip package of the given entries, stored uncompressed: its bytes are the
// input's own. Written here rather than by the zip layer, which would spend
// more on building it than the reader under test spends on reading it.
QByteArray paquete(const QList<QPair<QByteArray, QByteArray>> &entradas);

// The input cut at each "\n--\n": lets one input carry several parts of a
// package, so that the fuzzer works on their XML rather than on deflate.
QList<QByteArray> partes(const uint8_t *datos, size_t largo, int maximo);

// Called first thing for every input. Notes the CPU time at the start of
// input 1, 2, 4, 8... and prints at exit, for each of them, the inputs run from
// it on and the CPU time they took ("comunFuzz: desde la entrada 32, 4000
// entradas en 2.345 s de CPU"). tools/fuzz.sh judges a target's speed on the
// inputs after those of its seeds and corpus: neither the start of the process
// (loading, the sanitizers' and the fuzzer's own set-up) nor the first pass
// over the seeds, where every new path is run for the first time, is the cost
// of an input, and on a busy machine they may take most of a short run's CPU.
void contarEntrada();

} // namespace comunFuzz

#endif // COMUNFUZZ_H
