#ifndef TIPOSINSTALACION_H
#define TIPOSINSTALACION_H

// What the installation kind (datosAyuntamiento::tipoInstalacion, from
// config.xml) decides for the store, the cipher and the controller: whether
// the data lives on a server, how its text values are enciphered, and whether
// SQLite's PRAGMAs are sent. Kinds 0, 2 and 3 keep their data in a SQL Server
// database reached through ODBC; kind 1 in a SQLite file.

namespace tiposInstalacion {

// The kind of a SQLite-file installation.
constexpr int ficheroSqlite = 1;

// The field cipher's mode of the values of config.xml; no installation has
// this kind, and values in this mode are only ever read.
constexpr int modoConfiguracion = 4;

// Whether config.xml may name the kind (0 to 3).
bool valido(int tipo);

// Whether the kind keeps its data on a server (0, 2 and 3); any other kind in a
// SQLite file.
bool esServidor(int tipo);

// Whether the kind is the SQLite-file installation (1): the only one with
// automatic backups, users managed in the program and a database path of its own.
bool esFicheroSqlite(int tipo);

// How the field cipher treats a mode (an installation kind, or modoConfiguracion).
enum class ModoCifrado {
    Ninguno, // no such mode: nothing is enciphered or deciphered
    Aes,     // server kinds 0, 2 and 3
    Marco64, // the SQLite-file kind 1
    Xor      // config.xml values: read only
};
ModoCifrado modoCifrado(int modo);

// Whether a write connection is sent the SQLite PRAGMAs: every kind but 2 and
// 3. Kind 0 sends them too; a server that refuses them changes nothing.
bool aplicanPragmas(int tipo);

} // namespace tiposInstalacion

#endif // TIPOSINSTALACION_H
