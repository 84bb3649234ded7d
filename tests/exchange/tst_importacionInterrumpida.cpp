// Our own workbook of 250 women imported through the wizard while a write
// fails part-way through one of the store's groups of women in a way that
// makes SQLite roll the whole group back: the file fills up, or a trigger
// raises ROLLBACK. The end box counts and lists as failed exactly the women
// the file does not hold; imported again once the store takes them, the
// workbook stores just those, and the others are refused as existing.

#include <QtTest>

#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "core/objetoAuxiliar.h"
#include "entornoPruebas.h"
#include "exchange/ImportarDatos.h"
#include "exchange/reglas/libroImportacion.h"
#include "libroPrueba.h"
#include "limitePaginas.h"
#include "settings.h"
#include "widgetsPrueba.h"

using namespace pruebas;
using OA = objetoAuxiliar;

namespace {

constexpr int cuantas = 250;
constexpr quint64 primerId = 5000;

enum class fallo { DiscoLleno, DisparadorRollback };

// The end box of one run of the wizard over our own workbook.
struct cajaFinal
{
    QString informativo, detalle;
};

cajaFinal importar(EntornoSettings &entorno, const QString &ruta)
{
    cajaFinal caja;
    ConductorDialogos conductor;
    conductor.responder([&](QWidget *w) {
        auto *a = qobject_cast<ImportarDatos *>(w);
        QVERIFY(a);
        escribir(a, "tipoFichero", "Bexilo");
        escribir(a, "pathFichero", ruta);
        pulsar(a, "continuar");
        conductor.responder([&caja](QWidget *v) {
            auto *mensaje = qobject_cast<QMessageBox *>(v);
            QVERIFY(mensaje);
            caja.informativo = mensaje->informativeText();
            caja.detalle = mensaje->detailedText();
            for (QAbstractButton *b : mensaje->buttons())
                if (b->text() == QLatin1String("Finalizar"))
                    return b->click();
            mensaje->reject();
        });
        pulsar(a, "continuar");
        if (a->isVisible())
            a->close();
    });
    entorno->prepararVista();
    pulsar(entorno.settings(), QStringLiteral("importarDatos"));
    [&] { QVERIFY(conductor.esperarTerminado(120000)); }();
    [&] {
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
    }();
    return caja;
}

QSet<quint64> idsEnFichero(QSqlDatabase db)
{
    QSet<quint64> ids;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT id FROM Mujer")))
        while (q.next())
            ids << q.value(0).toULongLong();
    return ids;
}

// The ids of the detail lines "Fallo: Hoja Mujeres, fila N (ID x): ...".
QSet<quint64> idsFallidos(const QString &detalle)
{
    QSet<quint64> ids;
    const QRegularExpression fallo(QStringLiteral("^Fallo: .*\\(ID (\\d+)\\)"),
                                   QRegularExpression::MultilineOption);
    auto it = fallo.globalMatch(detalle);
    while (it.hasNext())
        ids << it.next().captured(1).toULongLong();
    return ids;
}

int guardadasSegunCaja(const QString &informativo, int total)
{
    const QRegularExpression cuenta(QStringLiteral("Mujeres guardadas: (\\d+) de %1").arg(total));
    const QRegularExpressionMatch m = cuenta.match(informativo);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

Q_DECLARE_METATYPE(fallo)

class tst_importacionInterrumpida : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void grupoDeshecho_data();
    void grupoDeshecho();

private:
    QTemporaryDir dir;
    QString libro;
};

void tst_importacionInterrumpida::initTestCase()
{
    QVERIFY(prepararEntorno());
    QVERIFY(dir.isValid());
    QVariantList cabecera;
    for (const celdasImportacion::Columna &c :
         libroImportacion::hoja(libroImportacion::Registro::Mujer).columnas)
        cabecera.append(QString::fromUtf8(c.cabecera));
    QList<QVariantList> filas{cabecera};
    for (int n = 0; n < cuantas; ++n) {
        QVariantList fila;
        for (int c = 1; c <= cabecera.size(); ++c)
            fila.append(QVariant());
        fila[0] = primerId + quint64(n);
        fila[1] = QStringLiteral("Nombre%1").arg(n);
        fila[8] = QStringLiteral("%1/2024").arg(n + 1);
        filas << fila;
    }
    libro = dir.filePath(QStringLiteral("propio.xlsx"));
    QString error;
    QVERIFY2(crearLibro(libro, {{QStringLiteral("Mujeres"), filas}}, &error), qPrintable(error));
}

void tst_importacionInterrumpida::grupoDeshecho_data()
{
    QTest::addColumn<fallo>("causa");
    QTest::newRow("disco lleno") << fallo::DiscoLleno;
    QTest::newRow("ROLLBACK") << fallo::DisparadorRollback;
}

void tst_importacionInterrumpida::grupoDeshecho()
{
    QFETCH(fallo, causa);
    int porGrupo = 0;
    if (causa == fallo::DiscoLleno) {
        // How much the whole workbook grows the file, imported on a copy of
        // its own.
        EntornoSettings medida(OA::Admin);
        const int antes = paginasFichero(medida.rutaBaseDatos());
        const cajaFinal completa = importar(medida, libro);
        QCOMPARE(guardadasSegunCaja(completa.informativo, cuantas), cuantas);
        porGrupo = (paginasFichero(medida.rutaBaseDatos()) - antes) * 100 / cuantas;
        QVERIFY2(porGrupo >= 10, qPrintable(QString::number(porGrupo)));
    }
    EntornoSettings entorno(OA::Admin);
    QSqlDatabase db = entorno.conexionAparte();
    if (causa == fallo::DiscoLleno) {
        // The file may grow by one group of women and a half.
        limitarPaginas(entorno.rutaBaseDatos(),
                       paginasFichero(entorno.rutaBaseDatos()) + porGrupo * 3 / 2);
    } else {
        // The 151st woman's own row: inside the second group of 100.
        QVERIFY(QSqlQuery(db).exec(
            QStringLiteral("CREATE TRIGGER deshacer BEFORE INSERT ON Mujer WHEN NEW.id = '%1' "
                           "BEGIN SELECT RAISE(ROLLBACK, 'deshecha'); END")
                .arg(primerId + 150)));
    }

    const cajaFinal primera = importar(entorno, libro);
    limitarPaginas(entorno.rutaBaseDatos(), 0);
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("DROP TRIGGER IF EXISTS deshacer")));

    QSet<quint64> todas;
    for (int n = 0; n < cuantas; ++n)
        todas << primerId + quint64(n);
    const QSet<quint64> guardadas = idsEnFichero(db);
    const QSet<quint64> fallidas = idsFallidos(primera.detalle);
    qInfo("%d de %d guardadas (%d páginas por grupo)", int(guardadas.size()), cuantas, porGrupo);
    // The failure undid the second group from its first woman on, women it
    // had saved before the failing one too.
    QVERIFY2(guardadas.contains(primerId + 99) && !guardadas.contains(primerId + 100)
                 && !guardadas.contains(primerId + 101),
             qPrintable(primera.informativo));
    // The box counts what the file holds and lists as failed every other woman.
    QCOMPARE(guardadasSegunCaja(primera.informativo, cuantas), guardadas.size());
    QCOMPARE(fallidas, todas - guardadas);
    if (causa == fallo::DisparadorRollback)
        QCOMPARE(guardadas.size(), cuantas - 51); // the rest went on in a new group

    // Once the store takes them, the same workbook stores the failed ones.
    const cajaFinal segunda = importar(entorno, libro);
    QCOMPARE(guardadasSegunCaja(segunda.informativo, fallidas.size()), fallidas.size());
    QCOMPARE(idsEnFichero(db), todas);
}

QTEST_MAIN(tst_importacionInterrumpida)
#include "tst_importacionInterrumpida.moc"
