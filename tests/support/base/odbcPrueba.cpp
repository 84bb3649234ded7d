/*
 * Lets tests run the program's server code paths against a plain SQLite file. prepararOdbc runs
 * once per process: it writes private unixODBC ini files that register the test adapter under the
 * driver name the program asks for, then points the ODBC environment variables at them.
 * definirConexionPrueba then defines either a QSQLITE connection or the program's server
 * connection on that file. adaptarBaseDatosPrueba patches a copied template's schema for server
 * kinds. TrazaOdbc points two environment variables at per-instance trace files and restores the
 * variables when it is destroyed.
 */
#include "odbcPrueba.h"
#include "store/conexionOdbc.h"
#include "core/tiposInstalacion.h"
#include "store/dialectoBaseDatos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUuid>

namespace pruebas {

int tipoInstalacionPrueba()
{
    bool ok = false;
    // A value that is unset or not an integer gives kind 1; for example "2" gives 2 and "x" gives
    // 1.
    const int tipo = qEnvironmentVariableIntValue("BEXILO_TIPO_INSTALACION", &ok);
    return ok ? tipo : 1;
}

bool esTipoServidor(int tipoInstalacion)
{
    return tiposInstalacion::esServidor(tipoInstalacion);
}

QSqlDatabase definirConexionPrueba(const QString &rutaSqlite, int tipoInstalacion,
                                   const QString &nombreConexion)
{
    if (!esTipoServidor(tipoInstalacion)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombreConexion);
        db.setDatabaseName(rutaSqlite);
        return db;
    }
    // Its returned reason is ignored here; the call only has to happen before the connection is
    // defined.
    prepararOdbc();
    // The SQLite file's path goes where a server database name would go. The fixed test password
    // contains characters that a connection string has to quote.
    return dialectoBaseDatos::definirConexionServidor(
        QStringLiteral("localhost"), rutaSqlite, QStringLiteral("bexilo"),
        QStringLiteral("clave;de}prueba"), nombreConexion);
}

bool adaptarBaseDatosPrueba(const QString &rutaSqlite, int tipoInstalacion)
{
    if (!esTipoServidor(tipoInstalacion))
        return true;
    const QString nombre
        = QStringLiteral("adaptar_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool correcto = false;
    {
        // A private QSQLITE connection even for server kinds, because the schema is edited on the
        // file directly.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        db.setDatabaseName(rutaSqlite);
        if (db.open()) {
            QSqlQuery q(db);
            // The table is empty: changing its declared type changes no stored value.
            q.exec(QStringLiteral("PRAGMA writable_schema = ON"));
            // Rewrites the stored CREATE TABLE text. The match needs exactly two spaces between
            // the column name and INTEGER; text laid out any other way is left as it is, and the
            // check below then answers false.
            q.exec(QStringLiteral(
                "UPDATE sqlite_master SET sql = replace(sql, 'comentarioEmergencia  INTEGER', "
                "'comentarioEmergencia  TEXT') WHERE type = 'table' AND name = 'Citas'"));
            q.exec(QStringLiteral("PRAGMA writable_schema = OFF"));
            db.close();
            // Reopening makes the connection read the edited schema before table_info inspects it.
            db.open();
            QSqlQuery info(db);
            info.exec(QStringLiteral("PRAGMA table_info(Citas)"));
            // correcto stays false when the Citas table or the column is absent.
            while (info.next())
                if (info.value(1).toString() == QLatin1String("comentarioEmergencia"))
                    correcto = info.value(2).toString() == QLatin1String("TEXT");
            // Releases the statement before the connection closes.
            info.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(nombre);
    return correcto;
}

QString rutaAdaptadorOdbc()
{
    const QString ruta
        = QStringLiteral(BEXILO_BINARY_DIR "/tools/odbcPrueba/libbexilo_odbcprueba.so");
    // Empty when the adapter was not built; prepararOdbc reports that as its reason.
    return QFileInfo::exists(ruta) ? ruta : QString();
}

static QTemporaryDir &carpetaOdbc()
{
    // A function-local static, so the folder, its ini files and every trace file in it last until
    // the process ends.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/bexilo-odbc-XXXXXX"));
    return dir;
}

QString prepararOdbc()
{
    // The lambda runs only once. Later calls get the same answer, a failure included, without
    // retrying.
    static QString resultado = [] {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
            return QStringLiteral("Qt no tiene el controlador QODBC (paquete libqt5sql5-odbc)");
        const QString adaptador = rutaAdaptadorOdbc();
        if (adaptador.isEmpty())
            return QStringLiteral("Falta el adaptador ODBC de pruebas (paquete libsqliteodbc)");
        QTemporaryDir &dir = carpetaOdbc();
        if (!dir.isValid())
            return QStringLiteral("No se pudo crear la carpeta de ODBC");
        QFile ini(dir.filePath(QStringLiteral("odbcinst.ini")));
        if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            return QStringLiteral("No se pudo escribir odbcinst.ini");
        QTextStream out(&ini);
        // The section name is the driver name that the program's connection string asks for.
        out << "[SQL SERVER]\n"
            << "Description=SQLite ODBC en lugar de SQL Server (pruebas)\n"
            << "Driver=" << adaptador << "\n"
            << "Threading=2\n";
        out.flush();
        ini.close();
        // unixODBC reads the driver list from $ODBCSYSINI/odbcinst.ini; an empty
        // odbc.ini there keeps the machine's data sources out of the tests.
        QFile vacio(dir.filePath(QStringLiteral("odbc.ini")));
        vacio.open(QIODevice::WriteOnly | QIODevice::Truncate);
        vacio.close();
        qputenv("ODBCSYSINI", QFile::encodeName(dir.path()));
        // ODBCINSTINI is a bare file name, read relative to ODBCSYSINI; ODBCINI is given as a full
        // path.
        qputenv("ODBCINSTINI", "odbcinst.ini");
        qputenv("ODBCINI", QFile::encodeName(dir.filePath(QStringLiteral("odbc.ini"))));
        return QString();
    }();
    return resultado;
}

TrazaOdbc::TrazaOdbc()
{
    prepararOdbc();
    // A single UUID names both files, so instances sharing the folder never share files.
    const QString base = carpetaOdbc().filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
    rutaTraza = base + QStringLiteral(".traza");
    rutaCadenas = base + QStringLiteral(".cadenas");
    // The earlier values are saved for the destructor; an unset variable is saved as empty.
    trazaAnterior = qgetenv("BEXILO_ODBC_TRAZA");
    cadenaAnterior = qgetenv("BEXILO_ODBC_CADENA");
    qputenv("BEXILO_ODBC_TRAZA", QFile::encodeName(rutaTraza));
    qputenv("BEXILO_ODBC_CADENA", QFile::encodeName(rutaCadenas));
}

TrazaOdbc::~TrazaOdbc()
{
    qputenv("BEXILO_ODBC_TRAZA", trazaAnterior);
    qputenv("BEXILO_ODBC_CADENA", cadenaAnterior);
    // After the variables are put back, this instance's two files are deleted.
    QFile::remove(rutaTraza);
    QFile::remove(rutaCadenas);
}

static QString leerTexto(const QString &ruta)
{
    QFile f(ruta);
    // A file that was never written, for example when nothing was traced, reads as an empty text.
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

QString TrazaOdbc::sentencias() const
{
    return leerTexto(rutaTraza);
}

QStringList TrazaOdbc::cadenas() const
{
    // One connection string per line; empty lines are dropped.
    return leerTexto(rutaCadenas).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace pruebas
