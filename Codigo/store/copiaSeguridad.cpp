#include "store/copiaSeguridad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace copiasSeguridad {

bool esDebida(const QDate &ultimaCopia, const QDate &hoy, const QString &intervalo)
{
    const qint64 dias = ultimaCopia.isValid() ? ultimaCopia.daysTo(hoy) : 0;
    bool ok = false;
    quint64 limite = intervalo.trimmed().toULongLong(&ok);
    if (!ok)
        limite = 0;
    return static_cast<quint64>(dias) >= limite;
}

QString carpetaCopias(const QString &pathDb)
{
    // canonicalPath() of a missing file is ".", which would put the copies in
    // the working folder; the resolved file name is empty instead.
    const QString real = QFileInfo(pathDb).canonicalFilePath();
    if (real.isEmpty())
        return QString();
    return QFileInfo(real).path() + QStringLiteral("/BackUp/");
}

QString nombreCopia(const QString &pathDb, const QDate &dia)
{
    const QFileInfo info(pathDb);
    QString carpeta = carpetaCopias(pathDb);
    if (carpeta.isEmpty())
        carpeta = info.absolutePath() + QStringLiteral("/BackUp/");
    return carpeta + info.baseName() + QLatin1Char('_') + dia.toString(QStringLiteral("ddMMyyyy"))
        + QLatin1Char('.') + info.suffix();
}

bool copiarPrivado(const QString &origen, const QString &destino)
{
    QFile entrada(origen);
    if (!entrada.open(QIODevice::ReadOnly))
        return false;
    QFile salida(destino);
    // NewOnly: fails when the file exists, so an existing copy is never touched
    // and no other process can slip a file in between a check and the open.
    if (!salida.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    bool correcto = salida.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    char bloque[1 << 16];
    while (correcto) {
        const qint64 leidos = entrada.read(bloque, sizeof bloque);
        if (leidos < 0) {
            correcto = false;
        } else if (leidos == 0) {
            break;
        } else if (salida.write(bloque, leidos) != leidos) {
            correcto = false;
        }
    }
    correcto = salida.flush() && correcto;
    salida.close();
    if (!correcto)
        salida.remove();
    return correcto;
}

bool hacerCopia(const QString &pathDb, const QDate &dia, QString *destino)
{
    const QString nombre = nombreCopia(pathDb, dia);
    if (destino)
        *destino = nombre;
    const QString carpeta = carpetaCopias(pathDb);
    if (carpeta.isEmpty())
        return false; // the database file itself is missing: nothing to copy
    QDir dir(carpeta);
    if (!dir.exists()) {
        if (!QDir().mkdir(carpeta))
            return false;
        QFile::setPermissions(
            carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return copiarPrivado(pathDb, nombre);
}

} // namespace copiasSeguridad
