#ifndef DOCUMENTOLEIDO_H
#define DOCUMENTOLEIDO_H

// A produced .docx as python-docx (Debian's, an independent reader) sees it.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "pruebasOffice.h"

struct documentoLeido
{
    bool abierto = false;             // python-docx opened it
    QString error;                    // why not
    QStringList parrafos;             // body paragraphs, in order
    QList<QList<QStringList>> tablas; // table -> row -> cell texts
    QStringList entradas;             // package entries, in order
    bool crcCorrecto = false;

    // Every text of the body: paragraphs, then the cells of each table.
    QString todo() const
    {
        QStringList partes = parrafos;
        for (const auto &tabla : tablas)
            for (const QStringList &fila : tabla)
                partes << fila;
        return partes.join(QLatin1Char('\n'));
    }

    static documentoLeido leer(const QString &fichero)
    {
        documentoLeido d;
        QByteArray salida;
        d.abierto = pruebasOffice::ejecutarPython(
            QStringLiteral(BEXILO_SOURCE_DIR "/tests/ExportarWord/leer_docx.py"), {fichero},
            &salida, &d.error);
        if (!d.abierto)
            return d;
        const QJsonObject o = QJsonDocument::fromJson(salida).object();
        for (const QJsonValue &v : o.value(QLatin1String("paragraphs")).toArray())
            d.parrafos << v.toString();
        for (const QJsonValue &t : o.value(QLatin1String("tables")).toArray()) {
            QList<QStringList> tabla;
            for (const QJsonValue &f : t.toArray()) {
                QStringList fila;
                for (const QJsonValue &c : f.toArray())
                    fila << c.toString();
                tabla << fila;
            }
            d.tablas << tabla;
        }
        for (const QJsonValue &v : o.value(QLatin1String("entries")).toArray())
            d.entradas << v.toString();
        d.crcCorrecto = o.value(QLatin1String("crc_ok")).toBool();
        return d;
    }
};

#endif // DOCUMENTOLEIDO_H
