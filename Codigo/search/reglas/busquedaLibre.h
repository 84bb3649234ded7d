#ifndef BUSQUEDALIBRE_H
#define BUSQUEDALIBRE_H

// Free-text search: which women a typed query finds, and the texts the search
// dialog logs and shows. Kept apart from the dialog so the matching can be
// checked on plain records.

#include <QString>
#include <QStringList>

#include "core/objetoAuxiliar.h"

namespace busquedaLibre {

// The eighteen searchable texts of a woman, in the order they are tried: names,
// case number, DNI, address, observations, e-mail, disability, social reasons,
// id, year of attention, three telephones, ATENPRO number, birth and
// first-attention dates ("dd/MM/yyyy").
QStringList camposBuscables(const objetoAuxiliar::datosMujer &mujer);

// The query's words: split at every single blank, empty words kept.
QStringList palabras(const QString &consulta);

// Whether every word occurs, ignoring case (Unicode case folding, accents
// kept), in at least one searchable text. Empty words always occur, so an
// empty query or one of blanks only finds every woman.
bool coincideBusqueda(const QStringList &palabras, const objetoAuxiliar::datosMujer &mujer);
bool coincideBusqueda(const QString &consulta, const objetoAuxiliar::datosMujer &mujer);

// The one log line of a search. It never holds the query's words (names and
// identity numbers of women at risk): only the kind of search and its hits.
QString textoLog(const QString &consulta, int resultados);

// The box shown when nothing is found: its text and the list of fields.
QString textoSinResultados();
QString camposSinResultados();

} // namespace busquedaLibre

#endif // BUSQUEDALIBRE_H
