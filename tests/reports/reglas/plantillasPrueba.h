#ifndef PLANTILLASPRUEBA_H
#define PLANTILLASPRUEBA_H

// What the tests of the packed report templates share, and the end-to-end
// report tests with them: a copy of a year's template that readers outside
// the program can open, its placeholders checked against the expected set,
// and the pictures of its page header.

#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include "ExportarWord/revisionPlantillaWord.h"
#include "marcadoresMemoria.h"
#include "pruebasOffice.h"
#include "reports/reglas/reglasAnno.h"

namespace plantillasPrueba {

// A copy in `dir` of the packed template of the year and period (the
// program's resources are not files python-docx or a zip reader can open);
// empty when it cannot be copied.
inline QString copiaPlantilla(const QTemporaryDir &dir, int anno, int periodo)
{
    const QString destino
        = dir.filePath(QStringLiteral("plantilla%1_%2.docx").arg(anno).arg(periodo));
    return QFile::copy(informes::rutaPlantilla(anno, periodo), destino) ? destino : QString();
}

// Checks that a template's revision found exactly the `esperados`
// placeholders, `cuantos` of them, each whole in one run and once, with the
// cover's "$00$" first. When more checks follow, they follow only if
// QTest::currentTestFailed() is false.
inline void comprobarMarcadores(const revisionPlantillaWord &r, const QSet<QString> &esperados,
                                int cuantos)
{
    QVERIFY2(r.correcta(), qPrintable(r.problemas.join(QLatin1Char('\n'))));
    QCOMPARE(r.marcadores.size(), cuantos);
    QCOMPARE(esperados.size(), cuantos);
    QCOMPARE(marcadoresMemoria::diferencias(r.marcadores, esperados), QStringList());
    QCOMPARE(r.marcadores.first(), QStringLiteral("$00$"));
}

// The same for the packed template of a year and period.
inline void comprobarMarcadores(int anno, int periodo, const QSet<QString> &esperados, int cuantos)
{
    QTemporaryDir dir;
    const QString copia = copiaPlantilla(dir, anno, periodo);
    QVERIFY(!copia.isEmpty());
    comprobarMarcadores(revisionPlantillaWord::revisar(copia), esperados, cuantos);
}

// What is wrong with the two pictures of the template's page header: the
// PNG and the JPEG entries (under "word/") must each be a picture of its
// kind, and the header's relations must name both. Empty when all is well.
inline QString problemasImagenes(const QString &plantilla, const QString &png, const QString &jpeg)
{
    QStringList problemas;
    if (!pruebasOffice::entradaPaquete(plantilla, png).startsWith("\x89PNG"))
        problemas << png + QStringLiteral(": no es un PNG");
    if (!pruebasOffice::entradaPaquete(plantilla, jpeg).startsWith("\xff\xd8"))
        problemas << jpeg + QStringLiteral(": no es un JPEG");
    const QByteArray relaciones
        = pruebasOffice::entradaPaquete(plantilla, QStringLiteral("word/_rels/header1.xml.rels"));
    for (const QString &imagen : {png, jpeg}) {
        if (!relaciones.contains(imagen.mid(5).toUtf8()))
            problemas << imagen + QStringLiteral(": la cabecera no la nombra");
    }
    return problemas.join(QStringLiteral("; "));
}

// The page header is there and holds nothing to fill.
inline bool cabeceraSinMarcadores(const QString &plantilla)
{
    const QByteArray cabecera
        = pruebasOffice::entradaPaquete(plantilla, QStringLiteral("word/header1.xml"));
    return !cabecera.isEmpty() && !cabecera.contains('$');
}

} // namespace plantillasPrueba

#endif // PLANTILLASPRUEBA_H
