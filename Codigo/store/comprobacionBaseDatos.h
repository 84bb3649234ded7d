#ifndef COMPROBACIONBASEDATOS_H
#define COMPROBACIONBASEDATOS_H

// Whether a SQLite file can be used as the program's database, found out
// without changing it: the SQLite driver creates a missing file on its first
// open, so a database that vanished would come back empty and every login
// would fail as if the password were wrong.

#include <QString>

namespace comprobacionBaseDatos {

enum class Estado {
    Correcta,      // a SQLite database with the table Usuarios
    SinRuta,       // no file named at all
    NoExiste,      // there is no such file
    NoEsBaseDatos, // a file, but no SQLite database of the program (or a damaged one)
    NoSeAbre,      // it cannot be opened (a folder, no permission...)
    Ocupada        // another workstation kept it locked for longer than a read waits
};

// Looks at the file through a read-only connection of its own, which never
// creates it, and waits for another workstation's lock as every read does. *detalle (when given)
// gets the reason with the driver's words, for the log.
Estado comprobar(const QString &pathDb, QString *detalle = nullptr);

// Whether another workstation holds the SQLite file so that no read can
// start now (it is writing its changes into the file, or its commit waits for
// the readers to end), asked without waiting. For telling a read that failed
// because of it from a damaged file.
bool enUsoPorOtroPuesto(const QString &pathDb);

} // namespace comprobacionBaseDatos

#endif // COMPROBACIONBASEDATOS_H
