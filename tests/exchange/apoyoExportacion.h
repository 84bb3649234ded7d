#ifndef APOYOEXPORTACION_H
#define APOYOEXPORTACION_H

// What the export tests share: an export workbook as openpyxl reads it
// (leer_exportacion.py beside this file), the files of a folder and of a file,
// and a cap on the size of the files the process writes, to make a write fail
// where it really would on a full disk.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include "office/libroExcel.h"
#include "pruebasOffice.h"

namespace pruebas {

// The entries of a folder (hidden ones too), by name.
inline QStringList contenido(const QString &carpeta)
{
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                   QDir::Name);
}

inline QByteArray leerFichero(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A new empty folder of that name in dir (emptied when it was there).
inline QString carpetaNueva(const QTemporaryDir &dir, const QString &nombre)
{
    const QString c = dir.filePath(nombre);
    QDir(c).removeRecursively();
    QDir().mkpath(c);
    return c;
}

// While it lives, no file of the process may grow beyond `bytes`: the writes
// past it fail, as on a full disk, instead of ending the process.
class limiteFichero
{
public:
    explicit limiteFichero(rlim_t bytes)
    {
        anteriorSenal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &anterior);
        rlimit nuevo = anterior;
        nuevo.rlim_cur = bytes;
        puesto = setrlimit(RLIMIT_FSIZE, &nuevo) == 0;
    }
    ~limiteFichero()
    {
        setrlimit(RLIMIT_FSIZE, &anterior);
        std::signal(SIGXFSZ, anteriorSenal);
    }
    limiteFichero(const limiteFichero &) = delete;
    limiteFichero &operator=(const limiteFichero &) = delete;

    bool puesto = false;

private:
    rlimit anterior;
    void (*anteriorSenal)(int);
};

class libroExportado
{
public:
    explicit libroExportado(const QString &fichero)
    {
        QByteArray salida;
        QString error;
        if (!pruebasOffice::ejecutarPython(
                QStringLiteral(BEXILO_SOURCE_DIR "/tests/exchange/leer_exportacion.py"), {fichero},
                &salida, &error))
            qWarning() << error;
        datos = QJsonDocument::fromJson(salida).object();
    }

    bool leido() const { return !datos.isEmpty(); }
    QStringList hojas() const { return texto(datos.value(QStringLiteral("hojas")).toArray()); }

    // Rows of a sheet, row 1 (the headers) first; empty cells as "".
    QList<QStringList> filas(const QString &hoja) const
    {
        QList<QStringList> r;
        for (const QJsonValue &f :
             datos.value(QStringLiteral("filas")).toObject().value(hoja).toArray())
            r << texto(f.toArray());
        return r;
    }
    // The text of a cell ("B7") of a sheet; "" when empty or beyond the rows.
    QString celda(const QString &hoja, const QString &referencia) const
    {
        int fila = 0, columna = 0;
        if (!xlsx::parseCellReference(referencia, fila, columna))
            return QString();
        return filas(hoja).value(fila - 1).value(columna - 1);
    }
    // The data type openpyxl gives a cell ("s" text, "n" number, "f" formula...).
    QString tipo(const QString &hoja, const QString &referencia) const
    {
        int fila = 0, columna = 0;
        if (!xlsx::parseCellReference(referencia, fila, columna))
            return QString();
        return datos.value(QStringLiteral("tipos"))
            .toObject()
            .value(hoja)
            .toArray()
            .at(fila - 1)
            .toArray()
            .at(columna - 1)
            .toString();
    }
    QJsonObject cabecera(const QString &hoja) const
    {
        return datos.value(QStringLiteral("cabecera")).toObject().value(hoja).toObject();
    }
    QJsonObject metadatos() const { return datos.value(QStringLiteral("metadatos")).toObject(); }

private:
    static QStringList texto(const QJsonArray &a)
    {
        QStringList r;
        for (const QJsonValue &v : a)
            r << (v.isDouble() ? QString::number(v.toDouble()) : v.toString());
        return r;
    }

    QJsonObject datos;
};

} // namespace pruebas

#endif // APOYOEXPORTACION_H
