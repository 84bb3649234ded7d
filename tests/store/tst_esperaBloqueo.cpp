#include <QtTest>
#include <QGuiApplication>
#include <QSqlQuery>

#include <memory>

#include "baseDatosPrueba.h"
#include "bloqueoEscritura.h"
#include "entornoPruebas.h"
#include "settings.h"
#include "store/comprobacionBaseDatos.h"
#include "store/dialectoBaseDatos.h"

using OA = objetoAuxiliar;
using L = objetoAuxiliar::tipoLecturaDatos;
using pruebas::BloqueoEscritura;
using Cerrojo = pruebas::BloqueoEscritura::Cerrojo;

namespace {

// Every write of the controller.
enum class Operacion {
    Guardado,
    Eliminacion,
    Lote,
    CitaNueva,
    CitaEditada,
    CitaEliminada,
    Serie,
    EliminarSerie,
    Evento // one event alone, deleted as the calendar does: no transaction of its own
};

} // namespace

Q_DECLARE_METATYPE(Operacion)

// Two workstations on one SQLite file. While the other one holds a lock on it
// that keeps a write made here from starting or finishing (its own save: the
// write lock; its read: the commit waits for it; its commit under way: the
// whole file; a lone statement meets each of them at that statement), every
// write of the controller waits for it, with the wait cursor, instead of
// failing, and both workstations' work is stored. Only a lock held past the
// whole wait fails the write, after that one wait: nothing is written, no stamp
// moves, the result says so, and the same write goes through once the other
// workstation is done. Reads wait as long for the other's commit.
class tst_esperaBloqueo : public QObject
{
    Q_OBJECT

private:
    static constexpr quint64 idBase = 1700000000000ULL;
    // The other workstation writes this woman; the operations here the first.
    static constexpr quint64 idOtra = idBase + 1;
    static constexpr quint64 idNueva = idBase + 10;
    static constexpr quint64 idSerie = 1800000000000ULL;
    static constexpr quint64 idSerieNueva = idSerie + 1;
    // Longer than a full read of 10,000 case files on a busy machine.
    static constexpr int msOtroPuesto = 30000;

    static QVariant valor(QSqlDatabase db, const QString &sql)
    {
        QSqlQuery q(db);
        if (!q.exec(sql) || !q.next())
            return QVariant();
        return q.value(0);
    }

    static quint64 selloDe(QSqlDatabase db, quint64 id)
    {
        return valor(db, QStringLiteral("SELECT lastUpdate FROM Mujer WHERE id = %1").arg(id))
            .toULongLong();
    }

    static int eventosDeSerie(QSqlDatabase db, quint64 serie)
    {
        return valor(db,
                     QStringLiteral("SELECT COUNT(*) FROM EventosCalendario WHERE "
                                    "CAST(id AS TEXT) = '%1'")
                         .arg(serie))
            .toInt();
    }

    // What the other workstation does meanwhile: with the write lock, moves
    // her stamp on, as a save or an appointment of hers does; in a read, reads.
    static QString sentenciasAjenas(Cerrojo cerrojo)
    {
        return cerrojo == Cerrojo::Escritura
            ? QStringLiteral("UPDATE Mujer SET lastUpdate = lastUpdate + 1 WHERE id = %1")
                  .arg(idOtra)
            : QStringLiteral("SELECT COUNT(*) FROM Mujer");
    }

    static OA::datosEventos evento(quint64 serie, int dias, const QString &comentario)
    {
        OA::datosEventos e;
        e.estadoEnBaseDatos = 1;
        e.id = serie;
        e.fecha = QDate::currentDate().addDays(dias);
        e.horaInicio = QTime(10, 0);
        e.horaFin = QTime(11, 0);
        e.profesional = 1;
        e.comentario = comentario;
        return e;
    }

    // The operation on the first woman as the workstation read her (or on the
    // events); one result per woman it writes, an event write's as its code.
    static QList<OA::tipoErrorBaseDatos> ejecutar(Operacion operacion, Settings *s,
                                                  const OA::datosMujer &leida, int eventoGuardado)
    {
        OA::datosMujer editada = leida;
        editada.estadoEnBaseDatos = 2;
        editada.municipio = QStringLiteral("Cambiado");
        OA::datosCita cita = leida.citas.value(0);
        const auto deCita = [&](int estado, const QString &observaciones) {
            cita.estadoEnBaseDatos = estado;
            cita.observaciones = observaciones;
            OA::tipoErrorBaseDatos resultado = OA::Error_Base_Datos;
            s->guardarCita(cita, &resultado);
            return QList<OA::tipoErrorBaseDatos>{resultado};
        };
        const auto deEventos = [s](bool correcto) {
            return QList<OA::tipoErrorBaseDatos>{correcto ? OA::Mujer_Guardada_Correctamente
                                                     : s->escrituraEventosOcupada()
                                                     ? OA::Base_Datos_Ocupada
                                                     : OA::Error_Ejecutar_Query};
        };
        switch (operacion) {
        case Operacion::Guardado: return {s->guardarMujer(editada)};
        case Operacion::Eliminacion: return {s->eliminarMujer(leida)};
        case Operacion::Lote: {
            QList<OA::tipoErrorBaseDatos> resultados;
            s->guardarMujeres({editada, pruebas::mujerCompleta(idNueva, 10)}, &resultados);
            return resultados;
        }
        case Operacion::CitaNueva: cita.indexDB = 0; return deCita(1, QStringLiteral("Nueva"));
        case Operacion::CitaEditada: return deCita(2, QStringLiteral("Cambiada"));
        case Operacion::CitaEliminada: return deCita(3, cita.observaciones);
        case Operacion::Serie:
            return deEventos(s->guardarEventos({evento(idSerieNueva, 3, QStringLiteral("a")),
                                                evento(idSerieNueva, 4, QStringLiteral("b"))}));
        case Operacion::EliminarSerie: return deEventos(s->eliminarSerieEventos(idSerie));
        case Operacion::Evento: {
            OA::datosEventos borrar = evento(idSerie, 1, QStringLiteral("serie"));
            borrar.indexDB = eventoGuardado;
            borrar.estadoEnBaseDatos = 3;
            return deEventos(s->guardarEvento(borrar));
        }
        }
        return {};
    }

    // What the operation stored, read back by the workstation.
    static void comprobarHecha(Operacion operacion, Settings *s, QSqlDatabase db,
                               int eventoGuardado)
    {
        QVERIFY(!s->leerDatos(L::Todo, QDate::currentDate()));
        const QList<OA::datosCita> citas = s->mapaMujeres.value(idBase).citas;
        switch (operacion) {
        case Operacion::Eliminacion: QVERIFY(!s->mapaMujeres.contains(idBase)); break;
        case Operacion::Lote: QVERIFY(s->mapaMujeres.contains(idNueva)); Q_FALLTHROUGH();
        case Operacion::Guardado:
            QCOMPARE(s->mapaMujeres.value(idBase).municipio, QStringLiteral("Cambiado"));
            break;
        case Operacion::CitaNueva:
            QCOMPARE(citas.size(), 2);
            QCOMPARE(citas.at(1).observaciones, QStringLiteral("Nueva"));
            break;
        case Operacion::CitaEditada:
            QCOMPARE(citas.size(), 1);
            QCOMPARE(citas.at(0).observaciones, QStringLiteral("Cambiada"));
            break;
        case Operacion::CitaEliminada: QVERIFY(citas.isEmpty()); break;
        case Operacion::Serie: QCOMPARE(eventosDeSerie(db, idSerieNueva), 2); break;
        case Operacion::EliminarSerie: QCOMPARE(eventosDeSerie(db, idSerie), 0); break;
        case Operacion::Evento:
            QCOMPARE(valor(db,
                           QStringLiteral("SELECT COUNT(*) FROM EventosCalendario WHERE "
                                          "indexDB = %1")
                               .arg(eventoGuardado))
                         .toInt(),
                     0);
            QCOMPARE(eventosDeSerie(db, idSerie), 1);
            break;
        }
    }

    static QList<OA::tipoErrorBaseDatos> todas(Operacion operacion, OA::tipoErrorBaseDatos codigo)
    {
        return QVector<OA::tipoErrorBaseDatos>(operacion == Operacion::Lote ? 2 : 1, codigo)
            .toList();
    }

    // Two women and a series of two events, read; the key of the series' first event.
    static int sembrar(pruebas::EntornoSettings &e)
    {
        [&] {
            QVERIFY(pruebas::sembrarMujeres(e, pruebas::mujeresCompletas(2, idBase)));
            QVERIFY(pruebas::sembrarEventos(e,
                                            {evento(idSerie, 1, QStringLiteral("serie")),
                                             evento(idSerie, 2, QStringLiteral("serie"))}));
            QVERIFY(!e->leerDatos(L::Todo, QDate::currentDate()));
            QCOMPARE(e->mapaMujeres.size(), 2);
            QCOMPARE(e->mapaMujeres.value(idBase).citas.size(), 1);
        }();
        return valor(e.conexionAparte(),
                     QStringLiteral("SELECT MIN(indexDB) FROM EventosCalendario"))
            .toInt();
    }

    // Every write, with each lock of the other workstation it can meet.
    static void filasOperaciones()
    {
        QTest::addColumn<Operacion>("operacion");
        QTest::addColumn<Cerrojo>("cerrojo");
        const std::pair<const char *, Operacion> operaciones[] = {
            {"guardado", Operacion::Guardado},        {"eliminacion", Operacion::Eliminacion},
            {"guardado en lote", Operacion::Lote},    {"cita nueva", Operacion::CitaNueva},
            {"cita editada", Operacion::CitaEditada}, {"cita eliminada", Operacion::CitaEliminada},
            {"serie de eventos", Operacion::Serie},   {"eliminar serie", Operacion::EliminarSerie},
            {"un evento", Operacion::Evento},
        };
        for (const auto &o : operaciones) {
            // Met when the write starts.
            QTest::newRow(qPrintable(QStringLiteral("%1, otro guarda").arg(o.first)))
                << o.second << Cerrojo::Escritura;
            // Met when it commits.
            QTest::newRow(qPrintable(QStringLiteral("%1, otro lee").arg(o.first)))
                << o.second << Cerrojo::Lectura;
            // Met at its first statement, before anything else.
            QTest::newRow(qPrintable(QStringLiteral("%1, otro confirma").arg(o.first)))
                << o.second << Cerrojo::Exclusivo;
        }
    }

    static int formaCursor()
    {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        return cursor ? int(cursor->shape()) : -1;
    }

private slots:
    void initTestCase() { QVERIFY(pruebas::prepararEntorno()); }

    // The other workstation holds its lock for half a minute (a long read or
    // save on a busy machine) and then lets it go: the write waits for it,
    // with the wait cursor, and is stored whole, and so is the other's work.
    void esperaAlOtroPuesto_data() { filasOperaciones(); }
    void esperaAlOtroPuesto()
    {
        QFETCH(Operacion, operacion);
        QFETCH(Cerrojo, cerrojo);
        pruebas::EntornoSettings e;
        const int eventoGuardado = sembrar(e);
        QSqlDatabase db = e.conexionAparte();
        const quint64 selloOtra = selloDe(db, idOtra);

        BloqueoEscritura otro(e.rutaBaseDatos(), sentenciasAjenas(cerrojo),
                              BloqueoEscritura::Espera::SueltaTras, cerrojo, msOtroPuesto);
        QVERIFY2(otro.bloqueando(), qPrintable(otro.error()));
        QList<int> cursores;
        otro.alEsperar([&] { cursores << formaCursor(); });
        QCOMPARE(ejecutar(operacion, e.settings(), e->mapaMujeres.value(idBase), eventoGuardado),
                 todas(operacion, OA::Mujer_Guardada_Correctamente));
        QVERIFY(otro.microsegundosEsperados() >= msOtroPuesto * 1000LL);
        QVERIFY2(otro.soltar(), qPrintable(otro.error()));
        QVERIFY(!cursores.isEmpty());
        QCOMPARE(cursores, QVector<int>(cursores.size(), Qt::WaitCursor).toList());
        QCOMPARE(formaCursor(), -1);

        QCOMPARE(selloDe(db, idOtra), selloOtra + (cerrojo == Cerrojo::Escritura ? 1 : 0));
        comprobarHecha(operacion, e.settings(), db, eventoGuardado);
        QVERIFY(!e.logContiene(QStringLiteral("[ ERRORES ]")));
    }

    // The other workstation keeps its lock past the whole wait: the write
    // waited once, as long as the store's wait (not once for each statement
    // that met the lock), wrote nothing, moved no stamp and answers
    // Base_Datos_Ocupada (for each woman of a bulk save). Tried again once the
    // lock is gone, the same write goes through.
    void otroPuestoNoSuelta_data() { filasOperaciones(); }
    void otroPuestoNoSuelta()
    {
        QFETCH(Operacion, operacion);
        QFETCH(Cerrojo, cerrojo);
        pruebas::EntornoSettings e;
        const int eventoGuardado = sembrar(e);
        Settings *s = e.settings();
        QSqlDatabase db = e.conexionAparte();
        const OA::datosMujer leida = s->mapaMujeres.value(idBase);
        s->abrirSello(idBase, leida.lastUpdate);
        const QStringList antes = pruebas::volcado(db);

        // It holds the lock and writes nothing.
        auto otro = std::make_unique<BloqueoEscritura>(e.rutaBaseDatos(), QString(),
                                                       BloqueoEscritura::Espera::NoSuelta, cerrojo);
        QVERIFY2(otro->bloqueando(), qPrintable(otro->error()));
        QCOMPARE(ejecutar(operacion, s, leida, eventoGuardado),
                 todas(operacion, OA::Base_Datos_Ocupada));
        QCOMPARE(otro->microsegundosEsperados(), dialectoBaseDatos::esperaBloqueoMs * 1000LL);
        QVERIFY2(otro->soltar(), qPrintable(otro->error()));
        otro.reset();
        QCOMPARE(pruebas::volcado(db), antes);
        QCOMPARE(formaCursor(), -1);

        QVERIFY(e.logContiene(QStringLiteral("database is locked")));
        QCOMPARE(s->selloEsperado(idBase), leida.lastUpdate);
        QCOMPARE(s->mapaMujeres.value(idBase).lastUpdate, leida.lastUpdate);
        QCOMPARE(selloDe(db, idBase), leida.lastUpdate);

        QCOMPARE(ejecutar(operacion, s, leida, eventoGuardado),
                 todas(operacion, OA::Mujer_Guardada_Correctamente));
        comprobarHecha(operacion, s, db, eventoGuardado);
    }

    // A read cannot start while the other workstation commits, and that
    // commit may wait for a third one's read: the read waits as long as a
    // write does, not a few seconds. Past that wait it fails.
    void lecturaEsperaAlOtroPuesto()
    {
        pruebas::EntornoSettings e;
        sembrar(e);
        Settings *s = e.settings();
        {
            BloqueoEscritura otro(e.rutaBaseDatos(), QString(),
                                  BloqueoEscritura::Espera::SueltaTras, Cerrojo::Exclusivo,
                                  msOtroPuesto);
            QVERIFY2(otro.bloqueando(), qPrintable(otro.error()));
            QVERIFY(!s->leerDatos(L::Todo, QDate::currentDate()));
            QVERIFY(otro.esperas() > 0);
        }
        QCOMPARE(s->mapaMujeres.size(), 2);
        {
            BloqueoEscritura otro(e.rutaBaseDatos(), QString(), BloqueoEscritura::Espera::NoSuelta,
                                  Cerrojo::Exclusivo);
            QVERIFY2(otro.bloqueando(), qPrintable(otro.error()));
            QVERIFY(s->leerDatos(L::Todo, QDate::currentDate()));
            QVERIFY(otro.microsegundosEsperados() >= dialectoBaseDatos::esperaBloqueoMs * 1000LL);
        }
    }

    // The check of the database file at start-up reads it too: while another
    // workstation commits (its commit waiting for a third one's read), the
    // file is the program's database all the same, and the check waits as a
    // read does instead of taking it for a damaged file and offering to make
    // a new one.
    void comprobacionAlIniciarEsperaAlOtroPuesto()
    {
        pruebas::EntornoSettings e;
        sembrar(e);
        BloqueoEscritura otro(e.rutaBaseDatos(), QString(), BloqueoEscritura::Espera::SueltaTras,
                              Cerrojo::Exclusivo, msOtroPuesto);
        QVERIFY2(otro.bloqueando(), qPrintable(otro.error()));
        QString detalle;
        QVERIFY2(comprobacionBaseDatos::comprobar(e.rutaBaseDatos(), &detalle)
                     == comprobacionBaseDatos::Estado::Correcta,
                 qPrintable(detalle));
        QVERIFY(otro.esperas() > 0);
    }

    // Held past that wait, the file is still no damaged one: the check says
    // that another workstation is using it, and nothing offers to replace it.
    void comprobacionAlIniciarConOtroPuestoSinSoltar()
    {
        pruebas::EntornoSettings e;
        sembrar(e);
        BloqueoEscritura otro(e.rutaBaseDatos(), QString(), BloqueoEscritura::Espera::NoSuelta,
                              Cerrojo::Exclusivo);
        QVERIFY2(otro.bloqueando(), qPrintable(otro.error()));
        QString detalle;
        QCOMPARE(comprobacionBaseDatos::comprobar(e.rutaBaseDatos(), &detalle),
                 comprobacionBaseDatos::Estado::Ocupada);
        QVERIFY2(detalle.startsWith(QStringLiteral("otro puesto la está usando")),
                 qPrintable(detalle));
        QVERIFY(otro.microsegundosEsperados() >= dialectoBaseDatos::esperaBloqueoMs * 1000LL);
    }
};

QTEST_MAIN(tst_esperaBloqueo)
#include "tst_esperaBloqueo.moc"
