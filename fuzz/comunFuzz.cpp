#include "comunFuzz.h"

#include <QFile>
#include <QTemporaryDir>

namespace comunFuzz {

QString escribirFichero(const QByteArray &datos, const QString &nombre)
{
    static QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(nombre);
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(datos) != datos.size())
        abort(); // the harness itself failed: nothing the fuzzer found
    return ruta;
}

QList<QByteArray> partes(const uint8_t *datos, size_t largo, int maximo)
{
    const QByteArray todo(reinterpret_cast<const char *>(datos), int(largo));
    QList<QByteArray> lista;
    int inicio = 0;
    while (lista.size() + 1 < maximo) {
        const int corte = todo.indexOf("\n--\n", inicio);
        if (corte < 0)
            break;
        lista.append(todo.mid(inicio, corte - inicio));
        inicio = corte + 4;
    }
    lista.append(todo.mid(inicio));
    while (lista.size() < maximo)
        lista.append(QByteArray());
    return lista;
}

} // namespace comunFuzz
