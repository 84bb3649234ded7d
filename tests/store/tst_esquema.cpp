/*
 * Copies the SQLite template, carried as a Qt resource, into a temporary directory, opens it on
 * the connection named esquema and checks its page size, encoding and integrity, its set of
 * tables, each table's columns and declared types with one NOT NULL AUTOINCREMENT key, and that it
 * holds no rows. tablasEsperadas is the one list that both the table-set check and the per-table
 * data rows are built from. The index tests read query plans, drop an index and expect
 * dialectoBaseDatos::prepararEscritura to rebuild it, and check what sentenciasIndices returns for
 * each installation kind. All slots share the one connection initTestCase opens.
 */
#include <QtTest>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "store/dialectoBaseDatos.h"
#include "store/identidadesMujeres.h"

// The template database compiled into the program: every table with exactly the
// columns and declared types the store and the reader rely on, keys assigned by
// the database, and no rows.
class tst_esquema : public QObject
{
    Q_OBJECT

    struct Tabla
    {
        QString nombre;
        QString clave;        // key column: INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT
        QStringList columnas; // "name TYPE", in declared order, key first
    };

    // Built anew on each call. Column order must match the declared order, since
    // columnasDeCadaTabla compares whole lists. Table order does not matter, because
    // soloLasTablasEsperadas sorts both sides.
    static QList<Tabla> tablasEsperadas()
    {
        // Adjacent string literals join with no space after some commas, as in "fechaNacimiento
        // TEXT,sexo INTEGER". Splitting on commas and applying simplified() turns each piece into
        // "name TYPE" with single spaces and no blanks at either end, so " centroSalud INTEGER"
        // becomes "centroSalud INTEGER". SkipEmptyParts drops any empty piece left by a doubled or
        // trailing comma.
        auto cols = [](const QString &s) {
            QStringList r;
            for (const QString &c : s.split(',', Qt::SkipEmptyParts))
                r << c.simplified();
            return r;
        };
        return {
            {"Mujer", "indexDB",
             cols("indexDB INTEGER, id TEXT, nombre TEXT, apellido1 TEXT, apellido2 TEXT, "
                  "fechaNacimiento TEXT,"
                  "sexo INTEGER, fechaPrimeraAtencion TEXT, annoAtencion INTEGER, "
                  "numeroExpedienteMunicipal TEXT,"
                  "rangoEdad INTEGER, dni TEXT, situacionLegal INTEGER, estadoCivil INTEGER, "
                  "estadoCivilOtro TEXT,"
                  "telefonoCasa TEXT, telefonoTrabajo TEXT, telefonoMovil TEXT, direccion TEXT, "
                  "codigoPostal TEXT,"
                  "municipio TEXT, provincia TEXT, situacionLaboral INTEGER, observaciones TEXT, "
                  "email TEXT,"
                  "expediente INTEGER, procedenciaVictima INTEGER, procedenciaVictimaOtro TEXT, "
                  "paisOrigen TEXT,"
                  "dobleNacionalidad TEXT, zonaGeografica TEXT, discapacidadFisica INTEGER, "
                  "discapacidadPsiquica INTEGER,"
                  "discapacidadPsiquicaEnfermedad INTEGER, discapacidadSensorial INTEGER, "
                  "discapacidadDescripcion TEXT,"
                  "nivelEstudios INTEGER, motivosSociales TEXT, ingresos INTEGER, nombrePsiquiatra "
                  "TEXT,"
                  "saludMental INTEGER, datosVivienda INTEGER, asesoriaJuridica INTEGER, "
                  "asesoriaPsicologica INTEGER,"
                  "asesoriaPsicologicaMenores INTEGER, asesoriaAtencionSocial INTEGER, "
                  "asesoriaPsicologicaItinerante INTEGER,"
                  "asesoriaPsicologicaMunicipal INTEGER, datosBaja INTEGER, datosAtenpro INTEGER,"
                  "problematicaNecesidades INTEGER, otroProblematicaNecesidades TEXT, centroSalud "
                  "INTEGER,"
                  "centroSaludOtro TEXT, parentesco INTEGER, motivoConsultaEspecializada TEXT, "
                  "lastUpdate INTEGER,"
                  "serviciosSociales INTEGER, nombreServiciosSociales TEXT")},
            {"datosVivienda", "id",
             cols("id INTEGER, estadoVivienda INTEGER, estadoViviendaOtro TEXT, "
                  "situacionConvivencia INTEGER,"
                  "situacionConvivenciaOtro TEXT, numeroHijosMayores INTEGER, numeroHijosMenores "
                  "INTEGER,"
                  "numeroFamiliaDependiente INTEGER, animalesCompania INTEGER, activacionVIOPET "
                  "INTEGER,"
                  "fechaActivacionVIOPET TEXT, visitasPaternas INTEGER")},
            {"datosAtenpro", "id",
             cols("id INTEGER, numero TEXT, fechaAlta TEXT, fechaBaja TEXT, fechaVencimiento TEXT, "
                  "tipoGestion INTEGER")},
            {"tipoAsistencia", "id",
             cols("id INTEGER, altaFecha TEXT, bajaFecha TEXT, motivoBaja INTEGER, motivoBajaOtro "
                  "TEXT")},
            {"datosBaja", "id",
             cols("id INTEGER, baja INTEGER, fechaBaja TEXT, fechaBajaExpediente TEXT, "
                  "profesionalBaja INTEGER,"
                  "motivoBaja INTEGER, motivoBajaOtro TEXT")},
            {"Agresor", "indexDB",
             cols("indexDB INTEGER, id TEXT, nombre TEXT, apellido1 TEXT, apellido2 TEXT, "
                  "fechaNacimiento TEXT,"
                  "rangoEdad INTEGER, dni TEXT, telefonoCasa TEXT, telefonoTrabajo TEXT, "
                  "telefonoMovil TEXT,"
                  "paisOrigen TEXT, zonaGeografica TEXT, situacionLaboral INTEGER, nivelEstudios "
                  "INTEGER,"
                  "relacionAgresor INTEGER, relacionAgresorOtro TEXT, situacionLegal INTEGER,"
                  "convivenciaVictima INTEGER, tiempoRelacion INTEGER, observaciones TEXT")},
            {"Citas", "indexDB",
             cols("indexDB INTEGER, id TEXT, fechaCreacion TEXT, fechaCita TEXT, horaCita TEXT, "
                  "profesional INTEGER,"
                  "tipoCita INTEGER, tipoCitaOtra TEXT, tipoCitaGrupal INTEGER, acude INTEGER, "
                  "modalidadCita INTEGER,"
                  "listaEspera INTEGER, emergenciaVG INTEGER, valoracionRiesgo INTEGER, "
                  "comentarioEmergencia INTEGER,"
                  "citaConjunta INTEGER, seguimiento TEXT, observaciones TEXT")},
            {"Derivaciones", "indexDB",
             cols("indexDB INTEGER, id TEXT, fechaCita TEXT, destino INTEGER, destinoOtro TEXT, "
                  "profesional INTEGER")},
            {"Dependiente", "indexDB",
             cols("indexDB INTEGER, id TEXT, parentesco INTEGER, parentescoOtro TEXT, nombre TEXT, "
                  "apellido1 TEXT,"
                  "apellido2 TEXT, fechaNacimiento TEXT, ocupacion TEXT, centroEscolar TEXT,"
                  "cuestionarioSintomas INTEGER, cuestionarioSintomasResultado TEXT, "
                  "discapacidadFisica INTEGER,"
                  "discapacidadPsiquica INTEGER, discapacidadPsiquicaEnfermedad INTEGER, "
                  "discapacidadSensorial INTEGER,"
                  "discapacidadDescripcion TEXT, custodia INTEGER, custodiaComentarios TEXT")},
            {"OrdenJudicial", "indexDB",
             cols("indexDB INTEGER, id TEXT, ordenDeProteccion INTEGER, tipoOrden INTEGER, "
                  "comentariosOrden TEXT,"
                  "juzgado TEXT, violenciaOrden INTEGER, momentoJuridico INTEGER, "
                  "momentoJuridicoOtro TEXT,"
                  "victimaImputada INTEGER, victimaImputadaOtro TEXT, abogadoTipo INTEGER, "
                  "nombreAbogado TEXT,"
                  "telefonoAbogado TEXT, inicioOrden TEXT, finOrden TEXT, denuncia INTEGER")},
            {"tipoViolencias", "indexDB",
             cols("indexDB INTEGER, id TEXT, violenciaSufrida INTEGER, violenciaSufridaOtro TEXT")},
            {"Ayudas", "indexDB",
             cols("indexDB INTEGER, id INTEGER, tipoAyuda INTEGER, cuantia TEXT, estadoAyuda "
                  "INTEGER,"
                  "fechaDecreto TEXT, fechaVencimiento TEXT, tipoAyudaOtra TEXT")},
            {"datosIncidenciasAtenpro", "indexDB",
             cols("indexDB INTEGER, id TEXT, fechaIncidencia TEXT, comentarioIncidencia TEXT")},
            {"datosCentroEmergencia", "indexDB",
             cols("indexDB INTEGER, id TEXT, fechaSolicitud TEXT, comentario TEXT, estadoSolicitud "
                  "INTEGER")},
            {"Ficheros", "indexDB",
             cols("indexDB INTEGER, id INTEGER, pathFichero TEXT, profesional INTEGER, comentarios "
                  "TEXT, fechaSubida TEXT")},
            {"escalaRiesgo", "indexDB",
             cols("indexDB INTEGER, id TEXT, indiceEscala INTEGER, indiceRiesgo INTEGER, "
                  "descripcion TEXT")},
            {"planIndividualizado", "indexDB",
             cols("indexDB INTEGER, id TEXT, metodologia_indicador TEXT, metodologia_individual "
                  "INTEGER,"
                  "metodologia_grupal INTEGER, profesional INTEGER, proxima_revision TEXT, "
                  "indice_plan INTEGER")},
            {"evaluacionInicial", "indexDB",
             cols("indexDB INTEGER, id TEXT, nombre_hijo TEXT, valor TEXT, indice_plan TEXT")},
            {"EventosCalendario", "indexDB",
             cols("indexDB INTEGER, id TEXT, fecha TEXT, horaInicio TEXT, horaFin TEXT, "
                  "profesional INTEGER,"
                  "comentarios TEXT")},
            {"Usuarios", "indexDB",
             cols("indexDB INTEGER, nombreUsuario TEXT, passwordUsuario TEXT, tipoUsuario TEXT, "
                  "tipoProfesional TEXT,"
                  "resetPassword TEXT, ultimoReseteo TEXT, carpetaFicheros TEXT")},
            {"opcionesBexilo", "id",
             cols("id INTEGER, diasCopia INTEGER, diaUltimaCopia TEXT, diasCambioPassword INTEGER, "
                  "diaUltimoCambio TEXT")},
        };
    }

    // Holds the writable copy. The directory and the file are deleted when the test object is
    // destroyed, after cleanupTestCase has closed the connection.
    QTemporaryDir dir;
    QSqlDatabase db;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        const QString copia = dir.filePath("dbMujer.sqlite");
        QVERIFY(QFile::copy(":/datos/dbMujer.sqlite", copia));
        // A file copied out of a Qt resource is read-only. Without owner write permission, the
        // inserts, deletes and DROP INDEX below would fail.
        QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
        // A named connection, so the test never touches the default one.
        db = QSqlDatabase::addDatabase("QSQLITE", "esquema");
        db.setDatabaseName(copia);
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    }

    void cleanupTestCase()
    {
        db.close();
        // The handle is released before removeDatabase, which warns about a connection still in
        // use while any QSqlDatabase copy refers to it.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("esquema");
    }

    void formatoDelFichero()
    {
        QSqlQuery q(db);
        QVERIFY(q.exec("PRAGMA page_size") && q.next());
        QCOMPARE(q.value(0).toInt(), 4096);
        QVERIFY(q.exec("PRAGMA encoding") && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("UTF-8"));
        // integrity_check yields the single row "ok" only when it finds no problem; otherwise its
        // rows describe what it found.
        QVERIFY(q.exec("PRAGMA integrity_check") && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
    }

    void soloLasTablasEsperadas()
    {
        QStringList esperadas;
        for (const Tabla &t : tablasEsperadas())
            esperadas << t.nombre;
        QStringList presentes;
        QSqlQuery q(db);
        // Internal tables such as sqlite_sequence, which SQLite creates for AUTOINCREMENT keys,
        // are left out so only the program's own tables are compared.
        QVERIFY(q.exec(
            "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'"));
        while (q.next())
            presentes << q.value(0).toString();
        // Sorting both lists makes the comparison ignore order while still failing on a missing,
        // extra or duplicated table.
        esperadas.sort();
        presentes.sort();
        QCOMPARE(presentes, esperadas);
    }

    void columnasDeCadaTabla_data()
    {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QStringList>("columnas");
        // One data row per table, named after it, so a failure names the table.
        for (const Tabla &t : tablasEsperadas())
            QTest::newRow(qPrintable(t.nombre)) << t.nombre << t.clave << t.columnas;
    }

    void columnasDeCadaTabla()
    {
        QFETCH(QString, tabla);
        QFETCH(QString, clave);
        QFETCH(QStringList, columnas);

        QSqlQuery q(db);
        // Table names come from tablasEsperadas and are inserted unquoted. table_info returns one
        // row per column in declared order, which is why the expected list puts the key first.
        QVERIFY(q.exec(QString("PRAGMA table_info(%1)").arg(tabla)));
        QStringList presentes;
        QStringList clavesPrimarias;
        while (q.next()) {
            const QString nombre = q.value("name").toString();
            presentes << nombre + ' ' + q.value("type").toString();
            // pk is nonzero only for primary-key columns. Each such column must also be declared
            // NOT NULL, since notnull reflects only the declared constraint.
            if (q.value("pk").toInt() > 0) {
                clavesPrimarias << nombre;
                QCOMPARE(q.value("notnull").toInt(), 1);
            }
        }
        QCOMPARE(presentes, columnas);
        QCOMPARE(clavesPrimarias, QStringList{clave});

        // AUTOINCREMENT: keys are never reused after a delete.
        QVERIFY(q.exec(QString("SELECT sql FROM sqlite_master WHERE name='%1'").arg(tabla))
                && q.next());
        // A text search over the CREATE TABLE statement that SQLite keeps in sqlite_master, so the
        // keyword anywhere in it satisfies the check.
        QVERIFY(q.value(0).toString().contains("AUTOINCREMENT"));

        // The template must ship with no rows in any table.
        QVERIFY(q.exec(QString("SELECT COUNT(*) FROM %1").arg(tabla)) && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }

    // One woman's rows of each child table are found through an index on her
    // id, and a new woman's duplicate check reads the stored DNIs and case
    // numbers from an index alone, without reading the whole table: in the
    // template, and in a database made before the template had the indices
    // once a connection is configured.
    void indiceDeLaMujer_data()
    {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("indice");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("plan");
        // Thirteen child tables, each with an index named indice<table>Mujer on id, for example
        // indiceCitasMujer on Citas. Their plans need only show USING INDEX, while the Mujer rows
        // demand a named covering index.
        for (const char *tabla :
             {"Agresor", "Citas", "Derivaciones", "Dependiente", "OrdenJudicial", "tipoViolencias",
              "Ayudas", "datosIncidenciasAtenpro", "datosCentroEmergencia", "Ficheros",
              "escalaRiesgo", "planIndividualizado", "evaluacionInicial"})
            QTest::newRow(tabla) << QString::fromLatin1(tabla)
                                 << QStringLiteral("indice%1Mujer").arg(tabla)
                                 << QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(tabla)
                                 << QStringLiteral("USING INDEX");
        // The duplicate check's statement is taken from identidadesMujeres itself, so this row
        // follows whatever columns that statement reads.
        QTest::newRow("Mujer, DNI y expediente")
            << QStringLiteral("Mujer") << QStringLiteral("indiceIdentidadMujer")
            << identidadesMujeres::consulta()
            << QStringLiteral("USING COVERING INDEX indiceIdentidadMujer");
        // Every save reads the highest stamp; a refresh asks for the women
        // stamped after the newest one it holds.
        QTest::newRow("Mujer, sello mayor")
            << QStringLiteral("Mujer") << QStringLiteral("indiceSelloMujer")
            << QStringLiteral("SELECT MAX(lastUpdate) FROM Mujer")
            << QStringLiteral("USING COVERING INDEX indiceSelloMujer");
        // The threshold is written into the statement with no placeholder, so nothing is bound for
        // this row.
        QTest::newRow("Mujer, sellos posteriores")
            << QStringLiteral("Mujer") << QStringLiteral("indiceSelloMujer")
            << QStringLiteral("SELECT indexDB FROM Mujer Where lastUpdate > 1700000000000")
            << QStringLiteral("USING COVERING INDEX indiceSelloMujer");
    }

    void indiceDeLaMujer()
    {
        QFETCH(QString, tabla);
        QFETCH(QString, indice);
        QFETCH(QString, consulta);
        QFETCH(QString, plan);
        // The statement's plan, a woman's id bound as text where it takes one.
        auto pasos = [&] {
            QSqlQuery q(db);
            // EXPLAIN QUERY PLAN reports the steps SQLite would take without running the
            // statement. Binding text for the placeholder matches the TEXT id column of the child
            // tables.
            q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + consulta);
            if (consulta.contains(QLatin1Char('?')))
                q.addBindValue(QStringLiteral("1700000000000"));
            QStringList pasos;
            if (q.exec())
                while (q.next())
                    pasos << q.value(3).toString();
            return pasos.join(QStringLiteral("; "));
        };
        QVERIFY2(pasos().contains(plan), qPrintable(pasos()));

        QSqlQuery q(db);
        // Reuses the outer query q and lists every index SQLite records for the table.
        auto indices = [&] {
            QStringList nombres;
            if (q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                      "tbl_name = '%1'")
                           .arg(tabla)))
                while (q.next())
                    nombres << q.value(0).toString();
            return nombres;
        };
        const QStringList antes = indices();
        QCOMPARE(antes.count(indice), 1);
        // Dropping the index leaves the file as it was before the template had it. The connection
        // is shared by all rows, so each row depends on the previous row's index having been
        // rebuilt.
        QVERIFY(q.exec(QStringLiteral("DROP INDEX %1").arg(indice)));
        // Both checks are needed: "USING COVERING INDEX" does not contain "USING INDEX", so the
        // name test covers the covering plans and the phrase test covers the child tables.
        QVERIFY2(!pasos().contains(indice) && !pasos().contains(QStringLiteral("USING INDEX")),
                 qPrintable(pasos()));

        // Twice, as every write connection does: the second changes nothing.
        dialectoBaseDatos::prepararEscritura(db, 1);
        dialectoBaseDatos::prepararEscritura(db, 1);
        // The rebuilt index must serve the statement again. The repeated call must not add a
        // second index of any name, so the count must equal the one taken before the drop.
        QVERIFY2(pasos().contains(plan), qPrintable(pasos()));
        QCOMPARE(indices().count(), antes.count());
        QCOMPARE(indices().count(indice), 1);
    }

    // SQL Server has no IF NOT EXISTS on CREATE INDEX: a server installation
    // asks sys.indexes first; a SQLite file uses SQLite's own form. Each kind
    // gets one statement per child table, naming the same index.
    void indicesSegunTipoDeInstalacion_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("inicio");
        // Only the start of the first statement is compared, and that statement is the one for
        // Agresor, the first child table.
        const QString servidor = QStringLiteral("IF NOT EXISTS (SELECT * FROM sys.indexes WHERE "
                                                "name = 'indiceAgresorMujer' AND object_id = "
                                                "OBJECT_ID('Agresor')) CREATE INDEX ");
        QTest::newRow("0 servidor") << 0 << servidor;
        QTest::newRow("1 fichero SQLite")
            << 1 << QStringLiteral("CREATE INDEX IF NOT EXISTS indiceAgresorMujer ON Agresor (id)");
        QTest::newRow("2 servidor") << 2 << servidor;
        QTest::newRow("3 servidor") << 3 << servidor;
    }

    void indicesSegunTipoDeInstalacion()
    {
        QFETCH(int, tipo);
        QFETCH(QString, inicio);
        QStringList sentencias = dialectoBaseDatos::sentenciasIndices(tipo);
        // Fifteen statements: the thirteen child-table indices, followed by the identity index and
        // the stamp index on Mujer.
        QCOMPARE(sentencias.size(), 15);
        QVERIFY2(sentencias.first().startsWith(inicio), qPrintable(sentencias.first()));
        // takeLast removes from the end, so the stamp statement comes off first and the identity
        // statement second, leaving only the thirteen child statements.
        const QString sello = sentencias.takeLast();
        const QString identidad = sentencias.takeLast();
        for (const QString &sentencia : qAsConst(sentencias)) {
            // Group 1 is the optional IF NOT EXISTS, so \2 refers back to the table name inside
            // the index name. "CREATE INDEX indiceCitasMujer ON Citas (id)" matches, but the same
            // index ON Agresor would not. contains() allows the server prefix before the match,
            // and $ requires the statement to end at (id).
            QVERIFY2(sentencia.contains(QRegularExpression(
                         QStringLiteral("CREATE INDEX (IF NOT EXISTS )?indice(\\w+)Mujer ON \\2 "
                                        "\\(id\\)$"))),
                     qPrintable(sentencia));
            // "IF NOT EXISTS" right after CREATE INDEX is SQLite's alone.
            QCOMPARE(sentencia.contains(QStringLiteral("CREATE INDEX IF NOT EXISTS")), tipo == 1);
        }
        // Only the text up to the opening parenthesis is fixed; the identity columns are not
        // checked here.
        QVERIFY2(identidad.contains(QStringLiteral("CREATE INDEX ")
                                    + (tipo == 1 ? QStringLiteral("IF NOT EXISTS ") : QString())
                                    + QStringLiteral("indiceIdentidadMujer ON Mujer (")),
                 qPrintable(identidad));
        QVERIFY2(sello.endsWith(QStringLiteral("CREATE INDEX ")
                                + (tipo == 1 ? QStringLiteral("IF NOT EXISTS ") : QString())
                                + QStringLiteral("indiceSelloMujer ON Mujer (lastUpdate)")),
                 qPrintable(sello));
    }

    void clavesNoSeReutilizan()
    {
        // The rows added here are removed again: the copy stays as empty as the template.
        QSqlQuery q(db);
        QVERIFY(q.exec("INSERT INTO Citas (id) VALUES ('1')"));
        const int primera = q.lastInsertId().toInt();
        QVERIFY(q.exec("DELETE FROM Citas"));
        QVERIFY(q.exec("INSERT INTO Citas (id) VALUES ('1')"));
        // Worked case: the first insert gets key 1, the delete empties the table, and the second
        // insert must get 2. Without AUTOINCREMENT, SQLite takes the largest key in the table plus
        // one, which on an empty table gives 1 again.
        QVERIFY(q.lastInsertId().toInt() > primera);
        QVERIFY(q.exec("DELETE FROM Citas"));
    }

    void enlaceCeroAceptado()
    {
        // Foreign keys are declared but not enforced: a link 0 must be storable.
        QSqlQuery q(db);
        QVERIFY2(q.exec("INSERT INTO Mujer (id, datosVivienda, datosBaja, asesoriaJuridica) VALUES "
                        "('5', 0, 0, 0)"),
                 qPrintable(q.lastError().text()));
        // Removing the row keeps the copy as empty as the template for the slots that follow.
        QVERIFY(q.exec("DELETE FROM Mujer"));
    }
};

// QTEST_MAIN supplies main() and runs the private slots in declaration order. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_esquema)
#include "tst_esquema.moc"
