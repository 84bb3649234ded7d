#ifndef COMUNFUZZ_H
#define COMUNFUZZ_H

// Shared by the fuzz targets: a file of their own to hand the input to code
// that reads paths, and the split of one input into several parts.

#include <QByteArray>
#include <QList>
#include <QString>

namespace comunFuzz {

// A path in a private temporary folder made once per process; each call
// writes datos to it and returns it.
QString escribirFichero(const QByteArray &datos, const QString &nombre = QStringLiteral("entrada"));

// The input cut at each "\n--\n": lets one input carry several parts of a
// package, so that the fuzzer works on their XML rather than on deflate.
QList<QByteArray> partes(const uint8_t *datos, size_t largo, int maximo);

} // namespace comunFuzz

#endif // COMUNFUZZ_H
