// Installation kinds: 0 3
// The controller's calendar operations (event saves and deletes, the calendar
// query), the PRAGMA rule of the installation kinds, and two workstations on
// one shared database (the second one is this program run again as a child
// process, with the arguments "--otra-estacion <database> <action>").

#include <QtTest>
#include <QApplication>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>

#include "store/conexionOdbc.h"
#include "entornoPruebas.h"
#include "odbcPrueba.h"
#include "shell/processImport.h"
#include "settings.h"

#include <cstdio>

using OA = objetoAuxiliar;
using L = objetoAuxiliar::tipoLecturaDatos;

namespace {

// consultaDeCitas and dosEstaciones number their women from this id (idBase, then idBase + 1 and
// idBase + 2), so every expected id can be written in advance.
const quint64 idBase = 1710000000000ULL;

// Builds one occurrence of series serie on a date, from 10:00 to 12:30, with fixed colour and
// extras. The comment carries the ISO date, so each occurrence's comment differs and can be
// rebuilt from its date, as consultaDeEventos does. By default indexDB is 0 and the state is 1.
OA::datosEventos evento(quint64 serie, QDate fecha, int profesional, int estado = 1,
                        int indexDB = 0)
{
    OA::datosEventos e;
    e.indexDB = indexDB;
    e.id = serie;
    e.estadoEnBaseDatos = estado;
    e.fecha = fecha;
    e.horaInicio = QTime(10, 0);
    e.horaFin = QTime(12, 30);
    e.profesional = profesional;
    e.comentario = QStringLiteral("Grupo de apoyo %1").arg(fecha.toString(Qt::ISODate));
    e.color = QColor(QStringLiteral("#a0b1c2"));
    e.eventoGrupal = 4;
    e.eventoOtro = QStringLiteral("otro");
    e.prioridad = 1;
    return e;
}

// Every member gets a non-default value, so consultaDeCitas can tell which members the calendar
// query returns and which it leaves empty.
OA::datosCita cita(quint64 idMujer, QDateTime fecha, int profesional)
{
    OA::datosCita c;
    c.estadoEnBaseDatos = 1;
    c.id = idMujer;
    c.fechaCreacion = QDate(2024, 1, 2);
    c.fechaCita = fecha;
    c.profesional = profesional;
    c.tipoCita = 2;
    c.tipoCitaOtra = QStringLiteral("otra cita");
    c.tipoCitaGrupal = 3;
    c.acude = 1;
    c.modalidadCita = 1;
    c.listaEspera = true;
    c.seguimiento = QStringLiteral("seguimiento «ñ»");
    c.emergenciaVG = 2;
    c.valoracionRiesgo = 3;
    c.comentarioEmergencia = QStringLiteral("comentario de emergencia");
    c.citaConjunta = 1;
    c.observaciones = QStringLiteral("observaciones");
    return c;
}

// Runs one statement on any connection. The tests use it with e.conexionAparte() to change the
// schema beside the controller.
bool sql(QSqlDatabase db, const QString &texto)
{
    QSqlQuery q(db);
    return q.exec(texto);
}

// Answers -1 when the count fails, for example on a dropped table, so a failure never matches an
// expected row count.
int filas(QSqlDatabase db, const QString &tabla)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + tabla) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// True while any processImport window is shown at top level. The query tests check that none is
// left after consultaCalendario returns, on success and on failure alike.
bool dialogoEsperaVisible()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<processImport *>(w) && w->isVisible())
            return true;
    return false;
}

// Points the controller's connection at a database that cannot open.
void conexionRota(pruebas::EntornoSettings &e)
{
    // The path lies under folders that do not exist, so SQLite cannot create the file and every
    // open fails.
    const QString ruta = e.carpeta() + QStringLiteral("/no/existe/dbMujer.sqlite");
    e->pathDb = ruta;
    e->nameDB = ruta;
    // Both members take the broken path before configurarBaseDatos is called.
    e->configurarBaseDatos();
}

// ---- The other workstation --------------------------------------------------

// Actions: "guardar <id nueva> <id a cambiar>": reads at start-up, changes the
// stored woman's name, saves a new woman and a series of two events;
// "contar": a full read, printing the women's ids and the events' series ids.
int otraEstacion(int argc, char **argv)
{
    // The application is built before the argument check, so every exit code below comes from a
    // process that had one.
    QApplication app(argc, argv);
    // argv[1] is the flag, argv[2] the database path and argv[3] the action. With fewer than four
    // arguments the process exits with 2, as it does for an unknown action.
    if (argc < 4)
        return 2;
    const QString ruta = QString::fromLocal8Bit(argv[2]);
    const QString accion = QString::fromLocal8Bit(argv[3]);
    // Opens the parent's database as an Admin session of the run's installation kind.
    pruebas::EntornoSettings e(OA::Admin, pruebas::tipoInstalacionPrueba(), 1, ruta);
    if (accion == QLatin1String("guardar") && argc >= 6) {
        const quint64 nueva = QByteArray(argv[4]).toULongLong();
        const quint64 cambiar = QByteArray(argv[5]).toULongLong();
        // leerDatos answers true on failure, as the tests' !leerDatos checks show. Exit 3 also
        // covers the case where the start-up read did not load the woman to change.
        if (e->leerDatos(L::Inicio, QDate::currentDate()) || !e->mapaMujeres.contains(cambiar))
            return 3;
        // She is read in full, by her indexDB, before the change, so the save that follows starts
        // from her stored record. State 2 then marks her as changed.
        e->leerDatos(L::Mujer, e->mapaMujeres.value(cambiar).indexDB);
        OA::datosMujer cambiada = e->mapaMujeres.value(cambiar);
        cambiada.estadoEnBaseDatos = 2;
        cambiada.nombre = QStringLiteral("Cambiada en la otra estación");
        if (e->guardarMujer(cambiada) != OA::Mujer_Guardada_Correctamente)
            return 4;
        // The new woman comes from pruebas::mujerCompleta with 2 as its second argument.
        // dosEstaciones makes the same call to predict her name.
        if (e->guardarMujer(pruebas::mujerCompleta(nueva, 2)) != OA::Mujer_Guardada_Correctamente)
            return 5;
        const QDate hoy = QDate::currentDate();
        // Two occurrences of series 222, today and a week later, which the parent later expects as
        // 222,222. Exit codes 3 to 6 each name the step that failed.
        if (!e->guardarEventos({evento(222, hoy, 2), evento(222, hoy.addDays(7), 2)}))
            return 6;
        return 0;
    }
    if (accion == QLatin1String("contar")) {
        // Prints two lines: the women as id:name and the events as series ids, each joined with
        // commas in the maps' iteration order. The parent compares both lines verbatim.
        if (e->leerDatos(L::Todo, QDate::currentDate()))
            return 3;
        QStringList mujeres, eventos;
        for (const OA::datosMujer &m : qAsConst(e->mapaMujeres))
            mujeres << QString::number(m.id) + QLatin1Char(':') + m.nombre;
        for (const OA::datosEventos &ev : qAsConst(e->mapaEventos))
            eventos << QString::number(ev.id);
        std::printf("%s\n%s\n", mujeres.join(QLatin1Char(',')).toUtf8().constData(),
                    eventos.join(QLatin1Char(',')).toUtf8().constData());
        return 0;
    }
    return 2;
}

// Runs the other workstation and answers its output ("" and a failure on error).
QString ejecutarOtraEstacion(const QStringList &argumentos, bool *correcto)
{
    QProcess proceso;
    proceso.setProcessChannelMode(QProcess::SeparateChannels);
    // Starts this same test binary with --otra-estacion, so main hands it to otraEstacion.
    // Standard error is kept on its own channel, so only what the child prints is parsed.
    proceso.start(QCoreApplication::applicationFilePath(),
                  QStringList{QStringLiteral("--otra-estacion")} + argumentos);
    // Waits at most 120 seconds. A timeout, a crash or a non-zero exit code sets *correcto to
    // false and logs the exit code and the child's standard error.
    const bool termino = proceso.waitForFinished(120000);
    *correcto = termino && proceso.exitStatus() == QProcess::NormalExit && proceso.exitCode() == 0;
    if (!*correcto)
        qWarning("otra estación: %d %s", proceso.exitCode(),
                 proceso.readAllStandardError().constData());
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

} // namespace

class tst_calendarioControlador : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test function.
    void initTestCase() { pruebas::prepararEntorno(); }

    // ---- Writes ---------------------------------------------------------------

    void escriturasDelControlador()
    {
        pruebas::EntornoSettings e;
        const QDate dia(2024, 3, 11);
        // Series 1 gets three weekly occurrences and series 2 gets one; the single event of series
        // 3 goes through guardarEvento. That makes the five rows expected below.
        QVERIFY(e->guardarEventos(
            {evento(1, dia, 2), evento(1, dia.addDays(7), 2), evento(1, dia.addDays(14), 2)}));
        QVERIFY(e->guardarEventos({evento(2, dia, 3)}));
        QVERIFY(e->guardarEvento(evento(3, dia.addDays(1), 2)));
        // leerDatos answers false on success.
        QVERIFY(!e->leerDatos(L::Eventos, dia));
        QCOMPARE(e->mapaEventos.size(), 5);

        // Edit one occurrence, then delete the first series.
        OA::datosEventos editado = e->mapaEventos.first();
        editado.estadoEnBaseDatos = 2;
        editado.comentario = QStringLiteral("cambiado");
        // The edit is saved with state 2. The whole of series 1 is then deleted, leaving only the
        // single events of series 2 and 3.
        QVERIFY(e->guardarEvento(editado));
        QVERIFY(e->eliminarSerieEventos(1));
        // The controller's connection is closed after the writes, and the session is started
        // again, as Admin, before the read.
        QVERIFY(!e->baseDatos.isOpen());
        e.iniciarSesion(OA::Admin);
        QVERIFY(!e->leerDatos(L::Eventos, dia));
        QCOMPARE(e->mapaEventos.size(), 2);
        for (const OA::datosEventos &ev : qAsConst(e->mapaEventos))
            QVERIFY(ev.id == 2 || ev.id == 3);
    }

    void escrituraQueFalla_data()
    {
        QTest::addColumn<int>("operacion");
        QTest::newRow("serie") << 0;
        QTest::newRow("eliminar serie") << 1;
        QTest::newRow("un evento") << 2;
    }

    void escrituraQueFalla()
    {
        QFETCH(int, operacion);
        pruebas::EntornoSettings e;
        // Two rows of series 5 exist before the triggers, so a failed delete must leave exactly 2.
        QVERIFY(e->guardarEventos(
            {evento(5, QDate(2024, 3, 1), 99), evento(5, QDate(2024, 3, 2), 99)}));
        // The triggers are created through a second connection to the same database, so SQLite
        // itself aborts the controller's next insert or delete.
        QSqlDatabase otra = e.conexionAparte();
        QVERIFY(sql(otra,
                    QStringLiteral("CREATE TRIGGER fallo_i BEFORE INSERT ON EventosCalendario "
                                   "BEGIN SELECT RAISE(ABORT, 'rechazado'); END")));
        QVERIFY(sql(otra,
                    QStringLiteral("CREATE TRIGGER fallo_d BEFORE DELETE ON EventosCalendario "
                                   "BEGIN SELECT RAISE(ABORT, 'rechazado'); END")));
        bool resultado = true;
        // Saving a series and saving one event both hit the insert trigger; deleting a series hits
        // the delete trigger.
        switch (operacion) {
        case 0: resultado = e->guardarEventos({evento(6, QDate(2024, 3, 3), 1)}); break;
        case 1: resultado = e->eliminarSerieEventos(5); break;
        default: resultado = e->guardarEvento(evento(7, QDate(2024, 3, 3), 1)); break;
        }
        QVERIFY(!resultado);
        // The connection is left closed on the failure path, as on success.
        QVERIFY(!e->baseDatos.isOpen());
        QCOMPARE(filas(otra, QStringLiteral("EventosCalendario")), 2);
    }

    void sinConexionNoEscribe()
    {
        pruebas::EntornoSettings e;
        // The separate connection is taken before the controller is pointed at the broken path, so
        // it still counts rows in the real database.
        QSqlDatabase otra = e.conexionAparte();
        conexionRota(e);
        QVERIFY(!e->guardarEventos({evento(1, QDate(2024, 3, 1), 1)}));
        QVERIFY(!e->guardarEvento(evento(1, QDate(2024, 3, 1), 1)));
        QVERIFY(!e->eliminarSerieEventos(1));
        QCOMPARE(filas(otra, QStringLiteral("EventosCalendario")), 0);
        // Three refused calls must produce exactly three open-error lines, one per call.
        QCOMPARE(e.vecesEnLog(QStringLiteral("Error al abrir la Base de Datos: ")), 3);
    }

    // Event writes by user type: read-only sessions (View, and a failed
    // login) write nothing and log one line per refused operation; every
    // other type writes.
    void usuarioDeConsultaNoEscribe_data()
    {
        QTest::addColumn<int>("tipoUsuario");
        QTest::addColumn<bool>("escribe");
        QTest::newRow("View") << int(OA::View) << false;
        QTest::newRow("Fail") << int(OA::Fail) << false;
        QTest::newRow("Dev") << int(OA::Dev) << true;
        QTest::newRow("Limit") << int(OA::Limit) << true;
        QTest::newRow("User") << int(OA::User) << true;
    }

    void usuarioDeConsultaNoEscribe()
    {
        QFETCH(int, tipoUsuario);
        QFETCH(bool, escribe);
        // The session's user type comes from the data row.
        pruebas::EntornoSettings e{quint8(tipoUsuario)};
        QSqlDatabase otra = e.conexionAparte();
        QCOMPARE(
            e->guardarEventos({evento(1, QDate(2024, 3, 1), 1), evento(1, QDate(2024, 3, 8), 1)}),
            escribe);
        QCOMPARE(e->guardarEvento(evento(2, QDate(2024, 3, 1), 1)), escribe);
        // 3 rows: the two occurrences of series 1 plus the single event of series 2.
        QCOMPARE(filas(otra, QStringLiteral("EventosCalendario")), escribe ? 3 : 0);
        QCOMPARE(e->eliminarSerieEventos(1), escribe);
        // Deleting series 1 leaves only the series 2 row.
        QCOMPARE(filas(otra, QStringLiteral("EventosCalendario")), escribe ? 1 : 0);
        QCOMPARE(e.vecesEnLog(QStringLiteral("Operacion no permitida")), escribe ? 0 : 3);
        if (!escribe)
            QVERIFY(e.logContiene(QStringLiteral("(tipo %1): guardar un evento").arg(tipoUsuario)));
    }

    // SQLite's PRAGMAs go to every kind but 2 and 3 (kind 0 too); the SQLite
    // driver behind ODBC shows what it received.
    void pragmasPorTipo()
    {
        // Skipped on SQLite-file runs: only the server path has a trace of the statements sent.
        if (!pruebas::esTipoServidor(pruebas::tipoInstalacionPrueba()))
            QSKIP("Solo las instalaciones de servidor pasan por el controlador ODBC que traza las "
                  "sentencias");
        pruebas::EntornoSettings e;
        for (int tipo : {0, 2, 3}) {
            e->datosInstalacion.tipoInstalacion = tipo;
            // A new trace is made on each loop pass, so each kind is checked against its own save.
            // The event ids 1, 3 and 4 keep the three saves apart.
            pruebas::TrazaOdbc traza;
            QVERIFY(e->guardarEvento(evento(quint64(tipo + 1), QDate(2024, 3, 1), 1)));
            const QString sentencias = traza.sentencias();
            QVERIFY2(sentencias.contains(QStringLiteral("INSERT INTO EventosCalendario")),
                     qPrintable(sentencias));
            QCOMPARE(sentencias.contains(QStringLiteral("PRAGMA synchronous = EXTRA")), tipo == 0);
            QCOMPARE(sentencias.contains(QStringLiteral("PRAGMA journal_mode = DELETE")),
                     tipo == 0);
            // No kind may get synchronous = OFF or journal_mode = MEMORY.
            QVERIFY(!sentencias.contains(QStringLiteral("synchronous = OFF")));
            QVERIFY(!sentencias.contains(QStringLiteral("journal_mode = MEMORY")));
        }
    }

    // ---- Calendar query -------------------------------------------------------

    void consultaDeEventos()
    {
        pruebas::EntornoSettings e;
        const QDate hoy = QDate::currentDate();
        // Series 1 gets yesterday, today, tomorrow and today + 40 under professional 2. Series 2
        // gets one event today under professional 3.
        QVERIFY(e->guardarEventos({evento(1, hoy.addDays(-1), 2), evento(1, hoy, 2),
                                   evento(1, hoy.addDays(1), 2), evento(1, hoy.addDays(40), 2),
                                   evento(2, hoy, 3)}));

        const QList<QVariant> todos = e->consultaCalendario(Settings::EventosProfesional, 2);
        QVERIFY(!dialogoEsperaVisible());
        // Three of the four series 1 events come back: yesterday is left out, while today,
        // tomorrow and today + 40 are returned.
        QCOMPARE(todos.size(), 3);
        QList<QDate> fechas;
        for (const QVariant &v : todos) {
            QVERIFY(v.canConvert<OA::datosEventos>());
            const OA::datosEventos ev = v.value<OA::datosEventos>();
            fechas << ev.fecha;
            // indexDB is filled from the stored row, unlike the 0 the events were built with.
            QVERIFY(ev.indexDB > 0);
            QCOMPARE(ev.id, quint64(1));
            QCOMPARE(ev.profesional, 2);
            QCOMPARE(ev.horaInicio, QTime(10, 0));
            QCOMPARE(ev.horaFin, QTime(12, 30));
            QCOMPARE(ev.comentario, evento(1, ev.fecha, 2).comentario);
            QCOMPARE(ev.color, QColor(QStringLiteral("#a0b1c2")));
            // Only the comment and the colour come from the JSON.
            QCOMPARE(ev.eventoGrupal, 0);
            QCOMPARE(ev.eventoOtro, QString());
            QCOMPARE(ev.prioridad, 0);
        }
        // The events come back in date order.
        QCOMPARE(fechas, (QList<QDate>{hoy, hoy.addDays(1), hoy.addDays(40)}));

        // With today + 2 as the third argument, only the today + 40 event remains.
        QCOMPARE(e->consultaCalendario(Settings::EventosProfesional, 2, hoy.addDays(2)).size(), 1);
        QCOMPARE(e->consultaCalendario(Settings::EventosProfesional, 3).size(), 1);
        QCOMPARE(e->consultaCalendario(Settings::EventosProfesional, 4).size(), 0);
        // 7 and -1 as the query kind give empty lists.
        QCOMPARE(e->consultaCalendario(7, 2).size(), 0);
        QCOMPARE(e->consultaCalendario(-1, 2).size(), 0);
        QVERIFY(!e->baseDatos.isOpen());
    }

    void consultaDeCitas()
    {
        pruebas::EntornoSettings e;
        // Seeds one complete woman whose id is idBase.
        QVERIFY(pruebas::sembrarMujeres(e, pruebas::mujeresCompletas(1, idBase)));
        // Booked on the woman as read, as every opener does.
        QVERIFY(!e->leerDatos(L::Todo, QDate::currentDate()));
        const QDate hoy = QDate::currentDate();
        // Yesterday at 23:59 falls before today. Today at 00:01 and today + 7 at 09:15 belong to
        // professional 2, and the last appointment belongs to professional 5.
        QVERIFY(e->guardarCita(cita(idBase, QDateTime(hoy.addDays(-1), QTime(23, 59)), 2)) > 0);
        QVERIFY(e->guardarCita(cita(idBase, QDateTime(hoy, QTime(0, 1)), 2)) > 0);
        QVERIFY(e->guardarCita(cita(idBase, QDateTime(hoy.addDays(7), QTime(9, 15)), 2)) > 0);
        QVERIFY(e->guardarCita(cita(idBase, QDateTime(hoy.addDays(7), QTime(9, 15)), 5)) > 0);

        const QList<QVariant> citas = e->consultaCalendario(Settings::CitasProfesional, 2);
        QVERIFY(!dialogoEsperaVisible());
        // The two are today at 00:01 and today + 7: the cut falls at midnight, so yesterday at
        // 23:59 is left out although it is only two minutes earlier.
        QCOMPARE(citas.size(), 2);
        const OA::datosCita esperada = cita(idBase, QDateTime(hoy.addDays(7), QTime(9, 15)), 2);
        QVERIFY(citas.at(1).canConvert<OA::datosCita>());
        const OA::datosCita c = citas.at(1).value<OA::datosCita>();
        // The answer is ordered by time, so today's appointment comes first.
        QCOMPARE(citas.at(0).value<OA::datosCita>().fechaCita, QDateTime(hoy, QTime(0, 1)));
        QVERIFY(c.indexDB > 0);
        QCOMPARE(c.id, idBase);
        QCOMPARE(c.fechaCreacion, esperada.fechaCreacion);
        QCOMPARE(c.fechaCita, esperada.fechaCita);
        QCOMPARE(c.profesional, 2);
        QCOMPARE(c.tipoCita, esperada.tipoCita);
        QCOMPARE(c.tipoCitaGrupal, esperada.tipoCitaGrupal);
        QCOMPARE(c.tipoCitaOtra, esperada.tipoCitaOtra);
        QCOMPARE(c.acude, esperada.acude);
        QCOMPARE(c.modalidadCita, esperada.modalidadCita);
        QCOMPARE(c.listaEspera, true);
        QCOMPARE(c.seguimiento, esperada.seguimiento);
        QCOMPARE(c.emergenciaVG, esperada.emergenciaVG);
        QCOMPARE(c.valoracionRiesgo, esperada.valoracionRiesgo);
        QCOMPARE(c.comentarioEmergencia, esperada.comentarioEmergencia);
        // Not part of the calendar's answer.
        QCOMPARE(c.observaciones, QString());
        QCOMPARE(c.citaConjunta, quint8(0));
    }

    void consultaQueFalla()
    {
        pruebas::EntornoSettings e;
        QVERIFY(e->guardarEventos({evento(1, QDate::currentDate(), 2)}));
        // The table is dropped through a second connection, so the controller opens the database
        // normally and fails only when it runs the query.
        QVERIFY(sql(e.conexionAparte(), QStringLiteral("DROP TABLE EventosCalendario")));
        QCOMPARE(e->consultaCalendario(Settings::EventosProfesional, 2).size(), 0);
        QVERIFY(e.logContiene(QStringLiteral("Error al ejecutar la Query: ")));
        QVERIFY(!dialogoEsperaVisible());
        QVERIFY(!e->baseDatos.isOpen());

        // The same controller is then pointed at an unopenable path, to check the open failure for
        // an appointment query.
        conexionRota(e);
        QCOMPARE(e->consultaCalendario(Settings::CitasProfesional, 2).size(), 0);
        QVERIFY(e.logContiene(QStringLiteral("Error al abrir la Base de Datos: ")));
        QVERIFY(!dialogoEsperaVisible());
    }

    // ---- Two workstations -------------------------------------------------------

    void dosEstaciones()
    {
        pruebas::EntornoSettings a;
        const quint64 primera = idBase, deLaOtra = idBase + 1, tercera = idBase + 2;
        QCOMPARE(a->guardarMujer(pruebas::mujerCompleta(primera, 0)),
                 OA::Mujer_Guardada_Correctamente);
        // A start-up read, the same kind the other workstation makes, loads the one woman.
        QVERIFY(!a->leerDatos(L::Inicio, QDate::currentDate()));
        QCOMPARE(a->mapaMujeres.size(), 1);

        // The other workstation changes the first woman, adds one and a series.
        bool correcto = false;
        // The child receives this database's path, the new id and the id to change. It exits 0
        // only if every one of its steps succeeded.
        ejecutarOtraEstacion({a.rutaBaseDatos(), QStringLiteral("guardar"),
                              QString::number(deLaOtra), QString::number(primera)},
                             &correcto);
        QVERIFY(correcto);

        // Its saves appear here after a LastUpdate read; its events after an event read.
        QVERIFY(!a->leerDatos(L::LastUpdate, QDate::currentDate()));
        QCOMPARE(a->mapaMujeres.size(), 2);
        QCOMPARE(a->mapaMujeres.value(primera).nombre,
                 QStringLiteral("Cambiada en la otra estación"));
        QVERIFY(a->mapaMujeres.contains(deLaOtra));
        QCOMPARE(a->mapaMujeres.value(deLaOtra).agresores.size(), 1);
        QVERIFY(!a->leerDatos(L::Eventos, QDate::currentDate()));
        QCOMPARE(a->mapaEventos.size(), 2);

        // This workstation saves too; neither loses the other's rows.
        QCOMPARE(a->guardarMujer(pruebas::mujerCompleta(tercera, 3)),
                 OA::Mujer_Guardada_Correctamente);
        QVERIFY(a->guardarEvento(evento(333, QDate::currentDate(), 1)));
        // The child's full read must list all three women and the events 222, 222, 333 in that
        // order, so neither workstation's writes replaced the other's.
        const QStringList salida
            = ejecutarOtraEstacion({a.rutaBaseDatos(), QStringLiteral("contar")}, &correcto)
                  .split(QLatin1Char('\n'));
        QVERIFY(correcto);
        QVERIFY(salida.size() >= 2);
        QCOMPARE(
            salida.at(0),
            QStringList({QString::number(primera) + QStringLiteral(":Cambiada en la otra estación"),
                         QString::number(deLaOtra) + QStringLiteral(":")
                             + pruebas::mujerCompleta(deLaOtra, 2).nombre,
                         QString::number(tercera) + QStringLiteral(":")
                             + pruebas::mujerCompleta(tercera, 3).nombre})
                .join(QLatin1Char(',')));
        QCOMPARE(salida.at(1), QStringLiteral("222,222,333"));
        // This workstation's own full read agrees: three women and three events.
        QVERIFY(!a->leerDatos(L::Todo, QDate::currentDate()));
        QCOMPARE(a->mapaMujeres.size(), 3);
        QCOMPARE(a->mapaEventos.size(), 3);
    }
};

int main(int argc, char **argv)
{
    // The flag is checked before any application or test object exists, so a child run builds its
    // own application in otraEstacion and never runs the test functions.
    if (argc > 1 && qstrcmp(argv[1], "--otra-estacion") == 0)
        return otraEstacion(argc, argv);
    QApplication app(argc, argv);
    // Qt is told to assume 96 DPI rather than the screen's reported resolution, so widget metrics
    // do not vary with the machine.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_calendarioControlador prueba;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prueba, argc, argv);
}

#include "tst_calendarioControlador.moc"
