// Installation kinds: 0
#include <QtTest>
#include <QSqlQuery>

#include "calendar/reglas/citasGrupales.h"
#include "entornoPruebas.h"
#include "settings.h"
#include "store/tablasCampos.h"

using OA = objetoAuxiliar;
using L = objetoAuxiliar::tipoLecturaDatos;

namespace {

// What the first workstation holds of the woman when an appointment of hers is
// written there: her current stamp (read, and a case file open with it), an
// old one (the other workstation saved her since, and the case file open here
// still holds what it loaded), or nothing of her.
enum class Copia { Actual, Antigua, Desconocida };

// The appointment writes, each as its caller hands it to the store.
enum class Escritura { Nueva, Editada, Eliminada, EliminadaSinClave, Asistencia, Grupal };

// The saves that stamp a woman, each through the controller.
enum class Guardado { MujerNueva, MujerEditada, Lote, Cita };

// One column of an appointment or an event changed at one workstation ("A"
// or "B"), each to a value of its own.
void cambiar(OA::datosCita &c, const QString &columna, const QString &puesto)
{
    const bool a = puesto == QLatin1String("A");
    if (columna == QLatin1String("seguimiento"))
        c.seguimiento = QStringLiteral("seguimiento de ") + puesto;
    else if (columna == QLatin1String("acude"))
        c.acude = a ? OA::No : OA::Desconocido;
    else if (columna == QLatin1String("fechaCita"))
        c.fechaCita = QDateTime(QDate(2024, 5, a ? 6 : 7), QTime(a ? 12 : 13, 30));
    else if (columna == QLatin1String("valoracionRiesgo"))
        c.valoracionRiesgo = a ? 0 : 2;
    else
        QFAIL(qPrintable(columna));
}

void cambiar(OA::datosEventos &e, const QString &columna, const QString &puesto)
{
    const bool a = puesto == QLatin1String("A");
    if (columna == QLatin1String("comentario"))
        e.comentario = QStringLiteral("comentario de ") + puesto;
    else if (columna == QLatin1String("horaInicio"))
        e.horaInicio = QTime(a ? 8 : 9, 15);
    else if (columna == QLatin1String("prioridad"))
        e.prioridad = a ? 2 : 1;
    else
        QFAIL(qPrintable(columna));
}

// Every stored column of the record as "column=value", deciphered.
template <typename R> QStringList columnas(const R &registro)
{
    QStringList lista;
    for (const auto &c : tablasCampos::tabla<R>().campos)
        if (tablasCampos::seEscribe(c))
            lista << QString::fromLatin1(c.columna) + QLatin1Char('=')
                    + tablasCampos::valorPlano(c, registro).toString();
    return lista;
}

} // namespace

Q_DECLARE_METATYPE(Copia)
Q_DECLARE_METATYPE(Escritura)
Q_DECLARE_METATYPE(Guardado)

// Two workstations on one database: a save of a stored woman or of a list of
// women writes nothing over a save made elsewhere since she was read, and says
// so with its own result. An appointment is its own row: it is stored whatever
// the workstation holds of her, and moves her stamp on, so a copy of her that
// was stale before stays stale.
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

    // The write, made from her stored appointment.
    static OA::datosCita citaEscrita(Escritura e, OA::datosCita guardada)
    {
        switch (e) {
        case Escritura::Nueva: return citaNueva(guardada.id, QStringLiteral("nueva"));
        case Escritura::Editada:
            guardada.estadoEnBaseDatos = 2;
            guardada.tipoCita = OA::Seguimiento;
            break;
        case Escritura::Eliminada: guardada.estadoEnBaseDatos = 3; break;
        case Escritura::EliminadaSinClave:
            guardada.indexDB = 0;
            guardada.estadoEnBaseDatos = 3;
            break;
        case Escritura::Asistencia:
            guardada.estadoEnBaseDatos = 2;
            guardada.acude = OA::No;
            break;
        case Escritura::Grupal: {
            OA::datosEventos evento;
            evento.fecha = QDate(2024, 3, 4);
            evento.horaInicio = QTime(17, 0);
            evento.profesional = 3;
            evento.comentario = QStringLiteral("Atencion Grupal");
            evento.eventoGrupal = 1;
            return citasGrupales::citaDeEvento(evento, guardada.id, QDate(2024, 3, 1), 6);
        }
        }
        return guardada;
    }

    static quint64 selloGuardado(QSqlDatabase db, quint64 id)
    {
        return valor(db, QStringLiteral("SELECT lastUpdate FROM Mujer WHERE id = ?"),
                     {QString::number(id)})
            .toULongLong();
    }

    // A save of the woman from what the workstation holds, with the stamp its
    // open case file (else its in-memory record) holds.
    static OA::tipoErrorBaseDatos guardarSuCopia(Settings *s, const OA::datosMujer &leida)
    {
        OA::datosMujer m = leida;
        m.estadoEnBaseDatos = 2;
        m.lastUpdate = s->selloEsperado(m.id);
        return s->guardarMujer(m);
    }

    // The row of that key as stored, decoded as the reader decodes it; a
    // default record when there is none.
    template <typename R> static R leida(QSqlDatabase db, int indexDB)
    {
        R registro;
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT * FROM %1 WHERE indexDB = ?")
                      .arg(QLatin1String(tablasCampos::tabla<R>().nombre)));
        q.addBindValue(indexDB);
        if (q.exec() && q.next())
            tablasCampos::LectorFilas<R>(q.record(), pruebas::tipoInstalacionPrueba())
                .leer(q, registro);
        return registro;
    }

    template <typename R> static int filasDe(QSqlDatabase db, int indexDB)
    {
        return valor(db,
                     QStringLiteral("SELECT COUNT(*) FROM %1 WHERE indexDB = ?")
                         .arg(QLatin1String(tablasCampos::tabla<R>().nombre)),
                     {indexDB})
            .toInt();
    }

    static void edicionDeCita(const QString &columnaB, const QString &columnaA, bool conCopia,
                              OA::tipoErrorBaseDatos resultado)
    {
        dosPuestos p;
        abrirDos(p);
        Settings *a = p.a.settings();
        Settings *b = p.b->settings();
        QSqlDatabase db = p.a.conexionAparte();
        const OA::datosCita enA = a->mapaMujeres.value(idBase).citas.value(0);
        const OA::datosCita enB = b->mapaMujeres.value(idBase).citas.value(0);
        QVERIFY(enA.indexDB > 0);
        OA::tipoErrorBaseDatos r = OA::Error_Base_Datos;

        OA::datosCita esperada = leida<OA::datosCita>(db, enA.indexDB);
        if (columnaB.isEmpty()) {
            // B deletes it and saves her case file.
            OA::datosMujer suya = editada(b, idBase);
            suya.citas[0].estadoEnBaseDatos = 3;
            QCOMPARE(guardarSuCopia(b, suya), OA::Mujer_Guardada_Correctamente);
            QCOMPARE(filasDe<OA::datosCita>(db, enA.indexDB), 0);
        } else {
            OA::datosCita deB = enB;
            cambiar(deB, columnaB, QStringLiteral("B"));
            deB.estadoEnBaseDatos = 2;
            OA::datosCita cargadaB = enB;
            QCOMPARE(b->guardarCita(deB, &r, &cargadaB), enA.indexDB);
            QCOMPARE(r, OA::Mujer_Guardada_Correctamente);
            cambiar(esperada, columnaB, QStringLiteral("B"));
        }

        OA::datosCita deA = enA;
        cambiar(deA, columnaA, QStringLiteral("A"));
        deA.estadoEnBaseDatos = 2;
        OA::datosCita cargadaA = enA;
        const int clave = a->guardarCita(deA, &r, conCopia ? &cargadaA : nullptr);
        QCOMPARE(r, resultado);
        if (resultado == OA::Fila_Eliminada) {
            QCOMPARE(clave, 0);
            QCOMPARE(filasDe<OA::datosCita>(db, enA.indexDB), 0);
            QCOMPARE(citasDe(db, idBase), 0);
            QCOMPARE(columnas(cargadaA), columnas(enA));
            QVERIFY(
                p.a.logContiene(QStringLiteral("ya no existe: se ha eliminado en otro puesto")));
            return;
        }
        if (resultado == OA::Fila_Modificada) {
            QCOMPARE(clave, 0);
            // B's value stays; A holds the row as stored now, and its change
            // made over that goes in.
            QCOMPARE(columnas(leida<OA::datosCita>(db, enA.indexDB)), columnas(esperada));
            QCOMPARE(columnas(cargadaA), columnas(esperada));
            QVERIFY(p.a.logContiene(QStringLiteral("se ha modificado en otro puesto desde que se "
                                                   "cargo: no se guarda (")
                                    + columnaA + QLatin1Char(')')));
            deA = cargadaA;
            cambiar(deA, columnaA, QStringLiteral("A"));
            deA.estadoEnBaseDatos = 2;
            QCOMPARE(a->guardarCita(deA, &r, &cargadaA), enA.indexDB);
            QCOMPARE(r, OA::Mujer_Guardada_Correctamente);
        } else {
            QCOMPARE(clave, enA.indexDB);
        }
        cambiar(esperada, columnaA, QStringLiteral("A"));
        QCOMPARE(columnas(leida<OA::datosCita>(db, enA.indexDB)), columnas(esperada));
        QCOMPARE(columnas(cargadaA), columnas(esperada));
    }

    static void edicionDeEvento(const QString &columnaB, const QString &columnaA, bool conCopia,
                                OA::tipoErrorBaseDatos resultado)
    {
        dosPuestos p;
        abrirDos(p);
        OA::datosEventos inicial;
        inicial.id = 1730000000000ULL;
        inicial.estadoEnBaseDatos = 1;
        inicial.fecha = QDate::currentDate();
        inicial.horaInicio = QTime(10, 0);
        inicial.horaFin = QTime(11, 0);
        inicial.profesional = 3;
        inicial.comentario = QStringLiteral("comentario inicial");
        QVERIFY(pruebas::sembrarEventos(p.a, {inicial}));
        Settings *a = p.a.settings();
        Settings *b = p.b->settings();
        QVERIFY(!a->leerDatos(L::Todo, QDate::currentDate()));
        QVERIFY(!b->leerDatos(L::Todo, QDate::currentDate()));
        QCOMPARE(a->mapaEventos.size(), 1);
        QMap<int, OA::datosEventos> cargadosA = a->mapaEventos;
        QMap<int, OA::datosEventos> cargadosB = b->mapaEventos;
        const OA::datosEventos enA = cargadosA.first();
        QSqlDatabase db = p.a.conexionAparte();
        OA::tipoErrorBaseDatos r = OA::Error_Base_Datos;

        OA::datosEventos esperado = leida<OA::datosEventos>(db, enA.indexDB);
        if (columnaB.isEmpty()) {
            OA::datosEventos borrado = cargadosB.first();
            borrado.estadoEnBaseDatos = 3;
            QVERIFY(b->guardarEvento(borrado));
            QCOMPARE(filasDe<OA::datosEventos>(db, enA.indexDB), 0);
        } else {
            OA::datosEventos deB = cargadosB.first();
            cambiar(deB, columnaB, QStringLiteral("B"));
            deB.estadoEnBaseDatos = 2;
            QVERIFY(b->guardarEventos({deB}, &cargadosB, &r));
            QCOMPARE(r, OA::Mujer_Guardada_Correctamente);
            cambiar(esperado, columnaB, QStringLiteral("B"));
        }

        OA::datosEventos deA = enA;
        cambiar(deA, columnaA, QStringLiteral("A"));
        deA.estadoEnBaseDatos = 2;
        QCOMPARE(a->guardarEventos({deA}, conCopia ? &cargadosA : nullptr, &r),
                 resultado == OA::Mujer_Guardada_Correctamente);
        QCOMPARE(r, resultado);
        if (resultado == OA::Fila_Eliminada) {
            QCOMPARE(filasDe<OA::datosEventos>(db, enA.indexDB), 0);
            QCOMPARE(cargadosA.contains(enA.indexDB), !conCopia);
            return;
        }
        if (resultado == OA::Fila_Modificada) {
            QCOMPARE(columnas(leida<OA::datosEventos>(db, enA.indexDB)), columnas(esperado));
            QCOMPARE(columnas(cargadosA.value(enA.indexDB)), columnas(esperado));
            deA = cargadosA.value(enA.indexDB);
            cambiar(deA, columnaA, QStringLiteral("A"));
            deA.estadoEnBaseDatos = 2;
            QVERIFY(a->guardarEventos({deA}, &cargadosA, &r));
            QCOMPARE(r, OA::Mujer_Guardada_Correctamente);
        }
        cambiar(esperado, columnaA, QStringLiteral("A"));
        QCOMPARE(columnas(leida<OA::datosEventos>(db, enA.indexDB)), columnas(esperado));
        QCOMPARE(columnas(cargadosA.value(enA.indexDB)), columnas(esperado));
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

    // One workstation's clock ran ahead and left a stamp in the future. A
    // refresh read asks for the women stamped after the newest stamp it holds,
    // so every later save, made with a correct clock, must still be stamped
    // after it, or the other workstations never see it.
    void refrescoTrasSelloAdelantado_data()
    {
        QTest::addColumn<Guardado>("guardado");
        QTest::newRow("mujer nueva") << Guardado::MujerNueva;
        QTest::newRow("mujer editada") << Guardado::MujerEditada;
        QTest::newRow("varias mujeres") << Guardado::Lote;
        QTest::newRow("cita") << Guardado::Cita;
    }

    void refrescoTrasSelloAdelantado()
    {
        QFETCH(Guardado, guardado);
        dosPuestos p;
        abrirDos(p, 2);
        Settings *a = p.a.settings();
        Settings *b = p.b->settings();
        QSqlDatabase db = p.a.conexionAparte();
        const qint64 adelantado = QDateTime::currentMSecsSinceEpoch() + 10 * 60 * 1000;
        QVERIFY(
            QSqlQuery(db).exec(QStringLiteral("UPDATE Mujer SET lastUpdate = '%1' WHERE id = '%2'")
                                   .arg(adelantado)
                                   .arg(idBase)));
        // Both refresh and now hold the stamp from the future.
        QVERIFY(!a->leerDatos(L::LastUpdate, QDate::currentDate()));
        QVERIFY(!b->leerDatos(L::LastUpdate, QDate::currentDate()));
        QCOMPARE(b->mapaMujeres.value(idBase).lastUpdate, quint64(adelantado));

        const quint64 otra = idBase + 1;
        const quint64 nueva = idBase + 50;
        switch (guardado) {
        case Guardado::MujerNueva:
            QCOMPARE(a->guardarMujer(pruebas::mujerCompleta(nueva, 50)),
                     OA::Mujer_Guardada_Correctamente);
            break;
        case Guardado::MujerEditada: {
            OA::datosMujer m = editada(a, otra);
            m.municipio = QStringLiteral("Tras el reloj");
            QCOMPARE(a->guardarMujer(m), OA::Mujer_Guardada_Correctamente);
            break;
        }
        case Guardado::Lote: {
            OA::datosMujer m = editada(a, otra);
            m.municipio = QStringLiteral("Tras el reloj");
            QVERIFY(a->guardarMujeres({m, pruebas::mujerCompleta(nueva, 50)}));
            break;
        }
        case Guardado::Cita: {
            OA::tipoErrorBaseDatos resultado = OA::Error_Base_Datos;
            QVERIFY(a->guardarCita(citaNueva(otra, QStringLiteral("Tras el reloj")), &resultado)
                    != 0);
            QCOMPARE(resultado, OA::Mujer_Guardada_Correctamente);
            break;
        }
        }
        QVERIFY(selloGuardado(db, guardado == Guardado::MujerNueva ? nueva : otra)
                > quint64(adelantado));

        // The other workstation's refresh sees the save.
        QVERIFY(!b->leerDatos(L::LastUpdate, QDate::currentDate()));
        switch (guardado) {
        case Guardado::MujerNueva: QVERIFY(b->mapaMujeres.contains(nueva)); break;
        case Guardado::Lote: QVERIFY(b->mapaMujeres.contains(nueva)); Q_FALLTHROUGH();
        case Guardado::MujerEditada:
            QCOMPARE(b->mapaMujeres.value(otra).municipio, QStringLiteral("Tras el reloj"));
            break;
        case Guardado::Cita: {
            bool vista = false;
            for (const OA::datosCita &c : b->mapaMujeres.value(otra).citas)
                vista = vista || c.seguimiento == QStringLiteral("Tras el reloj");
            QVERIFY(vista);
            break;
        }
        }
    }

    // The stamp from the future belonged to a woman deleted since: the
    // other workstations still hold it as the newest they have read, so a
    // later save with a correct clock must still be stamped after it.
    void refrescoTrasSelloAdelantadoEliminado()
    {
        dosPuestos p;
        abrirDos(p, 2);
        Settings *a = p.a.settings();
        Settings *b = p.b->settings();
        QSqlDatabase db = p.a.conexionAparte();
        const qint64 adelantado = QDateTime::currentMSecsSinceEpoch() + 10 * 60 * 1000;
        QVERIFY(
            QSqlQuery(db).exec(QStringLiteral("UPDATE Mujer SET lastUpdate = '%1' WHERE id = '%2'")
                                   .arg(adelantado)
                                   .arg(idBase)));
        QVERIFY(!a->leerDatos(L::LastUpdate, QDate::currentDate()));
        QVERIFY(!b->leerDatos(L::LastUpdate, QDate::currentDate()));
        QCOMPARE(b->mapaMujeres.value(idBase).lastUpdate, quint64(adelantado));

        QCOMPARE(a->eliminarMujer(a->mapaMujeres.value(idBase)), OA::Mujer_Guardada_Correctamente);
        const quint64 otra = idBase + 1;
        OA::datosMujer m = editada(a, otra);
        m.municipio = QStringLiteral("Tras el reloj");
        QCOMPARE(a->guardarMujer(m), OA::Mujer_Guardada_Correctamente);

        // The other workstation's refresh sees the save.
        QVERIFY(!b->leerDatos(L::LastUpdate, QDate::currentDate()));
        QCOMPARE(b->mapaMujeres.value(otra).municipio, QStringLiteral("Tras el reloj"));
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

    // An appointment write touches its own row only: whatever this workstation
    // holds of the woman, it is stored (or deleted) with its log lines and
    // moves her stored stamp on. A copy of her that was current follows (the
    // case file that booked or deleted still saves); one that was already
    // stale stays stale, here and at the other workstation, and its save is
    // refused.
    void citaSinComprobarSello_data()
    {
        QTest::addColumn<Escritura>("escritura");
        QTest::addColumn<Copia>("copia");
        const QList<QPair<const char *, Escritura>> escrituras{
            {"nueva", Escritura::Nueva},
            {"editada", Escritura::Editada},
            {"eliminada", Escritura::Eliminada},
            {"eliminada sin clave", Escritura::EliminadaSinClave},
            {"asistencia", Escritura::Asistencia},
            {"grupal", Escritura::Grupal}};
        const QList<QPair<const char *, Copia>> copias{{"sello actual", Copia::Actual},
                                                       {"sello antiguo", Copia::Antigua},
                                                       {"sin sello", Copia::Desconocida}};
        for (const auto &e : escrituras)
            for (const auto &c : copias)
                QTest::addRow("%s, %s", e.first, c.first) << e.second << c.second;
    }

    void citaSinComprobarSello()
    {
        QFETCH(Escritura, escritura);
        QFETCH(Copia, copia);
        dosPuestos p;
        abrirDos(p);
        Settings *a = p.a.settings();
        Settings *b = p.b->settings();
        QSqlDatabase db = p.a.conexionAparte();
        const OA::datosMujer leida = a->mapaMujeres.value(idBase);
        const OA::datosCita guardada = leida.citas.value(0);
        QVERIFY(guardada.indexDB > 0);
        // The other workstation has her case file open too.
        b->abrirSello(idBase, b->mapaMujeres.value(idBase).lastUpdate);

        switch (copia) {
        case Copia::Actual: a->abrirSello(idBase, leida.lastUpdate); break;
        case Copia::Antigua:
            a->abrirSello(idBase, leida.lastUpdate);
            QCOMPARE(guardarSuCopia(b, b->mapaMujeres.value(idBase)),
                     OA::Mujer_Guardada_Correctamente);
            break;
        case Copia::Desconocida: a->mapaMujeres.remove(idBase); break;
        }
        const quint64 antes = selloGuardado(db, idBase);
        const int filasAntes = citasDe(db, idBase);
        const int lineasAntes = p.a.lineasLog().size();

        const OA::datosCita cita = citaEscrita(escritura, guardada);
        OA::tipoErrorBaseDatos resultado = OA::Error_Base_Datos;
        const int clave = a->guardarCita(cita, &resultado);
        QCOMPARE(resultado, OA::Mujer_Guardada_Correctamente);

        // The row and the log lines of the write, and no error.
        const QStringList lineas = p.a.lineasLog().mid(lineasAntes);
        const auto registrada = [&](const QString &texto) {
            return lineas.filter(QStringLiteral("[ MODIFICACION DATOS ] - ") + texto).size();
        };
        const QString delRegistro = QStringLiteral(" del registro: ") + QString::number(idBase);
        const QString claveGuardada = QString::number(guardada.indexDB);
        const QString porClave = QStringLiteral(" FROM Citas WHERE indexDB = ") + claveGuardada;
        switch (escritura) {
        case Escritura::Nueva:
        case Escritura::Grupal:
            QVERIFY(clave > 0);
            QCOMPARE(citasDe(db, idBase), filasAntes + 1);
            QCOMPARE(
                valor(db, QStringLiteral("SELECT tipoCita FROM Citas WHERE indexDB = ?"), {clave})
                    .toInt(),
                cita.tipoCita);
            QCOMPARE(registrada(QStringLiteral("Nueva Cita del Registro")), 1);
            break;
        case Escritura::Editada:
        case Escritura::Asistencia:
            QCOMPARE(clave, guardada.indexDB);
            QCOMPARE(citasDe(db, idBase), filasAntes);
            QCOMPARE(valor(db, QStringLiteral("SELECT tipoCita") + porClave).toInt(),
                     cita.tipoCita);
            QCOMPARE(valor(db, QStringLiteral("SELECT acude") + porClave).toInt(), cita.acude);
            QCOMPARE(
                registrada(QStringLiteral("Actualizando Cita: ") + claveGuardada + delRegistro), 1);
            break;
        case Escritura::Eliminada:
            QCOMPARE(clave, 0);
            QCOMPARE(citasDe(db, idBase), filasAntes - 1);
            QCOMPARE(registrada(QStringLiteral("Eliminando Cita: ") + claveGuardada + delRegistro),
                     1);
            break;
        case Escritura::EliminadaSinClave:
            QCOMPARE(clave, 0);
            QCOMPARE(citasDe(db, idBase), filasAntes);
            QCOMPARE(registrada(QStringLiteral("Eliminando Cita: 0") + delRegistro), 1);
            break;
        }
        QCOMPARE(lineas.filter(QStringLiteral("[ ERRORES ]")), QStringList());

        // Her stamp moved on; this workstation's copies follow only if current.
        const quint64 despues = selloGuardado(db, idBase);
        QVERIFY(despues > antes);
        switch (copia) {
        case Copia::Actual:
            QCOMPARE(a->selloEsperado(idBase), despues);
            QCOMPARE(a->mapaMujeres.value(idBase).lastUpdate, despues);
            break;
        case Copia::Antigua:
            QCOMPARE(a->selloEsperado(idBase), leida.lastUpdate);
            QCOMPARE(a->mapaMujeres.value(idBase).lastUpdate, leida.lastUpdate);
            break;
        case Copia::Desconocida:
            QVERIFY(!a->mapaMujeres.contains(idBase));
            QCOMPARE(a->selloEsperado(idBase), quint64(0));
            break;
        }

        // The case file open here saves when its copy was current; the one
        // open at the other workstation is stale now, and refused.
        if (copia != Copia::Desconocida)
            QCOMPARE(guardarSuCopia(a, leida),
                     copia == Copia::Actual ? OA::Mujer_Guardada_Correctamente
                                            : OA::Mujer_Modificada);
        QCOMPARE(guardarSuCopia(b, b->mapaMujeres.value(idBase)), OA::Mujer_Modificada);
    }

    // A write that fails (the appointments' table gone) stores nothing, moves
    // no stamp and says it failed, never that she changed elsewhere: the case
    // file open here still saves when its copy was current.
    void citaQueFallaNoMueveSellos_data()
    {
        QTest::addColumn<Copia>("copia");
        QTest::newRow("sello actual") << Copia::Actual;
        QTest::newRow("sello antiguo") << Copia::Antigua;
        QTest::newRow("sin sello") << Copia::Desconocida;
    }

    void citaQueFallaNoMueveSellos()
    {
        QFETCH(Copia, copia);
        dosPuestos p;
        abrirDos(p);
        Settings *a = p.a.settings();
        Settings *b = p.b->settings();
        QSqlDatabase db = p.a.conexionAparte();
        const OA::datosMujer leida = a->mapaMujeres.value(idBase);
        a->abrirSello(idBase, leida.lastUpdate);
        if (copia == Copia::Antigua)
            QCOMPARE(guardarSuCopia(b, b->mapaMujeres.value(idBase)),
                     OA::Mujer_Guardada_Correctamente);
        if (copia == Copia::Desconocida) {
            a->cerrarSello(idBase);
            a->mapaMujeres.remove(idBase);
        }
        const quint64 antes = selloGuardado(db, idBase);
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("ALTER TABLE Citas RENAME TO CitasAparte")));

        for (Escritura e : {Escritura::Nueva, Escritura::Editada, Escritura::Eliminada}) {
            OA::tipoErrorBaseDatos resultado = OA::Mujer_Guardada_Correctamente;
            QCOMPARE(a->guardarCita(citaEscrita(e, leida.citas.value(0)), &resultado), 0);
            QCOMPARE(resultado, OA::Error_Ejecutar_Query);
        }
        QCOMPARE(selloGuardado(db, idBase), antes);
        QVERIFY(!p.a.logContiene(QStringLiteral("se ha modificado en otro puesto")));

        QVERIFY(QSqlQuery(db).exec(QStringLiteral("ALTER TABLE CitasAparte RENAME TO Citas")));
        QCOMPARE(citasDe(db, idBase), leida.citas.size());
        if (copia != Copia::Desconocida)
            QCOMPARE(guardarSuCopia(a, leida),
                     copia == Copia::Actual ? OA::Mujer_Guardada_Correctamente
                                            : OA::Mujer_Modificada);
    }

    // An open case file books twice, deletes one of its bookings and then
    // saves: its own writes do not make its save look stale. When another
    // workstation saves and a read renews this one's in-memory record, the
    // two copies are judged apart: a booking moves the in-memory stamp (it
    // was current) and not the open case file's (it was not), whose save is
    // then refused.
    void expedienteAbiertoSigueSuSello()
    {
        dosPuestos p;
        abrirDos(p);
        Settings *a = p.a.settings();
        QSqlDatabase db = p.a.conexionAparte();
        const OA::datosMujer cargada = a->mapaMujeres.value(idBase);
        a->abrirSello(idBase, cargada.lastUpdate);

        QVERIFY(a->guardarCita(citaNueva(idBase, QStringLiteral("primera"))) > 0);
        OA::datosCita segunda = citaNueva(idBase, QStringLiteral("segunda"));
        segunda.indexDB = a->guardarCita(segunda);
        QVERIFY(segunda.indexDB > 0);
        segunda.estadoEnBaseDatos = 3;
        OA::tipoErrorBaseDatos resultado = OA::Error_Base_Datos;
        QCOMPARE(a->guardarCita(segunda, &resultado), 0);
        QCOMPARE(resultado, OA::Mujer_Guardada_Correctamente);
        OA::datosMujer suya = cargada;
        suya.nombre = QStringLiteral("Guardada al final");
        QCOMPARE(guardarSuCopia(a, suya), OA::Mujer_Guardada_Correctamente);

        // Another workstation saves; this one's map is renewed by a read, but
        // the open case file still holds what it loaded.
        QVERIFY(!(*p.b)->leerDatos(L::Mujer, cargada.indexDB));
        QCOMPARE(guardarSuCopia(p.b->settings(), (*p.b)->mapaMujeres.value(idBase)),
                 OA::Mujer_Guardada_Correctamente);
        QVERIFY(!a->leerDatos(L::Mujer, cargada.indexDB));
        const quint64 abierto = a->selloEsperado(idBase);
        QVERIFY(abierto != a->mapaMujeres.value(idBase).lastUpdate);
        QVERIFY(a->guardarCita(citaNueva(idBase, QStringLiteral("tercera")), &resultado) > 0);
        QCOMPARE(resultado, OA::Mujer_Guardada_Correctamente);
        QCOMPARE(a->selloEsperado(idBase), abierto);
        QCOMPARE(a->mapaMujeres.value(idBase).lastUpdate, selloGuardado(db, idBase));
        QCOMPARE(guardarSuCopia(a, suya), OA::Mujer_Modificada);

        // Closed, the in-memory record is what counts again, and it is current.
        a->cerrarSello(idBase);
        QCOMPARE(guardarSuCopia(a, a->mapaMujeres.value(idBase)), OA::Mujer_Guardada_Correctamente);
        QCOMPARE(citasDe(db, idBase), cargada.citas.size() + 2);
    }

    // An edit of an appointment or an event writes only the columns it
    // changed from the copy its workstation loaded. Workstation B writes
    // first, A then writes from what it loaded before: a different column
    // keeps both; the same column refuses A's (told so, B's value stays, A
    // gets the stored row, and its change made over that is stored); a row B
    // deleted is reported gone, with or without a loaded copy.
    void edicionSobreLoCargado_data()
    {
        QTest::addColumn<bool>("evento");
        QTest::addColumn<QString>("columnaB"); // empty: B deletes the row
        QTest::addColumn<QString>("columnaA");
        QTest::addColumn<bool>("conCopia");
        QTest::addColumn<OA::tipoErrorBaseDatos>("resultado");
        const OA::tipoErrorBaseDatos guardada = OA::Mujer_Guardada_Correctamente;
        QTest::newRow("cita, otra columna") << false << "seguimiento"
                                            << "acude" << true << guardada;
        QTest::newRow("cita, fecha y riesgo") << false << "fechaCita"
                                              << "valoracionRiesgo" << true << guardada;
        QTest::newRow("cita, la misma columna") << false << "seguimiento"
                                                << "seguimiento" << true << OA::Fila_Modificada;
        QTest::newRow("cita, la misma fecha") << false << "fechaCita"
                                              << "fechaCita" << true << OA::Fila_Modificada;
        QTest::newRow("cita eliminada") << false << ""
                                        << "acude" << true << OA::Fila_Eliminada;
        QTest::newRow("cita eliminada, sin copia") << false << ""
                                                   << "acude" << false << OA::Fila_Eliminada;
        QTest::newRow("evento, otra columna") << true << "comentario"
                                              << "horaInicio" << true << guardada;
        QTest::newRow("evento, otro valor de sus comentarios") << true << "prioridad"
                                                               << "comentario" << true << guardada;
        QTest::newRow("evento, la misma columna") << true << "comentario"
                                                  << "comentario" << true << OA::Fila_Modificada;
        QTest::newRow("evento eliminado") << true << ""
                                          << "horaInicio" << true << OA::Fila_Eliminada;
        QTest::newRow("evento eliminado, sin copia") << true << ""
                                                     << "horaInicio" << false << OA::Fila_Eliminada;
    }

    void edicionSobreLoCargado()
    {
        QFETCH(bool, evento);
        QFETCH(QString, columnaB);
        QFETCH(QString, columnaA);
        QFETCH(bool, conCopia);
        QFETCH(OA::tipoErrorBaseDatos, resultado);
        if (evento)
            edicionDeEvento(columnaB, columnaA, conCopia, resultado);
        else
            edicionDeCita(columnaB, columnaA, conCopia, resultado);
    }

    // After a plain start a workstation holds appointments read in part. An
    // attendance marked on such a copy writes the attendance only: every
    // other column stays as stored.
    void asistenciaDesdeCopiaParcial()
    {
        pruebas::EntornoSettings a;
        QVERIFY(pruebas::sembrarMujeres(a, pruebas::mujeresCompletas(1, idBase)));
        QVERIFY(!a->leerDatos(L::Inicio, QDate::currentDate()));
        const OA::datosCita parcial = a->mapaMujeres.value(idBase).citas.value(0);
        QVERIFY(parcial.indexDB > 0);
        QVERIFY(parcial.seguimiento.isEmpty()); // not read at start
        QSqlDatabase db = a.conexionAparte();
        const OA::datosCita antes = leida<OA::datosCita>(db, parcial.indexDB);
        QCOMPARE(antes.valoracionRiesgo, int(OA::Riesgo_Alto));

        OA::datosCita marcada = parcial;
        marcada.acude = OA::Si;
        marcada.estadoEnBaseDatos = 2;
        OA::datosCita cargada = parcial;
        OA::tipoErrorBaseDatos r = OA::Error_Base_Datos;
        QCOMPARE(a->guardarCita(marcada, &r, &cargada), parcial.indexDB);
        QCOMPARE(r, OA::Mujer_Guardada_Correctamente);

        OA::datosCita esperada = antes;
        esperada.acude = OA::Si;
        QCOMPARE(columnas(leida<OA::datosCita>(db, parcial.indexDB)), columnas(esperada));
        // The copy handed back is the whole row as stored.
        QCOMPARE(columnas(cargada), columnas(esperada));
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
