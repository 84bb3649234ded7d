// Installation kinds: 0 3
#include <QtTest>
#include <QDir>
#include <QDirIterator>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>

#include "entornoPruebas.h"
#include "settings.h"

using OA = objetoAuxiliar;
using L = objetoAuxiliar::tipoLecturaDatos;

// The controller's writes: the duplicate check of new records, the access
// rights of each user type, the complete deletion of a case file, the
// appointment save and the failures of a database that does not open.
class tst_operacionesControlador : public QObject
{
    Q_OBJECT

private:
    static constexpr quint64 idBase = 1700000000000ULL;

    static int filas(QSqlDatabase db, const QString &tabla, const QString &condicion = QString(),
                     const QVariantList &valores = {})
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM ") + tabla
                  + (condicion.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicion));
        for (const QVariant &v : valores)
            q.addBindValue(v);
        if (!q.exec() || !q.next())
            return -1;
        return q.value(0).toInt();
    }

    static OA::datosMujer nueva(quint64 id, const QString &dni, const QString &expediente)
    {
        OA::datosMujer m;
        m.estadoEnBaseDatos = 1;
        m.id = id;
        m.nombre = QStringLiteral("Nueva");
        m.dni = dni;
        m.numeroExpedienteMunicipal = expediente;
        return m;
    }

private slots:
    void initTestCase() { pruebas::prepararEntorno(); }

    void guardarYLeerUnaMujer()
    {
        pruebas::EntornoSettings e;
        const OA::datosMujer m = pruebas::mujerCompleta(idBase, 1);
        QCOMPARE(e->guardarMujer(m), OA::Mujer_Guardada_Correctamente);
        QVERIFY(!e->leerDatos(L::Todo, QDate::currentDate()));
        QVERIFY(pruebas::diferenciasMujer(m, e->mapaMujeres.value(idBase)).isEmpty());
    }

    // A text holding a NUL character is stored and read back whole, in the
    // woman's row, inside the remarks' JSON and in a child row.
    void textoConCaracterNuloVuelveEntero()
    {
        pruebas::EntornoSettings e;
        OA::datosMujer m = pruebas::mujerCompleta(idBase, 1);
        const QString conNulo = QStringLiteral("Ana") + QChar(0) + QStringLiteral("María");
        m.nombre = conNulo;
        m.observaciones = conNulo;
        m.agresores[0].observaciones = conNulo;
        QCOMPARE(e->guardarMujer(m), OA::Mujer_Guardada_Correctamente);
        QVERIFY(!e->leerDatos(L::Todo, QDate::currentDate()));
        const OA::datosMujer leida = e->mapaMujeres.value(idBase);
        QCOMPARE(leida.nombre, conNulo);
        QCOMPARE(leida.observaciones, conNulo);
        QCOMPARE(leida.agresores.value(0).observaciones, conNulo);
        QVERIFY(pruebas::diferenciasMujer(m, leida).isEmpty());
    }

    // Cases of the duplicate check against two stored women: EXP-1/1-DNI and EXP-2/2-DNI.
    void comprobacionDeDuplicados_data()
    {
        QTest::addColumn<QString>("dni");
        QTest::addColumn<QString>("expediente");
        QTest::addColumn<int>("estado");
        QTest::addColumn<bool>("forzar");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<QString>("lineaLog");
        const int existe = OA::Mujer_Existe, guardada = OA::Mujer_Guardada_Correctamente;
        QTest::newRow("dni repetido")
            << "1-DNI"
            << "EXP-9" << 1 << false << existe << "Error Numero de DNI Repetido: EXP-9";
        QTest::newRow("expediente repetido")
            << "9-DNI"
            << "EXP-2" << 1 << false << existe << "Error Numero de Expediente Repetido: EXP-2";
        QTest::newRow("expediente primero en orden de id")
            << "2-DNI"
            << "EXP-1" << 1 << false << existe << "Error Numero de Expediente Repetido: EXP-1";
        QTest::newRow("dni vacio y expediente 0") << ""
                                                  << "0" << 1 << false << guardada << "";
        QTest::newRow("expediente vacio") << "9-DNI"
                                          << "" << 1 << false << guardada << "";
        QTest::newRow("mayusculas y blancos cuentan") << "1-dni"
                                                      << "EXP-1 " << 1 << false << guardada << "";
        QTest::newRow("forzada se guarda y se anota")
            << "1-DNI"
            << "EXP-9" << 1 << true << guardada << "Error Numero de DNI Repetido: EXP-9";
    }

    void comprobacionDeDuplicados()
    {
        QFETCH(QString, dni);
        QFETCH(QString, expediente);
        QFETCH(int, estado);
        QFETCH(bool, forzar);
        QFETCH(int, resultado);
        QFETCH(QString, lineaLog);
        pruebas::EntornoSettings e;
        QList<OA::datosMujer> guardadas = pruebas::mujeresCompletas(3, idBase);
        guardadas.removeFirst(); // EXP-1 and EXP-2
        QVERIFY(pruebas::sembrarMujeres(e, guardadas));

        OA::datosMujer m = nueva(idBase + 10, dni, expediente);
        m.estadoEnBaseDatos = estado;
        QCOMPARE(int(e->guardarMujer(m, forzar)), resultado);
        const bool escrita = resultado == OA::Mujer_Guardada_Correctamente;
        QCOMPARE(filas(e.conexionAparte(), "Mujer"), escrita ? 3 : 2);
        if (lineaLog.isEmpty()) {
            QVERIFY(!e.logContiene(QStringLiteral("Repetido")));
        } else {
            QCOMPARE(e.vecesEnLog(lineaLog), 1);
            // The identity document never reaches the log.
            QVERIFY(!e.logContiene(dni + QStringLiteral("\n"))
                    && !e.logContiene(QStringLiteral(": ") + dni));
        }
    }

    // A record in edit state is saved without any check, and a woman stored
    // from elsewhere is found because the check reads what is stored now.
    void duplicadosEntreEstaciones()
    {
        pruebas::EntornoSettings e;
        QVERIFY(!e->leerDatos(L::Inicio, QDate::currentDate()));
        QVERIFY(pruebas::sembrarMujeres(e, pruebas::mujeresCompletas(2, idBase)));
        QCOMPARE(e->guardarMujer(nueva(idBase + 5, "1-DNI", "EXP-7")), OA::Mujer_Existe);

        QVERIFY(!e->leerDatos(L::Mujeres, QDate::currentDate()));
        OA::datosMujer editada = e->mapaMujeres.value(idBase);
        editada.estadoEnBaseDatos = 2;
        editada.dni = QStringLiteral("1-DNI");
        QCOMPARE(e->guardarMujer(editada), OA::Mujer_Guardada_Correctamente);
        QVERIFY(!e->leerDatos(L::Todo, QDate::currentDate()));
        QCOMPARE(e->mapaMujeres.value(idBase).dni, QStringLiteral("1-DNI"));
    }

    // What each user type may do; a refused operation writes nothing and logs one line.
    void derechosDeAcceso_data()
    {
        QTest::addColumn<int>("tipoUsuario");
        QTest::addColumn<int>("profesional");
        QTest::addColumn<bool>("guardaMujer");
        QTest::addColumn<bool>("guardaCita");
        QTest::addColumn<bool>("elimina");
        QTest::newRow("Admin") << int(OA::Admin) << 1 << true << true << true;
        QTest::newRow("User") << int(OA::User) << 1 << true << true << false;
        QTest::newRow("User coordinadora") << int(OA::User) << 8 << true << true << true;
        QTest::newRow("Limit") << int(OA::Limit) << 3 << true << true << false;
        QTest::newRow("Dev") << int(OA::Dev) << 1 << false << true << false;
        QTest::newRow("View") << int(OA::View) << 1 << false << false << false;
        QTest::newRow("View coordinadora") << int(OA::View) << 8 << false << false << false;
        QTest::newRow("Fail") << int(OA::Fail) << 1 << false << false << false;
        // Types the program does not know get no right, coordinator or not.
        QTest::newRow("tipo 5") << 5 << 1 << false << false << false;
        QTest::newRow("tipo 5 coordinadora") << 5 << 8 << false << false << false;
        QTest::newRow("tipo 200 coordinadora") << 200 << 8 << false << false << false;
    }

    void derechosDeAcceso()
    {
        QFETCH(int, tipoUsuario);
        QFETCH(int, profesional);
        QFETCH(bool, guardaMujer);
        QFETCH(bool, guardaCita);
        QFETCH(bool, elimina);
        pruebas::EntornoSettings e(quint8(tipoUsuario), 1, profesional);
        QVERIFY(pruebas::sembrarMujeres(e, pruebas::mujeresCompletas(1, idBase)));
        QVERIFY(!e->leerDatos(L::Todo, QDate::currentDate()));
        QSqlDatabase db = e.conexionAparte();
        const QString negado = QStringLiteral("Operacion no permitida");

        QCOMPARE(e->guardarMujer(nueva(idBase + 1, "", "")),
                 guardaMujer ? OA::Mujer_Guardada_Correctamente : OA::Error_Base_Datos);
        QCOMPARE(e->guardarMujeres({nueva(idBase + 2, "", "")}), guardaMujer);
        QCOMPARE(filas(db, "Mujer"), guardaMujer ? 3 : 1);

        OA::datosCita cita;
        cita.estadoEnBaseDatos = 1;
        cita.id = idBase;
        cita.fechaCita = QDateTime(QDate(2024, 1, 2), QTime(10, 0));
        const int clave = e->guardarCita(cita);
        QCOMPARE(clave > 0, guardaCita);
        QCOMPARE(filas(db, "Citas"), guardaCita ? 2 : 1);

        const OA::datosMujer primera = e->mapaMujeres.value(idBase);
        QCOMPARE(e->eliminarMujer(primera),
                 elimina ? OA::Mujer_Guardada_Correctamente : OA::Error_Base_Datos);
        QCOMPARE(filas(db, "Mujer", "id = ?", {QString::number(idBase)}), elimina ? 0 : 1);

        const int negadas = (guardaMujer ? 0 : 2) + (guardaCita ? 0 : 1) + (elimina ? 0 : 1);
        QCOMPARE(e.vecesEnLog(negado), negadas);
    }

    // Deleting a woman removes her whole case file and her attached files,
    // and leaves the other women whole.
    void eliminarBorraElExpedienteCompleto()
    {
        pruebas::EntornoSettings e;
        QList<OA::datosMujer> mujeres = pruebas::mujeresCompletas(2, idBase);
        for (OA::datosMujer &m : mujeres) {
            QFile origen(e.carpeta() + QStringLiteral("/adjunto%1.txt").arg(m.id));
            QVERIFY(origen.open(QIODevice::WriteOnly));
            origen.write("contenido");
            origen.close();
            OA::ficheros f;
            f.estadoEnBaseDatos = 1;
            f.id = m.id;
            f.profesional = 3;
            f.fechaSubida = QDate(2024, 1, 5);
            f.comentarios = QStringLiteral("adjunto");
            f.pathFichero = origen.fileName();
            m.ficheros << f;
        }
        QVERIFY(pruebas::sembrarMujeres(e, mujeres));
        QVERIFY(!e->leerDatos(L::Todo, QDate::currentDate()));
        const OA::datosMujer primera = e->mapaMujeres.value(idBase);
        QCOMPARE(primera.ficheros.size(), 1);
        const QString copia = primera.ficheros.at(0).pathFichero;
        QVERIFY2(QFile::exists(copia), qPrintable(copia));
        const QString copiaOtra = e->mapaMujeres.value(idBase + 1).ficheros.at(0).pathFichero;

        QCOMPARE(e->eliminarMujer(primera), OA::Mujer_Guardada_Correctamente);
        QVERIFY(
            e.logContiene(QStringLiteral("Mujer %1Guardada Correctamente").arg(primera.indexDB)));

        QSqlDatabase db = e.conexionAparte();
        const QString id = QString::number(idBase);
        for (const char *tabla :
             {"Mujer", "Agresor", "Citas", "Dependiente", "Derivaciones", "Ayudas",
              "datosIncidenciasAtenpro", "datosCentroEmergencia", "OrdenJudicial", "tipoViolencias",
              "Ficheros", "escalaRiesgo", "planIndividualizado", "evaluacionInicial"})
            QVERIFY2(filas(db, tabla, "id = ? OR id = ?", {id, qlonglong(idBase)}) == 0, tabla);
        QCOMPARE(filas(db, "datosVivienda"), 1);
        QCOMPARE(filas(db, "datosAtenpro"), 1);
        QCOMPARE(filas(db, "datosBaja"), 1);
        QCOMPARE(filas(db, "tipoAsistencia"), 5);
        QVERIFY(!QFile::exists(copia));
        QVERIFY(!QFileInfo::exists(QFileInfo(copia).absolutePath()));
        QVERIFY(QFile::exists(copiaOtra));

        QVERIFY(!e->leerDatos(L::Todo, QDate::currentDate()));
        QCOMPARE(e->mapaMujeres.keys(), QList<quint64>{idBase + 1});
        QVERIFY(pruebas::diferenciasMujer(mujeres.at(1), e->mapaMujeres.first()).isEmpty());
    }

    // Saving an appointment stamps its woman's lastUpdate, so other
    // workstations pick it up, whatever stamp this one read; a woman not
    // stored changes no row.
    void guardarCitaSellaLaMujer()
    {
        pruebas::EntornoSettings e;
        QVERIFY(pruebas::sembrarMujeres(e, pruebas::mujeresCompletas(1, idBase)));
        QVERIFY(!e->leerDatos(L::Todo, QDate::currentDate()));
        QSqlDatabase db = e.conexionAparte();
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE Mujer SET lastUpdate = '5'")));

        OA::datosCita cita;
        cita.estadoEnBaseDatos = 1;
        cita.id = idBase;
        cita.fechaCita = QDateTime(QDate(2024, 2, 3), QTime(11, 15));
        cita.seguimiento = QStringLiteral("nueva cita");
        const int clave = e->guardarCita(cita);
        QVERIFY(clave > 0);
        QCOMPARE(filas(db, "Mujer", "CAST(lastUpdate AS INTEGER) > 5"), 1);

        cita.id = idBase + 99;
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE Mujer SET lastUpdate = '5'")));
        QVERIFY(e->guardarCita(cita) > 0);
        QCOMPARE(filas(db, "Mujer", "CAST(lastUpdate AS INTEGER) > 5"), 0);

        QCOMPARE(e->leerMujer(idBase).citas.size(), 1);
        QVERIFY(!e->leerDatos(L::Todo, QDate::currentDate()));
        QCOMPARE(e->mapaMujeres.value(idBase).citas.size(), 2);
    }

    // A statement that fails inside a save or a delete is reported as such,
    // never as success, and leaves the stored case files as they were.
    void escrituraQueFallaSeInforma()
    {
        pruebas::EntornoSettings e;
        QVERIFY(pruebas::sembrarMujeres(e, pruebas::mujeresCompletas(1, idBase)));
        QVERIFY(!e->leerDatos(L::Todo, QDate::currentDate()));
        const OA::datosMujer guardada = e->mapaMujeres.value(idBase);
        QSqlDatabase db = e.conexionAparte();
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("DROP TABLE escalaRiesgo")));

        QCOMPARE(e->guardarMujer(pruebas::mujerCompleta(idBase + 1, 1)), OA::Error_Ejecutar_Query);
        QCOMPARE(filas(db, "Mujer"), 1);
        QCOMPARE(filas(db, "datosVivienda"), 1);

        QCOMPARE(e->eliminarMujer(guardada), OA::Error_Ejecutar_Query);
        QCOMPARE(e.vecesEnLog(QStringLiteral("Error Ejecutar Query")), 1);
        QVERIFY(!e.logContiene(QStringLiteral("Guardada Correctamente")));
        QCOMPARE(filas(db, "Mujer"), 1);
        QCOMPARE(filas(db, "Agresor"), 1);
    }

    // A list save goes on past a woman that fails, keeps her case file as it
    // was, and says that not everything was stored.
    void guardarVariasConUnaQueFalla()
    {
        pruebas::EntornoSettings e;
        QSqlDatabase db = e.conexionAparte();
        QVERIFY(QSqlQuery(db).exec(QStringLiteral(
            "CREATE TRIGGER citaRechazada BEFORE INSERT ON Citas "
            "WHEN NEW.profesional = 99 BEGIN SELECT RAISE(ABORT, 'rechazada'); END")));
        QList<OA::datosMujer> lista = pruebas::mujeresCompletas(3, idBase);
        lista[1].citas[0].profesional = 99;
        QVERIFY(!e->guardarMujeres(lista));
        QCOMPARE(filas(db, "Mujer"), 2);
        QCOMPARE(filas(db, "Mujer", "id = ?", {QString::number(idBase + 1)}), 0);
        QCOMPARE(filas(db, "Agresor", "id = ?", {QString::number(idBase + 1)}), 0);
        QCOMPARE(filas(db, "datosAtenpro"), 2);
        QCOMPARE(filas(db, "Citas"), 2);

        lista.removeAt(1);
        for (OA::datosMujer &m : lista) {
            m.estadoEnBaseDatos = 0; // stored already: nothing to write
        }
        QVERIFY(e->guardarMujeres(lista));
        QVERIFY(e->guardarMujeres({}));
    }

    // A long list (on a SQLite file saved in groups of women, each woman on her
    // own): one result per woman in list order, the progress after each, and
    // the one that fails absent whatever group she falls in.
    void guardarMuchasConResultadosYProgreso()
    {
        pruebas::EntornoSettings e;
        QSqlDatabase db = e.conexionAparte();
        const quint64 rechazada = idBase + 149;
        // Her own row is written last: her other rows must go with it.
        QVERIFY(QSqlQuery(db).exec(
            QStringLiteral(
                "CREATE TRIGGER mujerRechazada BEFORE INSERT ON Mujer WHEN NEW.id = '%1' "
                "BEGIN SELECT RAISE(ABORT, 'rechazada'); END")
                .arg(rechazada)));
        QList<OA::datosMujer> lista;
        for (int i = 0; i < 250; ++i)
            lista.append(nueva(idBase + quint64(i), QString(), QString()));
        QList<OA::tipoErrorBaseDatos> resultados;
        QList<int> avances;
        QVERIFY(!e->guardarMujeres(lista, &resultados, [&](int n) { avances.append(n); }));
        QCOMPARE(resultados.size(), 250);
        QCOMPARE(avances.size(), 250);
        QCOMPARE(avances.last(), 250);
        for (int i = 0; i < 250; ++i)
            QCOMPARE(resultados.at(i),
                     i == 149 ? OA::Error_Ejecutar_Query : OA::Mujer_Guardada_Correctamente);
        QCOMPARE(filas(db, "Mujer"), 249);
        QCOMPARE(filas(db, "Mujer", "id = ?", {QString::number(rechazada)}), 0);
        QCOMPARE(filas(db, "datosVivienda"), 249);
    }

    // The controller hands the writer its message box: a file that cannot be
    // copied is told to the user in a warning box once the save has ended.
    void avisoDelEscritorEnUnaCaja()
    {
        pruebas::EntornoSettings e;
        OA::datosMujer m = pruebas::mujerCompleta(idBase, 1);
        OA::ficheros f;
        f.estadoEnBaseDatos = 1;
        f.id = idBase;
        f.pathFichero = e.carpeta() + QStringLiteral("/falta.pdf");
        m.ficheros = {f};

        QString texto, informativo;
        QMessageBox::Icon icono = QMessageBox::NoIcon;
        pruebas::ConductorDialogos conductor;
        conductor.responder([&](QWidget *ventana) {
            auto *caja = qobject_cast<QMessageBox *>(ventana);
            if (!caja) {
                ventana->close();
                return;
            }
            texto = caja->text();
            informativo = caja->informativeText();
            icono = caja->icon();
            caja->accept();
        });
        QCOMPARE(e->guardarMujer(m), OA::Mujer_Guardada_Correctamente);
        QCOMPARE(texto, QStringLiteral("Error al copiar el fichero"));
        QCOMPARE(informativo, "No se ha guardado el fichero: " + f.pathFichero);
        QCOMPARE(icono, QMessageBox::Warning);
    }

    // A failed read whose caller has nothing to say of its own is told to the
    // user once: here the first read of a session, after the login.
    void lecturaDeInicioFallidaSeAvisa()
    {
        pruebas::EntornoSettings e;
        QVERIFY(pruebas::sembrarMujeres(e, pruebas::mujeresCompletas(1, idBase)));
        QVERIFY(QSqlQuery(e.conexionAparte()).exec(QStringLiteral("DROP TABLE Agresor")));
        pruebas::ConductorDialogos conductor;
        conductor.responderMensaje();
        e->loginUsuario(true, e->usuarioActual);
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(conductor.mensajes.size(), 1);
        QVERIFY(conductor.mensajes.first().startsWith("Error en el fichero de Base de Datos |"));
        QVERIFY(e->errorLectura);
    }

    // A database that does not open: every write says so and writes nothing.
    void baseDeDatosQueNoAbre()
    {
        pruebas::EntornoSettings e;
        e->pathDb = e.carpeta() + QStringLiteral("/no/existe/dbMujer.sqlite");
        e->nameDB = e->pathDb; // the same for a server installation
        e->configurarBaseDatos();
        // The duplicate check's read fails first, and says so.
        pruebas::ConductorDialogos conductor;
        conductor.responderMensaje();
        QCOMPARE(e->guardarMujer(nueva(idBase, "", "")), OA::Error_Base_Datos);
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes.size(), 1);
        QVERIFY(conductor.mensajes.first().startsWith("Error en el fichero de Base de Datos"));
        QVERIFY(!e->guardarMujeres({nueva(idBase, "", "")}));
        QCOMPARE(e->guardarCita(OA::datosCita()), 0);
        QCOMPARE(e->eliminarMujer(OA::datosMujer()), OA::Error_Base_Datos);
        QCOMPARE(e.vecesEnLog(QStringLiteral("Error al abrir la Base de Datos: ")), 4);
    }

    void configurarConRutaVaciaConservaLaConexion()
    {
        pruebas::EntornoSettings e;
        const QString ruta = e->baseDatos.databaseName();
        e->pathDb.clear();
        e->configurarBaseDatos();
        QCOMPARE(QSqlDatabase::database(QSqlDatabase::defaultConnection, false).databaseName(),
                 ruta);
        // A server connection is defined anew, which the reader made at login
        // cannot follow: a login after it makes the reader the save's check uses.
        e.iniciarSesion(OA::Admin);
        QCOMPARE(e->guardarMujer(nueva(idBase, "", "")), OA::Mujer_Guardada_Correctamente);
    }
};

QTEST_MAIN(tst_operacionesControlador)
#include "tst_operacionesControlador.moc"
