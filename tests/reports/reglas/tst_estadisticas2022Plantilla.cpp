// The 44 statistics of 2022 against the real 2022 annual template: over an
// empty record list every count cell becomes "0", the ranking rows are blank,
// no placeholder but the first line is left and the text stays well-formed;
// on screen every table shows its rows with zeros.

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "office/paqueteZip.h"
#include "pruebas2022.h"

using namespace pruebas2022;

namespace {

QByteArray documentoPlantilla()
{
    QTemporaryDir dir;
    const QString copia = dir.filePath(QStringLiteral("plantilla.docx"));
    if (!QFile::copy(informes::rutaPlantilla(2022, 0), copia))
        return {};
    paqueteZip paquete;
    QByteArray datos;
    if (paquete.abrir(copia))
        paquete.leerEntrada(QStringLiteral("word/document.xml"), datos);
    return datos;
}

QStringList marcadoresDe(const std::string &texto)
{
    static const QRegularExpression patron(QStringLiteral("\\$[A-Z]?[0-9]+\\$"));
    QStringList lista;
    auto it = patron.globalMatch(QString::fromStdString(texto));
    while (it.hasNext())
        lista << it.next().captured();
    return lista;
}

bool esFilaDeRanking(const QString &marcador)
{
    static const QRegularExpression patron(QStringLiteral("^\\$B([0-9]+)\\$$"));
    const QRegularExpressionMatch m = patron.match(marcador);
    if (!m.hasMatch())
        return false;
    const int n = m.captured(1).toInt();
    return (n >= 371 && n <= 460) || (n >= 471 && n <= 560);
}

} // namespace

class tst_estadisticas2022Plantilla : public QObject
{
    Q_OBJECT

private slots:
    void sinRegistros();
};

void tst_estadisticas2022Plantilla::sinRegistros()
{
    const QByteArray original = documentoPlantilla();
    QVERIFY(!original.isEmpty());
    std::string texto = original.toStdString();
    const QStringList enPlantilla = marcadoresDe(texto);
    QCOMPARE(enPlantilla.size(), 1129);

    const informes::reglasAnno &reglas = informes::reglas2022();
    QCOMPARE(reglas.nombres().size(), 44);
    QStringList rellenados;
    for (const QString &nombre : reglas.nombres()) {
        QVERIFY2(reglas.estadisticas.contains(nombre), qPrintable(nombre));
        const informes::resultadoEstadistica r = ejecutar(nombre, {});

        // On screen: the rows of every table hold zeros.
        for (const informes::tablaInforme &t : r.tablas) {
            QVERIFY2(!t.filas.isEmpty(), qPrintable(nombre));
            // Every cell but a leading label is a zero.
            for (const QStringList &fila : t.filas) {
                for (int i = 0; i < fila.size(); ++i) {
                    bool numero = false;
                    fila.at(i).toInt(&numero);
                    QVERIFY2((i == 0 && !numero) || fila.at(i) == QLatin1String("0"),
                             qPrintable(nombre + ": " + fila.join(QLatin1Char('|'))));
                }
            }
        }

        // In the document: counts are "0", ranking rows empty.
        for (const QString &m : informes::aplicarValores(texto, r.valores)) {
            const QString esperado = esFilaDeRanking(m) ? QString() : QStringLiteral("0");
            QVERIFY2(valor(r, m) == esperado, qPrintable(nombre + ": " + m + " = " + valor(r, m)));
            rellenados << m;
        }
    }

    // Every cell of the template but the first line, each filled once.
    const QSet<QString> unicos(rellenados.cbegin(), rellenados.cend());
    QCOMPARE(rellenados.size(), unicos.size());
    QStringList faltan
        = (QSet<QString>(enPlantilla.cbegin(), enPlantilla.cend()) - unicos).values();
    faltan.sort();
    QCOMPARE(faltan, QStringList{QStringLiteral("$00$")});
    QCOMPARE(marcadoresDe(texto), QStringList{QStringLiteral("$00$")});

    QXmlStreamReader xml(QByteArray::fromStdString(texto));
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

QTEST_GUILESS_MAIN(tst_estadisticas2022Plantilla)
#include "tst_estadisticas2022Plantilla.moc"
