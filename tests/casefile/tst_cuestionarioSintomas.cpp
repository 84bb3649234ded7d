// The symptom questionnaire of a dependant driven offscreen through the
// dependant dialog: the window built from the resource, answers kept by
// "Guardar" and left by "Salir", answers of the earlier layout, and the Word
// document of the kept answers.

#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>

#include "casefile/dialogs/NuevoDependiente.h"
#include "documentoLeido.h"
#include "entornoPruebas.h"
#include "registrosPrueba.h"
#include "settings.h"
#include "widgetsPrueba.h"

using namespace pruebas;
using OA = objetoAuxiliar;

namespace {

// Key of the woman whose dependant is opened; respuestasAntiguas uses the next id, which is never
// put in the woman map.
const quint64 idMujer = 1700000000777ULL;

// The questionnaire window that the driver is answering.
QDialog *ventanaDe(QWidget *w)
{
    // Gives null for any other window, so the QVERIFY after each call fails when a box or another
    // dialog shows up where the questionnaire was due.
    auto *d = qobject_cast<QDialog *>(w);
    return d && d->objectName() == QLatin1String("ventanaCuestionarioSintomas") ? d : nullptr;
}

// Queues the answer of a save dialog: the file typed into its name field.
void responderDestino(ConductorDialogos &conductor, const QString &ruta)
{
    // Queued, so it answers the next dialog the driver meets; it must be queued before the button
    // that raises the save dialog.
    conductor.responder([ruta](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Fichero Destino"));
        // Folder and bare file name are set separately, the folder on the dialog and the name
        // typed into its name field.
        d->setDirectory(QFileInfo(ruta).absolutePath());
        escribir(d, QStringLiteral("fileNameEdit"), QFileInfo(ruta).fileName());
        // QFileDialog declares accept as protected, so it is called through QDialog; the virtual
        // call still runs the file dialog's own accept, which takes the typed name.
        static_cast<QDialog *>(d)->accept();
    });
}

} // namespace

class tst_cuestionarioSintomas : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(prepararEntorno());
    }

    // A new dependant: every question "No" with an empty comment; a document
    // before any "Guardar" is refused.
    void nuevoDependiente()
    {
        // A local environment per test, so what one test inserts ends with it.
        EntornoSettings entorno;
        NuevoDependiente dialogo(QString::number(idMujer), entorno.settings());
        ConductorDialogos conductor;
        QStringList vistas;
        // All checks on the window run inside this answer, because the window is modal and only
        // exists while the dependant dialog's button press is running.
        conductor.responder([&](QWidget *w) {
            QDialog *v = ventanaDe(w);
            QVERIFY(v);
            QCOMPARE(v->windowTitle(), QStringLiteral("Cuestionario de Sintomas"));
            // Fixed size; the twelve sections sit in a scroll area rather than stretching the
            // window.
            QCOMPARE(v->size(), QSize(1200, 800));
            QCOMPARE(v->parentWidget(), &dialogo);
            QVERIFY(v->findChild<QScrollArea *>());
            const QList<QGroupBox *> secciones = v->findChildren<QGroupBox *>();
            QCOMPARE(secciones.size(), 12);
            QCOMPARE(secciones.first()->title(), QStringLiteral("PROBLEMAS DE SOCIALIZACIÓN"));
            // The rows map is filled while the window is open: 39 answer boxes, each keyed to its
            // comment field.
            QCOMPARE(dialogo.filasCuestionario.size(), 39);
            for (auto it = dialogo.filasCuestionario.constBegin();
                 it != dialogo.filasCuestionario.constEnd(); ++it) {
                // Nothing is stored for a new dependant, so every row starts at No, with two
                // choices and an empty comment.
                QCOMPARE(it.key()->currentText(), QStringLiteral("No"));
                QCOMPARE(it.key()->count(), 2);
                QVERIFY(it.value()->text().isEmpty());
            }
            QComboBox *r39 = widget<QComboBox>(v, "respuesta39");
            // The what's-this text carries the question id that leads each saved entry.
            QCOMPARE(r39->whatsThis(), QStringLiteral("39"));
            bool pregunta = false;
            // Any label holding the full text of question 39 satisfies the check.
            for (QLabel *l : v->findChildren<QLabel *>())
                pregunta |= l->text()
                    == QStringLiteral("39.- ¿Se niega a ir con su padre en las visitas?");
            QVERIFY(pregunta);

            // The click for the coming message box is queued before the button that raises it,
            // since the box blocks until answered.
            conductor.pulsarEnMensaje();
            pulsar(v, "generarInformeCuestionario");
            // Taken right after the report attempt, before Salir ends the window.
            vistas = conductor.mensajes;
            pulsar(v, "salirCuestionario");
        });
        // Opens the questionnaire; the answer queued above runs once its window appears.
        pulsar(&dialogo, "cuestionarioSintomas");
        QVERIFY(conductor.esperarTerminado());
        // Any dialog beyond the answered ones is listed as unexpected and fails here.
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        // Title and text of the only box seen, joined by " | "; no save dialog was offered.
        QCOMPARE(vistas,
                 QStringList{QStringLiteral("Error al Guardar | No hay datos para generar "
                                            "el fichero, rellene y guarde antes de "
                                            "generarlo.")});
        // Leaving with nothing saved keeps the result empty, and the rows map is emptied once the
        // window is gone, so it keeps no pointers to its boxes.
        QVERIFY(dialogo.resultadoCuestionario.isEmpty());
        QVERIFY(dialogo.filasCuestionario.isEmpty());
        QVERIFY(dialogo.findChildren<QDialog *>().isEmpty()); // the window went with its run
    }

    // Answers kept by "Guardar", shown again, printed by the document.
    void guardarYDocumento()
    {
        EntornoSettings entorno;
        // An ampersand in the surname shows it reaches the document as a plain character.
        OA::datosMujer mujer
            = pruebas::mujer(idMujer, QStringLiteral("Eva"), QStringLiteral("Gil & Sanz"), 4);
        mujer.telefonoMovil = QStringLiteral("611222333");
        mujer.fechaPrimeraAtencion = QDate(2023, 10, 2);
        entorno->mapaMujeres.insert(idMujer, mujer);
        NuevoDependiente dialogo(QString::number(idMujer), entorno.settings());
        OA::datosDependiente hijo;
        hijo.id = idMujer; // a stored dependant carries the woman's id
        hijo.nombre = QStringLiteral("Leo");
        hijo.apellido1 = QStringLiteral("Gil");
        // Born eight years ago today, so the printed age is 8.
        hijo.fechaNacimiento = QDate::currentDate().addYears(-8);
        dialogo.cargarValores(hijo);

        ConductorDialogos conductor;
        conductor.responder([&](QWidget *w) {
            QDialog *v = ventanaDe(w);
            QVERIFY(v);
            escribir(v, "respuesta3", QStringLiteral("Sí"));
            // The comment holds both separators of the stored format and markup characters.
            escribir(v, "comentario3", QStringLiteral("a||b;c <nota> & más"));
            escribir(v, "respuesta39", QStringLiteral("Sí"));
            pulsar(v, "guardarCuestionario");
        });
        pulsar(&dialogo, "cuestionarioSintomas");
        QVERIFY(conductor.esperarTerminado());
        const QString guardado = dialogo.resultadoCuestionario;
        // 39 semicolons, one per question: the comment's own ';' was replaced and adds none.
        QCOMPARE(guardado.count(QLatin1Char(';')), 39);
        QVERIFY(guardado.endsWith(QLatin1Char(';')));
        // Entry format is id||choice index||comment; in the comment "||" became "-" and ";" became
        // ".", while "<", ">" and "&" stay.
        QVERIFY(guardado.contains(QStringLiteral("3||1||a-b.c <nota> & más;")));
        QVERIFY(guardado.contains(QStringLiteral("39||1||;")));
        // Untouched questions are stored too, with choice 0 (No) and no comment.
        QVERIFY(guardado.contains(QStringLiteral("12||0||;")));

        // Reopened: the kept answers; the document from there.
        const QString ruta = dir.filePath(QStringLiteral("cuestionario.docx"));
        // Records the URLs the code asks to open, to check the written document is opened exactly
        // once.
        CapturaUrls captura;
        conductor.responder([&](QWidget *w) {
            QDialog *v = ventanaDe(w);
            QVERIFY(v);
            QCOMPARE(leer(v, "respuesta3"), QStringLiteral("Sí"));
            QCOMPARE(leer(v, "comentario3"), QStringLiteral("a-b.c <nota> & más"));
            QCOMPARE(leer(v, "respuesta4"), QStringLiteral("No"));
            escribir(v, "respuesta4", QStringLiteral("Sí")); // not saved: not printed
            // Queued here because generarInformeCuestionario shows the save dialog and blocks
            // until it is answered.
            responderDestino(conductor, ruta);
            pulsar(v, "generarInformeCuestionario");
            pulsar(v, "salirCuestionario");
        });
        pulsar(&dialogo, "cuestionarioSintomas");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        // Generating the report and leaving left the stored answers as saved.
        QCOMPARE(dialogo.resultadoCuestionario, guardado);
        QCOMPARE(captura.urls, QList<QUrl>{QUrl::fromLocalFile(ruta)});

        const documentoLeido d = documentoLeido::leer(ruta);
        QVERIFY2(d.abierto, qPrintable(d.error));
        QVERIFY(
            d.parrafos.contains(QStringLiteral("Nombre madre:  Eva Gil & Sanz\tTL:  611222333")));
        QVERIFY(d.parrafos.contains(QStringLiteral("Nombre menor:  Leo Gil\tEdad:  8")));
        QVERIFY(d.parrafos.contains(QStringLiteral("Fecha inicio terapia:  02/10/2023")));
        // Row n of the table holds question n; column 1 has the question with its comment on a new
        // line, column 2 the answer.
        const QList<QStringList> filas = d.tablas.value(0);
        QCOMPARE(filas.value(3).value(1),
                 QStringLiteral("3.- ¿Le cuesta ponerse en el lugar de los demás?\na-b.c <nota> & "
                                "más"));
        // Printed as "Si" without accent, unlike the box's "Sí".
        QCOMPARE(filas.value(3).value(2), QStringLiteral("Si"));
        // Question 4 prints No: the report is built from the saved answers, not from the boxes on
        // screen.
        QCOMPARE(filas.value(4).value(2), QStringLiteral("No"));
        // The last row is question 39.
        QCOMPARE(filas.last().value(2), QStringLiteral("Si"));
    }

    // "Salir" keeps the answers as they were.
    void salirSinGuardar()
    {
        EntornoSettings entorno;
        NuevoDependiente dialogo(QString::number(idMujer), entorno.settings());
        OA::datosDependiente hijo;
        hijo.nombre = QStringLiteral("Ana");
        // One stored entry; every other row starts from its default.
        hijo.cuestionarioSintomasResultado = QStringLiteral("1||1||guardado;");
        dialogo.cargarValores(hijo);
        ConductorDialogos conductor;
        conductor.responder([&](QWidget *w) {
            QDialog *v = ventanaDe(w);
            QVERIFY(v);
            // The stored comment is shown on opening.
            QCOMPARE(leer(v, "comentario1"), QStringLiteral("guardado"));
            escribir(v, "respuesta1", QStringLiteral("No"));
            escribir(v, "comentario2", QStringLiteral("cambiado"));
            pulsar(v, "salirCuestionario");
        });
        pulsar(&dialogo, "cuestionarioSintomas");
        QVERIFY(conductor.esperarTerminado());
        // Salir drops both edits, the one to a stored row and the one to an empty row.
        QCOMPARE(dialogo.resultadoCuestionario, QStringLiteral("1||1||guardado;"));
    }

    // Answers of the earlier layout, one bare number per question; a question
    // left without a choice prints an empty answer; a woman not stored yet
    // prints empty data.
    void respuestasAntiguas()
    {
        EntornoSettings entorno;
        // An id absent from the woman map, so the woman's fields print empty.
        NuevoDependiente dialogo(QString::number(idMujer + 1), entorno.settings());
        OA::datosDependiente hijo;
        hijo.nombre = QStringLiteral("Ana");
        // Earlier layout: bare choice indexes, the answer to question n at position n.
        hijo.cuestionarioSintomasResultado = QStringLiteral("1;0;3;");
        dialogo.cargarValores(hijo);
        const QString ruta = dir.filePath(QStringLiteral("antiguo.docx"));
        CapturaUrls captura;
        ConductorDialogos conductor;
        conductor.responder([&](QWidget *w) {
            QDialog *v = ventanaDe(w);
            QVERIFY(v);
            // 1 selects index 1 (Sí) and 0 selects No.
            QCOMPARE(leer(v, "respuesta1"), QStringLiteral("Sí"));
            QCOMPARE(leer(v, "respuesta2"), QStringLiteral("No"));
            // 3 lies outside the two choices, leaving the box with no choice at all.
            QCOMPARE(widget<QComboBox>(v, "respuesta3")->currentIndex(), -1);
            // Question 4 has no entry and keeps the default No.
            QCOMPARE(leer(v, "respuesta4"), QStringLiteral("No"));
            // Saving rewrites every answer in the id||choice||comment format.
            pulsar(v, "guardarCuestionario");
        });
        pulsar(&dialogo, "cuestionarioSintomas");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(dialogo.resultadoCuestionario.contains(QStringLiteral("1||1||;")));
        // The missing choice is kept as -1 rather than turned into No.
        QVERIFY(dialogo.resultadoCuestionario.contains(QStringLiteral("3||-1||;")));

        conductor.responder([&](QWidget *w) {
            QDialog *v = ventanaDe(w);
            QVERIFY(v);
            responderDestino(conductor, ruta);
            pulsar(v, "generarInformeCuestionario");
            pulsar(v, "salirCuestionario");
        });
        pulsar(&dialogo, "cuestionarioSintomas");
        QVERIFY(conductor.esperarTerminado());
        const documentoLeido d = documentoLeido::leer(ruta);
        QVERIFY2(d.abierto, qPrintable(d.error));
        const QList<QStringList> filas = d.tablas.value(0);
        QCOMPARE(filas.value(1).value(2), QStringLiteral("Si"));
        // A -1 choice prints as an empty answer cell.
        QCOMPARE(filas.value(3).value(2), QString());
        QVERIFY(d.parrafos.contains(QStringLiteral("Nombre madre:   \tTL:  ")));
        QVERIFY(d.parrafos.contains(QStringLiteral("Fecha inicio terapia:  ")));
        // No surname and no birth date leave a space before the tab and nothing after the age
        // label.
        QVERIFY(d.parrafos.contains(QStringLiteral("Nombre menor:  Ana \tEdad: ")));
    }
};

QTEST_MAIN(tst_cuestionarioSintomas)
#include "tst_cuestionarioSintomas.moc"
