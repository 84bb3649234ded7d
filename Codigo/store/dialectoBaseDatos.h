#ifndef DIALECTOBASEDATOS_H
#define DIALECTOBASEDATOS_H

// The few things in which the two kinds of database differ for the store: a
// SQLite file (QSQLITE) and a SQL Server database reached through ODBC (QODBC).
// Statements themselves are written in the SQL both accept. The server
// connection itself is defined in conexionOdbc.h.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace dialectoBaseDatos {

// How long an operation on a SQLite file waits for a lock another workstation
// holds on it before it gives up, in milliseconds. Other workstations' ordinary
// work holds the file for seconds: a full read of 10,000 case files keeps a
// commit waiting for about 3 s on a quiet machine and several times that on a
// busy one, a save waits for the saves queued before it (each of which may be
// waiting for such a read), and an import holds the file for a group of women
// at a time. A minute lets all of that pass; a lock held longer is taken for a
// workstation that does not let go, and the operation fails without writing.
// Reads wait as long: a read cannot start while a save commits, and that
// commit may itself be waiting for another workstation's read.
constexpr int esperaBloqueoMs = 60000;

// The connect options of a connection to a SQLite file (Qt's SQLite driver):
// it waits esperaBloqueoMs for a lock, in reads and in writes.
QString opcionesConexionSqlite();

// Whether a statement on a SQLite file failed on another workstation's lock
// held past that wait (SQLITE_BUSY or SQLITE_LOCKED): that says nothing about
// the file or the statement, and the same statement can be tried again.
bool bloqueadaPorOtroPuesto(const QSqlError &error);

// The key the database gave to the row that `consulta` has just inserted, or 0
// when it cannot be known. The driver's last-insert id is taken when it has one;
// otherwise the database is asked on the same connection (SQLite
// last_insert_rowid(), SQL Server SCOPE_IDENTITY() and then @@IDENTITY, since a
// prepared statement runs in a scope of its own there; last_insert_rowid() for
// a SQLite database behind an ODBC driver). A 0 must never be
// stored as a link: callers treat it as a failed statement.
int claveInsertada(QSqlQuery &consulta, const QSqlDatabase &baseDatos);

// The statements every write connection receives unless the installation kind
// is 2 or 3 (kind 0 receives them too; a server ignores them). The journal
// stays on disk (SQLite's default rollback journal, which also works on shared
// folders) and every commit waits until it is on the disk: a process killed or
// a machine switched off during a save leaves the file as it was before that
// save or after it, never half-written or damaged. A commit ends by deleting
// the journal, and EXTRA also syncs that deletion to the folder: with FULL a
// power cut after the save could bring the journal back, and the next open
// would undo a save the user was told had succeeded.
QStringList sentenciasEscritura(int tipoInstalacion);

// Sends them, and then the index statements below, on the open connection;
// their results are not looked at.
void prepararEscritura(const QSqlDatabase &baseDatos, int tipoInstalacion);

// An index on the woman's id (column `id`) of each child table, so that one
// woman's rows are found without reading the whole table, made only where it
// is missing. The template database has them; a database made before gets
// them on its first configured connection. They change no stored value. A
// SQLite file gets "CREATE INDEX IF NOT EXISTS"; a server installation (kinds
// 0, 2 and 3) the SQL Server form, which asks sys.indexes first, since SQL
// Server has no IF NOT EXISTS on CREATE INDEX. Then the same for an index of
// the women's table that covers their id, DNI and case number (see
// identidadesMujeres.h), and last for one of their stamps (lastUpdate).
QStringList sentenciasIndices(int tipoInstalacion);

// Sends them on the open connection; their results are not looked at (a
// database opened read-only, or a server that refuses them, simply stays
// without them).
void prepararIndices(const QSqlDatabase &baseDatos, int tipoInstalacion);

} // namespace dialectoBaseDatos

#endif // DIALECTOBASEDATOS_H
