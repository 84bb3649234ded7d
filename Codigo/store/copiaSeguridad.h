#ifndef COPIASEGURIDAD_H
#define COPIASEGURIDAD_H

#include <QDate>
#include <QString>

// Dated copies of a SQLite database file, kept in the folder "BackUp" beside it.
// The controller decides when to call these and logs what happens; these
// functions neither log nor ask anything.
namespace copiasSeguridad {

// True when a copy is due: the days from the last copy to today (0 when there
// is no last copy) reach the interval. The interval is the text of the settings
// field; empty or non-numeric counts as 0. A last copy dated after today (the
// clock was set back) gives a negative count, which as an unsigned number is
// huge, so the copy is due at once.
bool esDebida(const QDate &ultimaCopia, const QDate &hoy, const QString &intervalo);

// The canonical folder of the database file + "/BackUp/"; empty when the
// database file does not exist (its folder cannot be resolved then).
QString carpetaCopias(const QString &pathDb);

// Full name of the copy of pathDb made on `dia`: base name (up to the first
// dot), "_", ddMMyyyy, ".", suffix (after the last dot). When the database file
// does not exist the name is built on its absolute folder instead, only so the
// log can say which copy was not made.
QString nombreCopia(const QString &pathDb, const QDate &dia);

// Copies `origen` to `destino` only when `destino` does not exist yet. The new
// file is readable and writable by its owner only from the moment it exists,
// before any byte is written. A partial copy is removed. True when the copy was
// made.
bool copiarPrivado(const QString &origen, const QString &destino);

// Copies the SQLite database `origen` to `destino` as one committed state: a
// write another workstation has under way, even one whose pages are already in
// the file, is not in the copy. While such a write goes on the copy waits, as
// long as the program's saves wait for a lock, and when it has not ended by
// then the copy is not made. The new file is readable and writable by its
// owner only from its creation, never replaces an existing entry, and has the
// name `destino` only once it is whole: a copy that fails or is cut short
// (a full disk, the program ended) never stands under that name. True when the
// copy was made.
bool copiarBaseDatos(const QString &origen, const QString &destino);

// Makes the copy of `dia` when it does not exist yet: creates the BackUp folder
// (owner-only) when missing and copies the database with copiarBaseDatos.
// `destino` receives the copy's name in every case. True only when a new copy
// was made; an existing copy of that day is never replaced.
bool hacerCopia(const QString &pathDb, const QDate &dia, QString *destino = nullptr);

} // namespace copiasSeguridad

#endif // COPIASEGURIDAD_H
