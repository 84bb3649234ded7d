// The case-file editor's child tables and lists through the window: the
// tables of a loaded case file, one kind driven end to end through its dialog,
// violence kinds by case type, the refusal for stored files, appointments
// through their dialogs, the risk counters and document, opening attached
// files, and the individual plan's loading and free-text cells.

#include <QtTest>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidgetItem>
#include <QXmlStreamReader>

#include "ExportarWord/ventanas/escalaRiesgo.h"
#include "calendar/nuevaCita.h"
#include "calendar/nuevaCitaGrupal.h"
#include "casefile/arbolEvaluacion.h"
#include "casefile/NuevoRegistroView.h"
#include "casefile/reglas/listasExpediente.h"
#include "core/estadoFila.h"
#include "dialogosPrueba.h"
#include "documentoLeido.h"
#include "entornoPruebas.h"
#include "ficherosPrueba.h"
#include "registrosPrueba.h"
#include "settings.h"
#include "widgetsPrueba.h"

using OA = objetoAuxiliar;
using pruebas::filaDeCita;
using pruebas::widget;

namespace {

// Shared id for the case file under test; appointments, files and risk answers all carry it, and
// abrirFichero_data names its store folder with the same digits.
const quint64 idAna = 1700000001000ULL;

// Ana's stored case file, open, without child records.
OA::datosMujer ana()
{
    OA::datosMujer m = pruebas::mujer(idAna, QStringLiteral("Ana"), QStringLiteral("Uno"), 1);
    // indexDB and the state are set after pruebas::mujer, so whatever the helper put there is
    // overwritten; each test copies this value and then fills only the child lists it checks.
    m.indexDB = 7;
    m.estadoEnBaseDatos = 0;
    return m;
}

// Builds a stored appointment (SinCambios) for idAna whose indexDB doubles as the key that
// filaDeCita finds rows by; an empty seguimiento means no follow-up notes, which decides in
// citasDeUnUsuarioRestringido whether removal is refused.
OA::datosCita cita(int indexDB, const QDateTime &fecha, int profesional,
                   const QString &seguimiento = QString())
{
    OA::datosCita c = pruebas::cita(idAna, fecha, profesional);
    c.indexDB = indexDB;
    c.estadoEnBaseDatos = estadoFila::SinCambios;
    // The type is fixed to Primera_Atencion so that a test which hands back another type
    // (Seguimiento, Atencion_grupal) sees the change in the type column.
    c.tipoCita = OA::Primera_Atencion;
    c.seguimiento = seguimiento;
    return c;
}

// guardado picks between a stored file (indexDB 40, SinCambios) and one attached in this window
// (indexDB 0, Nueva); the upload date and professional 1 give the "02/01/2024" and "Trabajadora
// Social 1" cells expected in tablasDeUnExpedienteCargado.
OA::ficheros fichero(const QString &ruta, bool guardado)
{
    OA::ficheros f;
    f.indexDB = guardado ? 40 : 0;
    f.estadoEnBaseDatos = guardado ? estadoFila::SinCambios : estadoFila::Nueva;
    f.id = idAna;
    f.fechaSubida = QDate(2024, 1, 2);
    f.profesional = 1;
    f.pathFichero = ruta;
    f.guardado = guardado;
    return f;
}

// Texts of every column of row f; a cell with no item, such as the column holding only the Abrir
// button in tablaFicheros, reads "<sin item>" so it is told apart from an item with empty text.
QStringList fila(const QTableWidget *tabla, int f)
{
    QStringList textos;
    for (int c = 0; c < tabla->columnCount(); ++c)
        textos << (tabla->item(f, c) ? tabla->item(f, c)->text() : QStringLiteral("<sin item>"));
    return textos;
}

// Precondition: every column has a header item, since the result of horizontalHeaderItem is used
// without a check.
QStringList cabeceras(const QTableWidget *tabla)
{
    QStringList textos;
    for (int c = 0; c < tabla->columnCount(); ++c)
        textos << tabla->horizontalHeaderItem(c)->text();
    return textos;
}

// Whether every item of the row is struck out (false when none is).
bool tachada(const QTableWidget *tabla, int f)
{
    bool alguna = false;
    for (int c = 0; c < tabla->columnCount(); ++c) {
        const QTableWidgetItem *item = tabla->item(f, c);
        // Columns with no item, such as one holding only a cell widget, are skipped rather than
        // counted as not struck.
        if (!item)
            continue;
        // A single item that is not struck out returns false, so a partly struck row counts as not
        // struck.
        if (!item->font().strikeOut())
            return false;
        alguna = true;
    }
    return alguna;
}

void seleccionarFila(QTableWidget *tabla, int f)
{
    // Clearing first makes the selection exactly row f; the range spans every column, as a
    // full-row click would.
    tabla->clearSelection();
    tabla->setRangeSelected(QTableWidgetSelectionRange(f, 0, f, tabla->columnCount() - 1), true);
}

} // namespace

// Each slot builds its own editor on the stack from the shared settings environment; init logs in
// again before every test, so a login made by one test does not carry over to the next.
class tst_registrosExpediente : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and released in cleanupTestCase; settings() dereferences it, and
    // abrirFichero_data can use it because QtTest runs initTestCase before any data function.
    std::unique_ptr<pruebas::EntornoSettings> entorno;

    Settings *settings() const { return entorno->settings(); }

    // Adds one aggressor through its dialog, named nombre.
    void anadirAgresor(NuevoRegistroView &editor, const QString &nombre)
    {
        // The answer is registered before the press that opens the dialog, so it is ready when the
        // dialog shows; the checks afterwards require that it finished and that no other dialog
        // ended up in inesperados.
        pruebas::ConductorDialogos conductor;
        conductor.responder([&](QWidget *w) {
            pruebas::escribir(w, "nombre", nombre);
            // Inside the dialog the accepting button has the same object name as the editor's add
            // button.
            pruebas::pulsar(w, "addAgresor");
        });
        pruebas::pulsar(&editor, "addAgresor");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
    }

    // Opens the aggressor of row f and leaves its dialog by `salida`
    // ("aceptar" after renaming it to nuevoNombre, "cancelar" or "escape").
    void editarAgresor(NuevoRegistroView &editor, int f, const QString &salida,
                       const QString &nuevoNombre = QString())
    {
        auto *tabla = widget<QTableWidget>(&editor, "tablaAgresor");
        pruebas::ConductorDialogos conductor;
        conductor.responder([&](QWidget *w) {
            // The dialog must open with the row's current name, which also proves that row f, and
            // not another, was opened.
            QCOMPARE(pruebas::leer(w, "nombre"), tabla->item(f, 0)->text());
            if (salida == QLatin1String("aceptar")) {
                pruebas::escribir(w, "nombre", nuevoNombre);
                pruebas::pulsar(w, "addAgresor");
            } else if (salida == QLatin1String("cancelar")) {
                pruebas::pulsar(w, "cerrar");
            } else {
                QTest::keyClick(w, Qt::Key_Escape);
            }
        });
        // The signal is emitted directly on column 1 rather than simulating a mouse, so no
        // selection change goes with it; item(f, 1) must exist.
        emit tabla->itemDoubleClicked(tabla->item(f, 1));
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
    }

private slots:
    void initTestCase()
    {
        // The environment with an Admin user is built only if preparation succeeded.
        QVERIFY(pruebas::prepararEntorno());
        entorno = std::make_unique<pruebas::EntornoSettings>(OA::Admin);
    }
    void init()
    {
        // Every test starts as Admin with professional 1, undoing the logins made in
        // citasDeUnUsuarioRestringido and abrirFichero.
        entorno->iniciarSesion(OA::Admin, 1);
        settings()->datosInstalacion.tipoInstalacion = 1;
    }
    void cleanupTestCase() { entorno.reset(); }

    // A loaded case file shows every list in its table, with the fillers'
    // headers, marked records struck out and nothing selected.
    void tablasDeUnExpedienteCargado()
    {
        OA::datosMujer m = ana();
        // d2 keeps its defaults apart from the name, so only row 0 is compared in full; row 1
        // matters for the row keys below.
        OA::datosDependiente d1, d2;
        d1.nombre = QStringLiteral("Lucia");
        d1.cuestionarioSintomas = 1;
        d1.parentesco = OA::Hijos_as_menores_de_edad;
        d2.nombre = QStringLiteral("Mario");
        m.dependientes = {d1, d2};
        OA::datosAgresor a1, a2;
        a1.nombre = QStringLiteral("Pedro");
        // The numeric relation and parentesco values are checked only through the texts the table
        // shows for them.
        a1.relacionAgresor = 3;
        a2.nombre = QStringLiteral("Juan");
        // An aggressor marked for deletion is expected to remain a row, struck out, while the
        // unmarked one is not.
        a2.estadoEnBaseDatos = estadoFila::Eliminar;
        m.agresores = {a1, a2};
        OA::datosOrdenJudicial o;
        o.ordenDeProteccion = true;
        m.ordenesJudiciales = {o};
        OA::derivaciones r;
        r.profesional = 99;
        r.fechaCita = QDate(2024, 6, 1);
        m.derivaciones = {r};
        OA::datosViolencia v;
        // Kind 20 shows an empty name in this table, while its free text still fills the second
        // column; violenciasPorTipoDeExpediente finds kind 20 only in the 25-item list.
        v.violenciaSufrida = 20;
        v.violenciaSufridaOtro = QStringLiteral("salud mental");
        m.tipoViolencias = {v};
        OA::ayudasEconomicas g;
        g.cuantia = QStringLiteral("250");
        m.ayudas = {g};
        OA::incidenciaAtenpro i;
        i.fechaIncidencia = QDateTime(QDate(2024, 2, 3), QTime(4, 5));
        m.incidenciasAtenpro = {i};
        OA::centroEmergencia c;
        c.comentario = QStringLiteral("plaza");
        m.centrosEmergencia = {c};
        // A stored file whose row is expected to show only the name "acta.pdf", while its full
        // path goes to the Abrir button.
        m.ficheros = {fichero(QStringLiteral("/x/Ficheros/Abogada/1/acta.pdf"), true)};

        NuevoRegistroView editor(settings());
        editor.cargarMujer(m, 0);

        auto *dependientes = widget<QTableWidget>(&editor, "tablaDependientes");
        QCOMPARE(cabeceras(dependientes),
                 (QStringList{"Nombre", "Apellido 1º", "Apellido 2º", "Cuestionario de Sintomas",
                              "Parentesco", "Ocupacion", "Fecha de Nacimiento"}));
        QCOMPARE(dependientes->rowCount(), 2);
        // Unset fields show as defaults: empty texts, "01/01/1900" for the birth date;
        // cuestionarioSintomas 1 shows "Si".
        QCOMPARE(
            fila(dependientes, 0),
            (QStringList{"Lucia", "", "", "Si", "Hijos as menores de edad", "", "01/01/1900"}));
        auto *agresores = widget<QTableWidget>(&editor, "tablaAgresor");
        // Only the first four columns are compared, name to relation.
        QCOMPARE(fila(agresores, 0).mid(0, 4),
                 (QStringList{"Pedro", "", "", "Pareja sin convivencia"}));
        QVERIFY(!tachada(agresores, 0));
        QVERIFY(tachada(agresores, 1));
        // A protection order with every other field unset shows the unknown texts and "01/01/2000"
        // in both date columns.
        QCOMPARE(fila(widget<QTableWidget>(&editor, "tablaOrdenJudicial"), 0),
                 (QStringList{"Desconocida", "Si", "", "Desconocido Momento Juridico", "01/01/2000",
                              "01/01/2000"}));
        QCOMPARE(fila(widget<QTableWidget>(&editor, "tablaDerivaciones"), 0),
                 (QStringList{"01/06/2024", "", "DesconocidoDerivacion", ""}));
        QCOMPARE(fila(widget<QTableWidget>(&editor, "tablaViolencias"), 0),
                 (QStringList{"", "salud mental"}));
        QCOMPARE(fila(widget<QTableWidget>(&editor, "tablaAyudas"), 0).at(1),
                 QStringLiteral("250"));
        QCOMPARE(fila(widget<QTableWidget>(&editor, "tablaIncidenciasAtenpro"), 0),
                 (QStringList{"03/02/2024 - 04:05", ""}));
        QCOMPARE(fila(widget<QTableWidget>(&editor, "tablaCentrosEmergencia"), 0),
                 (QStringList{"", "Desconocido Estado", "plaza"}));

        auto *ficheros = widget<QTableWidget>(&editor, "tablaFicheros");
        QCOMPARE(cabeceras(ficheros).at(0), QStringLiteral("Acciones"));
        // Column 0 has no item; it holds the open button as a cell widget, hence "<sin item>".
        QCOMPARE(fila(ficheros, 0),
                 (QStringList{"<sin item>", "acta.pdf", "02/01/2024", "Trabajadora Social 1", ""}));
        auto *abrir = qobject_cast<QPushButton *>(ficheros->cellWidget(0, 0));
        QVERIFY(abrir);
        QCOMPARE(abrir->text(), QStringLiteral("Abrir"));
        // The full path travels in the button's accessibleName, while the table shows only the
        // file name.
        QCOMPARE(abrir->accessibleName(), QStringLiteral("/x/Ficheros/Abogada/1/acta.pdf"));

        // Nothing is selected after loading; the remove actions act on the selection, as
        // unTipoDeExtremoAExtremo shows.
        for (const char *nombre : {"tablaDependientes", "tablaAgresor", "tablaFicheros"})
            QVERIFY2(widget<QTableWidget>(&editor, nombre)->selectedItems().isEmpty(), nombre);

        // Every item of a dependant's row carries its row key; the keys of two
        // rows differ, and every fill gives new ones.
        const QString clave0 = dependientes->item(0, 0)->whatsThis();
        const QString clave1 = dependientes->item(1, 0)->whatsThis();
        QVERIFY(!clave0.isEmpty());
        QVERIFY(clave0 != clave1);
        for (int c = 0; c < dependientes->columnCount(); ++c)
            QCOMPARE(dependientes->item(1, c)->whatsThis(), clave1);
        editor.cargarMujer(m, 0);
        // Reloading the same data gives keys that compare numerically above the old ones: the new
        // row 0 key exceeds the old row 1 key, so keys keep growing across fills rather than
        // starting again.
        QVERIFY(dependientes->item(0, 0)->whatsThis().toLongLong() > clave1.toLongLong());
    }

    // Aggressors through their dialog: add, edit, cancel, Escape, remove with
    // and without a selection, and an edit that lifts the mark.
    void unTipoDeExtremoAExtremo()
    {
        NuevoRegistroView editor(settings());
        auto *tabla = widget<QTableWidget>(&editor, "tablaAgresor");
        // Each accepted add appends a row in order: Pedro in row 0, Juan in row 1.
        anadirAgresor(editor, QStringLiteral("Pedro"));
        anadirAgresor(editor, QStringLiteral("Juan"));
        QCOMPARE(tabla->rowCount(), 2);
        QCOMPARE(cabeceras(tabla).at(3), QStringLiteral("Relacion"));
        QCOMPARE(tabla->item(1, 0)->text(), QStringLiteral("Juan"));

        // Accepting an edit replaces row 0 in place, so the count stays at 2.
        editarAgresor(editor, 0, QStringLiteral("aceptar"), QStringLiteral("Pedro Luis"));
        QCOMPARE(tabla->rowCount(), 2);
        QCOMPARE(tabla->item(0, 0)->text(), QStringLiteral("Pedro Luis"));

        // A dialog left without accepting ends the edit: what comes next is appended.
        editarAgresor(editor, 1, QStringLiteral("cancelar"));
        anadirAgresor(editor, QStringLiteral("Ana"));
        editarAgresor(editor, 1, QStringLiteral("escape"));
        anadirAgresor(editor, QStringLiteral("Luis"));
        // Trace: Pedro Luis, Juan, Ana, Luis gives 4 rows; had a cancelled or escaped edit stayed
        // pending, Ana would have overwritten Juan in row 1 and the count would be 3.
        QCOMPARE(tabla->rowCount(), 4);
        QCOMPARE(tabla->item(1, 0)->text(), QStringLiteral("Juan"));
        QCOMPARE(tabla->item(2, 0)->text(), QStringLiteral("Ana"));
        QCOMPARE(tabla->item(3, 0)->text(), QStringLiteral("Luis"));

        {
            pruebas::ConductorDialogos conductor;
            pruebas::cajaMostrada caja;
            // anotarYPulsar records the message box's texts, icon and title, then presses it.
            conductor.responder(pruebas::anotarYPulsar(caja));
            pruebas::pulsar(&editor, "removeAgresor");
            QVERIFY(conductor.esperarTerminado());
            // Removing with nothing selected shows an information box with an empty title and
            // marks no row.
            QCOMPARE(caja.texto, QStringLiteral("No hay seleccionado ningun Agresor de la lista:"));
            QCOMPARE(caja.informativo,
                     QStringLiteral("Para eliminar un registro en la lista, "
                                    "seleccione y luego pulse eliminar"));
            QCOMPARE(caja.icono, QMessageBox::Information);
            QCOMPARE(caja.titulo, QString());
            for (int f = 0; f < 4; ++f)
                QVERIFY(!tachada(tabla, f));

            // With row 1 selected the press marks it without any box; a box here would land in
            // inesperados, checked at the end of the block.
            seleccionarFila(tabla, 1);
            pruebas::pulsar(&editor, "removeAgresor");
            QVERIFY(tachada(tabla, 1));
            QVERIFY(!tachada(tabla, 0));
            // Marking keeps all four rows, strikes only row 1 and clears the selection.
            QCOMPARE(tabla->rowCount(), 4);
            QVERIFY(tabla->selectedItems().isEmpty());

            QVERIFY(conductor.inesperados.isEmpty());
        }
        // Accepting an edit of a struck row lifts its mark and keeps the new name.
        editarAgresor(editor, 1, QStringLiteral("aceptar"), QStringLiteral("Juan Jose"));
        QVERIFY(!tachada(tabla, 1));
        QCOMPARE(tabla->item(1, 0)->text(), QStringLiteral("Juan Jose"));
    }

    void violenciasPorTipoDeExpediente_data()
    {
        // Each row gives the case-type combo index to set and the number of kinds the violence
        // dialog should offer: index 5 gives 25, indexes 1 and 0 give 18.
        QTest::addColumn<int>("tipoExpediente");
        QTest::addColumn<int>("tipos");
        QTest::newRow("atencion especializada") << 5 << 25;
        QTest::newRow("mujer victima") << 1 << 18;
        QTest::newRow("desconocido") << 0 << 18;
    }
    void violenciasPorTipoDeExpediente()
    {
        QFETCH(int, tipoExpediente);
        QFETCH(int, tipos);
        OA::datosMujer m = ana();
        OA::datosViolencia v;
        v.indexDB = 3;
        v.violenciaSufrida = 20;
        m.tipoViolencias = {v};
        NuevoRegistroView editor(settings());
        editor.cargarMujer(m, 1);
        // The case type shown when the dialog opens counts, saved or not.
        widget<QComboBox>(&editor, "tipoExpedienteBox")->setCurrentIndex(tipoExpediente);

        pruebas::ConductorDialogos conductor;
        // Starting values differ from every expected result, so a dialog that never opened fails
        // the comparisons.
        int vistos = -1, actual = -2;
        conductor.responder([&](QWidget *w) {
            vistos = widget<QComboBox>(w, "comboBox")->count();
            pruebas::pulsar(w, "cancelarButton");
        });
        // The add dialog offers the list for the case type shown.
        pruebas::pulsar(&editor, "addViolencia");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(vistos, tipos);

        conductor.responder([&](QWidget *w) {
            vistos = widget<QComboBox>(w, "comboBox")->count();
            actual = widget<QComboBox>(w, "comboBox")->currentIndex();
            pruebas::pulsar(w, "cancelarButton");
        });
        auto *tabla = widget<QTableWidget>(&editor, "tablaViolencias");
        // Double-clicking the stored kind opens the edit dialog with the same list; with 25 kinds,
        // kind 20 is selected at index 20, and with 18 kinds nothing is selected (index -1).
        emit tabla->itemDoubleClicked(tabla->item(0, 1));
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        QCOMPARE(vistos, tipos);
        // The stored specialised kind finds its item where the list has it.
        QCOMPARE(actual, tipos == 25 ? 20 : -1);
    }

    // A file already in the store is not edited; one attached in this window is.
    void ficheroGuardadoNoSeModifica()
    {
        OA::datosMujer m = ana();
        // Row 0 is stored (indexDB 40); row 1 was attached in this window.
        m.ficheros = {fichero(QStringLiteral("/x/Ficheros/guardado.pdf"), true),
                      fichero(QStringLiteral("/home/ana/nuevo.pdf"), false)};
        NuevoRegistroView editor(settings());
        editor.cargarMujer(m, 8);
        auto *tabla = widget<QTableWidget>(&editor, "tablaFicheros");

        pruebas::ConductorDialogos conductor;
        pruebas::cajaMostrada caja;
        conductor.responder(pruebas::anotarYPulsar(caja));
        // A stored file answers a double click with a message box instead of its dialog.
        emit tabla->itemDoubleClicked(tabla->item(0, 1));
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(
            caja.texto,
            QStringLiteral("No se puede modificar un fichero que ya este en la base de datos"));
        QCOMPARE(caja.informativo, QStringLiteral("Solo se puede eliminar"));

        QString ruta;
        // The file attached here opens its dialog, showing its own path in pathFile; Cancel leaves
        // it unchanged.
        conductor.responder([&](QWidget *w) {
            ruta = pruebas::leer(w, "pathFile");
            pruebas::pulsar(w, "cancel");
        });
        emit tabla->itemDoubleClicked(tabla->item(1, 1));
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        QCOMPARE(ruta, QStringLiteral("/home/ana/nuevo.pdf"));

        // It can still be marked for deletion.
        seleccionarFila(tabla, 0);
        pruebas::pulsar(&editor, "eliminarFicheros");
        QVERIFY(tachada(tabla, 0));
        // The open button of a marked file stays enabled.
        QVERIFY(tabla->cellWidget(0, 0)->isEnabled());
    }

    // Appointments through their dialogs: new ones appended, a change replaced
    // by its key, group sessions appended; the table shows the filter's
    // appointments latest first and the waiting list last.
    void citasConSusDialogos()
    {
        OA::datosMujer m = ana();
        // The waiting-list appointment has a null date and is expected in the last row, as "Lista
        // de Espera".
        OA::datosCita espera = cita(14, QDateTime(), 1);
        espera.listaEspera = true;
        // Listed out of order: the table sorts latest first, so 13 (5 March) is row 0, 11 (1
        // March) is row 1 and 14 (waiting list) is row 2; 12 belongs to professional 2 and is
        // hidden while the filter shows professional 1, giving 3 rows.
        m.citas = {cita(11, QDateTime(QDate(2024, 3, 1), QTime(9, 0)), 1), espera,
                   cita(12, QDateTime(QDate(2024, 3, 8), QTime(9, 0)), 2),
                   cita(13, QDateTime(QDate(2024, 3, 5), QTime(9, 0)), 1, "notas")};
        NuevoRegistroView editor(settings());
        editor.cargarMujer(m, 4);
        auto *tabla = widget<QTableWidget>(&editor, "tablaCitas");
        QCOMPARE(pruebas::leer(&editor, "profesionalCitaBox"),
                 QStringLiteral("Trabajadora Social 1"));
        QCOMPARE(tabla->rowCount(), 3);
        QCOMPARE(
            cabeceras(tabla),
            (QStringList{"Fecha y Hora", "Profesional", "Tipo de Cita", "Acude", "Seguimiento"}));
        QCOMPARE(filaDeCita(tabla, 13), 0);
        QCOMPARE(filaDeCita(tabla, 11), 1);
        QCOMPARE(filaDeCita(tabla, 14), 2);
        QCOMPARE(tabla->item(2, 0)->text(), QStringLiteral("Lista de Espera"));
        QCOMPARE(tabla->item(0, 4)->text(), QStringLiteral("notas"));
        // With "Todas" all 4 show, and 12 (8 March) becomes row 0 as the latest.
        pruebas::escribir(&editor, "profesionalCitaBox", QStringLiteral("Todas"));
        QCOMPARE(tabla->rowCount(), 4);
        QCOMPARE(filaDeCita(tabla, 12), 0);

        pruebas::ConductorDialogos conductor;
        // padre starts at the editor, so the later comparison with nullptr proves that the dialog
        // had no parent.
        QWidget *padre = &editor;
        conductor.responder([&](QWidget *w) {
            auto *d = qobject_cast<nuevaCita *>(w);
            QVERIFY(d);
            padre = d->parentWidget();
            // Emitting addCita and then accepting plays the dialog's part without filling its
            // fields.
            emit d->addCita(cita(50, QDateTime(QDate(2024, 4, 1), QTime(10, 0)), 3));
            d->accept();
        });
        pruebas::pulsar(&editor, "nuevaCita");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(padre, nullptr);
        // Appointment 50 (1 April) is the latest, so it takes row 0 of the now 5 rows.
        QCOMPARE(tabla->rowCount(), 5);
        QCOMPARE(filaDeCita(tabla, 50), 0);

        // A change comes back stored, with its key: it replaces the appointment.
        conductor.responder([&](QWidget *w) {
            auto *d = qobject_cast<nuevaCita *>(w);
            QVERIFY(d);
            // Same key 11 with a new date and type: the row is replaced, not added, so the count
            // stays 5 and the type column reads Seguimiento.
            OA::datosCita cambiada = cita(11, QDateTime(QDate(2024, 3, 2), QTime(9, 0)), 1);
            cambiada.tipoCita = OA::Seguimiento;
            emit d->addCita(cambiada);
            d->accept();
        });
        emit tabla->itemDoubleClicked(tabla->item(filaDeCita(tabla, 11), 2));
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(tabla->rowCount(), 5);
        QCOMPARE(tabla->item(filaDeCita(tabla, 11), 2)->text(), QStringLiteral("Seguimiento"));

        // Opened and left with Cancelar, then a new one: appended.
        conductor.responder([&](QWidget *w) { pruebas::pulsar(w, "cancelarButton"); });
        // A cancelled edit of 12 followed by a new appointment: 51 is appended (6 rows) and 12 is
        // kept.
        emit tabla->itemDoubleClicked(tabla->item(filaDeCita(tabla, 12), 1));
        QVERIFY(conductor.esperarTerminado());
        conductor.responder([&](QWidget *w) {
            auto *d = qobject_cast<nuevaCita *>(w);
            emit d->addCita(cita(51, QDateTime(QDate(2024, 4, 2), QTime(10, 0)), 1));
            d->accept();
        });
        pruebas::pulsar(&editor, "nuevaCita");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(tabla->rowCount(), 6);
        QVERIFY(filaDeCita(tabla, 12) >= 0);
        QVERIFY(filaDeCita(tabla, 51) >= 0);

        // Unlike the single-appointment dialog, the group dialog is expected to have the editor as
        // its parent.
        conductor.responder([&](QWidget *w) {
            auto *d = qobject_cast<nuevaCitaGrupal *>(w);
            QVERIFY(d);
            padre = d->parentWidget();
            OA::datosCita g1 = cita(60, QDateTime(QDate(2024, 5, 1), QTime(17, 0)), 3);
            g1.tipoCita = OA::Atencion_grupal;
            g1.tipoCitaGrupal = 1;
            OA::datosCita g2 = g1;
            g2.indexDB = 61;
            g2.fechaCita = g1.fechaCita.addDays(7);
            // Two sessions a week apart, 60 on 1 May and 61 on 8 May, both appended for 8 rows: 61
            // at row 0 and 60 at row 1, whose type text comes from tipoCitaGrupal 1.
            emit d->addListaCitas({g1, g2});
            d->accept();
        });
        pruebas::pulsar(&editor, "nuevaCitaGrupal");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(padre, &editor);
        QCOMPARE(tabla->rowCount(), 8);
        QCOMPARE(filaDeCita(tabla, 61), 0);
        QCOMPARE(tabla->item(1, 2)->text(), QStringLiteral("A. Grupal - Grupo Psicosocial"));
        QVERIFY(conductor.inesperados.isEmpty());

        // Marking: struck out in every column, still in the table.
        seleccionarFila(tabla, filaDeCita(tabla, 13));
        pruebas::pulsar(&editor, "eliminarCita");
        QCOMPARE(tabla->rowCount(), 8);
        QVERIFY(tachada(tabla, filaDeCita(tabla, 13)));
    }

    // Limited users and the "Otros" professional see no follow-up notes and
    // may not remove an appointment that has them.
    void citasDeUnUsuarioRestringido_data()
    {
        QTest::addColumn<int>("tipoUsuario");
        QTest::addColumn<int>("profesional");
        // The two restricted cases: a Limit user as professional 1, and a User logged in as
        // professional 10.
        QTest::newRow("Limit") << int(OA::Limit) << 1;
        QTest::newRow("profesional Otros") << int(OA::User) << 10;
    }
    void citasDeUnUsuarioRestringido()
    {
        QFETCH(int, tipoUsuario);
        QFETCH(int, profesional);
        // The login changes before the editor is built.
        entorno->iniciarSesion(quint8(tipoUsuario), profesional);
        OA::datosMujer m = ana();
        m.citas = {cita(21, QDateTime(QDate(2024, 3, 1), QTime(9, 0)), 1, "notas"),
                   cita(22, QDateTime(QDate(2024, 3, 2), QTime(9, 0)), 1)};
        NuevoRegistroView editor(settings());
        editor.cargarMujer(m, 4);
        pruebas::escribir(&editor, "profesionalCitaBox", QStringLiteral("Todas"));
        auto *tabla = widget<QTableWidget>(&editor, "tablaCitas");
        QCOMPARE(tabla->rowCount(), 2);
        // The follow-up column is empty in both rows, including appointment 21, which has notes.
        for (int f = 0; f < 2; ++f)
            QCOMPARE(tabla->item(f, 4)->text(), QString());

        pruebas::ConductorDialogos conductor;
        pruebas::cajaMostrada caja;
        conductor.responder(pruebas::anotarYPulsar(caja));
        // Without a selection the same information box as for other lists appears, with text
        // naming appointments.
        pruebas::pulsar(&editor, "eliminarCita");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(caja.texto, QStringLiteral("No hay seleccionado ninguna cita de la lista:"));
        QCOMPARE(caja.icono, QMessageBox::Information);

        // Appointment 21 has follow-up notes, so removal is refused with a warning and the row
        // stays unmarked.
        seleccionarFila(tabla, filaDeCita(tabla, 21));
        conductor.responder(pruebas::anotarYPulsar(caja));
        pruebas::pulsar(&editor, "eliminarCita");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(caja.texto, QStringLiteral("No se puede elminiar registro:"));
        QCOMPARE(
            caja.informativo,
            QStringLiteral("Este registro tienen datos de seguimiento, por lo que no puede ser "
                           "eliminado por un usuario Limitado"));
        QCOMPARE(caja.icono, QMessageBox::Warning);
        QVERIFY(!tachada(tabla, filaDeCita(tabla, 21)));

        // Appointment 22 has no notes, so it is marked with no box at all.
        seleccionarFila(tabla, filaDeCita(tabla, 22));
        pruebas::pulsar(&editor, "eliminarCita");
        QVERIFY(tachada(tabla, filaDeCita(tabla, 22)));
        QVERIFY(conductor.inesperados.isEmpty());
    }

    // The import preview books nothing: a double click opens no appointment.
    void citaEnVistaPrevia()
    {
        OA::datosMujer m = ana();
        m.citas = {cita(31, QDateTime(QDate(2024, 3, 1), QTime(9, 0)), 1)};
        NuevoRegistroView editor(settings());
        editor.cargarMujer(m, 4);
        // Preview mode is switched on after loading; the double click below must then open
        // nothing.
        editor.modoVistaPrevia(true);
        auto *tabla = widget<QTableWidget>(&editor, "tablaCitas");
        pruebas::ConductorDialogos conductor;
        emit tabla->itemDoubleClicked(tabla->item(0, 0));
        // The short wait lets any dialog the click would open appear before inesperados is
        // checked; no responder is set, so any dialog would end up there.
        QTest::qWait(50);
        QVERIFY(conductor.inesperados.isEmpty());
        QCOMPARE(tabla->rowCount(), 1);
    }

    // The counters follow the stored answers and every hand-back of the
    // questionnaire.
    void contadoresDeRiesgo()
    {
        // Builds an answer to item indice at risk level riesgo; indexDB reuses the index.
        auto respuesta = [](int indice, int riesgo) {
            OA::tipoEscalaRiesgo r;
            r.indexDB = indice;
            r.id = idAna;
            r.indiceEscala = indice;
            r.indiceRiesgo = riesgo;
            return r;
        };
        OA::datosMujer m = ana();
        m.escalaRiesgo = {respuesta(1, 1), respuesta(2, 1), respuesta(20, 1), respuesta(43, 2),
                          respuesta(44, 2)};
        NuevoRegistroView editor(settings());
        // Before any load the total reads 0.
        QCOMPARE(pruebas::leer(&editor, "total_Riesgos"), QStringLiteral("0"));
        editor.cargarMujer(m, 9);
        // Trace: as asserted, items 1, 2 and 20 at level 1 count in escala_1_1 (3), items 43 and
        // 44 at level 2 in the scale-2 graves (2), for totals of 3 and 2.
        QCOMPARE(pruebas::leer(&editor, "escala_1_1_riesgos"), QStringLiteral("3"));
        QCOMPARE(pruebas::leer(&editor, "escala_2_riesgos_graves"), QStringLiteral("2"));
        QCOMPARE(pruebas::leer(&editor, "total_Riesgos"), QStringLiteral("3"));
        QCOMPARE(pruebas::leer(&editor, "total_riesgo_grave"), QStringLiteral("2"));

        pruebas::ConductorDialogos conductor;
        QWidget *padre = &editor;
        conductor.responder([&](QWidget *w) {
            auto *d = qobject_cast<escalaRiesgo *>(w);
            QVERIFY(d);
            padre = d->parentWidget();
            // Hand-back: item 1 marked Eliminar, 21 and 87 at level 1, 72 at level 2; the counters
            // follow this list only, so 1_1 drops to 0, scale-2 graves to 0, totals become 2 and
            // 1, and the deleted answer counts nowhere.
            OA::tipoEscalaRiesgo borrada = respuesta(1, 1);
            borrada.estadoEnBaseDatos = estadoFila::Eliminar;
            emit d->guardadoRiesgo({borrada, respuesta(21, 1), respuesta(72, 2), respuesta(87, 1)});
            d->accept();
        });
        pruebas::pulsar(&editor, "escalaRiesgo");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        // The questionnaire dialog is expected to have no parent.
        QCOMPARE(padre, nullptr);
        QCOMPARE(pruebas::leer(&editor, "escala_1_1_riesgos"), QStringLiteral("0"));
        QCOMPARE(pruebas::leer(&editor, "escala_1_2_riesgos"), QStringLiteral("1"));
        QCOMPARE(pruebas::leer(&editor, "escala_2_riesgos_graves"), QStringLiteral("0"));
        QCOMPARE(pruebas::leer(&editor, "escala_5_riesgos"), QStringLiteral("1"));
        QCOMPARE(pruebas::leer(&editor, "escala_5_riesgos_graves"), QStringLiteral("1"));
        QCOMPARE(pruebas::leer(&editor, "total_Riesgos"), QStringLiteral("2"));
        QCOMPARE(pruebas::leer(&editor, "total_riesgo_grave"), QStringLiteral("1"));
    }

    // The risk document: a cancelled chooser writes nothing; otherwise the
    // document is made, and its summary says what the editor's counters say.
    void documentoDeRiesgo()
    {
        OA::datosMujer m = ana();
        auto respuesta = [](int indice, int riesgo, int estado = estadoFila::SinCambios) {
            OA::tipoEscalaRiesgo r;
            r.indexDB = indice;
            r.estadoEnBaseDatos = estado;
            r.id = idAna;
            r.indiceEscala = indice;
            r.indiceRiesgo = riesgo;
            // Each note holds "&", "<" and ">", so the document must keep them as text for "nota &
            // <30>" to be found in it.
            r.descripcion = QStringLiteral("nota & <%1>").arg(indice);
            return r;
        };
        // Answers include a repeated item 60 and a deleted item 9.
        m.escalaRiesgo = {respuesta(1, 1),  respuesta(20, 2),
                          respuesta(21, 1), respuesta(30, 2),
                          respuesta(45, 1), respuesta(50, 2),
                          respuesta(60, 1), respuesta(60, 1),
                          respuesta(80, 2), respuesta(9, 1, estadoFila::Eliminar)};
        NuevoRegistroView editor(settings());
        editor.cargarMujer(m, 9);
        const QString destino = entorno->carpeta() + QStringLiteral("/riesgo.docx");

        pruebas::ConductorDialogos conductor;
        // The first chooser is checked for title, filter and parent, then rejected: no file is
        // written.
        conductor.responder([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), QStringLiteral("Fichero Destino"));
            QCOMPARE(d->nameFilters(), QStringList{QStringLiteral("Word (*.docx)")});
            QCOMPARE(d->parentWidget(), &editor);
            d->reject();
        });
        pruebas::pulsar(&editor, "generarInformeRiesgos");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(!QFileInfo::exists(destino));

        // CapturaUrls records the URLs handed to the desktop; after writing, exactly the new
        // document is expected to be opened.
        pruebas::CapturaUrls captura;
        conductor.responder([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            QVERIFY(d);
            d->setDirectory(entorno->carpeta());
            // Only "riesgo" is typed; the file expected is riesgo.docx, so the extension comes
            // from the Word filter.
            pruebas::escribir(d, QStringLiteral("fileNameEdit"), QStringLiteral("riesgo"));
            static_cast<QDialog *>(d)->accept();
        });
        pruebas::pulsar(&editor, "generarInformeRiesgos");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        QCOMPARE(captura.urls, QList<QUrl>{QUrl::fromLocalFile(destino)});

        const documentoLeido d = documentoLeido::leer(destino);
        QVERIFY2(d.abierto, qPrintable(d.error));
        QVERIFY(d.todo().contains(QStringLiteral("nota & <30>")));
        // The deleted answer's note is left out of the document.
        QVERIFY(!d.todo().contains(QStringLiteral("nota & <9>")));
        // The summary's value column, row by row, against the counters.
        const QList<QStringList> resumen = d.tablas.last();
        const QList<QPair<int, const char *>> filas{
            {2, "escala_1_1_riesgos_graves"}, {3, "escala_1_1_riesgos"},
            {5, "escala_1_2_riesgos_graves"}, {6, "escala_1_2_riesgos"},
            {8, "escala_2_riesgos_graves"},   {9, "escala_2_riesgos"},
            {11, "escala_3_riesgos_graves"},  {12, "escala_3_riesgos"},
            {14, "escala_4_riesgos_graves"},  {15, "escala_4_riesgos"},
            {17, "escala_5_riesgos_graves"},  {18, "escala_5_riesgos"},
            {20, "total_riesgo_grave"},       {21, "total_Riesgos"}};
        QStringList vistos, contadores;
        for (const auto &f : filas) {
            // value() gives an empty string for a missing row or cell, so a short table fails the
            // comparison instead of crashing.
            vistos << resumen.value(f.first).value(2);
            contadores << pruebas::leer(&editor, QLatin1String(f.second));
        }
        QCOMPARE(vistos, contadores);
        // Trace: level 1 items 1, 21, 45, 60 and 60 give total_Riesgos 5 (the repeated 60 counts
        // twice); level 2 items 20, 30, 50 and 80 give 4 graves; item 9 is deleted and not
        // counted.
        QCOMPARE(
            contadores,
            (QStringList{"1", "1", "1", "1", "0", "1", "1", "0", "0", "2", "1", "0", "4", "5"}));
    }

    // "Abrir" hands the desktop only a regular file under the store's folder,
    // or one attached in this window, and never a program.
    void abrirFichero_data()
    {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<bool>("guardado");
        QTest::addColumn<bool>("abre");

        // The store's root folder comes from settings; files must sit under it to count as stored.
        const QString raiz = settings()->carpetaRaizFicheros();
        QVERIFY(!raiz.isEmpty());
        // The case file's folder under the root is named with idAna's digits.
        const QString ficheros = raiz + QStringLiteral("/Ficheros/Abogada/1700000001000");
        const QString fuera = entorno->carpeta() + QStringLiteral("/fuera");
        QVERIFY(QDir().mkpath(ficheros));
        QVERIFY(QDir().mkpath(fuera));
        QVERIFY(pruebas::escribirFichero(ficheros + "/acta.pdf", "%PDF-1.4\n"));
        QVERIFY(pruebas::escribirFichero(fuera + "/elegido.pdf", "%PDF-1.4\n"));
        // An executable shell script given a .pdf name, to show that the extension alone does not
        // get a file opened.
        QVERIFY(pruebas::escribirFichero(ficheros + "/script.pdf", "#!/bin/sh\necho hola\n"));
        QFile::setPermissions(ficheros + "/script.pdf",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A desktop launcher that would start a program if handed to the desktop.
        QVERIFY(pruebas::escribirFichero(ficheros + "/lanzador.desktop",
                                         "[Desktop Entry]\nType=Application\nExec=xterm\n"));
        // A link left by an earlier run is removed first, since QFile::link fails when the target
        // name already exists.
        QFile::remove(ficheros + "/enlace.pdf");
        QVERIFY(QFile::link(fuera + "/elegido.pdf", ficheros + "/enlace.pdf"));

        // Rows give the path, whether the file is stored, and whether opening is expected: outside
        // the root only a file attached here opens; a link inside the root that points outside, a
        // folder, a missing file, an executable and a launcher are refused.
        QTest::newRow("bajo la raiz") << ficheros + "/acta.pdf" << true << true;
        QTest::newRow("elegido aqui") << fuera + "/elegido.pdf" << false << true;
        QTest::newRow("fuera de la raiz") << fuera + "/elegido.pdf" << true << false;
        QTest::newRow("enlace hacia fuera") << ficheros + "/enlace.pdf" << true << false;
        QTest::newRow("carpeta") << ficheros << true << false;
        QTest::newRow("no existe") << ficheros + "/borrado.pdf" << true << false;
        QTest::newRow("script ejecutable") << ficheros + "/script.pdf" << true << false;
        QTest::newRow("script elegido aqui") << ficheros + "/script.pdf" << false << false;
        QTest::newRow("lanzador") << ficheros + "/lanzador.desktop" << true << false;
    }
    void abrirFichero()
    {
        QFETCH(QString, ruta);
        QFETCH(bool, guardado);
        QFETCH(bool, abre);
        OA::datosMujer m = ana();
        m.ficheros = {fichero(ruta, guardado)};
        // Even a read-only user opens the files of a case file.
        entorno->iniciarSesion(OA::View, 1);
        NuevoRegistroView editor(settings());
        editor.cargarMujer(m, 8);

        pruebas::CapturaUrls captura;
        pruebas::ConductorDialogos conductor;
        pruebas::cajaMostrada caja;
        // A box is answered only where refusal is expected; where the file opens, no box may
        // appear (caja.veces 0).
        if (!abre)
            conductor.responder(pruebas::anotarYPulsar(caja));
        auto *abrir = qobject_cast<QPushButton *>(
            widget<QTableWidget>(&editor, "tablaFicheros")->cellWidget(0, 0));
        QVERIFY(abrir);
        // The open button is enabled even for the View user.
        QVERIFY(abrir->isEnabled());
        abrir->click();
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        if (abre) {
            QCOMPARE(captura.urls,
                     QList<QUrl>{QUrl::fromLocalFile(QFileInfo(ruta).canonicalFilePath())});
            QCOMPARE(caja.veces, 0);
        } else {
            QVERIFY(captura.urls.isEmpty());
            QCOMPARE(caja.texto, QStringLiteral("No se puede acceder al fichero:"));
            QCOMPARE(
                caja.informativo,
                QStringLiteral("Consulte con el soporte informatico para verificar el acceso"));
            QCOMPARE(caja.icono, QMessageBox::Information);
        }
    }

    // The free-text cells of the adult plan get their prefix when typed in,
    // never when loaded; the plan items find their rows, the old layout
    // migrated, and their review dates become a choice.
    void planIndividualizado()
    {
        NuevoRegistroView editor(settings());
        auto *tabla = widget<QTableWidget>(&editor, "tablaPlanIndividualizado");
        // The built rows are replaced by 30 plain ones so that the row positions below are known.
        tabla->setRowCount(30);
        for (int f = 0; f < 30; ++f)
            tabla->setItem(f, 1, new QTableWidgetItem(QStringLiteral("indicador %1").arg(f)));
        auto *libre = new QTableWidgetItem(QStringLiteral("Otros: "));
        // The role marks this cell as free text.
        libre->setData(listasExpediente::rolCeldaOtros, true);
        tabla->setItem(2, 1, libre);
        // The review choice on the last row starts with four fixed options.
        auto *revision = new QComboBox;
        revision->addItems({"No", "1 Mes", "3 Mes", "6 Mes"});
        tabla->setCellWidget(29, 5, revision);

        libre->setText(QStringLiteral("mi indicador"));
        // Typed text gains the "Otros: " prefix.
        QCOMPARE(libre->text(), QStringLiteral("Otros: mi indicador"));
        libre->setText(QStringLiteral("Otros:propio"));
        // Text that already starts with "Otros:", even with no space, keeps it as typed and gets
        // no second prefix.
        QCOMPARE(libre->text(), QStringLiteral("Otros:propio"));
        tabla->item(3, 1)->setText(QStringLiteral("cambiado"));
        // A cell without the role keeps its text as typed.
        QCOMPARE(tabla->item(3, 1)->text(), QStringLiteral("cambiado"));

        // A double click opens only a free-text cell for writing.
        auto editores = [tabla] { return tabla->viewport()->findChildren<QLineEdit *>().size(); };
        const int antes = editores();
        emit tabla->cellDoubleClicked(3, 1);
        QCOMPARE(editores(), antes);
        emit tabla->cellDoubleClicked(2, 1);
        QVERIFY(editores() > antes);

        // Stored in the old layout: 31 items, the one at 28 gone, the later
        // ones one row up.
        OA::datosMujer m = ana();
        // Thirty-one stored items, indices 0 to 30, each with text naming its index.
        for (int i = 0; i <= 30; ++i) {
            OA::datosPlanIndividualizado p;
            p.indexDB = 100 + i;
            p.indice_plan = i;
            p.metodologia_indicador = QStringLiteral("guardado %1").arg(i);
            m.planIndividualizado << p;
        }
        // Item 2 lands on the free-text row and must load as stored, with no prefix added.
        m.planIndividualizado[2].metodologia_indicador = QStringLiteral("sin prefijo");
        // Item 30 carries a review date; after the shift it lands on row 29, where the choice box
        // sits.
        m.planIndividualizado[30].proxima_revision = QDate(2025, 1, 31);
        OA::datosPlanIndividualizado menor;
        // As asserted, this item fills row 1 of the three-row minor table.
        menor.indice_plan = 101;
        menor.metodologia_indicador = QStringLiteral("del menor");
        m.planIndividualizadoMenor = {menor};
        auto *menores = widget<QTableWidget>(&editor, "tablaPlanIndividualizadoMenor");
        menores->setRowCount(3);

        editor.cargarMujer(m, 10);
        QCOMPARE(libre->text(), QStringLiteral("sin prefijo"));
        // Trace: item 27 stays on row 27, item 28 is dropped, 29 moves to row 28 and 30 to row 29.
        QCOMPARE(tabla->item(27, 1)->text(), QStringLiteral("guardado 27"));
        QCOMPARE(tabla->item(28, 1)->text(), QStringLiteral("guardado 29"));
        QCOMPARE(tabla->item(29, 1)->text(), QStringLiteral("guardado 30"));
        // The stored date is added as a fifth choice and selected.
        QCOMPARE(revision->count(), 5);
        QCOMPARE(revision->currentText(), QStringLiteral("31/01/2025"));
        QCOMPARE(menores->item(1, 0)->text(), QStringLiteral("del menor"));

        // Loaded again: still one choice for the stored date.
        editor.cargarMujer(m, 10);
        // A second load finds the date already there: still 5 choices, with index 4 selected.
        QCOMPARE(revision->count(), 5);
        QCOMPARE(revision->currentIndex(), 4);
    }

    // The rows built from the plan resource: its free-text cells take the
    // prefix as typed, its other cells stay as typed.
    void prefijoEnLaTablaConstruida()
    {
        NuevoRegistroView editor(settings());
        auto *tabla = widget<QTableWidget>(&editor, "tablaPlanIndividualizado");
        QTableWidgetItem *libre = nullptr;
        QTableWidgetItem *otra = nullptr;
        // Scans column 1 for the first free-text cell and the first ordinary cell with text.
        for (int f = 0; f < tabla->rowCount(); ++f) {
            QTableWidgetItem *item = tabla->item(f, 1);
            if (!item)
                continue;
            if (item->data(listasExpediente::rolCeldaOtros).toBool()) {
                if (!libre)
                    libre = item;
            } else if (!otra && !item->text().isEmpty()) {
                otra = item;
            }
        }
        // The table built from the resource must contain both kinds of cell.
        QVERIFY(libre);
        QVERIFY(otra);
        libre->setText(QStringLiteral("apoyo escolar"));
        QCOMPARE(libre->text(), QStringLiteral("Otros: apoyo escolar"));
        const QString texto = otra->text() + QStringLiteral(" cambiado");
        otra->setText(texto);
        QCOMPARE(otra->text(), texto);
    }

    // The evaluation trees' reader: nesting, both properties, a property of
    // the parent itself, unknown elements skipped whole, a missing text.
    void arbolDeEvaluacion()
    {
        // The tree nests items three deep, carries toolTip, whatsThis and an unknown property, a
        // whatsThis for the root itself, an unknown element wrapping an item, a capitalised
        // "Item", and an item without text.
        QXmlStreamReader lector(QStringLiteral(
            "<tree>"
            " <item text=\"1. Situacion\">"
            "  <property name=\"toolTip\">pista</property>"
            "  <item text=\"1a Vivienda\"><property name=\"whatsThis\">1a</property></item>"
            "  <desconocido><item text=\"oculto\"/></desconocido>"
            "  <item text=\"1b\"><property name=\"whatsThis\">1b</property>"
            "   <property name=\"otra\">x</property>"
            "   <item text=\"1b1\"><property name=\"whatsThis\">1b1</property></item></item>"
            " </item>"
            " <property name=\"whatsThis\">raiz</property>"
            " <Item text=\"mayusculas\"/>"
            " <item><property name=\"toolTip\">sin texto</property></item>"
            "</tree>"));
        QTreeWidgetItem raiz;
        // The first call enters <tree>; the loop then hands each top-level element to the reader
        // with raiz as parent, including the property and the capitalised "Item".
        QVERIFY(lector.readNextStartElement());
        while (lector.readNextStartElement())
            arbolEvaluacion::leerItemsXml(&lector, &raiz);
        QVERIFY(!lector.hasError());

        QCOMPARE(raiz.whatsThis(0), QStringLiteral("raiz"));
        // Only two children: "Item" is not taken as an item, and the unknown element is skipped
        // together with the "oculto" inside it.
        QCOMPARE(raiz.childCount(), 2);
        QTreeWidgetItem *uno = raiz.child(0);
        QCOMPARE(uno->text(0), QStringLiteral("1. Situacion"));
        QCOMPARE(uno->toolTip(0), QStringLiteral("pista"));
        // The toolTip property sets the tooltip; this item has no whatsThis.
        QCOMPARE(uno->whatsThis(0), QString());
        QCOMPARE(uno->childCount(), 2);
        QCOMPARE(uno->child(0)->text(0), QStringLiteral("1a Vivienda"));
        QCOMPARE(uno->child(0)->whatsThis(0), QStringLiteral("1a"));
        QCOMPARE(uno->child(1)->whatsThis(0), QStringLiteral("1b"));
        // The unknown property "otra" is ignored, and 1b still gets its nested child.
        QCOMPARE(uno->child(1)->childCount(), 1);
        QCOMPARE(uno->child(1)->child(0)->whatsThis(0), QStringLiteral("1b1"));
        // An item without a text attribute gets empty text but keeps its tooltip.
        QCOMPARE(raiz.child(1)->text(0), QString());
        QCOMPARE(raiz.child(1)->toolTip(0), QStringLiteral("sin texto"));

        // A document that breaks off keeps the nodes read before the error.
        QXmlStreamReader roto(
            QStringLiteral("<tree><item text=\"A\"><item text=\"B\"/><item text=\"C\"></tree>"));
        QTreeWidgetItem otra;
        QVERIFY(roto.readNextStartElement());
        while (roto.readNextStartElement())
            arbolEvaluacion::leerItemsXml(&roto, &otra);
        QVERIFY(roto.hasError());
        // A and B are kept; the check is ">= 1" because whether C is kept is left open.
        QCOMPARE(otra.childCount(), 1);
        QCOMPARE(otra.child(0)->text(0), QStringLiteral("A"));
        QVERIFY(otra.child(0)->childCount() >= 1);
        QCOMPARE(otra.child(0)->child(0)->text(0), QStringLiteral("B"));
    }
};

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_registrosExpediente)
#include "tst_registrosExpediente.moc"
