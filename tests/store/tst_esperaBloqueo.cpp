#include <QtTest>
#include <QSqlQuery>

#include <memory>

#include "baseDatosPrueba.h"
#include "bloqueoEscritura.h"
#include "entornoPruebas.h"
#include "settings.h"

using OA = objetoAuxiliar;
using L = objetoAuxiliar::tipoLecturaDatos;
using pruebas::BloqueoEscritura;

namespace {

// The operations that read a woman's rows and then write them.
enum class Operacion { Guardado, Eliminacion, Lote };

} // namespace

Q_DECLARE_METATYPE(Operacion)

// Two workstations on one SQLite file. While the other one holds the file's
// write lock (its own save, an appointment), a save, a deletion or a bulk save
// made here waits for it instead of failing at once, and both writes are
// stored. Only a lock held past the whole wait fails the operation: nothing is
// written, no stamp moves, the result says so, and the same operation goes
// through once the other workstation is done.
class tst_esperaBloqueo : public QObject
{
    Q_OBJECT

private:
    static constexpr quint64 idBase = 1700000000000ULL;
    // The other workstation writes this woman; the operations here the first.
    static constexpr quint64 idOtra = idBase + 1;
    static constexpr quint64 idNueva = idBase + 10;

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

    // The other workstation's write: her stamp moved on, as a save or an
    // appointment of hers does.
    static QString escrituraAjena()
    {
        return QStringLiteral("UPDATE Mujer SET lastUpdate = lastUpdate + 1 WHERE id = %1")
            .arg(idOtra);
    }

    // The operation on the first woman as the workstation read her; one result
    // per woman it writes.
    static QList<OA::tipoErrorBaseDatos> ejecutar(Operacion operacion, Settings *s,
                                                  const OA::datosMujer &leida)
    {
        OA::datosMujer editada = leida;
        editada.estadoEnBaseDatos = 2;
        editada.municipio = QStringLiteral("Cambiado");
        switch (operacion) {
        case Operacion::Guardado: return {s->guardarMujer(editada)};
        case Operacion::Eliminacion: return {s->eliminarMujer(leida)};
        case Operacion::Lote: {
            QList<OA::tipoErrorBaseDatos> resultados;
            s->guardarMujeres({editada, pruebas::mujerCompleta(idNueva, 10)}, &resultados);
            return resultados;
        }
        }
        return {};
    }

    // What the operation stored, read back by the workstation.
    static void comprobarHecha(Operacion operacion, Settings *s)
    {
        QVERIFY(!s->leerDatos(L::Todo, QDate::currentDate()));
        switch (operacion) {
        case Operacion::Eliminacion: QVERIFY(!s->mapaMujeres.contains(idBase)); break;
        case Operacion::Lote: QVERIFY(s->mapaMujeres.contains(idNueva)); Q_FALLTHROUGH();
        case Operacion::Guardado:
            QCOMPARE(s->mapaMujeres.value(idBase).municipio, QStringLiteral("Cambiado"));
            break;
        }
    }

    static QList<OA::tipoErrorBaseDatos> todas(Operacion operacion, OA::tipoErrorBaseDatos codigo)
    {
        return QVector<OA::tipoErrorBaseDatos>(operacion == Operacion::Lote ? 2 : 1, codigo)
            .toList();
    }

    static void sembrar(pruebas::EntornoSettings &e)
    {
        QVERIFY(pruebas::sembrarMujeres(e, pruebas::mujeresCompletas(2, idBase)));
        QVERIFY(!e->leerDatos(L::Todo, QDate::currentDate()));
        QCOMPARE(e->mapaMujeres.size(), 2);
    }

    static void filasOperaciones()
    {
        QTest::addColumn<Operacion>("operacion");
        QTest::newRow("guardado") << Operacion::Guardado;
        QTest::newRow("eliminacion") << Operacion::Eliminacion;
        QTest::newRow("guardado en lote") << Operacion::Lote;
    }

private slots:
    void initTestCase() { QVERIFY(pruebas::prepararEntorno()); }

    // The other workstation lets its lock go while the operation waits for
    // it: the operation is stored whole, and so is the other's write.
    void esperaAlOtroPuesto_data() { filasOperaciones(); }
    void esperaAlOtroPuesto()
    {
        QFETCH(Operacion, operacion);
        pruebas::EntornoSettings e;
        sembrar(e);
        QSqlDatabase db = e.conexionAparte();
        const quint64 selloOtra = selloDe(db, idOtra);

        BloqueoEscritura otro(e.rutaBaseDatos(), escrituraAjena(),
                              BloqueoEscritura::Espera::Suelta);
        QVERIFY2(otro.bloqueando(), qPrintable(otro.error()));
        QCOMPARE(ejecutar(operacion, e.settings(), e->mapaMujeres.value(idBase)),
                 todas(operacion, OA::Mujer_Guardada_Correctamente));
        QVERIFY(otro.esperas() > 0);
        QVERIFY2(otro.soltar(), qPrintable(otro.error()));

        QCOMPARE(selloDe(db, idOtra), selloOtra + 1);
        comprobarHecha(operacion, e.settings());
        QVERIFY(!e.logContiene(QStringLiteral("[ ERRORES ]")));
    }

    // The other workstation keeps its lock past the whole wait: the operation
    // waited once (Qt's five seconds, also for a whole bulk save), wrote
    // nothing, moved no stamp and answers Base_Datos_Ocupada for each woman.
    // Tried again once the lock is gone, the same operation goes through.
    void otroPuestoNoSuelta_data() { filasOperaciones(); }
    void otroPuestoNoSuelta()
    {
        QFETCH(Operacion, operacion);
        pruebas::EntornoSettings e;
        sembrar(e);
        Settings *s = e.settings();
        QSqlDatabase db = e.conexionAparte();
        const OA::datosMujer leida = s->mapaMujeres.value(idBase);
        s->abrirSello(idBase, leida.lastUpdate);
        const QStringList antes = pruebas::volcado(db);

        auto otro = std::make_unique<BloqueoEscritura>(e.rutaBaseDatos(), escrituraAjena(),
                                                       BloqueoEscritura::Espera::NoSuelta);
        QVERIFY2(otro->bloqueando(), qPrintable(otro->error()));
        QCOMPARE(ejecutar(operacion, s, leida), todas(operacion, OA::Base_Datos_Ocupada));
        QCOMPARE(otro->microsegundosEsperados(), 5000000LL);
        QCOMPARE(pruebas::volcado(db), antes);
        QVERIFY2(otro->soltar(), qPrintable(otro->error()));
        otro.reset();

        QVERIFY(e.logContiene(QStringLiteral("Error al iniciar transacción: database is locked")));
        QCOMPARE(s->selloEsperado(idBase), leida.lastUpdate);
        QCOMPARE(s->mapaMujeres.value(idBase).lastUpdate, leida.lastUpdate);
        QCOMPARE(selloDe(db, idBase), leida.lastUpdate);

        QCOMPARE(ejecutar(operacion, s, leida), todas(operacion, OA::Mujer_Guardada_Correctamente));
        comprobarHecha(operacion, s);
    }
};

QTEST_MAIN(tst_esperaBloqueo)
#include "tst_esperaBloqueo.moc"
