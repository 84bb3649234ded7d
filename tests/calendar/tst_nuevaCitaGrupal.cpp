// Installation kinds: 0 3
// The group appointment dialog on a seeded database: its lists and dates, the
// refusal without a professional, the events listed (professional, kind,
// group type, inclusive dates), their rows and names, the appointments stored
// and handed back (also for a woman saved elsewhere since she was read), a
// store failure in the middle of a walk, another workstation keeping the
// database busy, a ticked event deleted since it was listed, and the
// case-file editor's group button.

#include <QtTest>

#include <QComboBox>
#include <QDateEdit>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>

#include "../casefile/dialogosPrueba.h"
#include "bloqueoEscritura.h"
#include "calendar/nuevaCitaGrupal.h"
#include "calendarioPrueba.h"
#include "casefile/NuevoRegistroView.h"
#include "entornoPruebas.h"
#include "settings.h"
#include "widgetsPrueba.h"

using namespace calendarioPrueba;
using pruebas::pulsar;
using pruebas::widget;

namespace {

// Key of the only woman seeded in init; every dialog receives it as a decimal string, and each
// appointment checked must carry it back as its id.
const quint64 idAna = 1720000000001ULL;

// Every check on listed rows and ticks goes through this lookup by object name, so renaming the
// table in the form breaks all of them at once.
QTableWidget *tabla(QWidget *dialogo)
{
    return widget<QTableWidget>(dialogo, "tableWidget");
}

// Professional and group are combo indices, and dates are set before the press, so the table shows
// exactly these filters; group 0 lists every group type and professional 0 is refused by the
// dialog.
void filtrar(QWidget *dialogo, int profesional, int grupo, const QDate &desde, const QDate &hasta)
{
    widget<QComboBox>(dialogo, "listaProfesionales")->setCurrentIndex(profesional);
    widget<QComboBox>(dialogo, "ListaEventosGrupales")->setCurrentIndex(grupo);
    widget<QDateEdit>(dialogo, "desdeFecha")->setDate(desde);
    widget<QDateEdit>(dialogo, "hastaFecha")->setDate(hasta);
    pulsar(dialogo, "botonFiltrar");
}

// Ticks the rows whose "Evento" text is one of `nombres`.
void marcar(QWidget *dialogo, const QStringList &nombres)
{
    // Column 3 holds the event name and column 0 the checkbox widget; rows whose name is not in
    // the list keep whatever tick they already had.
    QTableWidget *t = tabla(dialogo);
    for (int f = 0; f < t->rowCount(); ++f)
        if (nombres.contains(t->item(f, 3)->text()))
            OA::fijarCheckBoxCelda(t->cellWidget(f, 0), true);
}

// Gives -1 when the query or its first row fails, so a broken count can never equal an expected
// count of zero or more; callers pass the separate connection to see what actually reached the
// database.
int filasCitas(QSqlDatabase db)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM Citas")) && q.next() ? q.value(0).toInt()
                                                                            : -1;
}

} // namespace

// Counts of stored appointments start at zero in each slot, because init builds a new environment
// each time; nadaMarcado relies on this after reserva has stored two.
class tst_nuevaCitaGrupal : public QObject
{
    Q_OBJECT

    std::unique_ptr<pruebas::EntornoSettings> entorno;
    // Fixed when the test object is built; every seeded date and filter bound is an offset in days
    // or months from it.
    const QDate hoy = QDate::currentDate();
    // Listed for psicologa1 under every group type, by row key.
    QMap<QString, OA::datosEventos> eventos; // by name in the list

    Settings *settings() const { return entorno->settings(); }

    // Runs "Añadir Citas" on the dialog and gives back what it handed over.
    QList<QList<OA::datosCita>> reservar(nuevaCitaGrupal &d)
    {
        // The slot runs during the click, so when pulsar returns the list holds one entry per
        // emission of that press; a size of 1 means the dialog emitted exactly once.
        QList<QList<OA::datosCita>> emitidas;
        connect(&d, &nuevaCitaGrupal::addListaCitas,
                [&](QList<OA::datosCita> citas) { emitidas << citas; });
        pulsar(&d, "addCitas");
        return emitidas;
    }

private slots:
    void init()
    {
        // A fresh environment per slot, so each slot starts without the bookings, triggers and
        // deletions made by the others.
        entorno.reset(
            new pruebas::EntornoSettings(OA::User, pruebas::tipoInstalacionPrueba(), psicologa1));
        // Enough of a case file for the editor to save it again.
        OA::datosMujer ana = mujer(idAna, "Ana", "López", {});
        ana.expediente = OA::Expediente_0;
        ana.dni = QStringLiteral("111-A");
        ana.fechaNacimiento = QDate(1990, 6, 1);
        QVERIFY(pruebas::sembrarMujeres(*entorno, {ana}));
        // Of these seven events the loop below keeps three: the psicologa2 one, the two plain
        // events with other comments and the one dated yesterday all fall outside what the dialog
        // lists for psicologa1 from today.
        QVERIFY(pruebas::sembrarEventos(
            *entorno,
            {eventoGrupal(hoy.addDays(14), QTime(12, 0), psicologa1, 0),
             eventoGrupal(hoy, QTime(10, 0), psicologa1, 1),
             eventoGrupal(hoy.addDays(7), QTime(16, 30), psicologa1, otroGrupo, "Taller"),
             eventoGrupal(hoy.addDays(1), QTime(10, 0), psicologa2, 1),
             evento(hoy.addDays(2), QTime(9, 0), QTime(10, 0), psicologa1, "atencion grupal"),
             evento(hoy.addDays(3), QTime(9, 0), QTime(10, 0), psicologa1, "Seguimiento"),
             eventoGrupal(hoy.addDays(-1), QTime(10, 0), psicologa1, 1)}));
        // The read is expected to return a false value, hence the negation; it fills mapaEventos
        // with the seeded rows and their database keys.
        QVERIFY(!settings()->leerDatos(OA::tipoLecturaDatos::Todo, hoy));
        eventos.clear();
        for (const OA::datosEventos &e : qAsConst(settings()->mapaEventos)) {
            // Keeps the same events the dialog lists for psicologa1 from today on, so the map can
            // be checked against the table.
            if (e.profesional != psicologa1 || e.comentario != "Atencion Grupal" || e.fecha < hoy)
                continue;
            // Builds the name the dialog shows in column 3: group 0 gives the plain name,
            // otroGrupo appends the event's own text, and any other type appends its name from
            // mapaTipoCitaGrupal.
            const QString nombre = e.eventoGrupal == 0 ? QStringLiteral("Atencion Grupal")
                : e.eventoGrupal == otroGrupo
                ? QStringLiteral("A. Grupal - Taller")
                : QStringLiteral("A. Grupal - ") + settings()->mapaTipoCitaGrupal.value(1);
            eventos.insert(nombre, e);
        }
        // Stops every slot early if the seed did not give exactly the three listable events that
        // the data rows and names below assume.
        QCOMPARE(eventos.size(), 3);
    }

    void construccion()
    {
        // The combos are filled from the settings maps with index equal to key, as the psicologa2
        // and otroGrupo lookups show; the dates default to today through three months on, and the
        // table stays empty until the filter is pressed.
        nuevaCitaGrupal d(QString::number(idAna), settings());
        QCOMPARE(d.windowTitle(), QStringLiteral("Nueva Citas Grupales"));
        auto *profesionales = widget<QComboBox>(&d, "listaProfesionales");
        QCOMPARE(profesionales->count(), settings()->mapaTipoProfesional.size());
        QCOMPARE(profesionales->itemText(psicologa2),
                 settings()->mapaTipoProfesional.value(psicologa2));
        auto *grupos = widget<QComboBox>(&d, "ListaEventosGrupales");
        QCOMPARE(grupos->count(), settings()->mapaTipoCitaGrupal.size());
        QCOMPARE(grupos->itemText(otroGrupo), QStringLiteral("Otro Grupo"));
        QCOMPARE(widget<QDateEdit>(&d, "desdeFecha")->date(), hoy);
        QCOMPARE(widget<QDateEdit>(&d, "hastaFecha")->date(), hoy.addMonths(3));
        QCOMPARE(tabla(&d)->rowCount(), 0);
        QCOMPARE(OA::cabecerasTabla(tabla(&d)),
                 QStringList({"Seleccionar", "Fecha", "Horas", "Evento", "Profesional"}));
    }

    // Professional 0 is refused with a box and the rows listed stay.
    void sinProfesional()
    {
        nuevaCitaGrupal d(QString::number(idAna), settings());
        d.show();
        // Lists three rows first, so the refusal can be shown to leave the previous listing
        // untouched.
        filtrar(&d, psicologa1, 0, hoy, hoy.addMonths(3));
        QCOMPARE(tabla(&d)->rowCount(), 3);
        pruebas::ConductorDialogos conductor;
        pruebas::cajaMostrada caja;
        // The box is modal and blocks the press, so the answer must be armed before the filter
        // that raises it; anotarYPulsar records its texts and icon, then closes it.
        conductor.responder(pruebas::anotarYPulsar(caja));
        filtrar(&d, 0, 0, hoy, hoy.addMonths(3));
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(caja.veces, 1);
        QCOMPARE(caja.texto, QStringLiteral("Error al Filtrar"));
        QCOMPARE(caja.informativo,
                 QStringLiteral("Seleccione algun profesional para filtrar los datos"));
        QCOMPARE(caja.icono, QMessageBox::Information);
        QCOMPARE(tabla(&d)->rowCount(), 3);
    }

    void listado_data()
    {
        QTest::addColumn<int>("grupo");
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QStringList>("nombres");
        // The group-1 name is read from the parameter list, the same source the dialog uses to
        // label that type.
        const QString grupo1 = "A. Grupal - " + pruebas::listaParametros("TipoCitaGrupal").value(1);
        // Ascending row key: the order the events were seeded in, not their dates.
        QTest::newRow("every group type")
            << 0 << 0 << 92 << QStringList{"Atencion Grupal", grupo1, "A. Grupal - Taller"};
        QTest::newRow("one group type") << 1 << 0 << 92 << QStringList{grupo1};
        QTest::newRow("Otro Grupo") << otroGrupo << 0 << 92 << QStringList{"A. Grupal - Taller"};
        // The events sit at +0, +7 and +14 days; a range of 7 to 14 keeps both of its end events,
        // which shows both bounds are inclusive.
        QTest::newRow("bounds inclusive")
            << 0 << 7 << 14 << QStringList{"Atencion Grupal", "A. Grupal - Taller"};
        // A range of a single day still lists the event that falls on it.
        QTest::newRow("one day") << 0 << 7 << 7 << QStringList{"A. Grupal - Taller"};
        // The latest event is at +14 days, so a range starting at +15 lists nothing.
        QTest::newRow("past the events") << 0 << 15 << 92 << QStringList{};
        // A reversed range lists nothing; it is not swapped into 7 to 14.
        QTest::newRow("hasta before desde") << 0 << 14 << 7 << QStringList{};
    }
    void listado()
    {
        QFETCH(int, grupo);
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QStringList, nombres);
        nuevaCitaGrupal d(QString::number(idAna), settings());
        // desde and hasta are day offsets from hoy, turned into dates here.
        filtrar(&d, psicologa1, grupo, hoy.addDays(desde), hoy.addDays(hasta));
        // Compared as lists, so the row order counts as well as the names.
        QCOMPARE(columna(tabla(&d), 3), nombres);
    }

    void filas()
    {
        nuevaCitaGrupal d(QString::number(idAna), settings());
        filtrar(&d, psicologa1, otroGrupo, hoy, hoy.addMonths(3));
        QTableWidget *t = tabla(&d);
        QCOMPARE(t->rowCount(), 1);
        const OA::datosEventos taller = eventos.value("A. Grupal - Taller");
        // Skips column 0, which holds the checkbox widget and no text; the hours cell shows start
        // and end joined by " - ".
        QCOMPARE(
            fila(t, 0).mid(1),
            QStringList({hoy.addDays(7).toString("dd/MM/yyyy"), "16:30 - 18:30",
                         "A. Grupal - Taller", settings()->mapaTipoProfesional.value(psicologa1)}));
        // The row key sits in column 1 under WhatsThisRole; this is how a ticked row is tied back
        // to its event when booking.
        QCOMPARE(t->item(0, 1)->data(Qt::WhatsThisRole).toString(),
                 QString::number(taller.indexDB));
        QVERIFY(t->cellWidget(0, 0));
        QVERIFY(!OA::checkBoxCeldaMarcado(t->cellWidget(0, 0)));

        // A new listing discards the ticks.
        OA::fijarCheckBoxCelda(t->cellWidget(0, 0), true);
        // Filtering again rebuilds the rows, so the checkbox found in column 0 is a new, unticked
        // one.
        pulsar(&d, "botonFiltrar");
        QVERIFY(!OA::checkBoxCeldaMarcado(t->cellWidget(0, 0)));
    }

    // Two ticked events: two stored appointments, handed back in table order
    // with their row keys, and the dialog closes.
    void reserva()
    {
        nuevaCitaGrupal d(QString::number(idAna), settings());
        d.show();
        filtrar(&d, psicologa1, 0, hoy, hoy.addMonths(3));
        marcar(&d, {"Atencion Grupal", "A. Grupal - Taller"});
        const QList<QList<OA::datosCita>> emitidas = reservar(d);
        // A successful booking hides the dialog; the emission has already been collected by then.
        QVERIFY(!d.isVisible());
        QCOMPARE(emitidas.size(), 1);
        const QList<OA::datosCita> citas = emitidas.first();
        QCOMPARE(citas.size(), 2);
        QCOMPARE(filasCitas(entorno->conexionAparte()), 2);

        // What the database holds now is what was handed back.
        QVERIFY(!settings()->leerDatos(OA::tipoLecturaDatos::Todo, hoy));
        const QList<OA::datosCita> guardadas = settings()->mapaMujeres.value(idAna).citas;
        QCOMPARE(guardadas.size(), 2);
        // Position of "Otro Grupo" for the installation kind in use; the plain group event is
        // stored under it with its name as free text, while the Taller event keeps otroGrupo.
        const int posicionOtro
            = OA::indiceTipoCitaGrupal("Otro Grupo", settings()->datosInstalacion);
        const struct
        {
            OA::datosEventos evento;
            int grupo;
            QString otra;
        } esperadas[] = {{eventos.value("Atencion Grupal"), posicionOtro, "Atencion Grupal"},
                         {eventos.value("A. Grupal - Taller"), otroGrupo, "Taller"}};
        // The emitted order follows the table, which is by row key: the plain group event was
        // seeded before the Taller one, so it comes first.
        for (int i = 0; i < 2; ++i) {
            const OA::datosCita &c = citas.at(i);
            // A non-zero key shows the key assigned on store was copied into the emitted
            // appointment; the appointment date is the event's date at its start time.
            QVERIFY(c.indexDB != 0);
            QCOMPARE(c.estadoEnBaseDatos, 0);
            QCOMPARE(c.id, idAna);
            QCOMPARE(c.fechaCreacion, hoy);
            QCOMPARE(c.fechaCita,
                     QDateTime(esperadas[i].evento.fecha, esperadas[i].evento.horaInicio));
            QCOMPARE(c.profesional, psicologa1);
            QCOMPARE(c.tipoCita, int(OA::Atencion_grupal));
            QCOMPARE(c.tipoCitaGrupal, esperadas[i].grupo);
            QCOMPARE(c.tipoCitaOtra, esperadas[i].otra);
            // Searched by field and not by position, because the order of the read-back list is
            // not the table's; the stored defaults checked are unknown attendance, in person and
            // not on the waiting list.
            bool guardada = false;
            for (const OA::datosCita &g : guardadas)
                guardada = guardada
                    || (g.indexDB == c.indexDB && g.fechaCita == c.fechaCita
                        && g.tipoCitaGrupal == c.tipoCitaGrupal && g.tipoCitaOtra == c.tipoCitaOtra
                        && g.acude == OA::Desconocido && g.modalidadCita == OA::Presencial
                        && !g.listaEspera);
            QVERIFY2(guardada, qPrintable(QString::number(c.indexDB)));
        }
    }

    // Nothing ticked, or nothing listed: an empty list, and the dialog closes.
    void nadaMarcado()
    {
        nuevaCitaGrupal d(QString::number(idAna), settings());
        d.show();
        // Nothing was filtered, so the table is empty; the press still emits once with an empty
        // list and closes the dialog.
        const QList<QList<OA::datosCita>> emitidas = reservar(d);
        QCOMPARE(emitidas.size(), 1);
        QVERIFY(emitidas.first().isEmpty());
        QVERIFY(!d.isVisible());
        QCOMPARE(filasCitas(entorno->conexionAparte()), 0);
    }

    void cerrar()
    {
        nuevaCitaGrupal d(QString::number(idAna), settings());
        d.show();
        filtrar(&d, psicologa1, 0, hoy, hoy.addMonths(3));
        marcar(&d, {"Atencion Grupal"});
        int emitidas = 0;
        // Counts emissions from the close button, which must store and hand back nothing even with
        // a row ticked.
        connect(&d, &nuevaCitaGrupal::addListaCitas, [&] { ++emitidas; });
        pulsar(&d, "cerrarDialogo");
        QVERIFY(!d.isVisible());
        QCOMPARE(emitidas, 0);
        QCOMPARE(filasCitas(entorno->conexionAparte()), 0);
    }

    // The woman saved at another workstation since this one read her, or not
    // held here at all: her group bookings are stored, with no warning.
    void sinSelloAlDia_data()
    {
        QTest::addColumn<bool>("enMemoria");
        QTest::newRow("guardada en otro puesto") << true;
        QTest::newRow("no leida aqui") << false;
    }

    void sinSelloAlDia()
    {
        QFETCH(bool, enMemoria);
        // Changes the woman's stamp through the separate connection, so the row in the database no
        // longer carries the value this Settings read.
        QVERIFY(QSqlQuery(entorno->conexionAparte())
                    .exec(QString("UPDATE Mujer SET lastUpdate = '7' WHERE id = '%1'").arg(idAna)));
        if (!enMemoria)
            settings()->mapaMujeres.remove(idAna);
        nuevaCitaGrupal d(QString::number(idAna), settings());
        d.show();
        filtrar(&d, psicologa1, 0, hoy, hoy.addMonths(3));
        marcar(&d, {"Atencion Grupal", "A. Grupal - Taller"});
        // With no answer armed, any box that appears is recorded as unexpected, so an empty list
        // shows that no warning was raised.
        pruebas::ConductorDialogos conductor;
        const QList<QList<OA::datosCita>> emitidas = reservar(d);
        QVERIFY(conductor.inesperados.isEmpty());
        QCOMPARE(emitidas.size(), 1);
        QCOMPARE(emitidas.first().size(), 2);
        QCOMPARE(filasCitas(entorno->conexionAparte()), 2);
    }

    // Three ticked events, the second store fails: the first stays stored and
    // is handed back alone, the third is not booked; one log line, one box.
    void falloEnMedio()
    {
        QSqlQuery trigger(entorno->conexionAparte());
        // Raised through the separate connection on the same database: the first insert into Citas
        // passes, and every later insert is aborted once a row exists.
        QVERIFY2(trigger.exec("CREATE TRIGGER soloUna BEFORE INSERT ON Citas "
                              "WHEN (SELECT COUNT(*) FROM Citas) >= 1 "
                              "BEGIN SELECT RAISE(ABORT, 'prueba'); END"),
                 qPrintable(trigger.lastError().text()));
        nuevaCitaGrupal d(QString::number(idAna), settings());
        d.show();
        filtrar(&d, psicologa1, 0, hoy, hoy.addMonths(3));
        // Ticks all three listed events; the store of row 1 is the one the trigger aborts.
        marcar(&d, eventos.keys());
        // Taken from the table before booking; its date and start time make up the expected box
        // and log text.
        const OA::datosEventos segundo = eventos.value(tabla(&d)->item(1, 3)->text());

        pruebas::ConductorDialogos conductor;
        pruebas::cajaMostrada caja;
        conductor.responder(pruebas::anotarYPulsar(caja));
        const QList<QList<OA::datosCita>> emitidas = reservar(d);
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());

        QCOMPARE(emitidas.size(), 1);
        // Only the first appointment comes back, and with its stored key; the walk stops at the
        // failure, so the third row is never tried.
        QCOMPARE(emitidas.first().size(), 1);
        QVERIFY(emitidas.first().first().indexDB != 0);
        QCOMPARE(emitidas.first().first().fechaCita.date(),
                 eventos.value(tabla(&d)->item(0, 3)->text()).fecha);
        QCOMPARE(filasCitas(entorno->conexionAparte()), 1);
        QVERIFY(!d.isVisible());

        // The same date and time text appears in the box and in the log line.
        const QString cuando = segundo.fecha.toString("dd/MM/yyyy")
            + " a las: " + segundo.horaInicio.toString("HH:mm");
        QCOMPARE(caja.veces, 1);
        QCOMPARE(caja.icono, QMessageBox::Warning);
        QCOMPARE(caja.texto, QStringLiteral("Error al guardar la Cita"));
        QCOMPARE(caja.informativo,
                 "La Cita del: " + cuando
                     + " no se ha podido guardar, por favor, intentelo mas tarde.");
        // Exactly one matching log line under this heading, so the failure is logged once and not
        // once per remaining row.
        QCOMPARE(pruebas::textosLog(*entorno, "CONSULTA EXPEDIENTE")
                     .filter("Error al General la Cita")
                     .size(),
                 1);
        QVERIFY(entorno->logContiene("Error al General la Cita del: " + cuando));
    }

    // Another workstation keeps the database file locked past the wait (its
    // own save; its read, which the commit waits for): the box says so,
    // nothing is booked and the dialog stays open with the rows ticked; once
    // the other is done, the same click books them all and closes it.
    void otroPuestoUsandoLaBase_data()
    {
        // The other workstation either holds a write lock or a read lock on the file; both must
        // block the commit.
        QTest::addColumn<pruebas::BloqueoEscritura::Cerrojo>("cerrojo");
        QTest::newRow("otro guarda") << pruebas::BloqueoEscritura::Cerrojo::Escritura;
        QTest::newRow("otro lee") << pruebas::BloqueoEscritura::Cerrojo::Lectura;
    }
    void otroPuestoUsandoLaBase()
    {
        QFETCH(pruebas::BloqueoEscritura::Cerrojo, cerrojo);
        // A server keeps its own locks; these are a SQLite file's.
        if (pruebas::esTipoServidor(pruebas::tipoInstalacionPrueba()))
            QSKIP("Solo un fichero SQLite espera a los bloqueos de otro puesto");
        nuevaCitaGrupal d(QString::number(idAna), settings());
        d.show();
        filtrar(&d, psicologa1, 0, hoy, hoy.addMonths(3));
        marcar(&d, eventos.keys());
        // The lock stops the very first store, so the box names the first row's event.
        const OA::datosEventos primero = eventos.value(tabla(&d)->item(0, 3)->text());

        pruebas::ConductorDialogos conductor;
        pruebas::cajaMostrada caja;
        conductor.responder(pruebas::anotarYPulsar(caja));
        QList<QList<OA::datosCita>> emitidas;
        connect(&d, &nuevaCitaGrupal::addListaCitas,
                [&](QList<OA::datosCita> citas) { emitidas << citas; });
        {
            // Holds the lock on the database file for as long as it is in scope, without giving it
            // up; it is released at the closing brace, after the box has been answered.
            pruebas::BloqueoEscritura otro(entorno->rutaBaseDatos(), QString(),
                                           pruebas::BloqueoEscritura::Espera::NoSuelta, cerrojo);
            QVERIFY2(otro.bloqueando(), qPrintable(otro.error()));
            pulsar(&d, "addCitas");
            QVERIFY(conductor.esperarTerminado());
            // A positive count shows the dialog's store actually waited on the lock before
            // reporting it.
            QVERIFY(otro.esperas() > 0);
        }
        QCOMPARE(caja.veces, 1);
        QCOMPARE(caja.texto, QStringLiteral("Error al guardar la Cita"));
        QCOMPARE(caja.informativo,
                 "La Cita del: " + primero.fecha.toString("dd/MM/yyyy")
                     + " a las: " + primero.horaInicio.toString("HH:mm")
                     + " no se ha guardado: otro puesto está usando la base de datos en este "
                       "momento. Espere unos segundos y vuelva a intentarlo.");
        // One emission with an empty list, nothing in Citas, the dialog still open and every row
        // still ticked, so the same press can simply be repeated.
        QCOMPARE(emitidas.size(), 1);
        QVERIFY(emitidas.first().isEmpty());
        QCOMPARE(filasCitas(entorno->conexionAparte()), 0);
        QVERIFY(d.isVisible());
        for (int f = 0; f < tabla(&d)->rowCount(); ++f)
            QVERIFY(OA::checkBoxCeldaMarcado(tabla(&d)->cellWidget(f, 0)));

        emitidas.clear();
        // With the lock gone the same ticks book all three rows and close the dialog.
        pulsar(&d, "addCitas");
        QVERIFY(conductor.inesperados.isEmpty());
        QCOMPARE(emitidas.size(), 1);
        QCOMPARE(emitidas.first().size(), 3);
        QCOMPARE(filasCitas(entorno->conexionAparte()), 3);
        QVERIFY(!d.isVisible());
    }

    // Ticked sessions deleted at another workstation since they were listed
    // book nothing, and one box names each of them as its row showed it
    // (logged once each too); the other ticked sessions are booked, and the
    // dialog closes.
    void eventoBorradoDesdeElListado_data()
    {
        QTest::addColumn<QStringList>("marcados");
        QTest::addColumn<QStringList>("borrados");
        QTest::newRow("una de dos") << QStringList{"Atencion Grupal", "A. Grupal - Taller"}
                                    << QStringList{"Atencion Grupal"};
        // No names: every listed session.
        QTest::newRow("dos de tres")
            << QStringList{} << QStringList{"Atencion Grupal", "A. Grupal - Taller"};
        QTest::newRow("la unica") << QStringList{"A. Grupal - Taller"}
                                  << QStringList{"A. Grupal - Taller"};
    }

    void eventoBorradoDesdeElListado()
    {
        QFETCH(QStringList, marcados);
        QFETCH(QStringList, borrados);
        if (marcados.isEmpty())
            marcados = eventos.keys();
        nuevaCitaGrupal d(QString::number(idAna), settings());
        d.show();
        filtrar(&d, psicologa1, 0, hoy, hoy.addMonths(3));
        marcar(&d, marcados);

        // A second Settings opened as Admin on the same database file plays the other workstation;
        // its changes reach the file and not this side's memory.
        pruebas::EntornoSettings otro(OA::Admin, pruebas::tipoInstalacionPrueba(), 1,
                                      entorno->rutaBaseDatos());
        QVERIFY(!otro->leerDatos(OA::tipoLecturaDatos::Todo, hoy));
        // Named in the order of the table (by row key), as their rows showed them.
        QMap<int, QString> ausentes;
        for (const QString &nombre : qAsConst(borrados)) {
            // Looked up in the other side's read by the row key this side listed; the positive key
            // check makes sure that read holds the event.
            OA::datosEventos suyo = otro->mapaEventos.value(eventos.value(nombre).indexDB);
            QVERIFY(suyo.indexDB > 0);
            // Saved with state 3, which this test uses to remove the session from the calendar
            // behind the dialog's back.
            suyo.estadoEnBaseDatos = 3;
            QVERIFY(otro->guardarEvento(suyo));
            // Keyed by row key, so the sessions are named in the table's order whatever the order
            // of the data row.
            ausentes.insert(suyo.indexDB, nombre);
        }
        QString sesiones;
        // Each session becomes a line of date, start and end hours, and the name its row showed.
        for (const QString &nombre : qAsConst(ausentes)) {
            const OA::datosEventos e = eventos.value(nombre);
            sesiones += "\n" + e.fecha.toString("dd/MM/yyyy") + ", "
                + e.horaInicio.toString("HH:mm") + " - " + e.horaFin.toString("HH:mm") + ", "
                + nombre;
        }

        pruebas::ConductorDialogos conductor;
        // Answers the single message box and records its text and informative text joined by " |
        // ".
        conductor.responderMensaje();
        const QList<QList<OA::datosCita>> emitidas = reservar(d);
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        // The wording is singular for one missing session and plural for more; the list of
        // sessions follows in both cases.
        const QString aviso = ausentes.size() == 1
            ? "Cita Grupal no generada | Esta sesión ya no está en el calendario en las fechas "
              "listadas: se ha eliminado (o cambiado de fecha) en otro puesto. No se ha guardado "
              "su cita:"
                + sesiones
            : "Citas Grupales no generadas | Estas sesiones ya no están en el calendario en las "
              "fechas listadas: se han eliminado (o cambiado de fecha) en otro puesto. No se ha "
              "guardado su cita:"
                + sesiones;
        QCOMPARE(conductor.mensajes, QStringList{aviso});
        QVERIFY(!d.isVisible());

        // The sessions still there are booked, at their own times.
        QList<QDateTime> esperadas, reservadas;
        // Expected bookings are the ticked sessions minus the removed ones; in "dos de tres" only
        // the group-1 session remains.
        for (const QString &nombre : qAsConst(marcados))
            if (!borrados.contains(nombre))
                esperadas << QDateTime(eventos.value(nombre).fecha,
                                       eventos.value(nombre).horaInicio);
        QCOMPARE(emitidas.size(), 1);
        for (const OA::datosCita &c : emitidas.first())
            reservadas << c.fechaCita;
        // Both sides are sorted, because this check is on which times were booked and not on their
        // order.
        std::sort(esperadas.begin(), esperadas.end());
        std::sort(reservadas.begin(), reservadas.end());
        QCOMPARE(reservadas, esperadas);
        QCOMPARE(filasCitas(entorno->conexionAparte()), esperadas.size());
        // Each removed session's key is logged exactly once.
        for (int clave : ausentes.keys())
            QCOMPARE(entorno->vecesEnLog(QStringLiteral("el evento ") + QString::number(clave)
                                         + " ya no"),
                     1);
    }

    // The editor's group button: what was booked is added to its table, stored
    // once; saving the woman afterwards does not store it again.
    void desdeElExpediente()
    {
        // The woman is loaded into the editor from memory; setting it non-modal lets show return,
        // so the test can press its buttons.
        NuevoRegistroView editor(settings());
        editor.cargarMujer(settings()->mapaMujeres.value(idAna), 4);
        editor.setWindowModality(Qt::NonModal);
        editor.show();
        auto *citas = widget<QTableWidget>(&editor, "tablaCitas");
        QCOMPARE(citas->rowCount(), 0);

        pruebas::ConductorDialogos conductor;
        QWidget *padre = nullptr;
        // Runs when the group dialog opens from the editor: it records its parent, lists, ticks
        // only the Taller session and books it, which closes the dialog.
        conductor.responder([&](QWidget *w) {
            auto *d = qobject_cast<nuevaCitaGrupal *>(w);
            QVERIFY(d);
            padre = d->parentWidget();
            filtrar(d, psicologa1, 0, hoy, hoy.addMonths(3));
            marcar(d, {"A. Grupal - Taller"});
            pulsar(d, "addCitas");
        });
        pulsar(&editor, "nuevaCitaGrupal");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        // The dialog is parented to the editor that opened it.
        QCOMPARE(padre, &editor);
        // One row in the editor's table and one in Citas: the booking reached both, and column 2
        // shows the session's name.
        QCOMPARE(citas->rowCount(), 1);
        QCOMPARE(filasCitas(entorno->conexionAparte()), 1);
        QCOMPARE(citas->item(0, 2)->text(), QStringLiteral("A. Grupal - Taller"));

        // Answering "No" to closing the file keeps the editor open after the save.
        conductor.responderMensaje(QStringLiteral("No"));
        pulsar(&editor, "nuevoRegistro");
        // A longer wait, since saving the whole case file takes longer than the group dialog.
        QVERIFY(conductor.esperarTerminado(20000));
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(conductor.mensajes,
                 QStringList{"Mujer guardada correctamente, ¿Quiere cerrar la ficha? | "});
        // Still one row, so saving the woman does not store the already-stored appointment again.
        QCOMPARE(filasCitas(entorno->conexionAparte()), 1);
    }
};

QTEST_MAIN(tst_nuevaCitaGrupal)
#include "tst_nuevaCitaGrupal.moc"
