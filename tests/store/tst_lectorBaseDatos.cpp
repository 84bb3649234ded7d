// Installation kinds: 0 3
#include <QtTest>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

#include "entornoPruebas.h"
#include "store/leerBaseDatos.h"
#include "shell/processImport.h"
#include "settings.h"

using OA = objetoAuxiliar;
using L = objetoAuxiliar::tipoLecturaDatos;

// The record reader through the controller and its worker thread: every kind
// of read, the decoders' stored forms, NULLs and bad values, and reads asked
// one right after another.
class tst_lectorBaseDatos : public QObject
{
    Q_OBJECT

private:
    static constexpr quint64 idBase = 1700000000000ULL;

    static bool sql(QSqlDatabase db, const QString &texto, const QVariantList &valores = {})
    {
        QSqlQuery q(db);
        q.prepare(texto);
        for (const QVariant &v : valores)
            q.addBindValue(v);
        const bool ok = q.exec();
        if (!ok)
            qWarning() << texto << q.lastError().text();
        return ok;
    }

    // A read expected to fail: it answers the error flag and shows nothing
    // itself (its caller tells the user), whatever the maps then hold.
    template <typename Arg> static bool lecturaFallida(pruebas::EntornoSettings &e, L tipo, Arg arg)
    {
        pruebas::ConductorDialogos conductor;
        const bool error = e->leerDatos(tipo, arg);
        if (!conductor.inesperados.isEmpty()) {
            qWarning() << "ventanas en una lectura:" << conductor.inesperados;
            return false;
        }
        return error && e->errorLectura;
    }

    static QString cifrado(const QString &texto)
    {
        return OA::cifrarTexto(texto, pruebas::tipoInstalacionPrueba());
    }

    static OA::datosEventos evento(QDate fecha, const QString &comentario)
    {
        OA::datosEventos e;
        e.id = idBase;
        e.fecha = fecha;
        e.horaInicio = QTime(9, 0);
        e.horaFin = QTime(10, 30);
        e.profesional = 3;
        e.comentario = comentario;
        e.color = QColor(QStringLiteral("#12ab34"));
        e.eventoGrupal = 3;
        e.prioridad = 2;
        return e;
    }

private slots:
    void initTestCase() { pruebas::prepararEntorno(); }

    void baseVaciaDaListasVacias()
    {
        pruebas::EntornoSettings e;
        for (L tipo :
             {L::Todo, L::Inicio, L::Mujeres, L::LastUpdate, L::Eventos, L::LastCitasYEventos}) {
            QVERIFY(!e->leerDatos(tipo, QDate::currentDate()));
            QVERIFY(e->mapaMujeres.isEmpty());
            QVERIFY(e->mapaEventos.isEmpty());
        }
        QVERIFY(e.logContiene(QStringLiteral("Buscando DB Todos ")));
        QVERIFY(e.logContiene(QStringLiteral("Buscando DB Inicio")));
        QVERIFY(e.logContiene(QStringLiteral("No se encontraron nuevas mujeres")));
    }

    // A complete case file comes back whole from a full read and from the
    // read of one woman; every record is unchanged (state 0) and every file stored.
    void lecturaCompletaDevuelveElExpediente()
    {
        pruebas::EntornoSettings e;
        const QList<OA::datosMujer> mujeres = pruebas::mujeresCompletas(3, idBase);
        QVERIFY(pruebas::sembrarMujeres(e, mujeres));

        QVERIFY(!e->leerDatos(L::Todo, QDate::currentDate()));
        QCOMPARE(e->mapaMujeres.size(), 3);
        for (const OA::datosMujer &m : mujeres) {
            const OA::datosMujer leida = e->mapaMujeres.value(m.id);
            QVERIFY2(pruebas::diferenciasMujer(m, leida).isEmpty(),
                     qPrintable(pruebas::diferenciasMujer(m, leida).join(", ")));
            QVERIFY(leida.indexDB > 0);
            QVERIFY(leida.lastUpdate > 0);
            QCOMPARE(leida.estadoEnBaseDatos, 0);
            QCOMPARE(leida.vivienda.estadoEnBaseDatos, 0);
            QCOMPARE(leida.citas.at(0).estadoEnBaseDatos, 0);
            QVERIFY(leida.citas.at(0).indexDB > 0);
        }

        // A fresh reader (a new login) reading one woman by her row key.
        e.iniciarSesion(OA::Admin);
        const int indexDB = e->mapaMujeres.value(idBase + 1).indexDB;
        QVERIFY(!e->leerDatos(L::Mujer, indexDB));
        QCOMPARE(e->mapaMujeres.keys(), QList<quint64>{idBase + 1});
        QVERIFY(pruebas::diferenciasMujer(mujeres.at(1), e->mapaMujeres.first()).isEmpty());
        QVERIFY(e.logContiene(QStringLiteral("Buscando DB Mujer especifica: %1").arg(indexDB)));
    }

    // The start-up read leaves out what only the case-file editor needs;
    // reading her with kind Mujer completes her.
    void lecturaDeInicioEsLigera()
    {
        pruebas::EntornoSettings e;
        const QList<OA::datosMujer> mujeres = pruebas::mujeresCompletas(2, idBase);
        QVERIFY(pruebas::sembrarMujeres(e, mujeres));
        QVERIFY(!e->leerDatos(L::Inicio, QDate::currentDate()));
        QCOMPARE(e->mapaMujeres.size(), 2);
        const OA::datosMujer m = e->mapaMujeres.value(idBase);
        QCOMPARE(m.nombre, mujeres.at(0).nombre);
        QCOMPARE(m.agresores.size(), 1);
        QCOMPARE(m.derivaciones.size(), 1);
        QCOMPARE(m.ordenesJudiciales.size(), 1);
        QCOMPARE(m.vivienda.estadoViviendaOtro, mujeres.at(0).vivienda.estadoViviendaOtro);
        QCOMPARE(m.citas.size(), 1);
        const OA::datosCita &cita = m.citas.at(0);
        QCOMPARE(cita.fechaCita, mujeres.at(0).citas.at(0).fechaCita);
        QCOMPARE(cita.tipoCitaOtra, mujeres.at(0).citas.at(0).tipoCitaOtra);
        QVERIFY(cita.listaEspera);
        QVERIFY(cita.seguimiento.isEmpty());
        QVERIFY(cita.observaciones.isEmpty());
        QVERIFY(cita.comentarioEmergencia.isEmpty());
        QCOMPARE(cita.valoracionRiesgo, 1);
        QCOMPARE(cita.emergenciaVG, 0);
        QCOMPARE(cita.citaConjunta, quint8(0));
        QVERIFY(m.dependientes.isEmpty());
        QVERIFY(m.incidenciasAtenpro.isEmpty());
        QVERIFY(m.ficheros.isEmpty());
        QVERIFY(m.escalaRiesgo.isEmpty());
        QVERIFY(m.planIndividualizado.isEmpty());
        QVERIFY(m.planIndividualizadoMenor.isEmpty());
        QVERIFY(m.evaluacionInicial.isEmpty());

        QVERIFY(!e->leerDatos(L::Mujer, m.indexDB));
        QVERIFY(pruebas::diferenciasMujer(mujeres.at(0), e->mapaMujeres.value(idBase)).isEmpty());
        // The other woman keeps what the start-up read gave her.
        QVERIFY(e->mapaMujeres.value(idBase + 1).dependientes.isEmpty());
    }

    // Mujeres adds the women stored since the highest row seen; LastUpdate
    // refreshes those saved since the newest change held, also when the save
    // came through another connection, as from another workstation.
    void lecturasIncrementales()
    {
        pruebas::EntornoSettings e;
        QList<OA::datosMujer> mujeres = pruebas::mujeresCompletas(3, idBase);
        QVERIFY(pruebas::sembrarMujeres(e, mujeres.mid(0, 2)));

        // A fresh reader holds nothing: LastUpdate has nothing to compare with.
        QVERIFY(!e->leerDatos(L::LastUpdate, QDate::currentDate()));
        QVERIFY(e->mapaMujeres.isEmpty());

        QVERIFY(!e->leerDatos(L::Inicio, QDate::currentDate()));
        QCOMPARE(e->mapaMujeres.size(), 2);

        QVERIFY(!e->leerDatos(L::Mujeres, QDate::currentDate()));
        QCOMPARE(e->mapaMujeres.size(), 2);
        QVERIFY(e.logContiene(QStringLiteral("No se encontraron nuevas mujeres")));

        QVERIFY(pruebas::sembrarMujeres(e, mujeres.mid(2)));
        QVERIFY(!e->leerDatos(L::Mujeres, QDate::currentDate()));
        QCOMPARE(e->mapaMujeres.size(), 3);
        QVERIFY(
            pruebas::diferenciasMujer(mujeres.at(2), e->mapaMujeres.value(idBase + 2)).isEmpty());

        // Another workstation changes the first woman.
        QSqlDatabase otra = e.conexionAparte();
        const quint64 ahora = quint64(QDateTime::currentMSecsSinceEpoch()) + 1000;
        QVERIFY(sql(otra,
                    QStringLiteral("UPDATE Mujer SET nombre = ?, lastUpdate = ? WHERE id = ?"),
                    {cifrado(QStringLiteral("Cambiada")), QString::number(ahora),
                     QString::number(idBase)}));
        QVERIFY(!e->leerDatos(L::LastUpdate, QDate::currentDate()));
        QCOMPARE(e->mapaMujeres.value(idBase).nombre, QStringLiteral("Cambiada"));
        // Refreshed completely, not only her row.
        QCOMPARE(e->mapaMujeres.value(idBase).dependientes.size(), 1);
        QCOMPARE(e->mapaMujeres.size(), 3);

        // leerMujer re-reads the changes before answering.
        QVERIFY(sql(otra,
                    QStringLiteral("UPDATE Mujer SET apellido1 = ?, lastUpdate = ? WHERE id = ?"),
                    {cifrado(QStringLiteral("Nuevo")), QString::number(ahora + 1000),
                     QString::number(idBase + 1)}));
        QCOMPARE(e->leerMujer(idBase + 1).apellido1, QStringLiteral("Nuevo"));
        QCOMPARE(e->leerMujer(42).id, quint64(0));
    }

    // The first Mujeres read of a session takes every stored woman complete, as
    // Todo does, whether it reads a few one by one or many table by table; a
    // later one adds only the new women and leaves the ones held as they are;
    // LastUpdate refreshes many changed women completely as well.
    void lecturaDeMuchasMujeres_data()
    {
        QTest::addColumn<int>("cantidad");
        QTest::newRow("pocas, una a una") << 3;
        QTest::newRow("muchas, tabla a tabla") << 80;
    }

    void lecturaDeMuchasMujeres()
    {
        QFETCH(int, cantidad);
        pruebas::EntornoSettings e;
        // Two plan rows of her own and two of her children's, in mixed order.
        pruebas::tamanoExpediente filas;
        filas.plan = 2;
        filas.planMenor = 2;
        filas.ficheros = 1;
        const QString origen = QDir(e.carpeta()).filePath(QStringLiteral("informe.pdf"));
        {
            QFile f(origen);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("informe");
        }
        QList<OA::datosMujer> mujeres;
        for (int i = 0; i < 2 * cantidad; ++i)
            mujeres << pruebas::mujerCompleta(idBase + quint64(i), i, filas, origen);
        QVERIFY(pruebas::sembrarMujeres(e, mujeres.mid(0, cantidad)));

        QVERIFY(!e->leerDatos(L::Mujeres, QDate::currentDate()));
        QCOMPARE(e->mapaMujeres.size(), cantidad);
        for (int i = 0; i < cantidad; ++i) {
            const OA::datosMujer leida = e->mapaMujeres.value(mujeres.at(i).id);
            QVERIFY2(pruebas::diferenciasMujer(mujeres.at(i), leida).isEmpty(),
                     qPrintable(pruebas::diferenciasMujer(mujeres.at(i), leida).join(", ")));
        }

        // The first ones read again at start-up (light), then the rest stored
        // elsewhere: Mujeres adds them complete and leaves the first ones light.
        e.iniciarSesion(OA::Admin);
        QVERIFY(!e->leerDatos(L::Inicio, QDate::currentDate()));
        QVERIFY(pruebas::sembrarMujeres(e, mujeres.mid(cantidad)));
        QVERIFY(!e->leerDatos(L::Mujeres, QDate::currentDate()));
        QCOMPARE(e->mapaMujeres.size(), 2 * cantidad);
        QVERIFY(e->mapaMujeres.value(idBase).planIndividualizado.isEmpty());
        for (int i = cantidad; i < 2 * cantidad; ++i)
            QVERIFY(pruebas::diferenciasMujer(mujeres.at(i), e->mapaMujeres.value(mujeres.at(i).id))
                        .isEmpty());

        // Every woman changed on another workstation: each refreshed completely.
        QSqlDatabase otra = e.conexionAparte();
        const quint64 ahora = quint64(QDateTime::currentMSecsSinceEpoch()) + 1000;
        QVERIFY(
            sql(otra, QStringLiteral("UPDATE Mujer SET lastUpdate = ?"), {QString::number(ahora)}));
        QVERIFY(sql(otra, QStringLiteral("UPDATE Agresor SET nombre = ? WHERE id = ?"),
                    {cifrado(QStringLiteral("Cambiado")), QString::number(idBase)}));
        QVERIFY(!e->leerDatos(L::LastUpdate, QDate::currentDate()));
        QCOMPARE(e->mapaMujeres.size(), 2 * cantidad);
        QCOMPARE(e->mapaMujeres.value(idBase).agresores.at(0).nombre, QStringLiteral("Cambiado"));
        for (int i = 1; i < 2 * cantidad; ++i)
            QVERIFY(pruebas::diferenciasMujer(mujeres.at(i), e->mapaMujeres.value(mujeres.at(i).id))
                        .isEmpty());
    }

    // Women whose ids are prefixes of one another (12, 123, 1234) each get
    // their own rows only, read one by one and read whole, in the tables that
    // keep the id as text and in those that keep it as a number (Ayudas, Ficheros).
    void clavesQueSonPrefijoDeOtras()
    {
        pruebas::EntornoSettings e;
        pruebas::tamanoExpediente filas;
        filas.ficheros = 1;
        const QString origen = QDir(e.carpeta()).filePath(QStringLiteral("informe.pdf"));
        {
            QFile f(origen);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("informe");
        }
        const QList<OA::datosMujer> mujeres{pruebas::mujerCompleta(12, 1, filas, origen),
                                            pruebas::mujerCompleta(123, 2, filas, origen),
                                            pruebas::mujerCompleta(1234, 3, filas, origen)};
        QVERIFY(pruebas::sembrarMujeres(e, mujeres));

        QVERIFY(!e->leerDatos(L::Todo, QDate::currentDate()));
        QCOMPARE(e->mapaMujeres.size(), 3);
        QList<int> claves;
        for (const OA::datosMujer &m : mujeres) {
            QVERIFY(pruebas::diferenciasMujer(m, e->mapaMujeres.value(m.id)).isEmpty());
            claves << e->mapaMujeres.value(m.id).indexDB;
        }
        for (int i = 0; i < mujeres.size(); ++i) {
            e.iniciarSesion(OA::Admin);
            QVERIFY(!e->leerDatos(L::Mujer, claves.at(i)));
            const OA::datosMujer leida = e->mapaMujeres.value(mujeres.at(i).id);
            QVERIFY2(pruebas::diferenciasMujer(mujeres.at(i), leida).isEmpty(),
                     qPrintable(pruebas::diferenciasMujer(mujeres.at(i), leida).join(", ")));
            QCOMPARE(leida.ayudas.size(), 1);
            QCOMPARE(leida.ficheros.size(), 1);
        }
    }

    // LastCitasYEventos refreshes the women changed elsewhere, as LastUpdate
    // does, and also reads the event window again; LastUpdate keeps the
    // events held.
    void lecturaDeCitasYEventos()
    {
        pruebas::EntornoSettings e;
        QVERIFY(pruebas::sembrarMujeres(e, pruebas::mujeresCompletas(2, idBase)));
        QVERIFY(pruebas::sembrarEventos(e, {evento(QDate(2024, 3, 1), "marzo")}));
        const QDate dia(2024, 3, 15);
        QVERIFY(!e->leerDatos(L::Inicio, dia));
        QCOMPARE(e->mapaEventos.size(), 1);

        // Another workstation changes a woman and adds an event.
        QSqlDatabase otra = e.conexionAparte();
        const quint64 ahora = quint64(QDateTime::currentMSecsSinceEpoch()) + 1000;
        QVERIFY(sql(otra,
                    QStringLiteral("UPDATE Mujer SET nombre = ?, lastUpdate = ? WHERE id = ?"),
                    {cifrado(QStringLiteral("Cambiada")), QString::number(ahora),
                     QString::number(idBase)}));
        QVERIFY(pruebas::sembrarEventos(e, {evento(QDate(2024, 4, 2), "abril")}));

        QVERIFY(!e->leerDatos(L::LastUpdate, dia));
        QCOMPARE(e->mapaMujeres.value(idBase).nombre, QStringLiteral("Cambiada"));
        QCOMPARE(e->mapaEventos.size(), 1);

        QVERIFY(sql(otra,
                    QStringLiteral("UPDATE Mujer SET apellido1 = ?, lastUpdate = ? WHERE id = ?"),
                    {cifrado(QStringLiteral("Nuevo")), QString::number(ahora + 1000),
                     QString::number(idBase + 1)}));
        QVERIFY(!e->leerDatos(L::LastCitasYEventos, dia));
        QVERIFY(e.logContiene(QStringLiteral("Buscando DB Ultima Actualizacion Citas y Eventos")));
        QCOMPARE(e->mapaMujeres.size(), 2);
        const OA::datosMujer cambiada = e->mapaMujeres.value(idBase + 1);
        QCOMPARE(cambiada.apellido1, QStringLiteral("Nuevo"));
        QCOMPARE(cambiada.dependientes.size(), 1); // read completely
        QCOMPARE(e->mapaMujeres.value(idBase).nombre, QStringLiteral("Cambiada"));
        QCOMPARE(e->mapaEventos.size(), 2);
        QStringList comentarios;
        for (const OA::datosEventos &ev : qAsConst(e->mapaEventos))
            comentarios << ev.comentario;
        comentarios.sort();
        QCOMPARE(comentarios, (QStringList{"abril", "marzo"}));
    }

    void lecturaDeUnaMujerQueNoExiste()
    {
        pruebas::EntornoSettings e;
        QVERIFY(pruebas::sembrarMujeres(e, pruebas::mujeresCompletas(1, idBase)));
        QVERIFY(!e->leerDatos(L::Todo, QDate::currentDate()));
        const OA::datosMujer antes = e->mapaMujeres.value(idBase);

        QVERIFY(!e->leerDatos(L::Mujer, 999));
        QCOMPARE(e->mapaMujeres.size(), 1);
        QVERIFY(pruebas::diferenciasMujer(antes, e->mapaMujeres.value(idBase)).isEmpty());

        // The row-key form with any other kind reads nothing.
        QSqlDatabase otra = e.conexionAparte();
        QVERIFY(sql(otra, QStringLiteral("UPDATE Mujer SET nombre = ?"),
                    {cifrado(QStringLiteral("Otra"))}));
        QVERIFY(!e->leerDatos(L::Todo, antes.indexDB));
        QCOMPARE(e->mapaMujeres.value(idBase).nombre, antes.nombre);
    }

    // Values as older versions or other tools left them in the Mujer row.
    void filaMujerConValoresRaros_data()
    {
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("miembro");
        QTest::addColumn<QVariant>("esperado");
        QTest::newRow("procedencia 255")
            << "procedenciaVictima" << QVariant(255) << "procedencia" << QVariant(15);
        QTest::newRow("procedencia 254")
            << "procedenciaVictima" << QVariant(254) << "procedencia" << QVariant(254);
        QTest::newRow("procedencia 16")
            << "procedenciaVictima" << QVariant(16) << "procedencia" << QVariant(16);
        QTest::newRow("codigo fuera de rango")
            << "rangoEdad" << QVariant(300) << "rangoEdad" << QVariant(44);
        QTest::newRow("codigo NULL") << "rangoEdad" << QVariant() << "rangoEdad" << QVariant(0);
        QTest::newRow("entero no numerico")
            << "centroSalud" << QVariant("abc") << "centroSalud" << QVariant(0);
        QTest::newRow("booleano NULL")
            << "saludMental" << QVariant() << "saludMental" << QVariant(false);
        QTest::newRow("observaciones texto") << "observaciones" << QVariant(cifrado("solo texto"))
                                             << "observaciones" << QVariant("solo texto");
        QTest::newRow("observaciones array") << "observaciones" << QVariant(cifrado("[1,2]"))
                                             << "observaciones" << QVariant("[1,2]");
        QTest::newRow("situacion inicial ausente")
            << "observaciones" << QVariant(cifrado("{\"observaciones\": \"hola\"}"))
            << "situacionLegalInicial" << QVariant(0);
        QTest::newRow("fecha NULL")
            << "fechaNacimiento" << QVariant() << "fechaNacimiento" << QVariant(QDate());
        QTest::newRow("fecha vacia")
            << "fechaNacimiento" << QVariant(cifrado("")) << "fechaNacimiento" << QVariant(QDate());
        QTest::newRow("vivienda sin fila")
            << "datosVivienda" << QVariant(0) << "viviendaOtro" << QVariant("");
    }

    void filaMujerConValoresRaros()
    {
        QFETCH(QString, columna);
        QFETCH(QVariant, valor);
        QFETCH(QString, miembro);
        QFETCH(QVariant, esperado);
        pruebas::EntornoSettings e;
        QVERIFY(pruebas::sembrarMujeres(e, pruebas::mujeresCompletas(1, idBase)));
        QSqlDatabase otra = e.conexionAparte();
        QVERIFY(sql(otra, QStringLiteral("UPDATE Mujer SET %1 = ?").arg(columna), {valor}));

        for (L tipo : {L::Todo, L::Mujer}) {
            if (tipo == L::Todo) {
                QVERIFY(!e->leerDatos(L::Todo, QDate::currentDate()));
            } else {
                e.iniciarSesion(OA::Admin);
                QVERIFY(!e->leerDatos(L::Mujer, 1));
            }
            const OA::datosMujer m = e->mapaMujeres.value(idBase);
            QCOMPARE(m.id, idBase);
            QVariant leido;
            if (miembro == "procedencia")
                leido = int(m.procedenciaVictima);
            else if (miembro == "rangoEdad")
                leido = int(m.rangoEdad);
            else if (miembro == "centroSalud")
                leido = m.centroSalud;
            else if (miembro == "saludMental")
                leido = m.saludMental;
            else if (miembro == "observaciones")
                leido = m.observaciones;
            else if (miembro == "situacionLegalInicial")
                leido = int(m.situacionLegalInicial);
            else if (miembro == "fechaNacimiento")
                leido = m.fechaNacimiento;
            else if (miembro == "viviendaOtro") {
                leido = m.vivienda.estadoViviendaOtro;
                QCOMPARE(m.vivienda.id, 0);
                QCOMPARE(m.vivienda.fechaActivacionVIOPET, QDate(1900, 1, 1));
            }
            QCOMPARE(leido, esperado);
        }
    }

    // Child rows with NULLs, bad values, plan boundaries, a plain review date,
    // integer woman ids and a column missing from an older template.
    void filasHijasConValoresRaros()
    {
        pruebas::EntornoSettings e;
        QVERIFY(pruebas::sembrarMujeres(e, pruebas::mujeresCompletas(1, idBase)));
        QSqlDatabase otra = e.conexionAparte();
        const QString id = QString::number(idBase);
        QVERIFY(sql(otra,
                    "UPDATE Derivaciones SET fechaCita = NULL, destino = NULL, profesional = 'x'"));
        QVERIFY(sql(otra, "UPDATE Dependiente SET custodia = 513"));
        QVERIFY(sql(otra, "DELETE FROM planIndividualizado"));
        for (const QVariant &indice : {QVariant(99), QVariant(100), QVariant()})
            QVERIFY(sql(otra,
                        "INSERT INTO planIndividualizado(id, indice_plan, proxima_revision, "
                        "metodologia_indicador) "
                        "VALUES(?, ?, '2024-03-01', ?)",
                        {id, indice, cifrado("x")}));
        // The template declares Ficheros.id and Ayudas.id INTEGER: ids stored as numbers.
        QVERIFY(sql(otra,
                    "INSERT INTO Ficheros(id, fechaSubida, profesional, comentarios, pathFichero) "
                    "VALUES(?, ?, 2, ?, ?)",
                    {qlonglong(idBase), cifrado("01/02/2023"), cifrado("informe"),
                     cifrado("/x/informe.pdf")}));
        QVERIFY(sql(otra, "UPDATE Ayudas SET id = ?", {qlonglong(idBase)}));
        QVERIFY(sql(otra, "ALTER TABLE datosVivienda DROP COLUMN visitasPaternas"));

        for (L tipo : {L::Todo, L::Mujer}) {
            e.iniciarSesion(OA::Admin);
            if (tipo == L::Todo)
                QVERIFY(!e->leerDatos(L::Todo, QDate::currentDate()));
            else
                QVERIFY(!e->leerDatos(L::Mujer, 1));
            const OA::datosMujer m = e->mapaMujeres.value(idBase);
            QCOMPARE(m.derivaciones.size(), 1);
            QVERIFY(!m.derivaciones.at(0).fechaCita.isValid());
            QCOMPARE(m.derivaciones.at(0).destino, 0);
            QCOMPARE(m.derivaciones.at(0).profesional, 0);
            QCOMPARE(m.dependientes.at(0).custodia, quint8(1));
            QCOMPARE(m.planIndividualizado.size(), 2);
            QCOMPARE(m.planIndividualizado.at(0).indice_plan, 99);
            QCOMPARE(m.planIndividualizado.at(1).indice_plan, 0);
            QCOMPARE(m.planIndividualizado.at(0).proxima_revision, QDate(2024, 3, 1));
            QCOMPARE(m.planIndividualizadoMenor.size(), 1);
            QCOMPARE(m.planIndividualizadoMenor.at(0).indice_plan, 100);
            QCOMPARE(m.ficheros.size(), 1);
            QVERIFY(m.ficheros.at(0).guardado);
            QCOMPARE(m.ficheros.at(0).id, idBase);
            QCOMPARE(m.ficheros.at(0).fechaSubida, QDate(2023, 2, 1));
            QCOMPARE(m.ficheros.at(0).pathFichero, QStringLiteral("/x/informe.pdf"));
            QCOMPARE(m.ficheros.at(0).estadoEnBaseDatos, 0);
            QCOMPARE(m.ayudas.size(), 1);
            QCOMPARE(m.vivienda.visitasPaternas, quint8(0));
            QCOMPARE(m.vivienda.numeroHijosMenores, 2);
            QCOMPARE(m.evaluacionInicial.at(0).indice_plan, QStringLiteral("pregunta1"));
        }
    }

    // A woman's court orders come back in the order they were stored, whatever
    // order the database would hand them over in: here the index on the woman
    // also sorts by the kind of order, so a read that does not ask for the
    // stored order gets them sorted by kind. The two women's rows are stored
    // interleaved, as saves from two workstations leave them.
    void filasHijasEnElOrdenGuardado()
    {
        pruebas::EntornoSettings e;
        QVERIFY(pruebas::sembrarMujeres(e, pruebas::mujeresCompletas(2, idBase)));
        QSqlDatabase otra = e.conexionAparte();
        QVERIFY(sql(otra, "DELETE FROM OrdenJudicial"));
        const QList<QPair<quint64, int>> guardadas
            = {{idBase, 2}, {idBase + 1, 4}, {idBase, 5}, {idBase + 1, 3}, {idBase, 1}};
        for (const auto &orden : guardadas)
            QVERIFY(sql(otra,
                        "INSERT INTO OrdenJudicial(id, tipoOrden, momentoJuridico) "
                        "VALUES(?, ?, ?)",
                        {QString::number(orden.first), orden.second, 10 - orden.second}));
        QVERIFY(sql(otra, "DROP INDEX indiceOrdenJudicialMujer"));
        QVERIFY(
            sql(otra, "CREATE INDEX indiceOrdenJudicialMujer ON OrdenJudicial (id, tipoOrden)"));

        const auto tipos = [](const OA::datosMujer &m) {
            QList<int> lista;
            for (const OA::datosOrdenJudicial &o : m.ordenesJudiciales) {
                lista << o.tipoOrden;
                if (o.momentoJuridico != 10 - o.tipoOrden)
                    lista << -1; // a row's values mixed with another's
            }
            return lista;
        };
        for (L tipo : {L::Todo, L::Inicio, L::Mujer}) {
            e.iniciarSesion(OA::Admin);
            if (tipo == L::Mujer) {
                QVERIFY(!e->leerDatos(L::Mujer, 1));
                QVERIFY(!e->leerDatos(L::Mujer, 2));
            } else {
                QVERIFY(!e->leerDatos(tipo, QDate::currentDate()));
            }
            QCOMPARE(tipos(e->mapaMujeres.value(idBase)), (QList<int>{2, 5, 1}));
            QCOMPARE(tipos(e->mapaMujeres.value(idBase + 1)), (QList<int>{4, 3}));
        }
    }

    // A table the database lacks: one log line, an empty list, the rest read,
    // and the read reported as failed.
    void tablaQueFalta()
    {
        pruebas::EntornoSettings e;
        QVERIFY(pruebas::sembrarMujeres(e, pruebas::mujeresCompletas(1, idBase)));
        QVERIFY(sql(e.conexionAparte(), "DROP TABLE escalaRiesgo"));
        QVERIFY(lecturaFallida(e, L::Mujer, 1));
        OA::datosMujer m = e->mapaMujeres.value(idBase);
        QVERIFY(m.escalaRiesgo.isEmpty());
        QCOMPARE(m.citas.size(), 1);
        QCOMPARE(m.evaluacionInicial.size(), 1);
        QCOMPARE(e.vecesEnLog(QStringLiteral("Error en la consula de la Escala Riesgo: ")), 1);

        QVERIFY(lecturaFallida(e, L::Todo, QDate::currentDate()));
        m = e->mapaMujeres.value(idBase);
        QVERIFY(m.escalaRiesgo.isEmpty());
        QCOMPARE(m.planIndividualizado.size(), 1);
        QCOMPARE(
            e.vecesEnLog(QStringLiteral("Error en la consula de todas las Escalas de Riesgos: ")),
            1);
    }

    // The two joins read their tables once each in a fixed order (seen in the
    // order of their failure lines when every child table is missing), and the
    // start-up join leaves the dependants, incidents and files it does not read
    // as they were, here when the Mujer query fails and the women held stay.
    void unionesEnSuOrden()
    {
        pruebas::EntornoSettings e;
        QVERIFY(pruebas::sembrarMujeres(e, pruebas::mujeresCompletas(1, idBase)));
        QVERIFY(!e->leerDatos(L::Todo, QDate::currentDate()));
        QSqlDatabase otra = e.conexionAparte();

        // Without Mujer the start-up read keeps the women it held.
        QVERIFY(sql(otra, "ALTER TABLE Mujer RENAME TO MujerAparte"));
        QVERIFY(lecturaFallida(e, L::Inicio, QDate::currentDate()));
        const OA::datosMujer m = e->mapaMujeres.value(idBase);
        QCOMPARE(m.dependientes.size(), 1);
        QCOMPARE(m.incidenciasAtenpro.size(), 1);
        QCOMPARE(m.agresores.size(), 1);
        QVERIFY(m.escalaRiesgo.isEmpty());
        QVERIFY(m.planIndividualizado.isEmpty());
        QVERIFY(m.planIndividualizadoMenor.isEmpty());
        QVERIFY(m.evaluacionInicial.isEmpty());
        QVERIFY(m.citas.at(0).seguimiento.isEmpty());
        QVERIFY(sql(otra, "ALTER TABLE MujerAparte RENAME TO Mujer"));

        const QStringList tablas = {"datosVivienda",
                                    "datosAtenpro",
                                    "tipoAsistencia",
                                    "datosBaja",
                                    "Agresor",
                                    "Citas",
                                    "Dependiente",
                                    "Derivaciones",
                                    "Ayudas",
                                    "datosIncidenciasAtenpro",
                                    "datosCentroEmergencia",
                                    "OrdenJudicial",
                                    "tipoViolencias",
                                    "Ficheros",
                                    "escalaRiesgo",
                                    "planIndividualizado",
                                    "evaluacionInicial"};
        for (const QString &t : tablas)
            QVERIFY(sql(otra, QStringLiteral("DROP TABLE ") + t));
        const QStringList todo = {
            "de todas las Viviendas: ", "de todas los datos Atenpro: ",
            "la base de datos Asistencia: ", "la base de datos Baja: ", "de todos los Agresores: ",
            "de todas las Citas: ", "de todos los Dependientes: ", "de todas las Derivaciones: ",
            "de todas las Ayudas: ", "de todas las Incidencias Atenpro: ",
            "de todas las Solicitudes de Centro de Emergencia: ",
            "de todas las Ordenes Judiciales: ", "de todas las Violencias: ",
            "de todos los Ficheros: ", "de todas las Escalas de Riesgos: ",
            // Read once for both plans, the woman's and her children's.
            "de todos los Planes Individuales: ", "de todas las Evaluaciones Individuales: "};
        const QStringList inicio = {"de todas las Viviendas: ",
                                    "de todas los datos Atenpro: ",
                                    "la base de datos Asistencia: ",
                                    "la base de datos Baja: ",
                                    "de todos los Agresores: ",
                                    "de todas las Citas: ",
                                    "de todas las Derivaciones: ",
                                    "de todas las Ayudas: ",
                                    "de todas las Solicitudes de Centro de Emergencia: ",
                                    "de todas las Ordenes Judiciales: ",
                                    "de todas las Violencias: "};
        for (L tipo : {L::Todo, L::Inicio}) {
            const int antes = e.lineasLog().size();
            QVERIFY(lecturaFallida(e, tipo, QDate::currentDate()));
            QStringList fallos;
            const QString prefijo = QStringLiteral("Error en la consula ");
            for (const QString &linea : e.lineasLog().mid(antes)) {
                const int i = linea.indexOf(prefijo);
                if (i >= 0)
                    fallos << linea.mid(i + prefijo.size(),
                                        linea.indexOf(QStringLiteral(": "), i) + 2 - i
                                            - prefijo.size());
            }
            QCOMPARE(fallos, tipo == L::Todo ? todo : inicio);
        }
    }

    // Events of the window around the date; kinds without events keep the
    // ones held, a window without any holds none, a failed read keeps them.
    void eventosDeLaVentana()
    {
        pruebas::EntornoSettings e;
        QVERIFY(pruebas::sembrarEventos(
            e,
            {evento(QDate(2024, 1, 1), "enero"), evento(QDate(2024, 5, 31), "mayo"),
             evento(QDate(2023, 12, 31), "diciembre"), evento(QDate(2024, 6, 1), "junio")}));
        QVERIFY(!e->leerDatos(L::Todo, QDate(2024, 3, 15)));
        QCOMPARE(e->mapaEventos.size(), 2);
        const OA::datosEventos enero = e->mapaEventos.first();
        QCOMPARE(enero.comentario, QStringLiteral("enero"));
        QCOMPARE(enero.id, idBase);
        QCOMPARE(enero.horaFin, QTime(10, 30));
        QCOMPARE(enero.color, QColor(QStringLiteral("#12ab34")));
        QCOMPARE(enero.eventoGrupal, 3);
        QCOMPARE(enero.prioridad, 2);
        QCOMPARE(enero.profesional, 3);

        QVERIFY(!e->leerDatos(L::Mujeres, QDate(2030, 1, 1)));
        QCOMPARE(e->mapaEventos.size(), 2);
        QVERIFY(!e->leerDatos(L::Eventos, QDate(2030, 1, 1)));
        QVERIFY(e->mapaEventos.isEmpty());
        // 15 July covers 1 May to 30 September.
        QVERIFY(!e->leerDatos(L::Eventos, QDate(2024, 7, 15)));
        QCOMPARE(e->mapaEventos.size(), 2);
        QCOMPARE(e->mapaEventos.first().comentario, QStringLiteral("mayo"));
        QCOMPARE(e->mapaEventos.last().comentario, QStringLiteral("junio"));
        // 31 December covers 1 October to the end of February.
        QVERIFY(!e->leerDatos(L::Inicio, QDate(2023, 12, 31)));
        QCOMPARE(e->mapaEventos.size(), 2);
        QCOMPARE(e->mapaEventos.first().comentario, QStringLiteral("enero"));

        // The window's last event deleted elsewhere is gone after the next read.
        QSqlDatabase otra = e.conexionAparte();
        QVERIFY(sql(otra,
                    "DELETE FROM EventosCalendario WHERE indexDB IN "
                    "(SELECT indexDB FROM EventosCalendario ORDER BY indexDB LIMIT 1)"));
        QVERIFY(!e->leerDatos(L::LastCitasYEventos, QDate(2024, 1, 10)));
        QCOMPARE(e->mapaEventos.size(), 1);
        QCOMPARE(e->mapaEventos.first().comentario, QStringLiteral("diciembre"));
        QVERIFY(sql(otra,
                    "DELETE FROM EventosCalendario WHERE indexDB IN "
                    "(SELECT indexDB FROM EventosCalendario ORDER BY indexDB LIMIT 2)"));
        QVERIFY(!e->leerDatos(L::LastCitasYEventos, QDate(2024, 1, 10)));
        QVERIFY(e->mapaEventos.isEmpty());

        // A read that fails keeps the events held, and says it failed.
        QVERIFY(!e->leerDatos(L::Eventos, QDate(2024, 7, 15)));
        QCOMPARE(e->mapaEventos.size(), 1);
        QVERIFY(sql(otra, "DROP TABLE EventosCalendario"));
        QVERIFY(lecturaFallida(e, L::Eventos, QDate(2030, 1, 1)));
        QCOMPARE(e->mapaEventos.size(), 1);
        QCOMPARE(e->mapaEventos.first().comentario, QStringLiteral("junio"));
    }

    // When the connection does not open the answer still comes, with what
    // the reader holds and the error flag.
    void conexionQueNoAbre()
    {
        pruebas::EntornoSettings e;
        QDir(e.carpeta()).mkdir(QStringLiteral("sub"));
        const QString ruta
            = pruebas::copiarBaseDatosPlantilla(e.carpeta() + QStringLiteral("/sub"));
        e->pathDb = ruta;
        e->nameDB = ruta; // the same file for a server installation
        e->configurarBaseDatos();
        e.iniciarSesion(OA::Admin);
        QVERIFY(pruebas::sembrarMujeres(e, pruebas::mujeresCompletas(2, idBase)));
        QVERIFY(!e->leerDatos(L::Todo, QDate::currentDate()));
        QVERIFY(QDir(e.carpeta()).rename(QStringLiteral("sub"), QStringLiteral("fuera")));

        QVERIFY(lecturaFallida(e, L::Todo, QDate::currentDate()));
        QCOMPARE(e->mapaMujeres.size(), 2);
        QVERIFY(lecturaFallida(e, L::Mujer, 1));
        QVERIFY(e.logContiene(QStringLiteral("Error al abrir la base de datos ")));

        QVERIFY(QDir(e.carpeta()).rename(QStringLiteral("fuera"), QStringLiteral("sub")));
        QVERIFY(!e->leerDatos(L::Mujeres, QDate::currentDate()));
        QVERIFY(!e->errorLectura);
    }

    // Reads asked one right after another, or while another waits in the busy
    // dialog, are all answered.
    void lecturasSeguidasTodasRespondidas()
    {
        pruebas::EntornoSettings e;
        QVERIFY(pruebas::sembrarMujeres(e, pruebas::mujeresCompletas(3, idBase)));
        for (int i = 0; i < 30; ++i) {
            QVERIFY(!e->leerDatos(i % 2 ? L::Mujeres : L::Inicio, QDate::currentDate()));
            QCOMPARE(e->mapaMujeres.size(), 3);
        }

        bool anidadaRespondida = false;
        QTimer::singleShot(0, e.settings(), [&] {
            anidadaRespondida = !e->leerDatos(L::Todo, QDate::currentDate());
        });
        QVERIFY(!e->leerDatos(L::Inicio, QDate::currentDate()));
        QTRY_VERIFY(anidadaRespondida);
        QVERIFY(!e->dialogoEspera->isVisible());
        QVERIFY(!e->leerDatos(L::Mujer, 2));
        QCOMPARE(e->mapaMujeres.size(), 3);
    }

    // Every read runs in the worker thread on a connection of its own, which
    // is gone once the read has answered; the controller's connection is not
    // used across threads.
    void conexionPropiaEnElHiloDeLectura()
    {
        pruebas::EntornoSettings e;
        QVERIFY(pruebas::sembrarMujeres(e, pruebas::mujeresCompletas(2, idBase)));
        QVERIFY(
            !e->leerDatos(L::Inicio, QDate::currentDate())); // the first read may start the thread
        QStringList antes = QSqlDatabase::connectionNames();
        antes.sort();

        // Both threads report here: what they record is guarded.
        static QMutex cerrojo;
        static QStringList avisosDeHilo;
        avisosDeHilo.clear();
        const QtMessageHandler anterior
            = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
                  QMutexLocker l(&cerrojo);
                  if (m.contains(QLatin1String("thread"), Qt::CaseInsensitive))
                      avisosDeHilo << m;
              });
        QList<QThread *> hilos;
        QStringList conexionesAlResponder;
        auto respondidas = [&] {
            QMutexLocker l(&cerrojo);
            return hilos.size();
        };
        // Runs in the thread that answers, just after the answer is queued for the controller.
        const auto conexion = connect(
            e->lectorBaseDatos, &leerBaseDatos::finishRead, e.settings(),
            [&] {
                QMutexLocker l(&cerrojo);
                hilos << QThread::currentThread();
                conexionesAlResponder << QSqlDatabase::connectionNames();
            },
            Qt::DirectConnection);
        const int indexDB = e->mapaMujeres.value(idBase).indexDB;
        for (L tipo :
             {L::Todo, L::Inicio, L::LastUpdate, L::Eventos, L::LastCitasYEventos, L::Mujeres})
            QVERIFY(!e->leerDatos(tipo, QDate::currentDate()));
        QVERIFY(!e->leerDatos(L::Mujer, indexDB));
        QTRY_COMPARE(respondidas(), 7);
        disconnect(conexion);
        qInstallMessageHandler(anterior);

        for (QThread *h : qAsConst(hilos)) {
            QVERIFY(h != QThread::currentThread());
            QCOMPARE(h, e->hiloLectura);
        }
        QStringList despues = QSqlDatabase::connectionNames();
        despues.sort();
        QCOMPARE(despues, antes);
        // Removed before the answer goes out.
        for (const QString &nombre : qAsConst(conexionesAlResponder))
            QVERIFY2(antes.contains(nombre), qPrintable(nombre));
        QVERIFY2(avisosDeHilo.isEmpty(), qPrintable(avisosDeHilo.join('\n')));
        QCOMPARE(e->mapaMujeres.size(), 2);
    }

    // Closing the busy dialog by hand does not end the wait before the answer.
    void cerrarElDialogoNoAdelantaLaRespuesta()
    {
        pruebas::EntornoSettings e;
        QVERIFY(pruebas::sembrarMujeres(e, pruebas::mujeresCompletas(2, idBase)));
        QTimer::singleShot(0, e.settings(), [&] { e->dialogoEspera->reject(); });
        QVERIFY(!e->leerDatos(L::Todo, QDate::currentDate()));
        QCOMPARE(e->mapaMujeres.size(), 2);
    }
};

QTEST_MAIN(tst_lectorBaseDatos)
#include "tst_lectorBaseDatos.moc"
