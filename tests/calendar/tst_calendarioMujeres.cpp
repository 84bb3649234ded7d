// Tipos de instalacion: 0 3
// The calendar window on a seeded temporary database: the day tables under
// "Todas" and one professional, the waiting list, the holiday row, the Spanish
// day label, copy and blind-copy mail, events and series stored and shown
// after the re-read, another workstation's saves, paging outside the loaded
// months and a developer user who reads nothing.

#include <QtTest>
#include <QCalendarWidget>
#include <QClipboard>
#include <QShortcut>
#include <QSqlQuery>
#include <QTabWidget>

#include "bloqueoEscritura.h"
#include "calendar/CalendarioMujeres.h"
#include "calendar/nuevoEventoCalendario.h"
#include "calendarioPrueba.h"
#include "entornoPruebas.h"
#include "settings.h"
#include "widgetsPrueba.h"

using namespace calendarioPrueba;
using pruebas::escribir;
using pruebas::pulsar;
using pruebas::widget;

namespace {

// Fixed ids of the seeded women. The tests compare them as decimal text, for example against the
// data the name cell of the day table carries.
const quint64 idAna = 1710000000001ULL;
const quint64 idBea = 1710000000002ULL;
const quint64 idCris = 1710000000003ULL;

// Finds the table's QShortcut child and checks that it is bound to the platform Copy sequence. It
// then fires the shortcut's activated signal directly, so the copy runs without a key event or
// keyboard focus on the table.
void copiar(QTableWidget *t)
{
    QShortcut *atajo = t->findChild<QShortcut *>();
    QVERIFY(atajo);
    QCOMPARE(atajo->key(), QKeySequence(QKeySequence::Copy));
    emit atajo->activated();
}

// Runs a query that returns one value on the given connection and gives back the first column of
// the first row as an int. It returns -1 when the query fails or has no row, so a failed count
// never matches a real row count.
int filas(QSqlDatabase db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// Fills the event editor the calendar opens and saves it.
pruebas::ConductorDialogos::Accion rellenarEditor(const QString &comentario, const QTime &hora,
                                                  bool repetir)
{
    // Captures its arguments by value, so the returned action can run after the caller's
    // temporaries are gone. It checks that the dialog is the event editor, fills in the
    // professional, comment and hour, ticks the repeat box when asked, and presses the add button.
    return [=](QWidget *w) {
        QVERIFY(qobject_cast<nuevoEventoCalendario *>(w));
        escribir(w, "profesionalBox", "Psicologa 1");
        escribir(w, "comentarioEvento", comentario);
        escribir(w, "horaEvento", hora);
        // With repeat ticked, the tests expect one stored row per day, from today to the same day
        // three months on, both days included.
        if (repetir)
            pulsar(w, "repetirCheckbox");
        pulsar(w, "addEvento");
    };
}

// Indexed by month() - 1. For example, month 3 gives "Marzo", which builds the expected text of
// the day label.
const QStringList mesesEspanol{"Enero",      "Febrero", "Marzo",     "Abril",
                               "Mayo",       "Junio",   "Julio",     "Agosto",
                               "Septiembre", "Octubre", "Noviembre", "Diciembre"};

} // namespace

// Each test gets a fresh session from init, seeded the same way, and cleanup destroys it. What one
// test writes or drops does not reach the next.
class tst_calendarioMujeres : public QObject
{
    Q_OBJECT

    std::unique_ptr<pruebas::EntornoSettings> entorno;

    // Seeds three women, four events for today and a holiday for today, then runs the startup
    // read. Ana's 12:00 appointment is built with extra arguments, and the day table is expected
    // never to list it.
    void sembrar(pruebas::EntornoSettings &e)
    {
        // Today: Ana at 9:00 (group), 10:00 and 12:00, and Bea at 11:30. Cris has 10:00 tomorrow.
        // Only Ana and Cris get mail addresses, and only Ana gets a phone.
        QVERIFY(pruebas::sembrarMujeres(
            e,
            {mujer(idAna, "Ana", "López",
                   {cita(idAna, hoyA(10), psicologa1), cita(idAna, hoyA(12), psicologa1, 1, true),
                    citaGrupal(idAna, hoyA(9), psicologa2, otroGrupo, "Taller")},
                   "ana+1@x.es", "600111222"),
             mujer(idBea, "Bea", "Ruiz", {cita(idBea, hoyA(11, 30), psicologa2, 3)}),
             mujer(idCris, "Cris", "Sanz",
                   {cita(idCris, QDateTime(hoy().addDays(1), QTime(10, 0)), psicologa1)},
                   "c@x.es")}));
        // This event gets its own colour so a test can check that a stored colour reaches the cell
        // background.
        OA::datosEventos otra = evento(hoy(), QTime(15, 0), QTime(16, 0), psicologa2, "Otra cosa");
        otra.color = QColor("#a0b1c2");
        QVERIFY(pruebas::sembrarEventos(
            e,
            {evento(hoy(), QTime(8, 0), QTime(9, 0), psicologa1, "Reunion equipo"),
             evento(hoy(), QTime(13, 0), QTime(14, 0), todas, "Formacion"), otra,
             eventoGrupal(hoy(), QTime(10, 0), psicologa1, 1)}));
        // Holidays are set on the settings, not written as rows. The developer test relies on
        // this: the holiday still shows with no read at all.
        e->setFestivos({festivo(hoy(), "Fiesta de prueba", "Regional")});
        // Must succeed, so the settings hold the seeded data before any calendar window is built.
        QVERIFY(leerAlArrancar(e));
    }

private slots:
    void init()
    {
        entorno = sesionPsicologa1();
        sembrar(*entorno);
    }
    void cleanup() { entorno.reset(); }

    void tablasDelDia()
    {
        CalendarioMujeres cal(entorno->settings(), 0);
        QTableWidget *citas = tabla(&cal, "tablaCitas");
        QTableWidget *eventos = tabla(&cal, "tablaEventos");
        QCOMPARE(pruebas::leer(&cal, "comboboxProfesionales"), QString("Todas"));
        // Rows are ordered by hour: the 9:00 group appointment, then 10:00 and 11:30. Ana's 12:00
        // appointment is absent.
        QCOMPARE(columna(citas, 0), (QStringList{"09:00", "10:00", "11:30"}));
        QCOMPARE(
            fila(citas, 0),
            (QStringList{"09:00", "Ana López", "Psicologa 2", "A. Grupal - Taller", "Presencial"}));
        QCOMPARE(fila(citas, 2),
                 (QStringList{"11:30", "Bea Ruiz", "Psicologa 2", "Atencion Especializada",
                              "Presencial"}));
        // The hour cell carries the phone and the name cell carries the woman's id, both as text
        // in WhatsThisRole.
        QCOMPARE(citas->item(0, 0)->data(Qt::WhatsThisRole).toString(), QString("600111222"));
        QCOMPARE(citas->item(0, 1)->data(Qt::WhatsThisRole).toString(), QString::number(idAna));

        // Rows are ordered by start. The holiday comes first as a whole-day row under "Todas". The
        // group event seeded at 10:00 shows as 10:00 - 12:00.
        QCOMPARE(columna(eventos, 0),
                 (QStringList{"00:00 - 23:59", "08:00 - 09:00", "10:00 - 12:00", "13:00 - 14:00",
                              "15:00 - 16:00"}));
        QCOMPARE(fila(eventos, 0), (QStringList{"00:00 - 23:59", "Todas", "Fiesta de prueba"}));
        QCOMPARE(eventos->item(0, 2)->background().color(), QColor(75, 181, 27));
        QCOMPARE(eventos->item(2, 2)->text(), QString("A. Grupal - Grupo Psicosocial"));
        QCOMPARE(eventos->item(4, 2)->background().color(), QColor("#a0b1c2"));

        // One professional: her appointments, her events and those for "Todas".
        escribir(&cal, "comboboxProfesionales", "Psicologa 1");
        // Psicologa 1 keeps her 10:00 appointment, her 8:00 meeting, her group event, the "Todas"
        // training and the holiday. Psicologa 2's 15:00 event drops out.
        QCOMPARE(columna(citas, 0), QStringList{"10:00"});
        QCOMPARE(columna(eventos, 0),
                 (QStringList{"00:00 - 23:59", "08:00 - 09:00", "10:00 - 12:00", "13:00 - 14:00"}));
        // A professional with nothing of her own still sees the holiday and the event for "Todas".
        escribir(&cal, "comboboxProfesionales", "Abogada");
        QVERIFY(columna(citas, 0).isEmpty());
        QCOMPARE(columna(eventos, 2), (QStringList{"Fiesta de prueba", "Formacion"}));

        // Another day: no holiday; the waiting list never shows.
        escribir(&cal, "comboboxProfesionales", "Todas");
        // Tomorrow holds only Cris's appointment. No events or holiday were seeded for that day,
        // so the events table is empty.
        elegirDia(&cal, hoy().addDays(1));
        QCOMPARE(columna(citas, 1), QStringList{"Cris Sanz"});
        QVERIFY(columna(eventos, 0).isEmpty());
        const QDate manana = hoy().addDays(1);
        // Built as day, month name and year. For example, day 7 of month 3 gives "07 de Marzo de "
        // followed by the four-digit year.
        QCOMPARE(pruebas::leer(&cal, "labelDia"),
                 manana.toString("dd") + " de " + mesesEspanol.at(manana.month() - 1) + " de "
                     + manana.toString("yyyy"));
        QCOMPARE(widget<QCalendarWidget>(&cal, "calendarWidget")->locale().language(),
                 QLocale::Spanish);
    }

    void copiarTablas()
    {
        CalendarioMujeres cal(entorno->settings(), 0);
        QTableWidget *citas = tabla(&cal, "tablaCitas");
        QClipboard *portapapeles = QApplication::clipboard();
        portapapeles->setText("antes");
        // With nothing selected, the copy leaves the clipboard as it was, which the "antes"
        // sentinel shows.
        copiar(citas);
        QCOMPARE(portapapeles->text(), QString("antes"));

        // Selects rows 0–1, columns 0–4. The copied text is a header line, then one tab-separated
        // line per row, each ending in a newline. A Telefono column is appended that the table
        // does not show; its value matches the phone held in the hour cell's data.
        citas->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 4), true);
        copiar(citas);
        QCOMPARE(
            portapapeles->text(),
            QString("Hora\tNombre\tProfesional\tTipo Cita\tModalidad Cita\tTelefono\n"
                    "09:00\tAna López\tPsicologa 2\tA. Grupal - Taller\tPresencial\t600111222\n"
                    "10:00\tAna López\tPsicologa 1\tPrimera Atencion\tPresencial\t600111222\n"));

        QTableWidget *eventos = tabla(&cal, "tablaEventos");
        // The events table copies only its three visible columns, with its own header and no phone
        // column.
        eventos->setRangeSelected(QTableWidgetSelectionRange(1, 0, 1, 2), true);
        copiar(eventos);
        QCOMPARE(portapapeles->text(),
                 QString("Hora\tProfesional\tComentario\n"
                         "08:00 - 09:00\tPsicologa 1\tReunion equipo\n"));
    }

    void correoEnCopiaOculta()
    {
        CalendarioMujeres cal(entorno->settings(), 0);
        pruebas::CapturaUrls urls;
        pruebas::ConductorDialogos conductor;
        // Queues an answer for the warning box the empty selection is expected to raise.
        conductor.responderMensaje();
        cal.emailSelection();
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes,
                 QStringList{"No hay ninguna mujer seleccionada | Seleccione primero una mujer "
                             "para poder enviar el email"});
        // No selection: the warning is shown and no mail URL is opened.
        QVERIFY(urls.urls.isEmpty());

        QTableWidget *citas = tabla(&cal, "tablaCitas");
        // Rows 0 and 2 are Ana and Bea. Bea was seeded without a mail address, so only Ana's
        // appears in bcc, with '+' encoded as %2B and a trailing ';'.
        citas->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 4), true);
        citas->setRangeSelected(QTableWidgetSelectionRange(2, 0, 2, 4), true);
        cal.emailSelection();
        QCOMPARE(urls.urls.size(), 1);
        QCOMPARE(urls.urls.first().toEncoded(), QByteArray("mailto:?bcc=ana%2B1@x.es;"));
    }

    // What the editor hands over is stored and shown after the re-read: one
    // event, a series (one row per day, one plain decimal id), and a store
    // that fails is reported with nothing written.
    void eventosYSeriesGuardados()
    {
        CalendarioMujeres cal(entorno->settings(), 0);
        QTableWidget *eventos = tabla(&cal, "tablaEventos");
        // A second connection, separate from the window's, counts what was really stored.
        QSqlDatabase otra = entorno->conexionAparte();
        const int antes = filas(otra, "SELECT COUNT(*) FROM EventosCalendario");

        pruebas::ConductorDialogos conductor;
        conductor.responder(rellenarEditor("Nuevo hoy", QTime(17, 0), false));
        pulsar(&cal, "nuevoEventoButton");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        QVERIFY(filaDeComentario(eventos, "Nuevo hoy") >= 0);
        QCOMPARE(filas(otra, "SELECT COUNT(*) FROM EventosCalendario"), antes + 1);

        conductor.responder(rellenarEditor("Serie diaria", QTime(18, 0), true));
        pulsar(&cal, "nuevoEventoButton");
        QVERIFY(conductor.esperarTerminado());
        // Days from today to today plus three months, both ends included. For example, dates 92
        // days apart give 93 rows.
        const int dias = int(hoy().daysTo(hoy().addMonths(3))) + 1;
        QCOMPARE(filas(otra, "SELECT COUNT(*) FROM EventosCalendario"), antes + 1 + dias);
        QSqlQuery q(otra);
        // The test expects single events to carry id '0'. Grouping the other ids must then give
        // exactly one group: the new series, with one row per day.
        QVERIFY(q.exec("SELECT id, COUNT(*) FROM EventosCalendario WHERE id <> '0' "
                       "GROUP BY id"));
        QVERIFY(q.next());
        const QString id = q.value(0).toString();
        QCOMPARE(q.value(1).toInt(), dias);
        // The series id must be plain decimal with no leading zero and at least 13 digits.
        QVERIFY2(QRegularExpression("^[1-9][0-9]{12,}$").match(id).hasMatch(), qPrintable(id));
        QVERIFY(!q.next());
        // Finishes the read before more statements run on this connection.
        q.finish();
        QVERIFY(filaDeComentario(eventos, "Serie diaria") >= 0);

        // The fourth row of a series fails: nothing of it stays.
        const int ahora = filas(otra, "SELECT COUNT(*) FROM EventosCalendario");
        // The trigger aborts any insert once the table holds ahora + 3 rows. Inserts one to three
        // see ahora, ahora+1 and ahora+2 and go in; the fourth sees ahora+3 and aborts.
        QVERIFY(
            QSqlQuery(otra).exec(QString("CREATE TRIGGER fallo BEFORE INSERT ON EventosCalendario "
                                         "WHEN (SELECT COUNT(*) FROM EventosCalendario) >= %1 "
                                         "BEGIN SELECT RAISE(ABORT, 'fallo'); END")
                                     .arg(ahora + 3)));
        conductor.responder(rellenarEditor("Serie que falla", QTime(19, 0), true));
        conductor.responderMensaje();
        pulsar(&cal, "nuevoEventoButton");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes,
                 QStringList{"Errores en Eventos | Ha habido un problema al guardar los eventos"});
        // The count is back to ahora, so the three inserts that succeeded were undone with the
        // failed one.
        QCOMPARE(filas(otra, "SELECT COUNT(*) FROM EventosCalendario"), ahora);
        QCOMPARE(filaDeComentario(eventos, "Serie que falla"), -1);
    }

    // Another workstation keeps the database file locked past the wait while
    // a series is saved (its own save; its read, which the commit waits for):
    // the box says so, nothing is written, and the editor stays open with what
    // was entered; saved again once the other is done, the series is stored.
    void serieConOtroPuestoUsandoLaBase_data()
    {
        // One row per kind of lock the other workstation holds on the file: a write lock or a read
        // lock.
        QTest::addColumn<pruebas::BloqueoEscritura::Cerrojo>("cerrojo");
        QTest::newRow("otro guarda") << pruebas::BloqueoEscritura::Cerrojo::Escritura;
        QTest::newRow("otro lee") << pruebas::BloqueoEscritura::Cerrojo::Lectura;
    }
    void serieConOtroPuestoUsandoLaBase()
    {
        QFETCH(pruebas::BloqueoEscritura::Cerrojo, cerrojo);
        // A server keeps its own locks; these are a SQLite file's.
        if (pruebas::esTipoServidor(pruebas::tipoInstalacionPrueba()))
            QSKIP("Solo un fichero SQLite espera a los bloqueos de otro puesto");
        CalendarioMujeres cal(entorno->settings(), 0);
        QSqlDatabase otra = entorno->conexionAparte();
        const QString contar = QStringLiteral("SELECT COUNT(*) FROM EventosCalendario");
        const int antes = filas(otra, contar);
        // Held in a unique_ptr so the editor action can release the lock part way through, by
        // reset.
        auto otro = std::make_unique<pruebas::BloqueoEscritura>(
            entorno->rutaBaseDatos(), QString(), pruebas::BloqueoEscritura::Espera::NoSuelta,
            cerrojo);
        QVERIFY2(otro->bloqueando(), qPrintable(otro->error()));

        pruebas::ConductorDialogos conductor;
        bool abierto = false;
        QString comentario;
        int filasTrasElFallo = -1;
        // The first press inside rellenarEditor waits on the lock and fails, and the queued box is
        // answered. The action then records that the editor is still open with its comment and the
        // row count, releases the lock and presses add again.
        conductor.responder([&](QWidget *editor) {
            rellenarEditor("Serie a la espera", QTime(19, 0), true)(editor);
            abierto = editor->isVisible();
            comentario = pruebas::leer(editor, "comentarioEvento");
            filasTrasElFallo = filas(otra, contar);
            otro.reset();
            pulsar(editor, "addEvento");
        });
        conductor.responderMensaje();
        pulsar(&cal, "nuevoEventoButton");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        QCOMPARE(conductor.mensajes,
                 QStringList{"Errores en Eventos | Otro puesto está usando la base de datos en "
                             "este momento. No se ha guardado ningún evento: espere unos segundos "
                             "y vuelva a intentarlo."});
        QVERIFY(abierto);
        QCOMPARE(comentario, QStringLiteral("Serie a la espera"));
        QCOMPARE(filasTrasElFallo, antes);
        // The second press stores the whole series, one row per day.
        const int dias = int(hoy().daysTo(hoy().addMonths(3))) + 1;
        QCOMPARE(filas(otra, contar), antes + dias);
        QVERIFY(filaDeComentario(tabla(&cal, "tablaEventos"), "Serie a la espera") >= 0);
    }

    // Every re-read after a save brings what was stored elsewhere meanwhile.
    void cambiosDeOtraEstacion()
    {
        CalendarioMujeres cal(entorno->settings(), 0);
        QVERIFY(pruebas::sembrarEventos(
            *entorno,
            {evento(hoy(), QTime(18, 0), QTime(19, 0), psicologa2, "De la otra estacion")}));
        OA::datosMujer bea = entorno->settings()->mapaMujeres.value(idBea);
        // Bea must have been read from the store before she is written back, outside the window,
        // with a 19:00 appointment added.
        QVERIFY(bea.indexDB > 0);
        bea.estadoEnBaseDatos = 2;
        bea.citas << cita(idBea, hoyA(19), psicologa2);
        QVERIFY(pruebas::sembrarMujeres(*entorno, {bea}));
        // The open window does not see rows written elsewhere until it reads again.
        QVERIFY(!columna(tabla(&cal, "tablaCitas"), 0).contains("19:00"));

        // The re-read brings both the other station's event and Bea's new appointment.
        cal.actualizarMujeres();
        QVERIFY(filaDeComentario(tabla(&cal, "tablaEventos"), "De la otra estacion") >= 0);
        QVERIFY(columna(tabla(&cal, "tablaCitas"), 0).contains("19:00"));
    }

    // Months M-2 ... M+2 are loaded; a page outside reads them around it,
    // and the re-read after a save keeps them.
    void paginasFueraDeLoCargado()
    {
        // m is the first day of this month. lejano is day 10 of M+3 and masLejano is day 15 of
        // M+5, both outside the loaded M-2…M+2.
        const QDate m(hoy().year(), hoy().month(), 1);
        const QDate lejano = m.addMonths(3).addDays(9);
        const QDate masLejano = m.addMonths(5).addDays(14);
        QVERIFY(pruebas::sembrarEventos(
            *entorno,
            {evento(lejano, QTime(9, 0), QTime(10, 0), psicologa1, "Lejano"),
             evento(masLejano, QTime(9, 0), QTime(10, 0), psicologa1, "Mas lejano")}));
        CalendarioMujeres cal(entorno->settings(), 0);
        auto *mes = widget<QCalendarWidget>(&cal, "calendarWidget");
        const QString lectura = "Buscando DB Eventos";

        // Paging to M+2 and then M-2 stays inside the loaded months, so no event read is logged.
        mes->setCurrentPage(m.addMonths(2).year(), m.addMonths(2).month());
        mes->setCurrentPage(m.addMonths(-2).year(), m.addMonths(-2).month());
        QCOMPARE(entorno->vecesEnLog(lectura), 0);
        // A day in M+3 triggers exactly one read, which loads M+1…M+5.
        elegirDia(&cal, lejano);
        QCOMPARE(entorno->vecesEnLog(lectura), 1);
        QVERIFY(filaDeComentario(tabla(&cal, "tablaEventos"), "Lejano") >= 0);

        // A save while a day of M+1 (of the new window) is selected.
        elegirDia(&cal, m.addMonths(1).addDays(2));
        // M+1 lies inside the new window, so choosing that day reads nothing.
        QCOMPARE(entorno->vecesEnLog(lectura), 1);
        cal.addEventos(
            {evento(m.addMonths(1).addDays(2), QTime(9, 0), QTime(10, 0), psicologa1, "Guardado")});
        QVERIFY(filaDeComentario(tabla(&cal, "tablaEventos"), "Guardado") >= 0);
        elegirDia(&cal, masLejano);
        // Still one read: the re-read after the save kept M+1…M+5, which holds M+5.
        QCOMPARE(entorno->vecesEnLog(lectura), 1);
        QVERIFY(filaDeComentario(tabla(&cal, "tablaEventos"), "Mas lejano") >= 0);
    }

    // A double click opens the woman's case file on its appointments tab,
    // read again first; a session that may open no case file opens nothing.
    void abrirExpediente()
    {
        // The loop runs once with a session that may open the case file and once with one that may
        // not.
        for (const quint8 tipo : {quint8(OA::View), quint8(OA::Fail)}) {
            entorno->iniciarSesion(tipo, psicologa1);
            QVERIFY(leerAlArrancar(*entorno));
            CalendarioMujeres cal(entorno->settings(), 0);
            QTableWidget *citas = tabla(&cal, "tablaCitas");
            const int fila = columna(citas, 1).indexOf("Bea Ruiz");
            QVERIFY(fila >= 0);
            const int accesos = entorno->vecesEnLog("Acceso al Expediente de la mujer: "
                                                    + QString::number(idBea));
            pruebas::ConductorDialogos conductor;
            QString titulo;
            int pestanna = -1;
            // Only the View pass answers a dialog. In the Fail pass, any dialog that opened would
            // be recorded as unexpected.
            if (tipo == OA::View)
                conductor.responder([&](QWidget *w) {
                    titulo = w->windowTitle();
                    pestanna = widget<QTabWidget>(w, "tabWidget")->currentIndex();
                    w->close();
                });
            // Emits the double click directly on the hour cell of Bea's row.
            emit citas->itemDoubleClicked(citas->item(fila, 0));
            QVERIFY(conductor.esperarTerminado());
            QVERIFY(conductor.inesperados.isEmpty());
            QCOMPARE(
                entorno->vecesEnLog("Acceso al Expediente de la mujer: " + QString::number(idBea)),
                accesos + (tipo == OA::View ? 1 : 0));
            if (tipo == OA::View) {
                QCOMPARE(titulo, QString("Editar Mujer"));
                QCOMPARE(pestanna, 4);
            }
        }
    }

    // A read that fails says so and keeps what the tables showed.
    void lecturaFallida()
    {
        CalendarioMujeres cal(entorno->settings(), 0);
        const QStringList antes = columna(tabla(&cal, "tablaEventos"), 2);
        QVERIFY(antes.contains("Reunion equipo"));
        QSqlDatabase otra = entorno->conexionAparte();
        // Dropping the table from another connection makes the window's next read fail.
        QVERIFY(QSqlQuery(otra).exec("DROP TABLE EventosCalendario"));
        pruebas::ConductorDialogos conductor;
        conductor.responderMensaje();
        cal.actualizarMujeres();
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes.size(), 1);
        // Exactly one box, and the tables keep what they showed before, appointments included.
        QVERIFY(conductor.mensajes.first().startsWith("Error en el fichero de Base de Datos"));
        QCOMPARE(columna(tabla(&cal, "tablaEventos"), 2), antes);
        QCOMPARE(columna(tabla(&cal, "tablaCitas"), 0), (QStringList{"09:00", "10:00", "11:30"}));
    }

    // A developer reads nothing and stores nothing.
    void desarrolladorNoLee()
    {
        // In a developer session no "Buscando DB" line is logged, neither while the window is
        // built nor on a later re-read.
        entorno->iniciarSesion(OA::Dev, psicologa1);
        const int lecturas = entorno->vecesEnLog("Buscando DB");
        CalendarioMujeres cal(entorno->settings(), 0);
        QCOMPARE(entorno->vecesEnLog("Buscando DB"), lecturas);
        QCOMPARE(tabla(&cal, "tablaCitas")->rowCount(), 0);
        // With nothing read, the holiday set on the settings is the only event row.
        QCOMPARE(columna(tabla(&cal, "tablaEventos"), 2), QStringList{"Fiesta de prueba"});

        QSqlDatabase otra = entorno->conexionAparte();
        const int antes = filas(otra, "SELECT COUNT(*) FROM EventosCalendario");
        pruebas::ConductorDialogos conductor;
        conductor.responder(rellenarEditor("Del desarrollador", QTime(17, 0), false));
        pulsar(&cal, "nuevoEventoButton");
        QVERIFY(conductor.esperarTerminado());
        // A save through the editor in this session leaves the stored row count unchanged.
        QCOMPARE(filas(otra, "SELECT COUNT(*) FROM EventosCalendario"), antes);
        cal.actualizarMujeres();
        QCOMPARE(entorno->vecesEnLog("Buscando DB"), lecturas);
    }
};

// Builds the application object that the widgets, dialogs and clipboard need.
QTEST_MAIN(tst_calendarioMujeres)
#include "tst_calendarioMujeres.moc"
