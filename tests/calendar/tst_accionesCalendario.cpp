// Tipos de instalacion: 0 3
// The calendar as date picker (the accept order with scripted answers: past
// date, "No Citar" to the minute, also for "Todas", occupied hour; the day
// marks; picking from an event and from the week grid) and the event actions
// (delete one event or a series under the rights rule, events of no series,
// holidays, read-only users, a forced store failure, another workstation
// keeping the database busy).

#include <QtTest>
#include <QCalendarWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTextCharFormat>
#include <QTimeEdit>

#include "bloqueoEscritura.h"
#include "calendar/CalendarioMujeres.h"
#include "calendar/nuevoEventoCalendario.h"
#include "calendar/reglas/reglasCalendario.h"
#include "calendarioPrueba.h"
#include "entornoPruebas.h"
#include "settings.h"
#include "widgetsPrueba.h"

using namespace calendarioPrueba;
using pruebas::escribir;
using pruebas::leer;
using pruebas::pulsar;
using pruebas::widget;

namespace {

// Woman id that ties Ana to her seeded appointments; `cita()` takes it again, so the woman and her
// appointments must use the same value.
const quint64 idAna = 1710000000001ULL;
// Series id shared by the seeded "Serie" events. The tests count them through the `id` column with
// `filas(otra, "id = '<serie>'")`.
const quint64 serie = 1720000000000ULL;

// Every event-table lookup goes through this one object name, so renaming the table widget touches
// only this helper.
QTableWidget *tablaEventos(QWidget *cal)
{
    return tabla(cal, "tablaEventos");
}

// Counts rows of EventosCalendario on the given connection. A non-empty `condicion` is pasted
// after WHERE as raw SQL text. The tests pass connections from `conexionAparte()`, so the count
// comes from the stored rows and not from the calendar's in-memory map.
int filas(QSqlDatabase db, const QString &condicion = QString())
{
    QSqlQuery q(db);
    // With `condicion` "indexDB = 7" this builds "SELECT COUNT(*) FROM EventosCalendario WHERE
    // indexDB = 7". An empty condition drops the WHERE, so every row is counted.
    const QString sql = "SELECT COUNT(*) FROM EventosCalendario"
        + (condicion.isEmpty() ? QString() : " WHERE " + condicion);
    // A failed statement or an empty result gives -1. Every caller compares against a non-negative
    // count, so a broken query fails the check instead of passing as a plausible number.
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// The expected box texts are compared whole with QCOMPARE against what the conductor records. Any
// change in wording, accents, spacing or the trailing " | " fails the rows that use them.
const QString noCitarAjena = "Hay una Cita de NO CITAR para esa Fecha y Hora. Hay que eliminarla "
                             "ese para añadir la cita | ";
const QString noCitarPropia = "Hay una Cita de NO CITAR para esa Fecha y Hora. Estas Segura de "
                              "que quieres añadir la cita | ";
const QString pasada = "La fecha elegida es mas antigua a la actual ¿Es Correcta la Fecha? | ";
const QString ocupada = "Ya hay una Cita para esa Fecha y Hora ¿Quieres agregar la cita "
                        "igualmente? | ";
const QString sinDerecho = "No eres el profesional del Evento | No puedes eliminar este evento si "
                           "no eres el profesional que lo creo";
const QString festivoTexto = "Dia Festivo | Este dia no se puede modificar, ya que es un dia "
                             "festivo oficial";
// Both changed the comment: the editor keeps hers, the box names theirs.
const QString eventoCambiado
    = "Evento modificado en otro puesto | Este evento se ha modificado en otro puesto desde que "
      "se abrió y no se ha guardado nada. Se muestra de nuevo el evento guardado, con los cambios "
      "que ha escrito.\n\nEn estos campos se mantiene lo que ha escrito; el otro puesto guardó:\n"
      "Comentarios: Cambiado en otro puesto\n\nRevíselo y vuelva a guardar: se guardará lo que "
      "se muestra.";
// Expected in the deleted-elsewhere row, where the editor stays open but can no longer save.
const QString eventoEliminado
    = "Evento eliminado en otro puesto | Este evento ya no existe: se ha eliminado en otro puesto. "
      "No se ha guardado nada. La ventana sigue abierta para que pueda copiar lo que ha escrito; "
      "pulse Cancelar para cerrarla.";

// What another workstation does to the event while the calendar is open here.
enum class EnOtroPuesto { OtraColumna, MismaColumna, Eliminado };

} // namespace

// Lets `QTest::addColumn<EnOtroPuesto>` and `QFETCH` carry the enum through the data rows; without
// it the data table does not compile.
Q_DECLARE_METATYPE(EnOtroPuesto)

class tst_accionesCalendario : public QObject
{
    Q_OBJECT

    std::unique_ptr<pruebas::EntornoSettings> entorno;

    // A new session starts a new reader: the women held, as the program's
    // start-up read leaves them.
    void sesion(quint8 tipo, int profesional)
    {
        // Switches the environment to a new user type and professional. The start-up read that
        // follows must succeed, or the test stops here.
        entorno->iniciarSesion(tipo, profesional);
        QVERIFY(leerAlArrancar(*entorno));
    }

    void sembrar()
    {
        // Yesterday's event gives the picker a past day with the professional's event, used by the
        // green mark and the "ayer" rows.
        const QDate ayer = hoy().addDays(-1);
        // Four blocks today: psicologa1 "No Citar" 10:00–12:00, Todas "NO CITAR" 14:00–14:30,
        // psicologa1 lowercase 15:00–16:00, psicologa2 17:00–18:00. There are also single events
        // yesterday, at +3 days (psicologa1) and at +4 days (psicologa2). The aceptar rows probe
        // exactly these boundaries.
        QVERIFY(pruebas::sembrarEventos(
            *entorno,
            {evento(hoy(), QTime(10, 0), QTime(12, 0), psicologa1, "No Citar"),
             evento(hoy(), QTime(14, 0), QTime(14, 30), todas, "NO CITAR"),
             evento(hoy(), QTime(15, 0), QTime(16, 0), psicologa1, "no citar"),
             evento(hoy(), QTime(17, 0), QTime(18, 0), psicologa2, "No Citar"),
             evento(ayer, QTime(8, 0), QTime(9, 0), psicologa1, "Ayer"),
             evento(hoy().addDays(3), QTime(8, 0), QTime(9, 0), psicologa1, "Dentro de tres"),
             evento(hoy().addDays(4), QTime(8, 0), QTime(9, 0), psicologa2, "Ajeno")}));
        // Ana's three appointments today: 16:30 with psicologa1, 19:00 with psicologa1 with the
        // extra arguments the "lista de espera" row relies on, and 19:30 with psicologa2.
        QVERIFY(pruebas::sembrarMujeres(
            *entorno,
            {mujer(idAna, "Ana", "López",
                   {cita(idAna, QDateTime(hoy(), QTime(16, 30)), psicologa1),
                    cita(idAna, QDateTime(hoy(), QTime(19, 0)), psicologa1, 1, true),
                    cita(idAna, QDateTime(hoy(), QTime(19, 30)), psicologa2)})}));
        (*entorno)->setFestivos({festivo(hoy().addDays(3), "Fiesta", "Nacional")});
        // The session is opened after seeding, so its start-up read loads the rows and holiday
        // just written. Opening it first would leave the settings without them.
        sesion(OA::User, psicologa1);
    }

    // A picker for professional 3, as the appointment dialog opens it.
    void prepararSelector(CalendarioMujeres &cal)
    {
        // Two appointments handed to the picker. The 16:30 one makes today magenta, because today
        // also has events. The +5 day one has no event of the professional and stays unmarked in
        // marcasDeDias.
        QList<OA::datosCita> citas{
            cita(idAna, QDateTime(hoy(), QTime(16, 30)), psicologa1),
            cita(idAna, QDateTime(hoy().addDays(5), QTime(9, 0)), psicologa1)};
        // Only psicologa1's events, keyed by indexDB, are handed in. That is why the +4 day
        // (psicologa2) has no mark and an empty table in the picker.
        QMap<int, OA::datosEventos> propios;
        for (const OA::datosEventos &e : qAsConst(entorno->settings()->mapaEventos))
            if (e.profesional == psicologa1)
                propios.insert(e.indexDB, e);
        // The picker is set up with today selected, then appointments, then events, then editing
        // off and the professional. The checks in aceptar expect the event box hidden and the
        // professional combo disabled once this returns.
        cal.seleccionarHoy();
        cal.cargarCitasSeleccion(citas);
        cal.cargarDatosSeleccion(propios);
        cal.setEdicionPermitida(false);
        cal.setProfesional(psicologa1);
    }

private slots:
    // Registers the event-list type with Qt's meta-type system at run time. Signals and spies
    // carrying `QList<datosEventos>` need this.
    void initTestCase() { qRegisterMetaType<QList<objetoAuxiliar::datosEventos>>(); }
    void init()
    {
        // Each test function and data row starts from a new psicologa1 environment with the same
        // seed, so deletions in one row never reach the next.
        entorno = sesionPsicologa1();
        sembrar();
    }
    // Drops the environment after each function or row.
    void cleanup() { entorno.reset(); }

    // ---- Picker ---------------------------------------------------------------

    void aceptar_data()
    {
        // `dias` is the offset from today of the day clicked.
        QTest::addColumn<int>("dias");
        QTest::addColumn<QTime>("hora");
        // The session's professional. The picker itself is always prepared for psicologa1, so this
        // decides whether the user owns the blocking events.
        QTest::addColumn<int>("profesionalUsuario");
        // Answers given in order to the boxes that open; `mensajes` lists the boxes expected, in
        // order, and `elegida` whether `fechaElegida` fires.
        QTest::addColumn<QStringList>("respuestas");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<bool>("elegida");

        // `propia` is the professional the picker belongs to; `ajena` is another one.
        const int propia = psicologa1, ajena = psicologa2;
        QTest::newRow("hora libre")
            << 0 << QTime(9, 0) << propia << QStringList() << QStringList() << true;
        // A free hour on a past day still asks first. "No" leaves nothing chosen.
        QTest::newRow("ayer, No") << -1 << QTime(9, 0) << propia << QStringList{"No"}
                                  << QStringList{pasada} << false;
        QTest::newRow("ayer, Si") << -1 << QTime(9, 0) << propia << QStringList{"Si"}
                                  << QStringList{pasada} << true;
        // 10:00 is the start of psicologa1's 10:00–12:00 block, so the start counts as inside it.
        QTest::newRow("No Citar al empezar, propia, No")
            << 0 << QTime(10, 0) << propia << QStringList{"No"} << QStringList{noCitarPropia}
            << false;
        // 12:00 is the block's end, also counted as inside. The next row, at 12:01, passes with no
        // box.
        QTest::newRow("No Citar al terminar, propia, Si")
            << 0 << QTime(12, 0) << propia << QStringList{"Si"} << QStringList{noCitarPropia}
            << true;
        QTest::newRow("un minuto despues")
            << 0 << QTime(12, 1) << propia << QStringList() << QStringList() << true;
        // Same 10:00–12:00 block, but the user is psicologa2. The box offers only "Continuar" and
        // no date is chosen.
        QTest::newRow("No Citar de otra profesional")
            << 0 << QTime(11, 0) << ajena << QStringList{"Continuar"} << QStringList{noCitarAjena}
            << false;
        // 14:30 is the end of the 14:00–14:30 block whose professional is Todas. It blocks even
        // though that event is not among the picker's own events.
        QTest::newRow("NO CITAR de Todas")
            << 0 << QTime(14, 30) << ajena << QStringList{"Continuar"} << QStringList{noCitarAjena}
            << false;
        // The 15:00 block is written "no citar" in lower case and is expected not to block.
        QTest::newRow("no citar en minusculas")
            << 0 << QTime(15, 0) << propia << QStringList() << QStringList() << true;
        // psicologa2's 17:00 block does not block a picker for psicologa1.
        QTest::newRow("No Citar de otra profesional no bloquea")
            << 0 << QTime(17, 0) << propia << QStringList() << QStringList() << true;
        // 16:30 is Ana's appointment with psicologa1. The box asks, and the answer decides.
        QTest::newRow("hora ocupada, No")
            << 0 << QTime(16, 30) << propia << QStringList{"No"} << QStringList{ocupada} << false;
        QTest::newRow("hora ocupada, Si")
            << 0 << QTime(16, 30) << propia << QStringList{"Si"} << QStringList{ocupada} << true;
        // The 19:00 appointment, seeded with the extra arguments, is expected not to take the
        // hour.
        QTest::newRow("lista de espera no ocupa")
            << 0 << QTime(19, 0) << propia << QStringList() << QStringList() << true;
        // 19:30 belongs to psicologa2's appointment and does not take psicologa1's hour.
        QTest::newRow("cita de otra profesional no ocupa")
            << 0 << QTime(19, 30) << propia << QStringList() << QStringList() << true;
    }

    void aceptar()
    {
        QFETCH(int, dias);
        QFETCH(QTime, hora);
        QFETCH(int, profesionalUsuario);
        QFETCH(QStringList, respuestas);
        QFETCH(QStringList, mensajes);
        QFETCH(bool, elegida);

        sesion(OA::User, profesionalUsuario);
        // The second constructor argument is 1 here and 0 in the non-picker tests. Only the picker
        // tests check `fechaElegida`.
        CalendarioMujeres cal(entorno->settings(), 1);
        prepararSelector(cal);
        // These checks rely on what `prepararSelector` has just done.
        QVERIFY(!widget<QWidget>(&cal, "cajaEventos")->isVisibleTo(&cal));
        QVERIFY(!widget<QWidget>(&cal, "comboboxProfesionales")->isEnabled());
        QSignalSpy espia(&cal, &CalendarioMujeres::fechaElegida);
        const QDate dia = hoy().addDays(dias);
        elegirDia(&cal, dia);
        escribir(&cal, "horaCita", hora);

        // The answers are queued before the press so they are in place when the boxes open.
        pruebas::ConductorDialogos conductor;
        for (const QString &r : qAsConst(respuestas))
            conductor.responderMensaje(r);
        pulsar(&cal, "seleccionarFecha");
        // The row fails if the conductor does not report it finished.
        QVERIFY(conductor.esperarTerminado());
        // An unexpected box is recorded in `inesperados` and fails the row.
        QVERIFY(conductor.inesperados.isEmpty());
        QCOMPARE(conductor.mensajes, mensajes);
        // Exactly one emission when a date is chosen and none otherwise. A second emission would
        // also fail.
        QCOMPARE(espia.size(), elegida ? 1 : 0);
        if (elegida) {
            // The emitted date and hour must be the clicked day and the typed hour unchanged.
            QCOMPARE(espia.first().at(0).toDate(), dia);
            QCOMPARE(espia.first().at(1).toTime(), hora);
            QCOMPARE(cal.result(), int(QDialog::Accepted));
        }
    }

    // Days with the professional's events are green, magenta when an
    // appointment handed in falls on them; the text format otherwise stays.
    void marcasDeDias()
    {
        // Days with psicologa1's events are green. Today is magenta because it also holds the
        // handed-in 16:30 appointment.
        CalendarioMujeres cal(entorno->settings(), 1);
        prepararSelector(cal);
        auto *mes = widget<QCalendarWidget>(&cal, "calendarWidget");
        auto fondo = [&](const QDate &d) { return mes->dateTextFormat(d).background(); };
        QCOMPARE(fondo(hoy()).color(), QColor(Qt::magenta));
        QCOMPARE(fondo(hoy().addDays(-1)).color(), QColor(Qt::green));
        QCOMPARE(fondo(hoy().addDays(3)).color(), QColor(Qt::green));
        // The +3 day is also the seeded holiday; its text colour is expected white alongside the
        // green background.
        QCOMPARE(mes->dateTextFormat(hoy().addDays(3)).foreground().color(), QColor(Qt::white));
        // +4 has only psicologa2's event, and +5 only an appointment with no event, so neither
        // gets a brush.
        QCOMPARE(fondo(hoy().addDays(4)).style(), Qt::NoBrush);
        QCOMPARE(fondo(hoy().addDays(5)).style(), Qt::NoBrush);
        // The events of other professionals are gone from the picker.
        elegirDia(&cal, hoy().addDays(4));
        // The other professional's +4 event is absent from the picker's table too, not only from
        // the marks.
        QCOMPARE(tablaEventos(&cal)->rowCount(), 0);
    }

    // The hour comes from a clicked event or from the week grid.
    void horaDeUnEventoYDeLaSemana()
    {
        CalendarioMujeres cal(entorno->settings(), 1);
        prepararSelector(cal);
        QSignalSpy espia(&cal, &CalendarioMujeres::fechaElegida);
        elegirDia(&cal, hoy().addDays(3));
        // Clicking the 08:00–09:00 event on +3 copies its start into the hour field.
        seleccionarEvento(&cal, "Dentro de tres");
        QTableWidget *t = tablaEventos(&cal);
        emit t->itemClicked(t->selectedItems().first());
        QCOMPARE(leer(&cal, "horaCita"), QString("08:00"));

        // Switches to the week grid and moves one week forward from the week of the +3 day.
        pulsar(&cal, "semanaButton");
        pulsar(&cal, "semanaSiguiente");
        // Calls the private slot by name, as a click on the grid would. If the slot is renamed,
        // invokeMethod returns false unchecked and the hour check below fails.
        QMetaObject::invokeMethod(&cal, "on_tableCalendario_cellClicked", Q_ARG(int, 3),
                                  Q_ARG(int, 2));
        QCOMPARE(leer(&cal, "horaCita"), QString("10:00"));
        pulsar(&cal, "seleccionarFecha");
        QCOMPARE(espia.size(), 1);
        // Column 2 of the next week lands one day after its Monday: Monday of the +3 week plus 7
        // plus 1. If that Monday were the 8th, the date would be the 16th. Row 3 gives 10:00.
        QCOMPARE(espia.first().at(0).toDate(),
                 reglasCalendario::lunesDeSemana(hoy().addDays(3)).addDays(8));
        QCOMPARE(espia.first().at(1).toTime(), QTime(10, 0));
    }

    void cerrarNoElige()
    {
        CalendarioMujeres cal(entorno->settings(), 1);
        prepararSelector(cal);
        QSignalSpy espia(&cal, &CalendarioMujeres::fechaElegida);
        cal.show();
        // Closing hides the dialog and chooses nothing, so the spy stays empty.
        pulsar(&cal, "cerrarButton");
        QVERIFY(!cal.isVisible());
        QCOMPARE(espia.size(), 0);
    }

    // ---- Deleting ---------------------------------------------------------------

    void derechos_data()
    {
        // `usuario` is the session's professional, `profesionalEvento` the owner of the target
        // event, and `elimina` whether the row disappears.
        QTest::addColumn<int>("usuario");
        QTest::addColumn<int>("profesionalEvento");
        QTest::addColumn<bool>("sinNombres");
        QTest::addColumn<bool>("elimina");
        QTest::newRow("la suya") << psicologa1 << psicologa1 << false << true;
        QTest::newRow("de otra") << psicologa1 << psicologa2 << false << false;
        QTest::newRow("de Todas") << psicologa1 << todas << false << false;
        // The coordinator may delete another professional's event, and so may Todas in the next
        // row.
        QTest::newRow("coordinadora") << coordinadora << psicologa2 << false << true;
        QTest::newRow("Todas") << todas << psicologa2 << false << true;
        // The same coordinator is refused once the names in `mapaTipoProfesional` for coordinadora
        // and Todas are replaced.
        QTest::newRow("coordinadora sin nombre en la lista")
            << coordinadora << psicologa2 << true << false;
    }

    void derechos()
    {
        QFETCH(int, usuario);
        QFETCH(int, profesionalEvento);
        QFETCH(bool, sinNombres);
        QFETCH(bool, elimina);
        sesion(OA::User, usuario);
        if (sinNombres) {
            // Renames the two entries after the session is read, so the rights check sees these
            // names and not the seeded ones.
            entorno->settings()->mapaTipoProfesional[coordinadora] = "Coordinacion";
            entorno->settings()->mapaTipoProfesional[todas] = "Cualquiera";
        }
        QVERIFY(pruebas::sembrarEventos(
            *entorno, {evento(hoy(), QTime(20, 0), QTime(21, 0), profesionalEvento, "Objetivo")}));
        CalendarioMujeres cal(entorno->settings(), 0);
        // With the entries renamed there is no "Todas" in the filter, so psicologa2 is picked to
        // make the target event visible.
        if (sinNombres) // no "Todas" to open the filter with
            escribir(&cal, "comboboxProfesionales", "Psicologa 2");
        seleccionarEvento(&cal, "Objetivo");
        // A separate connection, so the row count reflects the stored rows and not the calendar's
        // map.
        QSqlDatabase otra = entorno->conexionAparte();
        const int antes = filas(otra);
        pruebas::ConductorDialogos conductor;
        // "Solo Este" answers the which-events question. A refused delete then opens one more box,
        // answered by escape.
        conductor.responderMensaje("Solo Este");
        if (!elimina)
            conductor.responderMensaje();
        pulsar(&cal, "removeEventoButton");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        // An allowed delete removes exactly one stored row and its table row. A refused one
        // changes neither and ends with the rights text.
        QCOMPARE(filas(otra), elimina ? antes - 1 : antes);
        QCOMPARE(filaDeComentario(tablaEventos(&cal), "Objetivo") >= 0, !elimina);
        if (!elimina)
            QCOMPARE(conductor.mensajes.last(), sinDerecho);
    }

    // One event of a series, the whole series (months not loaded too), and
    // an event of no series deleted alone whatever the answer.
    void serieYEventos()
    {
        const QDate lejos = hoy().addMonths(7);
        QVERIFY(pruebas::sembrarEventos(
            *entorno,
            {evento(hoy(), QTime(20, 0), QTime(21, 0), psicologa1, "Serie", serie),
             evento(hoy().addDays(1), QTime(20, 0), QTime(21, 0), psicologa1, "Serie", serie),
             evento(lejos, QTime(20, 0), QTime(21, 0), psicologa1, "Serie", serie),
             evento(hoy(), QTime(21, 0), QTime(22, 0), psicologa1, "Suelto")}));
        CalendarioMujeres cal(entorno->settings(), 0);
        QSqlDatabase otra = entorno->conexionAparte();
        const QString deLaSerie = QString("id = '%1'").arg(serie);
        const int total = filas(otra);
        // Three rows share the series id before anything is deleted.
        QCOMPARE(filas(otra, deLaSerie), 3);

        pruebas::ConductorDialogos conductor;
        seleccionarEvento(&cal, "Serie");
        // "Solo Este" on today's series event leaves 2 in the series and removes today's row from
        // the table.
        conductor.responderMensaje("Solo Este");
        pulsar(&cal, "removeEventoButton");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(filas(otra, deLaSerie), 2);
        QCOMPARE(filaDeComentario(tablaEventos(&cal), "Serie"), -1);

        // Cancel and "No" to the second question delete nothing.
        seleccionarEvento(&cal, "Suelto");
        conductor.responderMensaje(); // escape: cancel
        pulsar(&cal, "removeEventoButton");
        conductor.responderMensaje("Todos los de la serie");
        conductor.responderMensaje("No");
        pulsar(&cal, "removeEventoButton");
        QVERIFY(conductor.esperarTerminado());
        // `total - 1` is only the series event deleted earlier.
        QCOMPARE(filas(otra), total - 1);

        // A series id 0 is no series: only that event goes.
        conductor.responderMensaje("Todos los de la serie");
        conductor.responderMensaje("Si");
        pulsar(&cal, "removeEventoButton");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(filas(otra), total - 2);
        QCOMPARE(filas(otra, deLaSerie), 2);

        elegirDia(&cal, hoy().addDays(1));
        seleccionarEvento(&cal, "Serie");
        conductor.responderMensaje("Todos los de la serie");
        conductor.responderMensaje("Si");
        pulsar(&cal, "removeEventoButton");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(filas(otra, deLaSerie), 0);
        QCOMPARE(filas(otra), total - 4);
        QCOMPARE(tablaEventos(&cal)->rowCount(), 0);
        QVERIFY(conductor.inesperados.isEmpty());
    }

    // The window's last event deleted is gone from view.
    void ultimoEventoDeLaVentana()
    {
        // Every stored event is deleted first, so the seeded one below is the only event in the
        // store and in the map.
        QSqlDatabase otra = entorno->conexionAparte();
        QVERIFY(QSqlQuery(otra).exec("DELETE FROM EventosCalendario"));
        QVERIFY(pruebas::sembrarEventos(
            *entorno, {evento(hoy(), QTime(20, 0), QTime(21, 0), psicologa1, "Unico")}));
        CalendarioMujeres cal(entorno->settings(), 0);
        seleccionarEvento(&cal, "Unico");
        pruebas::ConductorDialogos conductor;
        conductor.responderMensaje("Solo Este");
        pulsar(&cal, "removeEventoButton");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(filas(otra), 0);
        QCOMPARE(tablaEventos(&cal)->rowCount(), 0);
        // The in-memory map must be emptied as well as the table and the store.
        QVERIFY(entorno->settings()->mapaEventos.isEmpty());
    }

    void negativas()
    {
        CalendarioMujeres cal(entorno->settings(), 0);
        QSqlDatabase otra = entorno->conexionAparte();
        const int total = filas(otra);
        pruebas::ConductorDialogos conductor;

        // With nothing selected, delete and participants each open one box, answered by escape.
        conductor.responderMensaje();
        pulsar(&cal, "removeEventoButton");
        conductor.responderMensaje();
        pulsar(&cal, "listaParticipantes");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes,
                 (QStringList{"No hay seleccionado ninguna Incidencia de la lista: | Para eliminar "
                              "un regristro en la lista, seleccione y luego pulse eliminar",
                              "No hay ningun Evento Seleccionado | Seleccione primero un evento "
                              "para ver sus participantes"}));

        // The holiday row, whatever the answer.
        conductor.mensajes.clear();
        // The +3 day holds the holiday, which shows as the "Fiesta" row.
        elegirDia(&cal, hoy().addDays(3));
        seleccionarEvento(&cal, "Fiesta");
        conductor.responderMensaje("Solo Este");
        conductor.responderMensaje();
        pulsar(&cal, "removeEventoButton");
        conductor.responderMensaje("Todos los de la serie");
        conductor.responderMensaje("Si");
        conductor.responderMensaje();
        pulsar(&cal, "removeEventoButton");
        conductor.responderMensaje();
        emit tablaEventos(&cal)->itemDoubleClicked(tablaEventos(&cal)->selectedItems().first());
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes.filter("Dia Festivo").size(), 3);
        QCOMPARE(conductor.mensajes.last(), festivoTexto);
        QCOMPARE(filas(otra), total);
        QVERIFY(conductor.inesperados.isEmpty());
    }

    // Read-only users get no event buttons; the editor opens read-only for
    // them and for events the rights rule refuses; an edited event handed
    // over is checked again.
    void soloLecturaYEdicion()
    {
        pruebas::ConductorDialogos conductor;
        // Queues a check for the next editor that opens. The save button is hidden exactly when
        // read-only is expected, and the editor is closed with Cancel.
        auto comprobarEditor = [&](bool soloLectura) {
            conductor.responder([soloLectura](QWidget *w) {
                QVERIFY(qobject_cast<nuevoEventoCalendario *>(w));
                QCOMPARE(!widget<QWidget>(w, "addEvento")->isVisibleTo(w), soloLectura);
                pulsar(w, "cancelarEvento");
            });
        };
        // View and Fail sessions get a disabled event box. Their editor opens read-only even on
        // psicologa1's own event.
        for (quint8 tipo : {quint8(OA::View), quint8(OA::Fail)}) {
            sesion(tipo, psicologa1);
            CalendarioMujeres cal(entorno->settings(), 0);
            QVERIFY(!widget<QWidget>(&cal, "cajaEventos")->isEnabled());
            elegirDia(&cal, hoy().addDays(3));
            seleccionarEvento(&cal, "Dentro de tres");
            comprobarEditor(true);
            emit tablaEventos(&cal)->itemDoubleClicked(tablaEventos(&cal)->selectedItems().first());
            QVERIFY(conductor.esperarTerminado());
        }

        sesion(OA::User, psicologa1);
        CalendarioMujeres cal(entorno->settings(), 0);
        elegirDia(&cal, hoy().addDays(3));
        seleccionarEvento(&cal, "Dentro de tres");
        // The user's own event opens editable, while psicologa2's "Ajeno" opens read-only.
        comprobarEditor(false);
        emit tablaEventos(&cal)->itemDoubleClicked(tablaEventos(&cal)->selectedItems().first());
        elegirDia(&cal, hoy().addDays(4));
        seleccionarEvento(&cal, "Ajeno");
        comprobarEditor(true);
        emit tablaEventos(&cal)->itemDoubleClicked(tablaEventos(&cal)->selectedItems().first());
        QVERIFY(conductor.esperarTerminado());

        // An edited event of another professional is refused as a whole.
        OA::datosEventos ajeno;
        // The stored "Ajeno" event is taken from the map. The indexDB check below fails if it was
        // not found.
        for (const OA::datosEventos &e : qAsConst(entorno->settings()->mapaEventos))
            if (e.comentario == "Ajeno")
                ajeno = e;
        QVERIFY(ajeno.indexDB > 0);
        // State 2 and the owner switched to psicologa1 make this an edited copy that claims the
        // current user.
        ajeno.estadoEnBaseDatos = 2;
        ajeno.profesional = psicologa1;
        ajeno.comentario = "Apropiado";
        QSqlDatabase otra = entorno->conexionAparte();
        const int total = filas(otra);
        conductor.responderMensaje();
        // The batch holds a valid new event and the claimed copy. One rights box is expected, the
        // row count stays unchanged (so "Nuevo" is not stored either), and the map keeps "Ajeno".
        cal.addEventos({evento(hoy(), QTime(8, 0), QTime(9, 0), psicologa1, "Nuevo"), ajeno});
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes, QStringList{sinDerecho});
        QCOMPARE(filas(otra), total);
        QVERIFY(entorno->settings()->mapaEventos.value(ajeno.indexDB).comentario == "Ajeno");
        QVERIFY(conductor.inesperados.isEmpty());
    }

    // An event changed or deleted on another workstation while the calendar
    // is open here, then changed here through "Actualizar Evento": another
    // column keeps both changes; the same column is refused with a box that
    // names the value stored there, the editor stays open with what was
    // typed and the rest as stored, the calendar shows the stored event, and
    // a second press stores it over that; a deleted event is told so and
    // leaves the calendar, and its editor stays open with what was typed but
    // can no longer save.
    void eventoCambiadoEnOtroPuesto_data()
    {
        QTest::addColumn<EnOtroPuesto>("enOtroPuesto");
        QTest::newRow("otra columna") << EnOtroPuesto::OtraColumna;
        QTest::newRow("la misma columna") << EnOtroPuesto::MismaColumna;
        QTest::newRow("eliminado") << EnOtroPuesto::Eliminado;
    }

    void eventoCambiadoEnOtroPuesto()
    {
        QFETCH(EnOtroPuesto, enOtroPuesto);
        const QDate dia = hoy().addDays(3);
        CalendarioMujeres cal(entorno->settings(), 0);
        elegirDia(&cal, dia);
        seleccionarEvento(&cal, "Dentro de tres");
        // Stays 0 if "Dentro de tres" is not in the map, which the check below catches.
        int clave = 0;
        for (const OA::datosEventos &e : qAsConst(entorno->settings()->mapaEventos))
            if (e.comentario == "Dentro de tres")
                clave = e.indexDB;
        QVERIFY(clave > 0);

        // A second Admin environment on the same database file, acting as the other workstation.
        pruebas::EntornoSettings otro(OA::Admin, pruebas::tipoInstalacionPrueba(), 1,
                                      entorno->rutaBaseDatos());
        // A false result from `leerDatos` is what these tests accept as a successful read.
        QVERIFY(!otro->leerDatos(OA::tipoLecturaDatos::Todo, hoy()));
        OA::datosEventos suyo = otro->mapaEventos.value(clave);
        QCOMPARE(suyo.comentario, QString("Dentro de tres"));
        if (enOtroPuesto == EnOtroPuesto::Eliminado) {
            // State 3 with `guardarEvento` removes the event from the store on the other
            // workstation.
            suyo.estadoEnBaseDatos = 3;
            QVERIFY(otro->guardarEvento(suyo));
        } else {
            suyo.estadoEnBaseDatos = 2;
            suyo.comentario = "Cambiado en otro puesto";
            // The other workstation changes the comment. In the same-column row it also moves the
            // event to 8:30–9:30.
            if (enOtroPuesto == EnOtroPuesto::MismaColumna) {
                suyo.horaInicio = QTime(8, 30);
                suyo.horaFin = QTime(9, 30);
            }
            QVERIFY(otro->guardarEventos({suyo}));
        }

        pruebas::ConductorDialogos conductor;
        bool abierto = false, guardable = true;
        QString comentarioVisto;
        QTime horaVista;
        int filaDelOtro = -1;
        // Drives the editor opened by the double-click. It changes the comment here when the other
        // side changed it too, otherwise the hour, and records what the editor shows after the
        // first press.
        conductor.responder([&](QWidget *w) {
            QVERIFY(qobject_cast<nuevoEventoCalendario *>(w));
            if (enOtroPuesto != EnOtroPuesto::OtraColumna)
                escribir(w, "comentarioEvento", "Cambiado aqui");
            else
                escribir(w, "horaEvento", "08:15");
            pulsar(w, "addEvento");
            abierto = w->isVisible();
            // Whether the save button is still enabled after the first press: it stays enabled for
            // a conflict and is disabled for a deleted event.
            guardable = widget<QPushButton>(w, "addEvento")->isEnabled();
            comentarioVisto = leer(w, "comentarioEvento");
            horaVista = widget<QTimeEdit>(w, "horaEvento")->time();
            filaDelOtro = filaDeComentario(tablaEventos(&cal), "Cambiado en otro puesto");
            if (!abierto)
                return;
            // Only the same-column row presses again, storing the shown event over the other's.
            if (enOtroPuesto == EnOtroPuesto::MismaColumna)
                pulsar(w, "addEvento");
            else
                pulsar(w, "cancelarEvento");
        });
        // The two conflict rows each open one box, answered by escape.
        if (enOtroPuesto != EnOtroPuesto::OtraColumna)
            conductor.responderMensaje();
        emit tablaEventos(&cal)->itemDoubleClicked(tablaEventos(&cal)->selectedItems().first());
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());

        // Reads again through the other workstation to see what is now stored.
        QVERIFY(!otro->leerDatos(OA::tipoLecturaDatos::Todo, hoy()));
        const OA::datosEventos guardado = otro->mapaEventos.value(clave);
        switch (enOtroPuesto) {
        case EnOtroPuesto::OtraColumna:
            QCOMPARE(conductor.mensajes, QStringList());
            QVERIFY(!abierto);
            QCOMPARE(guardado.comentario, QString("Cambiado en otro puesto"));
            // Moving 08:00–09:00 to 08:15 keeps the hour's length, so the end is 09:15, and the
            // other's comment survives.
            QCOMPARE(guardado.horaInicio, QTime(8, 15));
            QCOMPARE(guardado.horaFin, QTime(9, 15));
            break;
        case EnOtroPuesto::MismaColumna:
            QCOMPARE(conductor.mensajes, QStringList{eventoCambiado});
            QVERIFY(abierto);
            QVERIFY(guardable);
            QCOMPARE(comentarioVisto, QString("Cambiado aqui"));
            // The hour shown is the stored 8:30, since only the comment was typed here.
            QCOMPARE(horaVista, QTime(8, 30));
            QVERIFY(filaDelOtro >= 0);
            // The second press stored it over the event as it stood.
            QCOMPARE(guardado.comentario, QString("Cambiado aqui"));
            QCOMPARE(guardado.horaInicio, QTime(8, 30));
            QCOMPARE(guardado.horaFin, QTime(9, 30));
            QVERIFY(filaDeComentario(tablaEventos(&cal), "Cambiado aqui") >= 0);
            break;
        case EnOtroPuesto::Eliminado:
            QCOMPARE(conductor.mensajes, QStringList{eventoEliminado});
            QVERIFY(abierto);
            QVERIFY(!guardable);
            QCOMPARE(comentarioVisto, QString("Cambiado aqui"));
            QVERIFY(!otro->mapaEventos.contains(clave));
            // The stored row is gone by indexDB, and the calendar has dropped its row.
            QCOMPARE(filas(entorno->conexionAparte(), "indexDB = " + QString::number(clave)), 0);
            QCOMPARE(filaDeComentario(tablaEventos(&cal), "Dentro de tres"), -1);
            break;
        }
    }

    // A store that fails is shown; nothing is half-written.
    void fallosDelAlmacen()
    {
        QVERIFY(pruebas::sembrarEventos(
            *entorno,
            {evento(hoy(), QTime(20, 0), QTime(21, 0), psicologa1, "Serie", serie),
             evento(hoy().addDays(1), QTime(20, 0), QTime(21, 0), psicologa1, "Serie", serie)}));
        CalendarioMujeres cal(entorno->settings(), 0);
        QSqlDatabase otra = entorno->conexionAparte();
        // The trigger aborts every DELETE on the table, so each removal attempt fails in the
        // store.
        QVERIFY(QSqlQuery(otra).exec("CREATE TRIGGER fallo BEFORE DELETE ON EventosCalendario "
                                     "BEGIN SELECT RAISE(ABORT, 'fallo'); END"));
        const int total = filas(otra);
        pruebas::ConductorDialogos conductor;
        seleccionarEvento(&cal, "Serie");
        conductor.responderMensaje("Solo Este");
        conductor.responderMensaje();
        pulsar(&cal, "removeEventoButton");
        conductor.responderMensaje("Todos los de la serie");
        conductor.responderMensaje("Si");
        conductor.responderMensaje();
        pulsar(&cal, "removeEventoButton");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes.filter("No se ha eliminado").size(), 1);
        QCOMPARE(conductor.mensajes.last(),
                 QString("Errores en Eventos | Ha habido un problema al eliminar los eventos"));
        // Neither series row is deleted, and the calendar keeps showing the series.
        QCOMPARE(filas(otra), total);
        QVERIFY(filaDeComentario(tablaEventos(&cal), "Serie") >= 0);
        QVERIFY(conductor.inesperados.isEmpty());
    }

    // Another workstation keeps the database file locked past the wait (its
    // own save; its read, which the deletion's commit waits for): each box
    // says so and nothing is deleted; once it is done, the series goes.
    void eliminarConOtroPuestoUsandoLaBase_data()
    {
        QTest::addColumn<pruebas::BloqueoEscritura::Cerrojo>("cerrojo");
        QTest::newRow("otro guarda") << pruebas::BloqueoEscritura::Cerrojo::Escritura;
        QTest::newRow("otro lee") << pruebas::BloqueoEscritura::Cerrojo::Lectura;
    }
    void eliminarConOtroPuestoUsandoLaBase()
    {
        QFETCH(pruebas::BloqueoEscritura::Cerrojo, cerrojo);
        // A server keeps its own locks; these are a SQLite file's.
        if (pruebas::esTipoServidor(pruebas::tipoInstalacionPrueba()))
            QSKIP("Solo un fichero SQLite espera a los bloqueos de otro puesto");
        QVERIFY(pruebas::sembrarEventos(
            *entorno,
            {evento(hoy(), QTime(20, 0), QTime(21, 0), psicologa1, "Serie", serie),
             evento(hoy().addDays(1), QTime(20, 0), QTime(21, 0), psicologa1, "Serie", serie)}));
        CalendarioMujeres cal(entorno->settings(), 0);
        QSqlDatabase otra = entorno->conexionAparte();
        const int total = filas(otra);
        pruebas::ConductorDialogos conductor;
        seleccionarEvento(&cal, "Serie");
        {
            // Holds a lock of the row's kind on the database file without releasing it until the
            // end of this block.
            pruebas::BloqueoEscritura otro(entorno->rutaBaseDatos(), QString(),
                                           pruebas::BloqueoEscritura::Espera::NoSuelta, cerrojo);
            // The error text is shown if the lock could not be taken.
            QVERIFY2(otro.bloqueando(), qPrintable(otro.error()));
            conductor.responderMensaje("Solo Este");
            conductor.responderMensaje();
            pulsar(&cal, "removeEventoButton");
            conductor.responderMensaje("Todos los de la serie");
            conductor.responderMensaje("Si");
            conductor.responderMensaje();
            pulsar(&cal, "removeEventoButton");
            QVERIFY(conductor.esperarTerminado());
            // The lock holder must have seen at least one wait while the two deletions ran.
            QVERIFY(otro.esperas() > 0);
        }
        // Both boxes name another workstation: the single-event one and the series one.
        QCOMPARE(conductor.mensajes.filter("Otro puesto"),
                 (QStringList{"No se ha eliminado correctamente el Evento | Otro puesto está "
                              "usando la base de datos en este momento: espere unos segundos y "
                              "pruebe a volver a eliminarlo",
                              "Errores en Eventos | Otro puesto está usando la base de datos en "
                              "este momento. No se ha eliminado ningún evento: espere unos "
                              "segundos y vuelva a intentarlo."}));
        QCOMPARE(filas(otra), total);
        QVERIFY(filaDeComentario(tablaEventos(&cal), "Serie") >= 0);

        // The block has ended and the lock is gone. The same series deletion now removes both
        // rows.
        seleccionarEvento(&cal, "Serie");
        conductor.responderMensaje("Todos los de la serie");
        conductor.responderMensaje("Si");
        pulsar(&cal, "removeEventoButton");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(filas(otra), total - 2);
        QVERIFY(conductor.inesperados.isEmpty());
    }
};

// QTEST_MAIN builds an application object, which the widgets created here need.
QTEST_MAIN(tst_accionesCalendario)
#include "tst_accionesCalendario.moc"
