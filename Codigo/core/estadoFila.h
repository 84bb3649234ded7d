#ifndef ESTADOFILA_H
#define ESTADOFILA_H

// The state of a record held in memory against its stored row: the member
// estadoEnBaseDatos of every record. The values are those the records have
// always carried; the store decides from them what a save writes.

namespace estadoFila {

enum Estado : int {
    SinCambios = 0, // as read: a save leaves the row alone
    Nueva = 1,      // not stored yet: a save inserts it
    Editada = 2,    // stored and changed: a save updates it
    Eliminar = 3    // marked for deletion: a save deletes it (a row never stored is dropped)
};

// The state after the user edits the record. An edit of a new row stays new
// (it still has to be inserted); any other row becomes edited, which also
// lifts a delete mark.
constexpr int trasEditar(int estado)
{
    return estado == Nueva ? int(Nueva) : int(Editada);
}

} // namespace estadoFila

#endif // ESTADOFILA_H
