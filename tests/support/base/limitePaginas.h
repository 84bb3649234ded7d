#ifndef LIMITEPAGINAS_H
#define LIMITEPAGINAS_H

// A SQLite file that fills up, as on a full disk, through SQLite's own page
// limit (PRAGMA max_page_count): a write that would grow the file past it
// fails with "database or disk is full", and SQLite may roll the whole
// transaction back. The limit belongs to a connection and the program opens
// its own for each operation, so it is set on every connection to that file
// as the connection opens.

#include <QString>

namespace pruebas {

// Pages of the SQLite file as stored now (0 when it cannot be read).
int paginasFichero(const QString &rutaSqlite);

// Every connection to that file opened from now on may grow it to at most
// `paginas` pages; 0 lifts the limit for connections opened later. One file
// at a time.
void limitarPaginas(const QString &rutaSqlite, int paginas);

} // namespace pruebas

#endif // LIMITEPAGINAS_H
