#include "libroPrueba.h"

#include "pruebasOffice.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTime>

namespace pruebas {

namespace {

QJsonValue celda(const QVariant &v)
{
    switch (v.type()) {
    case QVariant::Invalid: return QJsonValue::Null;
    case QVariant::Date:
        return QJsonObject{{QStringLiteral("fecha"), v.toDate().toString(Qt::ISODate)}};
    case QVariant::Time:
        return QJsonObject{{QStringLiteral("hora"), v.toTime().toString(QStringLiteral("HH:mm"))}};
    case QVariant::DateTime:
        return QJsonObject{{QStringLiteral("fechaHora"),
                            v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm"))}};
    case QVariant::Int:
    case QVariant::LongLong:
    case QVariant::UInt:
    case QVariant::ULongLong: return double(v.toLongLong());
    case QVariant::Double: return v.toDouble();
    default: return v.toString();
    }
}

} // namespace

bool crearLibro(const QString &ruta, const QList<hojaPrueba> &hojas, QString *error)
{
    QJsonArray lista;
    for (const hojaPrueba &h : hojas) {
        QJsonArray filas;
        for (const QVariantList &fila : h.filas) {
            QJsonArray celdas;
            for (const QVariant &v : fila)
                celdas.append(celda(v));
            filas.append(celdas);
        }
        lista.append(
            QJsonObject{{QStringLiteral("nombre"), h.nombre}, {QStringLiteral("filas"), filas}});
    }
    const QString json = ruta + QStringLiteral(".json");
    QFile f(json);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    f.write(QJsonDocument(QJsonObject{{QStringLiteral("hojas"), lista}}).toJson());
    f.close();
    const bool correcto = pruebasOffice::ejecutarPython(
        QStringLiteral(BEXILO_SOURCE_DIR "/tests/support/base/crear_libro.py"), {json, ruta},
        nullptr, error);
    QFile::remove(json);
    return correcto;
}

} // namespace pruebas
