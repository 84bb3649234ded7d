// Installation kinds: 0 3
// Calendar events: the writer's series save and delete and its one-event save,
// the stored JSON form, and the reader's window read with its batches.

#include <QtTest>

#include "baseDatosPrueba.h"
#include "entornoPruebas.h"
#include "store/eventosCalendario.h"
#include "store/guardarBaseDatos.h"
#include "store/leerBaseDatos.h"
#include "odbcPrueba.h"

#include <memory>

using namespace pruebas;
using M = objetoAuxiliar;
using Lectura = M::tipoLecturaDatos;

namespace {

// Builds one fully filled event of series serie. By default it has profesional 1, state 1 and key
// 0. Every other field has a fixed value that the read-back tests compare against: 09:30 to 11:00,
// a comment with non-ASCII characters and guillemets to check the text round trip, colour #12abef,
// eventoGrupal 3 and prioridad 2.
M::datosEventos evento(quint64 serie, QDate fecha, int profesional = 1, int estado = 1,
                       int indexDB = 0)
{
    M::datosEventos e;
    e.indexDB = indexDB;
    e.id = serie;
    e.estadoEnBaseDatos = estado;
    e.fecha = fecha;
    e.horaInicio = QTime(9, 30);
    e.horaFin = QTime(11, 0);
    e.profesional = profesional;
    e.comentario = QStringLiteral("Taller «grupal» ñ");
    e.color = QColor(0x12, 0xab, 0xef);
    e.eventoGrupal = 3;
    e.eventoOtro = QStringLiteral("otro");
    e.prioridad = 2;
    return e;
}

} // namespace

// Each test function and each data row gets a fresh BaseDatosPrueba from init. cleanup drops it,
// together with the current writer.
class tst_eventos : public QObject
{
    Q_OBJECT

    std::unique_ptr<BaseDatosPrueba> base;

    // Each call replaces and destroys the previous writer, so the pointer it returns is valid only
    // until the next call or cleanup. Tests therefore use it once per statement.
    guardarBaseDatos *escritor()
    {
        escritorActual = std::make_unique<guardarBaseDatos>(base->db, instalacionPrueba(),
                                                            base->rutaLog, QString());
        return escritorActual.get();
    }
    // Owns the current writer. cleanup resets it before base because the writer was built on
    // base->db.
    std::unique_ptr<guardarBaseDatos> escritorActual;

    // Keys of the stored rows of one series, ascending.
    QList<int> clavesDeSerie(quint64 serie)
    {
        QList<int> claves;
        QSqlQuery q(base->db);
        q.prepare(
            QStringLiteral("SELECT indexDB FROM EventosCalendario WHERE id = ? ORDER BY indexDB"));
        q.addBindValue(QString::number(serie));
        q.exec();
        while (q.next())
            claves << q.value(0).toInt();
        return claves;
    }

    // A row written as it stands (values already in their stored form).
    int insertarFila(const QString &id, const QString &fecha, const QString &comentarios)
    {
        QSqlQuery q(base->db);
        q.prepare(QStringLiteral("INSERT INTO EventosCalendario (id, fecha, horaInicio, horaFin, "
                                 "profesional, comentarios) "
                                 "VALUES (?, ?, ?, ?, 4, ?)"));
        const int tipo = pruebas::tipoInstalacionPrueba();
        q.addBindValue(id);
        q.addBindValue(M::cifrarTexto(fecha, tipo));
        q.addBindValue(M::cifrarTexto(QStringLiteral("08:00"), tipo));
        q.addBindValue(M::cifrarTexto(QStringLiteral("09:15"), tipo));
        q.addBindValue(M::cifrarTexto(comentarios, tipo));
        if (!q.exec())
            return 0;
        QSqlQuery u(base->db);
        u.exec(QStringLiteral("SELECT MAX(indexDB) FROM EventosCalendario"));
        return u.next() ? u.value(0).toInt() : 0;
    }

    // One read of the reader; the events of its answer by indexDB.
    QMap<int, M::datosEventos> leer(leerBaseDatos &lector, Lectura tipo, QDate fecha,
                                    bool *error = nullptr)
    {
        QMap<int, M::datosEventos> eventos;
        bool fallo = true;
        // The answer is taken only from a finishRead that arrives before startLectura returns. The
        // lambda writes into locals by reference, so the connection must be broken before they go
        // out of scope. fallo starts true, so a read that never answers counts as an error. The
        // women map is ignored, and events with the same key collapse into one map entry.
        auto c = connect(&lector, &leerBaseDatos::finishRead, this,
                         [&](QMap<quint64, M::datosMujer>, QList<M::datosEventos> leidos, bool e) {
                             for (const M::datosEventos &ev : leidos)
                                 eventos.insert(ev.indexDB, ev);
                             fallo = e;
                         });
        lector.startLectura(tipo, fecha);
        disconnect(c);
        if (error)
            *error = fallo;
        return eventos;
    }

    std::unique_ptr<leerBaseDatos> nuevoLector()
    {
        // A new reader on the same connection, so it sees what the writer has just stored.
        return std::make_unique<leerBaseDatos>(base->db, pruebas::tipoInstalacionPrueba(),
                                               base->rutaLog);
    }

    // A trigger that makes every statement of the kind fail for profesional 99.
    bool fallarCon(const QString &operacion)
    {
        // Builds a BEFORE trigger on the given statement kind that aborts with the message
        // rechazado whenever the row's profesional is 99. DELETE can see only the old row and
        // INSERT only the new one, hence OLD for DELETE and NEW otherwise. For example, "UPDATE"
        // gives trigger fallo_UPDATE testing NEW.profesional. Returns whether the trigger was
        // created.
        const QString fila
            = operacion == QLatin1String("DELETE") ? QStringLiteral("OLD") : QStringLiteral("NEW");
        return base->ejecutar(
            QStringLiteral("CREATE TRIGGER fallo_%1 BEFORE %1 ON EventosCalendario "
                           "WHEN %2.profesional = 99 BEGIN SELECT RAISE(ABORT, 'rechazado'); END")
                .arg(operacion, fila));
    }

private slots:
    void initTestCase()
    {
        // Server installation kinds also need the ODBC setup. An empty answer from prepararOdbc
        // means it is ready; any other text is the error shown.
        QVERIFY(prepararEntorno());
        if (pruebas::esTipoServidor(pruebas::tipoInstalacionPrueba()))
            QVERIFY2(pruebas::prepararOdbc().isEmpty(), qPrintable(pruebas::prepararOdbc()));
    }

    void init()
    {
        // A new database for every test function and every data row, so nothing written by one
        // test carries over to the next.
        base = std::make_unique<BaseDatosPrueba>();
        QVERIFY(base->valida());
    }

    void cleanup()
    {
        escritorActual.reset();
        base.reset();
    }

    // ---- Stored forms ---------------------------------------------------

    void formaGuardada()
    {
        // Series 1712345678901 is stored as decimal text and profesional as a plain number, while
        // the date and times are stored enciphered as dd/MM/yyyy and HH:mm text.
        QVERIFY(escritor()->guardarEvento(evento(1712345678901ULL, QDate(2024, 3, 5))));
        QCOMPARE(base->contar("EventosCalendario"), 1);
        QCOMPARE(base->valor("SELECT id FROM EventosCalendario").toString(),
                 QStringLiteral("1712345678901"));
        QCOMPARE(base->valor("SELECT profesional FROM EventosCalendario").toInt(), 1);
        QCOMPARE(descifrar(base->valor("SELECT fecha FROM EventosCalendario")),
                 QStringLiteral("05/03/2024"));
        QCOMPARE(descifrar(base->valor("SELECT horaInicio FROM EventosCalendario")),
                 QStringLiteral("09:30"));
        QCOMPARE(descifrar(base->valor("SELECT horaFin FROM EventosCalendario")),
                 QStringLiteral("11:00"));
        // Qt's indented document: keys in alphabetical order, every value a string.
        const QString json = QStringLiteral("{\n"
                                            "    \"color\": \"#12abef\",\n"
                                            "    \"comentario\": \"Taller «grupal» ñ\",\n"
                                            "    \"eventoGrupal\": \"3\",\n"
                                            "    \"eventoOtro\": \"otro\",\n"
                                            "    \"prioridad\": \"2\"\n"
                                            "}\n");
        // The comment, colour, group kind, other text and priority all travel together in this one
        // enciphered comentarios column.
        QCOMPARE(descifrar(base->valor("SELECT comentarios FROM EventosCalendario")), json);
        // Stored enciphered in the installation's own mode.
        const QString crudo = base->valor("SELECT fecha FROM EventosCalendario").toString();
        QVERIFY(crudo != QLatin1String("05/03/2024"));
        if (pruebas::esTipoServidor(pruebas::tipoInstalacionPrueba())) {
            // AES: lower-case hexadecimal, whole 16-byte blocks, the same text every time.
            QVERIFY2(
                QRegularExpression(QStringLiteral("^([0-9a-f]{32})+$")).match(crudo).hasMatch(),
                qPrintable(crudo));
            QCOMPARE(
                crudo,
                M::cifrarTexto(QStringLiteral("05/03/2024"), pruebas::tipoInstalacionPrueba()));
        } else {
            // For other kinds the text is Base64, and only the first decoded byte is checked.
            QVERIFY(QByteArray::fromBase64(crudo.toLatin1()).startsWith('\x03'));
        }
    }

    void idDeSerieDe64Bits()
    {
        // The largest quint64, 18446744073709551615, exceeds the signed 64-bit maximum of
        // 9223372036854775807. It must come back unchanged from the read and still be matched by
        // the series delete.
        const quint64 serie = 18446744073709551615ULL;
        QVERIFY(escritor()->guardarEvento(evento(serie, QDate(2024, 3, 5))));
        auto lector = nuevoLector();
        const auto leidos = leer(*lector, Lectura::Eventos, QDate(2024, 3, 5));
        QCOMPARE(leidos.size(), 1);
        QCOMPARE(leidos.first().id, serie);
        QVERIFY(escritor()->eliminarEventosRecurrentes(serie));
        QCOMPARE(base->contar("EventosCalendario"), 0);
    }

    void leeLoGuardado()
    {
        const M::datosEventos e = evento(77, QDate(2024, 3, 5));
        QVERIFY(escritor()->guardarEvento(e));
        auto lector = nuevoLector();
        bool error = true;
        // Reading on 20 March still returns the 5 March event, because the window covers whole
        // months around the reading date.
        const auto leidos = leer(*lector, Lectura::Eventos, QDate(2024, 3, 20), &error);
        QVERIFY(!error);
        QCOMPARE(leidos.size(), 1);
        const M::datosEventos r = leidos.first();
        QVERIFY(r.indexDB > 0);
        QCOMPARE(r.id, e.id);
        // A freshly read event reports state 0, whatever state it was saved with.
        QCOMPARE(r.estadoEnBaseDatos, 0);
        QCOMPARE(r.fecha, e.fecha);
        QCOMPARE(r.horaInicio, e.horaInicio);
        QCOMPARE(r.horaFin, e.horaFin);
        QCOMPARE(r.profesional, e.profesional);
        QCOMPARE(r.comentario, e.comentario);
        QCOMPARE(r.color, e.color);
        QCOMPARE(r.eventoGrupal, 3);
        QCOMPARE(r.eventoOtro, e.eventoOtro);
        QCOMPARE(r.prioridad, 2);
    }

    void comentariosSinJson_data()
    {
        QTest::addColumn<QString>("guardado");
        QTest::newRow("texto plano") << "Reunión de equipo";
        QTest::newRow("matriz JSON") << "[\"a\", 1]";
        QTest::newRow("vacio") << "";
    }

    void comentariosSinJson()
    {
        QFETCH(QString, guardado);
        // Series "5" on 10/03/2024, written directly with a comment that the reader cannot take as
        // a JSON object.
        QVERIFY(insertarFila(QStringLiteral("5"), QStringLiteral("10/03/2024"), guardado) > 0);
        auto lector = nuevoLector();
        const auto leidos = leer(*lector, Lectura::Eventos, QDate(2024, 3, 10));
        QCOMPARE(leidos.size(), 1);
        const M::datosEventos r = leidos.first();
        QCOMPARE(r.comentario, guardado);
        // The stored text becomes the whole comment. The fields normally kept in the JSON fall
        // back to white, 0, empty and 0, while the columns outside it are read as usual.
        QCOMPARE(r.color, QColor(Qt::white));
        QCOMPARE(r.eventoGrupal, 0);
        QCOMPARE(r.eventoOtro, QString());
        QCOMPARE(r.prioridad, 0);
        QCOMPARE(r.horaInicio, QTime(8, 0));
        QCOMPARE(r.horaFin, QTime(9, 15));
        QCOMPARE(r.profesional, 4);
    }

    // ---- Series save ------------------------------------------------------

    void seriePorEstados()
    {
        // Stored first: rows to edit, keep and delete.
        const quint64 serie = 1700000000123ULL;
        QList<M::datosEventos> inicial;
        for (int d = 1; d <= 4; ++d)
            inicial << evento(serie, QDate(2024, 4, d));
        QVERIFY(escritor()->guardarEventosRecurrentes(inicial));
        // Four keys in ascending order, k[0] for 1 April through k[3] for 4 April.
        const QList<int> k = clavesDeSerie(serie);
        QCOMPARE(k.size(), 4);
        QVERIFY(base->textoLog().contains(QStringLiteral("Insertando 4 eventos recurrentes")));
        QVERIFY(base->textoLog().contains(
            QStringLiteral("Eventos recurrentes insertados correctamente")));

        QList<M::datosEventos> cambios;
        M::datosEventos editado = evento(serie, QDate(2024, 4, 1), 5, 2, k[0]);
        editado.comentario = QStringLiteral("editado");
        cambios << editado; // state 2 with key: update
        M::datosEventos sinTocar = evento(serie, QDate(2024, 4, 2), 1, 0, k[1]);
        sinTocar.comentario = QStringLiteral("no se guarda");
        cambios << sinTocar;                                     // state 0 with key: nothing
        cambios << evento(serie, QDate(2024, 4, 3), 1, 3, k[2]); // state 3 with key: delete
        cambios << evento(serie, QDate(2024, 4, 9), 1, 2, 0);    // key 0, state 2: insert
        cambios << evento(serie, QDate(2024, 4, 10), 1, 3, 0);   // key 0, state 3: nothing
        cambios << evento(serie, QDate(2024, 4, 4), 1, 1, k[3]); // state 1 with key: a further row
        // One call mixes every state, with and without a key; the expected outcome of each is
        // noted beside it.
        QVERIFY(escritor()->guardarEventosRecurrentes(cambios));

        auto lector = nuevoLector();
        const auto leidos = leer(*lector, Lectura::Eventos, QDate(2024, 4, 1));
        // Counting: 4 stored, minus the deleted 3 April row, plus the inserted 9 April row, plus
        // the further 4 April row, gives 5. The 10 April event, with key 0 and state 3, adds
        // nothing.
        QCOMPARE(leidos.size(), 5);
        QCOMPARE(leidos.value(k[0]).comentario, QStringLiteral("editado"));
        QCOMPARE(leidos.value(k[0]).profesional, 5);
        // The untouched row keeps the default comment from evento, not "no se guarda".
        QCOMPARE(leidos.value(k[1]).comentario, evento(0, QDate()).comentario);
        QVERIFY(!leidos.contains(k[2]));
        QVERIFY(leidos.contains(k[3]));
        QList<QDate> fechas;
        for (const auto &e : leidos)
            fechas << e.fecha;
        QCOMPARE(fechas.count(QDate(2024, 4, 9)), 1);
        QCOMPARE(fechas.count(QDate(2024, 4, 10)), 0);
        // Two rows on 4 April: the one already stored under k[3] and the new one written for the
        // state 1 event.
        QCOMPARE(fechas.count(QDate(2024, 4, 4)), 2);
    }

    // A failed statement: the series is stored or deleted whole or not at all,
    // one event is left as it was; every failure is answered false and logged.
    void escrituraFallidaNoCambiaNada_data()
    {
        QTest::addColumn<bool>("serie");
        QTest::addColumn<QString>("operacion");
        QTest::addColumn<int>("estado");
        QTest::addColumn<QString>("textoError");
        QTest::newRow("serie, insert") << true << "INSERT" << 1 << "Error al procesar evento: ";
        QTest::newRow("serie, update") << true << "UPDATE" << 2 << "Error al procesar evento: ";
        QTest::newRow("serie, delete") << true << "DELETE" << 3 << "Error al eliminar evento: ";
        QTest::newRow("evento, insert")
            << false << "INSERT" << 1 << "Error al modificar el Evento: ";
        QTest::newRow("evento, update")
            << false << "UPDATE" << 2 << "Error al modificar el Evento: ";
        QTest::newRow("evento, delete")
            << false << "DELETE" << 3 << "Error al eliminar el evento: ";
    }

    void escrituraFallidaNoCambiaNada()
    {
        QFETCH(bool, serie);
        QFETCH(QString, operacion);
        QFETCH(int, estado);
        QFETCH(QString, textoError);
        // A stored row with profesional 99 for the update and the delete to fail on.
        QVERIFY(escritor()->guardarEvento(evento(5, QDate(2024, 4, 1), 99)));
        const int clave = clavesDeSerie(5).value(0);
        QVERIFY(fallarCon(operacion));
        // A snapshot of the whole database, compared after the failed call to show that nothing
        // changed.
        const QStringList antes = base->volcado();

        // State 1 inserts, so it takes key 0; states 2 and 3 act on the stored row. In every case
        // profesional 99 trips the trigger.
        const M::datosEventos fallido
            = evento(5, QDate(2024, 4, 1), 99, estado, estado == 1 ? 0 : clave);
        if (serie) {
            // The failing event sits between two good events of series 6. The first of them must
            // not remain once the middle one fails.
            QVERIFY(!escritor()->guardarEventosRecurrentes(
                {evento(6, QDate(2024, 4, 2)), fallido, evento(6, QDate(2024, 4, 3))}));
            QVERIFY(!base->textoLog().contains(
                QStringLiteral("Eventos recurrentes insertados correctamente")));
        } else {
            QVERIFY(!escritor()->guardarEvento(fallido));
        }
        QCOMPARE(base->volcado(), antes);
        QVERIFY(base->textoLog().contains(textoError));
    }

    void serieLarga()
    {
        QList<M::datosEventos> serie;
        // 1200 events cycling over 120 days from 1 January 2024, ten on each day; all of them must
        // be stored.
        for (int i = 0; i < 1200; ++i)
            serie << evento(8, QDate(2024, 1, 1).addDays(i % 120));
        QVERIFY(escritor()->guardarEventosRecurrentes(serie));
        QCOMPARE(base->contar("EventosCalendario"), 1200);
    }

    // ---- Series delete ----------------------------------------------------

    void eliminarSerieSoloEsa()
    {
        // Ids that share digits: only the exact decimal text matches.
        for (quint64 serie : {17ULL, 170ULL, 1700000000000ULL, 117ULL}) {
            QList<M::datosEventos> s;
            for (int d = 1; d <= 3; ++d)
                s << evento(serie, QDate(2024, 5, d));
            QVERIFY(escritor()->guardarEventosRecurrentes(s));
        }
        QVERIFY(escritor()->eliminarEventosRecurrentes(17));
        QCOMPARE(clavesDeSerie(17).size(), 0);
        QCOMPARE(clavesDeSerie(170).size(), 3);
        QCOMPARE(clavesDeSerie(117).size(), 3);
        QCOMPARE(clavesDeSerie(1700000000000ULL).size(), 3);
        QVERIFY(base->textoLog().contains(
            QStringLiteral("Eventos recurrentes eliminados correctamente")));
        // A series with no rows: nothing to do, still done.
        QVERIFY(escritor()->eliminarEventosRecurrentes(42));
        // 12 rows were stored, 3 were removed for series 17 and none for series 42, so 9 remain.
        QCOMPARE(base->contar("EventosCalendario"), 9);
    }

    void eliminarSerieFallidaNoBorraNada()
    {
        QList<M::datosEventos> s;
        // Only the middle row has profesional 99, so the delete trigger fires on it. All three
        // rows must survive, including the first.
        s << evento(21, QDate(2024, 5, 1)) << evento(21, QDate(2024, 5, 2), 99)
          << evento(21, QDate(2024, 5, 3));
        QVERIFY(escritor()->guardarEventosRecurrentes(s));
        QVERIFY(fallarCon(QStringLiteral("DELETE")));
        QVERIFY(!escritor()->eliminarEventosRecurrentes(21));
        QCOMPARE(clavesDeSerie(21).size(), 3);
        QVERIFY(base->textoLog().contains(QStringLiteral("Error al eliminar evento: ")));
    }

    // ---- One event ----------------------------------------------------------

    void unEventoPorEstado()
    {
        QVERIFY(escritor()->guardarEvento(evento(9, QDate(2024, 6, 1))));
        const int clave = clavesDeSerie(9).value(0);
        QVERIFY(clave > 0);
        // The log names key 0, as sent in the event, and its series 9.
        QVERIFY(base->textoLog().contains(QStringLiteral("Insertando Evento: 0 del registro: 9")));

        // State 2 with the stored key updates the row in place: there is still one row, now dated
        // 2 June.
        M::datosEventos e = evento(9, QDate(2024, 6, 2), 1, 2, clave);
        e.comentario = QStringLiteral("cambiado");
        QVERIFY(escritor()->guardarEvento(e));
        QCOMPARE(base->contar("EventosCalendario"), 1);
        QCOMPARE(descifrar(base->valor("SELECT fecha FROM EventosCalendario")),
                 QStringLiteral("02/06/2024"));

        e.estadoEnBaseDatos = 0;
        e.comentario = QStringLiteral("no se guarda");
        // State 0 writes nothing, so the stored comment still holds "cambiado".
        QVERIFY(escritor()->guardarEvento(e));
        QVERIFY(descifrar(base->valor("SELECT comentarios FROM EventosCalendario"))
                    .contains(QStringLiteral("cambiado")));

        QVERIFY(escritor()->guardarEvento(evento(9, QDate(2024, 6, 3), 1, 3, 0))); // key 0: no row
        QCOMPARE(base->contar("EventosCalendario"), 1);
        // State 3 with the real key deletes the row.
        QVERIFY(escritor()->guardarEvento(evento(9, QDate(2024, 6, 3), 1, 3, clave)));
        QCOMPARE(base->contar("EventosCalendario"), 0);
    }

    // ---- Window read ------------------------------------------------------------

    void ventanaDeMesesEnteros_data()
    {
        // The window runs from the first day of the month two months before the reading date to
        // the last day of the month two months after it: 15 March 2024 gives 1 January to 31 May.
        // The year-end rows cross into the next year and end on 29 or 28 February, depending on
        // whether it is a leap year.
        QTest::addColumn<QDate>("lectura");
        QTest::addColumn<QDate>("primero");
        QTest::addColumn<QDate>("ultimo");
        QTest::newRow("15 de marzo")
            << QDate(2024, 3, 15) << QDate(2024, 1, 1) << QDate(2024, 5, 31);
        QTest::newRow("31 de diciembre, bisiesto")
            << QDate(2023, 12, 31) << QDate(2023, 10, 1) << QDate(2024, 2, 29);
        QTest::newRow("31 de diciembre")
            << QDate(2024, 12, 31) << QDate(2024, 10, 1) << QDate(2025, 2, 28);
        QTest::newRow("1 de enero")
            << QDate(2025, 1, 1) << QDate(2024, 11, 1) << QDate(2025, 3, 31);
        QTest::newRow("31 de agosto")
            << QDate(2024, 8, 31) << QDate(2024, 6, 1) << QDate(2024, 10, 31);
    }

    void ventanaDeMesesEnteros()
    {
        QFETCH(QDate, lectura);
        QFETCH(QDate, primero);
        QFETCH(QDate, ultimo);
        QList<M::datosEventos> serie;
        // One event a day outside each end of the window, plus three inside it; only primero,
        // lectura and ultimo may come back.
        for (const QDate &d : {primero.addDays(-1), primero, lectura, ultimo, ultimo.addDays(1)})
            serie << evento(3, d);
        QVERIFY(escritor()->guardarEventosRecurrentes(serie));
        // A date that does not decipher to a date is in no window.
        QVERIFY(
            insertarFila(QStringLiteral("4"), QStringLiteral("no es fecha"), QStringLiteral("x"))
            > 0);

        auto lector = nuevoLector();
        const auto leidos = leer(*lector, Lectura::Eventos, lectura);
        QList<QDate> fechas;
        for (const auto &e : leidos)
            fechas << e.fecha;
        // Sorted because the map orders events by key, not by date.
        std::sort(fechas.begin(), fechas.end());
        QCOMPARE(fechas, (QList<QDate>{primero, lectura, ultimo}));
    }

    void ventanaVaciaNoConservaLoLeido()
    {
        QVERIFY(escritor()->guardarEvento(evento(3, QDate(2024, 3, 3))));
        auto lector = nuevoLector();
        // The first read fills what the reader holds with the one 3 March 2024 event.
        QCOMPARE(leer(*lector, Lectura::Eventos, QDate(2024, 3, 3)).size(), 1);
        // Kinds without events answer what is held.
        QCOMPARE(leer(*lector, Lectura::Mujeres, QDate(2030, 6, 1)).size(), 1);
        // Nothing stored around 2030: the answer holds no event of other months.
        QVERIFY(leer(*lector, Lectura::Eventos, QDate(2030, 6, 1)).isEmpty());
        // A window with other events replaces the held ones whole.
        QVERIFY(escritor()->guardarEvento(evento(4, QDate(2030, 6, 2))));
        // The 2 June 2030 event of series 4 is in the window. The 2024 event is not, and must not
        // come back.
        const auto leidos = leer(*lector, Lectura::Eventos, QDate(2030, 6, 1));
        QCOMPARE(leidos.size(), 1);
        QCOMPARE(leidos.first().id, quint64(4));
    }

    void lotesMayoresQueUnaLista()
    {
        // 2500 events in the window, 400 outside: the rows come in slices of 1000.
        QList<M::datosEventos> serie;
        // Series 11 spreads 2500 events over 60 days from 1 March 2024, inside the window of 15
        // March (January to May 2024). Series 12 falls in March 2025, outside it.
        for (int i = 0; i < 2500; ++i)
            serie << evento(11, QDate(2024, 3, 1).addDays(i % 60));
        for (int i = 0; i < 400; ++i)
            serie << evento(12, QDate(2025, 3, 1).addDays(i % 30));
        QVERIFY(escritor()->guardarEventosRecurrentes(serie));

        const bool servidor = pruebas::esTipoServidor(pruebas::tipoInstalacionPrueba());
        // Created before the reader so its trace covers the reader's statements.
        std::unique_ptr<pruebas::TrazaOdbc> traza;
        if (servidor)
            traza = std::make_unique<pruebas::TrazaOdbc>();
        auto lector = nuevoLector();
        const auto leidos = leer(*lector, Lectura::Eventos, QDate(2024, 3, 15));
        QCOMPARE(leidos.size(), 2500);
        for (const auto &e : leidos)
            QCOMPARE(e.id, quint64(11));
        if (servidor) {
            // Three statements of 1000, 1000 and 500 placeholders, as the driver prepared them.
            QList<int> marcas;
            // Only prepare lines of the fetch by key are counted. Each '?' stands for one key, so
            // 2500 keys split into 1000, 1000 and 500.
            for (const QString &linea : traza->sentencias().split(QLatin1Char('\n')))
                if (linea.startsWith(QLatin1String("-- sqlite3_prepare_v2: "))
                    && linea.contains(QLatin1String("WHERE indexDB IN (")))
                    marcas << linea.count(QLatin1Char('?'));
            QCOMPARE(marcas, (QList<int>{1000, 1000, 500}));
        }
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed for the Q_OBJECT class declared in this
// file.
QTEST_MAIN(tst_eventos)
#include "tst_eventos.moc"
