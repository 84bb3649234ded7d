#ifndef PARAMETROSAYUNTAMIENTO_H
#define PARAMETROSAYUNTAMIENTO_H

// The parameter lists of an installation (health centres, professional types,
// group appointment types), compiled in as
// ":/datos/ParametrosEspecificos/<codigoAyuntamiento>.xml": each list is an
// <item text="name"> holding one <valor> per entry, an entry's position in it
// being its code. The one reader of those files; the controller's maps and the
// lookups of objetoAuxiliar are made from what it returns.

#include <QList>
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

} // namespace parametrosAyuntamiento

#endif // PARAMETROSAYUNTAMIENTO_H
