// Installation kinds: 3
// A yearly women list and then a closures list imported through the wizard
// into a store seeded with complete case files (also as a server installation
// reached through ODBC): a re-read of the store finds every field of every
// woman as the imports built her, loaded women updated and new ones added.

#include <QtTest>

#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>

#include "core/objetoAuxiliar.h"
#include "entornoPruebas.h"
#include "exchange/ImportarDatos.h"
#include "libroPrueba.h"
#include "settings.h"
#include "widgetsPrueba.h"

using namespace pruebas;
using OA = objetoAuxiliar;

namespace {

QVariantList fila(int n, const QMap<int, QVariant> &celdas)
{
    QVariantList r;
    for (int c = 1; c <= n; ++c)
        r.append(celdas.value(c));
    return r;
}

// One run of the wizard from the settings dialog over a list; the women it
// read, as it was about to store them.
QMap<quint64, OA::datosMujer> importar(EntornoSettings &entorno, const QString &tipo,
                                       const QString &ruta)
{
    QMap<quint64, OA::datosMujer> leidas;
    ConductorDialogos conductor;
    conductor.responder([&](QWidget *w) {
        auto *a = qobject_cast<ImportarDatos *>(w);
        QVERIFY(a);
        escribir(a, "tipoFichero", tipo);
        escribir(a, "pathFichero", ruta);
        pulsar(a, "continuar");
        pulsar(a, "continuar");
        leidas = a->mujeresImportadas;
        conductor.responderMensaje(QStringLiteral("Sí"));
        conductor.pulsarBoton(QStringLiteral("Finalizar"));
        pulsar(a, "continuar");
    });
    entorno->prepararVista();
    pulsar(entorno.settings(), QStringLiteral("importarDatos"));
    [&] { QVERIFY(conductor.esperarTerminado(120000)); }();
    [&] {
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
    }();
    return leidas;
}

} // namespace

class tst_importacionCompleta : public QObject
{
    Q_OBJECT

private slots:
    void listadoYBajasReleidos();
};

void tst_importacionCompleta::listadoYBajasReleidos()
{
    QTemporaryDir dir;
    EntornoSettings entorno(OA::Admin);
    QList<OA::datosMujer> sembradas = mujeresCompletas(3, 1600000000000ULL);
    sembradas[0].numeroExpedienteMunicipal = QStringLiteral("10/2022");
    sembradas[1].numeroExpedienteMunicipal = QStringLiteral("11/2022");
    sembradas[2].numeroExpedienteMunicipal = QStringLiteral("12/2022");
    QVERIFY(sembrarMujeres(entorno, sembradas));
    QVERIFY(!entorno->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));

    // The yearly list: a loaded woman by case number, one by typed... none
    // typed here (the preview is not edited), and two new women.
    const QString listado = dir.filePath("listado.xlsx");
    QVERIFY(crearLibro(listado,
                       {{"atencion integral",
                         {fila(52, {{1, "Nº"}}),
                          fila(52,
                               {{2, 45010},
                                {3, "10/2022"},
                                {4, "Nueva Nombre"},
                                {6, "MENOR HIJO/A"},
                                {7, "MASCULINO"},
                                {9, "JUZGADOS"},
                                {13, "DE 18-25 AÑOS"},
                                {16, "SI"},
                                {30, "acoso"},
                                {32, "VIUDA"},
                                {33, "Pareja sin convivencia"},
                                {35, "SIN DENUNCIA"},
                                {38, "SI-MENORES EDAD"},
                                {39, "Con familiares Con Hijos"},
                                {40, "Cedida"},
                                {42, "Peruana"},
                                {47, "MEDIOS"},
                                {51, "SIN INGRESOS"}}),
                          fila(52,
                               {{2, 45020},
                                {3, "20/2023"},
                                {4, "Irene Vega Sol"},
                                {6, "MUJER"},
                                {15, "Si"},
                                {17, "SI"},
                                {34, "SI CONVIVE"},
                                {36, "CON DENUNCIA-PROCEDIMIENTO ABIERTO"},
                                {44, "Perú"},
                                {49, "TRABAJO JORNADA COMPLETA"}}),
                          fila(52, {{2, 45030}, {3, "21/2023"}, {4, "Julia"}})}}}));
    const QMap<quint64, OA::datosMujer> delListado = importar(entorno, "Mujeres", listado);
    QCOMPARE(delListado.size(), 3);
    // Held in memory at once, as stored: what is exported or listed next
    // includes them.
    QCOMPARE(entorno->mapaMujeres.size(), 3 + 2);
    for (auto it = delListado.cbegin(); it != delListado.cend(); ++it)
        QVERIFY2(entorno->mapaMujeres.contains(it.key()), qPrintable(QString::number(it.key())));
    QCOMPARE(entorno->mapaMujeres.value(sembradas[0].id).nombre, QString("Nueva"));

    // The closures list: the first seeded woman again, one of the list's new
    // women and a woman nobody knows; the last row is the list's totals.
    const QString bajas = dir.filePath("bajas.xlsx");
    QVERIFY(crearLibro(
        bajas,
        {{"EXPTE. VG",
          {fila(14, {{1, "Nº"}}),
           fila(14,
                {{2, "01/06/2024"},
                 {3, "10/2022"},
                 {5, "Otro Nombre"},
                 {6, "699"},
                 {7, "correo@nuevo.es"},
                 {13, "02/06/2024"},
                 {14, "OBJETIVO TOTALMENTE COMPLETO"}}),
           fila(14,
                {{2, "03/06/2024"}, {3, "21/2023"}, {6, "688"}, {14, "NO QUIERE INTERVENCIÓN"}}),
           fila(14, {{2, "04/06/2024"}, {3, "30/2024"}, {5, "Karen Paz"}, {14, "BAJA VOLUNTARIA"}}),
           fila(14, {{1, "TOTAL"}, {3, "3"}})}}}));
    const QMap<quint64, OA::datosMujer> deBajas = importar(entorno, "Bajas", bajas);
    QCOMPARE(deBajas.size(), 3);

    // What the store gives back is what the imports built.
    entorno.iniciarSesion(OA::Admin);
    QVERIFY(!entorno->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
    QCOMPARE(entorno->mapaMujeres.size(), 3 + 2 + 1);
    QMap<quint64, OA::datosMujer> esperadas = delListado;
    for (auto it = deBajas.cbegin(); it != deBajas.cend(); ++it)
        esperadas.insert(it.key(), it.value());
    for (auto it = esperadas.cbegin(); it != esperadas.cend(); ++it) {
        QVERIFY2(entorno->mapaMujeres.contains(it.key()), qPrintable(QString::number(it.key())));
        const QStringList diferencias
            = diferenciasMujer(it.value(), entorno->mapaMujeres.value(it.key()));
        QVERIFY2(diferencias.isEmpty(), qPrintable(diferencias.join(", ")));
    }
    // The seeded woman updated twice keeps her own date and holds both updates.
    const OA::datosMujer primera = entorno->mapaMujeres.value(sembradas[0].id);
    QCOMPARE(primera.fechaPrimeraAtencion, sembradas[0].fechaPrimeraAtencion);
    QCOMPARE(primera.nombre, QString("Nueva"));
    QCOMPARE(int(primera.expediente), 3);
    QCOMPARE(primera.agresores.size(), sembradas[0].agresores.size() + 1);
    QCOMPARE(primera.baja.baja, true);
    QCOMPARE(int(primera.baja.motivoBaja), 1);
    QCOMPARE(primera.telefonoMovil, sembradas[0].telefonoMovil);
    // The untouched seeded woman is as seeded.
    QVERIFY(diferenciasMujer(sembradas[2], entorno->mapaMujeres.value(sembradas[2].id)).isEmpty());
}

QTEST_MAIN(tst_importacionCompleta)
#include "tst_importacionCompleta.moc"
