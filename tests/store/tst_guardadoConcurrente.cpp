// Installation kinds: 0
#include <QtTest>
#include <QSqlQuery>

#include "entornoPruebas.h"
#include "settings.h"

using OA = objetoAuxiliar;
using L = objetoAuxiliar::tipoLecturaDatos;

// Two workstations on one database: a save of a stored woman, of her
// appointments or of a list of women writes nothing over a save made
// elsewhere since she was read, and says so with its own result; an open
// case file's own appointments move its stamp on, so its later save goes
// through.
class tst_guardadoConcurrente : public QObject
{
    Q_OBJECT

private:
    static constexpr quint64 idBase = 1700000000000ULL;

    static QVariant valor(QSqlDatabase db, const QString &sql, const QVariantList &valores = {})
    {
        QSqlQuery q(db);
        q.prepare(sql);
        for (const QVariant &v : valores)
            q.addBindValue(v);
        if (!q.exec() || !q.next())
            return QVariant();
        return q.value(0);
    }

    static int citasDe(QSqlDatabase db, quint64 id)
    {
        return valor(db, QStringLiteral("SELECT COUNT(*) FROM Citas WHERE id = ?"),
                     {QString::number(id)})
            .toInt();
    }

    static OA::datosCita citaNueva(quint64 id, const QString &seguimiento)
    {
        OA::datosCita c;
        c.estadoEnBaseDatos = 1;
        c.id = id;
        c.fechaCita = QDateTime(QDate(2024, 2, 3), QTime(11, 15));
        c.seguimiento = seguimiento;
        return c;
    }

    // Two workstations that have both read the stored women.
    struct dosPuestos
    {
        pruebas::EntornoSettings a;
        std::unique_ptr<pruebas::EntornoSettings> b;
    };

    static void abrirDos(dosPuestos &p, int mujeres = 1)
    {
        QVERIFY(pruebas::sembrarMujeres(p.a, pruebas::mujeresCompletas(mujeres, idBase)));
        p.b = std::make_unique<pruebas::EntornoSettings>(
            OA::Admin, pruebas::tipoInstalacionPrueba(), 1, p.a.rutaBaseDatos());
        QVERIFY(!p.a->leerDatos(L::Todo, QDate::currentDate()));
        QVERIFY(!(*p.b)->leerDatos(L::Todo, QDate::currentDate()));
        QCOMPARE(p.a->mapaMujeres.size(), mujeres);
        QCOMPARE((*p.b)->mapaMujeres.size(), mujeres);
    }

    static OA::datosMujer editada(Settings *s, quint64 id)
    {
        OA::datosMujer m = s->mapaMujeres.value(id);
        m.estadoEnBaseDatos = 2;
        return m;
    }

private slots:
    void initTestCase() { QVERIFY(pruebas::prepararEntorno()); }

    // The walk of the fault: the second save, made on what was read before the
    // first, is refused whole (her row and a new child row alike) and the
    // first one's change stays; read again, the same change goes through.
    void segundoGuardadoNoPisaAlPrimero()
    {
        dosPuestos p;
        abrirDos(p);
        Settings *b = p.b->settings();

        OA::datosMujer enA = editada(p.a.settings(), idBase);
        enA.municipio = QStringLiteral("Villanueva");
        QCOMPARE(p.a->guardarMujer(enA), OA::Mujer_Guardada_Correctamente);

        OA::datosMujer enB = editada(b, idBase);
        enB.codigoPostal = QStringLiteral("28999");
        OA::datosAgresor nuevo;
        nuevo.estadoEnBaseDatos = 1;
        nuevo.id = idBase;
        nuevo.nombre = QStringLiteral("No debe quedar");
        enB.agresores.append(nuevo);
        QCOMPARE(b->guardarMujer(enB), OA::Mujer_Modificada);
        QVERIFY(p.b->logContiene(QStringLiteral("se ha modificado en otro puesto")));

        QVERIFY(!b->leerDatos(L::Mujer, enB.indexDB));
        const OA::datosMujer guardada = b->mapaMujeres.value(idBase);
        QCOMPARE(guardada.municipio, QStringLiteral("Villanueva"));
        QCOMPARE(guardada.codigoPostal, pruebas::mujerCompleta(idBase, 0).codigoPostal);
        QCOMPARE(guardada.agresores.size(), enB.agresores.size() - 1);

        // Read again, her change is made on what is stored now.
        OA::datosMujer deNuevo = editada(b, idBase);
        deNuevo.codigoPostal = QStringLiteral("28999");
        QCOMPARE(b->guardarMujer(deNuevo), OA::Mujer_Guardada_Correctamente);
        QVERIFY(!p.a->leerDatos(L::Mujer, enA.indexDB));
        QCOMPARE(p.a->mapaMujeres.value(idBase).municipio, QStringLiteral("Villanueva"));
        QCOMPARE(p.a->mapaMujeres.value(idBase).codigoPostal, QStringLiteral("28999"));
        // The record just saved is stale in turn.
        QCOMPARE(b->guardarMujer(deNuevo), OA::Mujer_Modificada);
    }

    // A stamp written by a machine whose clock runs ahead: the next save still
    // stamps later, so a save made on the earlier read is caught.
    void selloSiempreAvanza()
    {
        dosPuestos p;
        abrirDos(p);
        QSqlDatabase db = p.a.conexionAparte();
        const qint64 futuro = QDateTime::currentMSecsSinceEpoch() + 3600 * 1000;
        QVERIFY(
            QSqlQuery(db).exec(QStringLiteral("UPDATE Mujer SET lastUpdate = '%1'").arg(futuro)));
        QVERIFY(!p.a->leerDatos(L::Mujer, p.a->mapaMujeres.value(idBase).indexDB));
        QVERIFY(!(*p.b)->leerDatos(L::Mujer, p.a->mapaMujeres.value(idBase).indexDB));

        QCOMPARE(p.a->guardarMujer(editada(p.a.settings(), idBase)),
                 OA::Mujer_Guardada_Correctamente);
        QVERIFY(valor(db, QStringLiteral("SELECT lastUpdate FROM Mujer")).toLongLong() > futuro);
        QCOMPARE((*p.b)->guardarMujer(editada(p.b->settings(), idBase)), OA::Mujer_Modificada);
    }

    // A woman deleted elsewhere is not written back as orphan child rows.
    void mujerEliminadaFuera()
    {
        dosPuestos p;
        abrirDos(p);
        QCOMPARE(p.a->eliminarMujer(p.a->mapaMujeres.value(idBase)),
                 OA::Mujer_Guardada_Correctamente);
        QCOMPARE((*p.b)->guardarMujer(editada(p.b->settings(), idBase)), OA::Mujer_Modificada);
        QSqlDatabase db = p.a.conexionAparte();
        QCOMPARE(valor(db, QStringLiteral("SELECT COUNT(*) FROM Mujer")).toInt(), 0);
        QCOMPARE(valor(db, QStringLiteral("SELECT COUNT(*) FROM Agresor")).toInt(), 0);
    }

    // An appointment booked on a stale read is refused with its own result and
    // stores nothing; one for a woman not stored yet has no stamp to check.
    void citaSobreLecturaAntigua()
    {
        dosPuestos p;
        abrirDos(p);
        QSqlDatabase db = p.a.conexionAparte();
        const int antes = citasDe(db, idBase);
        QCOMPARE(p.a->guardarMujer(editada(p.a.settings(), idBase)),
                 OA::Mujer_Guardada_Correctamente);

        OA::tipoErrorBaseDatos resultado = OA::Error_Base_Datos;
        QCOMPARE((*p.b)->guardarCita(citaNueva(idBase, QStringLiteral("tarde")), &resultado), 0);
        QCOMPARE(resultado, OA::Mujer_Modificada);
        QCOMPARE(citasDe(db, idBase), antes);

        QVERIFY((*p.b)->guardarCita(citaNueva(idBase + 50, QStringLiteral("sin ficha")), &resultado)
                > 0);
        QCOMPARE(resultado, OA::Mujer_Guardada_Correctamente);

        // The calendar's own bookings follow each other: each moves the stamp
        // the in-memory record holds.
        QVERIFY(!(*p.b)->leerDatos(L::Mujer, p.b->settings()->mapaMujeres.value(idBase).indexDB));
        QVERIFY((*p.b)->guardarCita(citaNueva(idBase, QStringLiteral("una"))) > 0);
        QVERIFY((*p.b)->guardarCita(citaNueva(idBase, QStringLiteral("otra"))) > 0);
        QCOMPARE(citasDe(db, idBase), antes + 2);
        QCOMPARE((*p.b)->guardarMujer(editada(p.b->settings(), idBase)),
                 OA::Mujer_Guardada_Correctamente);
    }

    // An open case file books two appointments and then saves: its own
    // bookings do not make its save look stale. A read that renews the
    // in-memory record with another workstation's save does not let the open
    // case file's booking through either.
    void expedienteAbiertoSigueSuSello()
    {
        dosPuestos p;
        abrirDos(p);
        Settings *a = p.a.settings();
        const OA::datosMujer cargada = a->mapaMujeres.value(idBase);
        a->abrirSello(idBase, cargada.lastUpdate);

        QVERIFY(a->guardarCita(citaNueva(idBase, QStringLiteral("primera"))) > 0);
        QVERIFY(a->guardarCita(citaNueva(idBase, QStringLiteral("segunda"))) > 0);
        OA::datosMujer suya = cargada;
        suya.estadoEnBaseDatos = 2;
        suya.lastUpdate = a->selloEsperado(idBase);
        suya.nombre = QStringLiteral("Guardada al final");
        QCOMPARE(a->guardarMujer(suya), OA::Mujer_Guardada_Correctamente);

        // Another workstation saves; this one's map is renewed by a read, but
        // the open case file still holds what it loaded.
        a->abrirSello(idBase, a->selloEsperado(idBase));
        QVERIFY(!(*p.b)->leerDatos(L::Mujer, cargada.indexDB));
        QCOMPARE((*p.b)->guardarMujer(editada(p.b->settings(), idBase)),
                 OA::Mujer_Guardada_Correctamente);
        QVERIFY(!a->leerDatos(L::Mujer, cargada.indexDB));
        OA::tipoErrorBaseDatos resultado = OA::Error_Base_Datos;
        QCOMPARE(a->guardarCita(citaNueva(idBase, QStringLiteral("tercera")), &resultado), 0);
        QCOMPARE(resultado, OA::Mujer_Modificada);

        // Closed, the in-memory record is what counts again.
        a->cerrarSello(idBase);
        QCOMPARE(a->selloEsperado(idBase), a->mapaMujeres.value(idBase).lastUpdate);
        QVERIFY(a->guardarCita(citaNueva(idBase, QStringLiteral("tercera"))) > 0);
    }

    // A batch (an import, the ATENPRO correction) gets one result per woman:
    // the one saved elsewhere is refused, the others stored.
    void loteConUnResultadoPorMujer()
    {
        dosPuestos p;
        abrirDos(p, 3);
        QCOMPARE(p.a->guardarMujer(editada(p.a.settings(), idBase + 1)),
                 OA::Mujer_Guardada_Correctamente);

        QList<OA::datosMujer> lote;
        for (quint64 id : {idBase, idBase + 1, idBase + 2}) {
            OA::datosMujer m = editada(p.b->settings(), id);
            m.municipio = QStringLiteral("Lote");
            lote << m;
        }
        OA::datosMujer nueva = pruebas::mujerCompleta(idBase + 10, 10);
        lote << nueva;
        QList<OA::tipoErrorBaseDatos> resultados;
        QVERIFY(!(*p.b)->guardarMujeres(lote, &resultados));
        QCOMPARE(resultados,
                 (QList<OA::tipoErrorBaseDatos>{
                     OA::Mujer_Guardada_Correctamente, OA::Mujer_Modificada,
                     OA::Mujer_Guardada_Correctamente, OA::Mujer_Guardada_Correctamente}));
        QVERIFY(!p.a->leerDatos(L::Todo, QDate::currentDate()));
        QCOMPARE(p.a->mapaMujeres.value(idBase).municipio, QStringLiteral("Lote"));
        QVERIFY(p.a->mapaMujeres.value(idBase + 1).municipio != QStringLiteral("Lote"));
        QCOMPARE(p.a->mapaMujeres.value(idBase + 2).municipio, QStringLiteral("Lote"));
        QVERIFY(p.a->mapaMujeres.contains(idBase + 10));

        // A user who may not save gets the refusal for every woman.
        p.b->iniciarSesion(OA::View);
        QVERIFY(!(*p.b)->guardarMujeres(lote.mid(0, 2), &resultados));
        QCOMPARE(resultados,
                 (QList<OA::tipoErrorBaseDatos>{OA::Error_Base_Datos, OA::Error_Base_Datos}));
    }

    // A new woman's duplicate check sees what is stored now, whichever
    // workstation stored it: a DNI or case number added, changed or deleted on
    // the other one since this one's previous check counts as it now stands.
    void duplicadosDelOtroPuesto()
    {
        dosPuestos p;
        abrirDos(p);
        Settings *a = p.a.settings();
        Settings *b = p.b->settings();
        const auto nueva = [](quint64 id, const char *dni, const char *expediente) {
            OA::datosMujer m;
            m.estadoEnBaseDatos = 1;
            m.id = id;
            m.nombre = QStringLiteral("Nueva");
            m.dni = QString::fromLatin1(dni);
            m.numeroExpedienteMunicipal = QString::fromLatin1(expediente);
            return m;
        };
        const OA::tipoErrorBaseDatos guardada = OA::Mujer_Guardada_Correctamente,
                                     existe = OA::Mujer_Existe;

        QCOMPARE(a->guardarMujer(nueva(idBase + 1, "A-DNI", "EXP-A")), guardada);
        QCOMPARE(b->guardarMujer(nueva(idBase + 2, "B-DNI", "EXP-B")), guardada);
        QCOMPARE(a->guardarMujer(nueva(idBase + 3, "B-DNI", "")), existe);
        QCOMPARE(a->guardarMujer(nueva(idBase + 3, "", "EXP-B")), existe);
        QCOMPARE(b->guardarMujer(nueva(idBase + 3, "A-DNI", "")), existe);

        QVERIFY(!b->leerDatos(L::Mujeres, QDate::currentDate()));
        OA::datosMujer cambiada = editada(b, idBase + 2);
        cambiada.dni = QStringLiteral("C-DNI");
        cambiada.numeroExpedienteMunicipal = QStringLiteral("EXP-C");
        QCOMPARE(b->guardarMujer(cambiada), guardada);
        QCOMPARE(a->guardarMujer(nueva(idBase + 3, "C-DNI", "")), existe);
        QCOMPARE(a->guardarMujer(nueva(idBase + 3, "", "EXP-C")), existe);
        QCOMPARE(a->guardarMujer(nueva(idBase + 3, "B-DNI", "EXP-B")), guardada);

        QVERIFY(!b->leerDatos(L::Mujeres, QDate::currentDate()));
        QCOMPARE(b->eliminarMujer(b->mapaMujeres.value(idBase + 2)), guardada);
        QCOMPARE(a->guardarMujer(nueva(idBase + 4, "C-DNI", "EXP-C")), guardada);
        QCOMPARE(p.a.vecesEnLog(QStringLiteral("Repetido")), 4);
    }
};

QTEST_MAIN(tst_guardadoConcurrente)
#include "tst_guardadoConcurrente.moc"
