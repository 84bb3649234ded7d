/*
 * Builds spreadsheet files for tests in two ways. crearLibro writes the sheets as JSON and has a
 * Python script turn them into a workbook. crearLibroXml assembles a minimal package by hand from
 * raw sheetData, which filaXml can produce row by row.
 */
#include "libroPrueba.h"

#include "pruebasOffice.h"

#include "office/libroExcel.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTime>

namespace pruebas {

namespace {

// Turns a cell value into JSON the script can tell apart: dates and times are wrapped in tagged
// objects, integers and doubles become numbers, empty values become null and anything else becomes
// text.
QJsonValue celda(const QVariant &v)
{
    switch (v.type()) {
    case QVariant::Invalid: return QJsonValue::Null;
    case QVariant::Date:
        return QJsonObject{{QStringLiteral("fecha"), v.toDate().toString(Qt::ISODate)}};
    case QVariant::Time:
        // Only hours and minutes are kept, so 9:05:30 is written as {"hora":"09:05"}.
        return QJsonObject{{QStringLiteral("hora"), v.toTime().toString(QStringLiteral("HH:mm"))}};
    case QVariant::DateTime:
        return QJsonObject{{QStringLiteral("fechaHora"),
                            v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm"))}};
    case QVariant::Int:
    case QVariant::LongLong:
    case QVariant::UInt:
    // Every integer kind goes through qlonglong into a JSON number, which is a double.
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
    // The JSON goes next to the target file and is removed after the script runs, whether or not
    // the script succeeded.
    const QString json = ruta + QStringLiteral(".json");
    QFile f(json);
    // When the JSON cannot be opened, the script never runs; the error text is set only if a
    // pointer was given.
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

QByteArray filaXml(int fila, const QMap<int, QString> &textos)
{
    const QByteArray numero = QByteArray::number(fila);
    QByteArray xml = "<row r=\"" + numero + "\">";
    // QMap walks its keys in ascending order, so cells come out in column order; with column name
    // B and row 3, the cell reference is "B3". Inline strings need no shared-strings part, and
    // xml:space="preserve" keeps leading and trailing blanks.
    for (auto it = textos.cbegin(); it != textos.cend(); ++it)
        xml += "<c r=\"" + xlsx::columnName(it.key()).toLatin1() + numero
            + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">"
            + it.value().toHtmlEscaped().toUtf8() + "</t></is></c>";
    return xml + "</row>";
}

namespace {

// An attribute's text: line breaks and tabs as character references, which
// a reader keeps as they are (written as such, it would read them as blanks).
QByteArray atributoXml(const QString &texto)
{
    // Escaping runs first, so the & of the added character references is not escaped a second
    // time.
    return texto.toHtmlEscaped()
        .replace(QLatin1Char('\n'), QLatin1String("&#10;"))
        .replace(QLatin1Char('\r'), QLatin1String("&#13;"))
        .replace(QLatin1Char('\t'), QLatin1String("&#9;"))
        .toUtf8();
}

} // namespace

// Each pair is a sheet name and the content of its sheetData; sheet i is numbered i+1, and that
// number serves as its sheetId, its rId and its part name.
bool crearLibroXml(const QString &ruta, const QList<QPair<QString, QByteArray>> &hojas)
{
    const QByteArray principal = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QByteArray relaciones
        = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    // Starts with the default for .rels parts and the workbook override; the loop adds one
    // override per worksheet.
    QByteArray tipos = "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                       "content-types\"><Default Extension=\"rels\" ContentType=\"application/"
                       "vnd.openxmlformats-package.relationships+xml\"/><Override "
                       "PartName=\"/xl/workbook.xml\" ContentType=\"application/"
                       "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>";
    QByteArray libro
        = "<workbook xmlns=\"" + principal + "\" xmlns:r=\"" + relaciones + "\"><sheets>";
    QByteArray relsLibro
        = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    QList<QPair<QString, QByteArray>> entradas;
    for (int i = 0; i < hojas.size(); ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        const QByteArray parte = "worksheets/sheet" + n + ".xml";
        tipos += "<Override PartName=\"/xl/" + parte
            + "\" ContentType=\"application/"
              "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        libro += "<sheet name=\"" + atributoXml(hojas.at(i).first) + "\" sheetId=\"" + n
            + "\" r:id=\"rId" + n + "\"/>";
        relsLibro += "<Relationship Id=\"rId" + n + "\" Type=\"" + relaciones
            + "/worksheet\" Target=\"" + parte + "\"/>";
        entradas.append({QStringLiteral("xl/") + QString::fromLatin1(parte),
                         "<worksheet xmlns=\"" + principal + "\"><sheetData>" + hojas.at(i).second
                             + "</sheetData></worksheet>"});
    }
    // The prepends run in reverse, so the package lists [Content_Types].xml, _rels/.rels,
    // xl/workbook.xml and xl/_rels/workbook.xml.rels first, then the sheets in order.
    entradas.prepend(
        {QStringLiteral("xl/_rels/workbook.xml.rels"), relsLibro + "</Relationships>"});
    entradas.prepend({QStringLiteral("xl/workbook.xml"), libro + "</sheets></workbook>"});
    entradas.prepend({QStringLiteral("_rels/.rels"),
                      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                      "relationships\"><Relationship Id=\"rId1\" Type=\""
                          + relaciones
                          + "/officeDocument\" Target=\"xl/workbook.xml\"/>"
                            "</Relationships>"});
    entradas.prepend({QStringLiteral("[Content_Types].xml"), tipos + "</Types>"});
    // A file already at the path is removed, so the package is written from scratch.
    QFile::remove(ruta);
    return pruebasOffice::crearPaquete(ruta, entradas);
}

} // namespace pruebas
