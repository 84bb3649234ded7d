// The server path for real: Qt's QODBC driver and unixODBC, with Debian's
// SQLite ODBC driver registered under the driver name of the connection string.

#include <QtTest>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "store/conexionOdbc.h"
#if __has_include("dialectoBaseDatos.h")
#include "store/dialectoBaseDatos.h"
// CON_DIALECTO is defined only when the dialect header is found. clavesNuevas then reads each new
// key through the dialect, and otherwise asks SQLite for last_insert_rowid() on the same
// connection.
#define CON_DIALECTO 1
#endif
#include "entornoPruebas.h"
#include "odbcPrueba.h"

class tst_odbc : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cadenaConexion_data();
    void cadenaConexion();
    void abreInsertaYLee();
    void clavesNuevas();
    void transacciones();
    void valoresConCaracteresEspeciales_data();
    void valoresConCaracteresEspeciales();

private:
    // One temporary folder serves the whole run. Each test copies the template database into its
    // own path under it, so rows written by one test never reach another.
    QTemporaryDir dir;
};

// prepararOdbc returns an error text that is empty on success. A non-empty text stops the run with
// that message before any test reaches QODBC.
void tst_odbc::initTestCase()
{
    const QString error = pruebas::prepararOdbc();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(dir.isValid());
}

// Runs after every test and removes all named connections. The next test then starts with none
// registered, including the "directa" connection that valoresConCaracteresEspeciales leaves open.
void tst_odbc::cleanup()
{
    for (const QString &nombre : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(nombre);
}

// Each value is wrapped in braces, and each closing brace inside it is doubled: "a}b" becomes
// "{a}}b}" and "{c}}" becomes "{{c}}}}}". Semicolons and "UID=" inside a value therefore stay part
// of that value.
void tst_odbc::cadenaConexion_data()
{
    QTest::addColumn<QString>("servidor");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("cadena");
    QTest::newRow("simple") << "srv01"
                            << "bexilo"
                            << "DRIVER={SQL SERVER};SERVER={srv01};DATABASE={bexilo};";
    QTest::newRow("instancia")
        << "srv01\\SQLEXPRESS,1433"
        << "db"
        << "DRIVER={SQL SERVER};SERVER={srv01\\SQLEXPRESS,1433};DATABASE={db};";
    QTest::newRow("punto y coma") << "h;UID=sa"
                                  << "db;PWD=x"
                                  << "DRIVER={SQL SERVER};SERVER={h;UID=sa};DATABASE={db;PWD=x};";
    QTest::newRow("llaves") << "a}b"
                            << "{c}}"
                            << "DRIVER={SQL SERVER};SERVER={a}}b};DATABASE={{c}}}}};";
    // Empty values still give both keys, each with empty braces.
    QTest::newRow("vacios") << ""
                            << ""
                            << "DRIVER={SQL SERVER};SERVER={};DATABASE={};";
}

void tst_odbc::cadenaConexion()
{
    QFETCH(QString, servidor);
    QFETCH(QString, nombre);
    QFETCH(QString, cadena);
    QCOMPARE(dialectoBaseDatos::cadenaConexionOdbc(servidor, nombre), cadena);
}

void tst_odbc::abreInsertaYLee()
{
    const QString ruta = pruebas::copiarBaseDatosPlantilla(dir.filePath(QStringLiteral("lee")));
    QVERIFY(!ruta.isEmpty());
    // The trace collects what reaches the driver while it lives: connection strings and
    // statements. Both are checked only after the connection closes.
    pruebas::TrazaOdbc traza;
    QSqlDatabase db = dialectoBaseDatos::definirConexionServidor(
        QStringLiteral("localhost"), ruta, QStringLiteral("usuario"), QStringLiteral("clave"));
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    // A local SQLite file path given as the database still goes through the server path, QODBC.
    QCOMPARE(db.driverName(), QStringLiteral("QODBC"));

    // Non-ASCII letters, CJK characters, double quotes and a newline must all make the round trip
    // through ODBC unchanged.
    const QString texto = QStringLiteral("Ñandú «ä» 漢字 \"comillas\"\nlínea");
    // Statements end before the connection closes: the SQLite driver refuses to
    // disconnect while one is unfinished.
    {
        // The largest quint64 does not fit a signed 64-bit column value. It is therefore bound as
        // its decimal string and read back through toULongLong.
        const quint64 idGrande = 18446744073709551615ULL;
        const qint64 ms = 1735689600123LL; // beyond 32 bits
        QSqlQuery q(db);
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO Mujer (id, nombre, lastUpdate, sexo) VALUES "
                                         "(:id, :nombre, :lastUpdate, :sexo)")));
        q.bindValue(QStringLiteral(":id"), QString::number(idGrande));
        q.bindValue(QStringLiteral(":nombre"), texto);
        q.bindValue(QStringLiteral(":lastUpdate"), QString::number(ms));
        q.bindValue(QStringLiteral(":sexo"), 1);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));

        QSqlQuery sel(db);
        sel.setForwardOnly(true);
        QVERIFY(sel.prepare(QStringLiteral("SELECT * FROM Mujer WHERE lastUpdate > ?")));
        // The value bound is one below the stored stamp, so the inserted row matches. The second
        // next() then proves it is the only row that does.
        sel.addBindValue(QVariant::fromValue<quint64>(quint64(ms - 1)));
        QVERIFY2(sel.exec(), qPrintable(sel.lastError().text()));
        QVERIFY(sel.next());
        QCOMPARE(sel.value(QStringLiteral("id")).toString().toULongLong(), idGrande);
        QCOMPARE(sel.value(QStringLiteral("nombre")).toString(), texto);
        QCOMPARE(sel.value(QStringLiteral("lastUpdate")).toLongLong(), ms);
        QCOMPARE(sel.value(QStringLiteral("sexo")).toInt(), 1);
        // indexDB is not in the INSERT, so a positive value shows the table fills it in itself.
        QVERIFY(sel.value(QStringLiteral("indexDB")).toInt() > 0);
        QVERIFY(!sel.next());
    }
    db.close();

    // The driver received the string the program built, with user and password quoted.
    const QStringList cadenas = traza.cadenas();
    QVERIFY(!cadenas.isEmpty());
    // The program's own string comes first, and the user and password are appended after it, each
    // in braces.
    QVERIFY2(cadenas.first().startsWith(
                 dialectoBaseDatos::cadenaConexionOdbc(QStringLiteral("localhost"), ruta)),
             qPrintable(cadenas.first()));
    QVERIFY2(cadenas.first().contains(QStringLiteral("UID={usuario}")),
             qPrintable(cadenas.first()));
    QVERIFY2(cadenas.first().contains(QStringLiteral("PWD={clave}")), qPrintable(cadenas.first()));
    QVERIFY(traza.sentencias().contains(QStringLiteral("INSERT INTO Mujer")));

    // And the rows are in the SQLite file itself.
    {
        // A plain QSQLITE connection bypasses ODBC and reads the file directly. Its handles sit in
        // a block so they are gone before removeDatabase, which Qt warns about while a connection
        // is still in use.
        QSqlDatabase directa
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("directa"));
        directa.setDatabaseName(ruta);
        QVERIFY(directa.open());
        QSqlQuery c(directa);
        QVERIFY(c.exec(QStringLiteral("SELECT nombre FROM Mujer")));
        QVERIFY(c.next());
        QCOMPARE(c.value(0).toString(), texto);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("directa"));
}

void tst_odbc::clavesNuevas()
{
    const QString ruta = pruebas::copiarBaseDatosPlantilla(dir.filePath(QStringLiteral("claves")));
    QSqlDatabase db = dialectoBaseDatos::definirConexionServidor(QStringLiteral("localhost"), ruta,
                                                                 QString(), QString());
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    // Starting at 0 means the first key must be positive, and each later key must exceed the one
    // before.
    int anterior = 0;
    for (int i = 0; i < 3; ++i) {
        QSqlQuery q(db);
        QVERIFY(q.prepare(QStringLiteral(
            "INSERT INTO datosBaja (baja, motivoBaja) VALUES (:baja, :motivoBaja)")));
        q.bindValue(QStringLiteral(":baja"), 0);
        q.bindValue(QStringLiteral(":motivoBaja"), i);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
#ifdef CON_DIALECTO
        const int clave = dialectoBaseDatos::claveInsertada(q, db);
#else
        QSqlQuery u(db);
        QVERIFY(u.exec(QStringLiteral("SELECT last_insert_rowid()")) && u.next());
        const int clave = u.value(0).toInt();
#endif
        QVERIFY(clave > anterior);
        QSqlQuery c(db);
        QVERIFY(
            c.exec(QStringLiteral("SELECT motivoBaja FROM datosBaja WHERE id = %1").arg(clave)));
        QVERIFY(c.next());
        QCOMPARE(c.value(0).toInt(), i);
        anterior = clave;
    }
}

void tst_odbc::transacciones()
{
    const QString ruta = pruebas::copiarBaseDatosPlantilla(dir.filePath(QStringLiteral("tx")));
    QSqlDatabase db = dialectoBaseDatos::definirConexionServidor(QStringLiteral("localhost"), ruta,
                                                                 QString(), QString());
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    // A count query that yields no row returns -1, which fails both later comparisons.
    auto filas = [&] {
        QSqlQuery c(db);
        c.exec(QStringLiteral("SELECT COUNT(*) FROM EventosCalendario"));
        return c.next() ? c.value(0).toInt() : -1;
    };
    QVERIFY(db.transaction());
    QSqlQuery q(db);
    QVERIFY(
        q.exec(QStringLiteral("INSERT INTO EventosCalendario (id, profesional) VALUES ('1', 2)")));
    QVERIFY(db.rollback());
    // A count of 0 after the rollback requires the template table to start empty and the discarded
    // insert to have left nothing behind.
    QCOMPARE(filas(), 0);
    QVERIFY(db.transaction());
    // The same id '1' can be inserted again only because the first insert was rolled back.
    QVERIFY(
        q.exec(QStringLiteral("INSERT INTO EventosCalendario (id, profesional) VALUES ('1', 2)")));
    QVERIFY(db.commit());
    QCOMPARE(filas(), 1);
}

void tst_odbc::valoresConCaracteresEspeciales_data()
{
    QTest::addColumn<QString>("carpeta");
    QTest::addColumn<QString>("servidor");
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<QString>("clave");
    // Rows: a brace and an equals sign in the folder path, a server value that tries to name
    // another database, and a user and password with semicolons and doubled braces. @OTRA@ is
    // replaced by a real path in the test.
    QTest::newRow("llave en la ruta") << "con}llave=igual"
                                      << "localhost"
                                      << "u"
                                      << "p";
    QTest::newRow("servidor que intenta otra base") << "normal"
                                                    << "h;DATABASE=@OTRA@"
                                                    << "u"
                                                    << "p";
    QTest::newRow("clave con punto y coma y llaves") << "clave"
                                                     << "localhost"
                                                     << "u;DATABASE=@OTRA@"
                                                     << "p}};DATABASE=@OTRA@";
}

void tst_odbc::valoresConCaracteresEspeciales()
{
    QFETCH(QString, carpeta);
    QFETCH(QString, servidor);
    QFETCH(QString, usuario);
    QFETCH(QString, clave);
    const QString ruta
        = pruebas::copiarBaseDatosPlantilla(dir.filePath(QStringLiteral("especial/") + carpeta));
    QVERIFY(!ruta.isEmpty());
    // otra is the file that would appear only if an injected DATABASE key took effect. qHash of
    // the folder gives each row its own name.
    const QString otra
        = dir.filePath(QStringLiteral("especial/otra-") + QString::number(qHash(carpeta))
                       + QStringLiteral(".sqlite"));
    servidor.replace(QLatin1String("@OTRA@"), otra);
    usuario.replace(QLatin1String("@OTRA@"), otra);
    clave.replace(QLatin1String("@OTRA@"), otra);

    {
        QSqlDatabase db
            = dialectoBaseDatos::definirConexionServidor(servidor, ruta, usuario, clave);
        // The connection must open with these values as they stand, each kept whole inside its own
        // braces.
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery q(db);
        QVERIFY2(q.exec(QStringLiteral(
                     "INSERT INTO EventosCalendario (id, profesional) VALUES ('7', 1)")),
                 qPrintable(q.lastError().text()));
        db.close();
    }
    // The row went to the named database; no other database was made.
    QVERIFY(!QFileInfo::exists(otra));
    QSqlDatabase directa
        = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("directa"));
    directa.setDatabaseName(ruta);
    QVERIFY(directa.open());
    QSqlQuery c(directa);
    // Exactly one row with id '7' must be in the file the program named as its database.
    QVERIFY(c.exec(QStringLiteral("SELECT COUNT(*) FROM EventosCalendario WHERE id = '7'")));
    QVERIFY(c.next());
    QCOMPARE(c.value(0).toInt(), 1);
}

QTEST_MAIN(tst_odbc)
#include "tst_odbc.moc"
