#ifndef PARAMETROSAYUNTAMIENTO_H
#define PARAMETROSAYUNTAMIENTO_H

// The parameter lists of an installation (health centres, professional types,
// group appointment types), compiled in as
// ":/datos/ParametrosEspecificos/<codigoAyuntamiento>.xml": each list is an
// <item text="name"> holding one <valor> per entry, an entry's position in it
// being its code. The one reader of those files; the controller's maps and the
// lookups of objetoAuxiliar are made from what it returns.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace parametrosAyuntamiento {

struct lista
{
    QString nombre;      // the item's text attribute
    QStringList valores; // its <valor> texts, in document order
};

// Every <item> of the installation's file, in document order (a list named
// twice comes twice). None, with *leido false, when the file does not exist or
// is not XML.
QList<lista> leerListas(const QString &codigoAyuntamiento, bool *leido = nullptr);

// The smallest code of a list held as a map (code to text) whose text is
// exactly `texto` (same case, no trimming); `siFalta` when no entry has it.
// Each caller says what a missing text is: 0, the list's first entry, where
// that is what the windows take; -1, matching no code, where a code found by
// mistake would give a right or a place (the coordinator, "Todas", an area).
int codigoDeTexto(const QMap<int, QString> &lista, const QString &texto, int siFalta);

} // namespace parametrosAyuntamiento

#endif // PARAMETROSAYUNTAMIENTO_H
