/*
 * Helpers the fuzz targets share: copying the fuzzer's input, cutting it into a fixed number of
 * parts, building an uncompressed zip package from named entries, and timing inputs. The package
 * builder writes each entry's local header and data into the result while it gathers that entry's
 * central record in a second buffer. It then appends the directory and an end record that points
 * back at it. The input counter and its CPU marks are file-scope state, and the exit report reads
 * them.
 */
#include "comunFuzz.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace comunFuzz {

QByteArray bytes(const uint8_t *datos, size_t largo)
{
    return QByteArray(reinterpret_cast<const char *>(datos), int(largo));
}

namespace {

double segundosCpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The CPU time at the start of input 1, 2, 4, 8...
unsigned long long contadas = 0;
// Indexed by the exponent of the power of two, so 64 slots cover any 64-bit count.
double marcas[64];

void informar()
{
    const double ahora = segundosCpu();
    // i tracks k's exponent. For example, contadas = 10 prints lines for k = 1, 2, 4 and 8, the
    // last one covering 3 inputs from input 8.
    for (unsigned long long k = 1, i = 0; k <= contadas; k *= 2, ++i)
        std::fprintf(stderr, "comunFuzz: desde la entrada %llu, %llu entradas en %.3f s de CPU\n",
                     k, contadas - k + 1, ahora - marcas[i]);
}

void anadir16(QByteArray &b, quint16 v)
{
    // Low byte first, the little-endian order of zip fields.
    b.append(char(v & 0xff)).append(char(v >> 8));
}

void anadir32(QByteArray &b, quint32 v)
{
    anadir16(b, quint16(v & 0xffff));
    anadir16(b, quint16(v >> 16));
}

// The fields a local header and a central directory record share: version
// needed 2.0, no flags, stored, no date, the checksum and both sizes.
void camposComunes(QByteArray &b, quint32 crc, quint32 tamano)
{
    anadir16(b, 20);
    anadir16(b, 0);
    anadir16(b, 0);
    anadir32(b, 0);
    anadir32(b, crc);
    anadir32(b, tamano);
    anadir32(b, tamano);
}

} // namespace

QByteArray paquete(const QList<QPair<QByteArray, QByteArray>> &entradas)
{
    // Each entry's local header (30 bytes) and central record (46 bytes), its
    // name twice and its data, then the end record (22 bytes): one allocation.
    int tamano = 22;
    for (const auto &e : entradas)
        tamano += 76 + 2 * e.first.size() + e.second.size();
    QByteArray resultado, directorio;
    resultado.reserve(tamano);
    for (const auto &e : entradas) {
        const quint32 crc = quint32(
            crc32(0, reinterpret_cast<const Bytef *>(e.second.constData()), uInt(e.second.size())));
        // The local header's offset, which the central record stores so a reader can find the
        // entry.
        const quint32 posicion = quint32(resultado.size());
        anadir32(resultado, 0x04034b50);
        camposComunes(resultado, crc, quint32(e.second.size()));
        anadir16(resultado, quint16(e.first.size()));
        anadir16(resultado, 0);
        resultado.append(e.first).append(e.second);

        anadir32(directorio, 0x02014b50);
        anadir16(directorio, 20); // made by
        camposComunes(directorio, crc, quint32(e.second.size()));
        anadir16(directorio, quint16(e.first.size()));
        for (int i = 0; i < 4; ++i) // extra, comment, disk, internal attributes
            anadir16(directorio, 0);
        anadir32(directorio, 0); // external attributes
        anadir32(directorio, posicion);
        directorio.append(e.first);
    }
    // The end record stores where the directory starts and how long it is.
    const quint32 inicioDirectorio = quint32(resultado.size());
    resultado.append(directorio);
    anadir32(resultado, 0x06054b50);
    anadir16(resultado, 0);
    anadir16(resultado, 0);
    anadir16(resultado, quint16(entradas.size()));
    anadir16(resultado, quint16(entradas.size()));
    anadir32(resultado, quint32(directorio.size()));
    anadir32(resultado, inicioDirectorio);
    anadir16(resultado, 0);
    return resultado;
}

void contarEntrada()
{
    ++contadas;
    // Only powers of two pass, since n & (n-1) is zero only when n has a single bit set.
    if ((contadas & (contadas - 1)) != 0)
        return;
    // Registered once, at the first input.
    if (contadas == 1)
        std::atexit(informar);
    marcas[__builtin_ctzll(contadas)] = segundosCpu();
}

QList<QByteArray> partes(const uint8_t *datos, size_t largo, int maximo)
{
    const QByteArray todo = bytes(datos, largo);
    QList<QByteArray> lista;
    int inicio = 0;
    // Stops one part short of maximo so the last part keeps the rest, separators included. With
    // maximo 2, "a\n--\nb\n--\nc" gives "a" and "b\n--\nc".
    while (lista.size() + 1 < maximo) {
        const int corte = todo.indexOf("\n--\n", inicio);
        if (corte < 0)
            break;
        lista.append(todo.mid(inicio, corte - inicio));
        inicio = corte + 4;
    }
    lista.append(todo.mid(inicio));
    // Pads with empty parts so callers can always index up to maximo - 1.
    while (lista.size() < maximo)
        lista.append(QByteArray());
    return lista;
}

} // namespace comunFuzz
