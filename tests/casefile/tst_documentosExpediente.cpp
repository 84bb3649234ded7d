// The case-file editor's plan tables and document buttons, driven offscreen:
// the tables built from the program's resources, the refusals, and the
// follow-up sheet of a loaded case file.

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "casefile/NuevoRegistroView.h"
#include "casefile/reglas/listasExpediente.h"
#include "casefile/reglas/reglasPlanIndividualizado.h"
#include "documentoLeido.h"
#include "entornoPruebas.h"
#include "registrosPrueba.h"
#include "settings.h"
#include "widgetsPrueba.h"

using namespace pruebas;
using OA = objetoAuxiliar;

namespace {

const quint64 idAna = 1700000001000ULL;

OA::datosMujer ana()
{
    OA::datosMujer m = pruebas::mujer(idAna, QStringLiteral("Ana"), QStringLiteral("Uno"), 1);
    m.apellido2 = QStringLiteral("Dos");
    m.indexDB = 7;
    m.estadoEnBaseDatos = 0;
    OA::datosOrdenJudicial orden;
    orden.ordenDeProteccion = true;
    orden.tipoOrden = 2;
    orden.inicioOrden = QDate(2024, 1, 10);
    orden.finOrden = QDate(2025, 1, 10);
    m.ordenesJudiciales << orden;
    OA::datosCita cita = pruebas::cita(idAna, QDateTime(QDate(2024, 2, 1), QTime(12, 15)), 3);
    cita.tipoCita = 1;
    cita.acude = 2;
    cita.seguimiento = QStringLiteral("Primera visita");
    m.citas << cita;
    return m;
}

} // namespace

class tst_documentosExpediente : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(prepararEntorno());
    }

    void tablasDelPlan()
    {
        EntornoSettings entorno;
        NuevoRegistroView editor(entorno.settings());
        auto *mujer = widget<QTableWidget>(&editor, "tablaPlanIndividualizado");
        auto *menor = widget<QTableWidget>(&editor, "tablaPlanIndividualizadoMenor");
        QCOMPARE(mujer->rowCount(), 45);
        QCOMPARE(menor->rowCount(), 45);
        QCOMPARE(mujer->item(23, 0)->text(), QStringLiteral("Afrontamiento psicológico"));
        QCOMPARE(mujer->item(6, 1)->text(), QStringLiteral("Otros:"));
        QVERIFY(mujer->item(6, 1)->data(listasExpediente::rolCeldaOtros).toBool());
        QVERIFY(!mujer->item(5, 1)->data(listasExpediente::rolCeldaOtros).toBool());
        auto *profesional = qobject_cast<QComboBox *>(mujer->cellWidget(0, 4));
        QVERIFY(profesional);
        QCOMPARE(profesional->count(), entorno->mapaTipoProfesional.size());
        QVERIFY(mujer->cellWidget(0, 2)->findChild<QCheckBox *>());
        QCOMPARE(qobject_cast<QComboBox *>(menor->cellWidget(44, 4))->itemText(1),
                 QStringLiteral("1 Mes"));
        QVERIFY(entorno.lineasLog().filter(QStringLiteral("ERRORES")).isEmpty());
    }

    // Nothing gathered yet, a case file never stored: refused before asking
    // for a file.
    void rechazos_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("caja");
        const QString sinDatos = QStringLiteral("Error al Guardar | No hay datos para generar el "
                                                "fichero, rellene y guarde antes de generarlo.");
        QTest::newRow("plan de la mujer") << "generarPlanIndividualizado" << sinDatos;
        QTest::newRow("plan de menores") << "generarPlanIndividualizadoMenor" << sinDatos;
        QTest::newRow("hoja de seguimiento")
            << "GenerarHojaSeguimiento"
            << "Mujer no Guardada: | Para generar el informe la mujer tiene que estar guardada en "
               "la base de datos";
    }

    void rechazos()
    {
        QFETCH(QString, boton);
        QFETCH(QString, caja);
        EntornoSettings entorno;
        NuevoRegistroView editor(entorno.settings());
        ConductorDialogos conductor;
        conductor.pulsarEnMensaje();
        widget<QAbstractButton>(&editor, boton)->click();
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes, QStringList{caja});
        QVERIFY(conductor.inesperados.isEmpty());
    }

    void hojaDeSeguimiento()
    {
        EntornoSettings entorno;
        NuevoRegistroView editor(entorno.settings());
        editor.cargarMujer(ana(), 4);
        CapturaUrls captura;
        ConductorDialogos conductor;

        // Cancelled: nothing made, nothing shown.
        conductor.cancelar();
        widget<QAbstractButton>(&editor, "GenerarHojaSeguimiento")->click();
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(captura.urls.isEmpty());

        const QString ruta = dir.filePath(QStringLiteral("Hoja Seguimiento.docx"));
        QString propuesto;
        conductor.responder([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            QVERIFY(d);
            QCOMPARE(d->parentWidget(), &editor);
            propuesto = leer(d, QStringLiteral("fileNameEdit"));
            d->setDirectory(dir.path());
            static_cast<QDialog *>(d)->accept();
        });
        widget<QAbstractButton>(&editor, "GenerarHojaSeguimiento")->click();
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(propuesto, QStringLiteral("Hoja Seguimiento"));
        QCOMPARE(captura.urls, QList<QUrl>{QUrl::fromLocalFile(ruta)});

        const documentoLeido d = documentoLeido::leer(ruta);
        QVERIFY2(d.abierto, qPrintable(d.error));
        QCOMPARE(d.parrafos.value(1),
                 QStringLiteral("OP: Si\tEN VIGOR:\tCon orden fin de vigencia"));
        QCOMPARE(d.tablas.value(0).value(1).value(1), QStringLiteral("Ana Uno Dos"));
        QVERIFY(d.parrafos.last().startsWith(QStringLiteral(
            "Fecha de Cita: 01/02/2024 - 12:15\nProfesional Atención: Psicologa 1\nTipo de Cita: "
            "Primera Atencion\nAcudió a la Cita: Si\n")));
    }
};

QTEST_MAIN(tst_documentosExpediente)
#include "tst_documentosExpediente.moc"
