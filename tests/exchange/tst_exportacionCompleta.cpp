// End to end: an administrator opens the settings dialog, presses "Exportar
// Datos", ticks every category and exports; the saved workbook, read by
// openpyxl, holds every field of two complete case files stored through the
// real store and of the calendar events, row for row.

#include <QtTest>

#include <QCheckBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>

#include "apoyoExportacion.h"
#include "entornoPruebas.h"
#include "exchange/reglas/hojasExportacion.h"
#include "settings.h"
#include "widgetsPrueba.h"

using namespace pruebas;
using OA = objetoAuxiliar;

namespace {

// Rows read back from the saved workbook end at their last filled cell, while the rows that
// recorrer yields carry every column, so trailing empty cells are dropped before the two are
// compared; for example {"a", "", "b", "", ""} becomes {"a", "", "b"}. Inner empty cells are kept,
// and a row that is all empty becomes an empty list.
QStringList sinVaciasAlFinal(QStringList fila)
{
    while (!fila.isEmpty() && fila.last().isEmpty())
        fila.removeLast();
    return fila;
}

} // namespace

class tst_exportacionCompleta : public QObject
{
    Q_OBJECT

private slots:
    void exportarTodoDesdeAjustes()
    {
        EntornoSettings entorno(OA::Admin);
        const QList<OA::datosMujer> mujeres{mujerCompleta(1700000000002ULL, 2),
                                            mujerCompleta(1700000000001ULL, 1)};
        QVERIFY(sembrarMujeres(entorno, mujeres));
        OA::datosEventos evento;
        evento.estadoEnBaseDatos = 1;
        evento.id = 4242;
        evento.fecha = QDate::currentDate();
        evento.horaInicio = QTime(9, 0);
        evento.horaFin = QTime(10, 15);
        evento.profesional = 3;
        evento.comentario = QStringLiteral("Coordinación; sala \"B\"");
        QVERIFY(sembrarEventos(entorno, {evento}));
        QVERIFY(!entorno->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));

        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("Todo.xlsx"));
        Settings *ajustes = entorno.settings();
        // The view is prepared and shown before the check below, because isVisible is true only
        // for a widget whose window is shown.
        ajustes->prepararVista();
        ajustes->show();
        QVERIFY(widget<QPushButton>(ajustes, "exportarDatos")->isVisible());

        ConductorDialogos conductor;
        CapturaUrls captura;
        // The first answer handles the export menu. Inside it, the answer for the file dialog and
        // the one for the final message are queued before exportarDatos is pressed, because that
        // press opens those dialogs and their answers must already be waiting.
        conductor.responder([&](QWidget *menu) {
            QCOMPARE(menu->objectName(), QStringLiteral("menuExportacion"));
            escribir(menu, "selectAll", true);
            conductor.responder([&](QWidget *w) {
                auto *d = qobject_cast<QFileDialog *>(w);
                QVERIFY(d);
                // The directory and name typed here must match ruta, since the captured URL and
                // the workbook are both checked against it.
                d->setDirectory(dir.path());
                escribir(d, QStringLiteral("fileNameEdit"), QStringLiteral("Todo.xlsx"));
                static_cast<QDialog *>(d)->accept();
            });
            conductor.responderMensaje();
            pulsar(menu, "exportarDatos");
            pulsar(menu, "cerrarExportacion");
        });
        pulsar(ajustes, "exportarDatos");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        // The single message is checked as title and text joined by " | ".
        QCOMPARE(conductor.mensajes, QStringList{"Finalizada Exportacion | Exportacion Completa"});
        QCOMPARE(captura.urls, QList<QUrl>{QUrl::fromLocalFile(ruta)});
        ajustes->hide();

        const libroExportado libro(ruta);
        QVERIFY(libro.leido());
        // What each sheet must hold: the rows of the records as they were
        // stored (the women in ascending id order), with the installation's
        // lists by position.
        intercambio::Listas listas;
        const OA::datosAyuntamiento instalacion = entorno->datosInstalacion;
        listas.profesionales = OA::listaParametros(QStringLiteral("TipoProfesional"), instalacion);
        listas.citasGrupales = OA::listaParametros(QStringLiteral("TipoCitaGrupal"), instalacion);
        listas.centrosSalud = OA::listaParametros(QStringLiteral("CentrosSalud"), instalacion);
        const QList<OA::datosMujer> enOrden{mujeres[1], mujeres[0]};
        int filasHijas = 0;
        // For each sheet the expected rows come from the same rules the export uses. mid(1) skips
        // the header row that the read returns first.
        for (const hojasExportacion::Hoja &h : hojasExportacion::hojas()) {
            QList<QStringList> esperadas;
            hojasExportacion::recorrer(
                h.categoria, enOrden, {evento}, listas,
                [&](int, const QStringList &celdas) { esperadas << sinVaciasAlFinal(celdas); });
            const QList<QStringList> leidas = libro.filas(h.nombre).mid(1);
            QCOMPARE(leidas.size(), esperadas.size());
            for (int i = 0; i < esperadas.size(); ++i)
                QCOMPARE(leidas[i], esperadas[i]);
            // Only child sheets are counted: the women's sheet and the calendar sheet do not hold
            // rows per child record.
            if (h.categoria != hojasExportacion::Mujeres
                && h.categoria != hojasExportacion::EventosCalendario)
                filasHijas += esperadas.size();
        }
        QVERIFY(filasHijas >= 2 * 9); // every child sheet holds rows of both women
        // B2 is the Nombre column of the first data row, which holds the lower id, mujeres[1].
        QCOMPARE(libro.celda("Mujeres", "B2"), mujeres[1].nombre);
        // C2 is the Comentarios column of the first calendar row.
        QCOMPARE(libro.celda("Eventos Calendario", "C2"), evento.comentario);
    }
};

QTEST_MAIN(tst_exportacionCompleta)
#include "tst_exportacionCompleta.moc"
