#ifndef EDITORCRITERIOS_H
#define EDITORCRITERIOS_H

// The criterion editor as data: its seven pages, and for each of its 51 check
// boxes the page it lies on, the value widgets it enables, the key it writes
// and the kind of value those widgets give. The editor's check-box slots and
// its seven builders all work from this one table; the values are written
// here, so a criterion can be built and checked without any widget.

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

#include "search/reglas/criteriosBusqueda.h"

namespace editorCriterios {

using criteriosBusqueda::seccionCriterio;
using criteriosBusqueda::tipoValor;

// One page: the text of its entry in the section list, its group widget and
// the section its builder writes.
struct paginaEditor
{
    const char *texto;
    const char *grupo;
    seccionCriterio seccion;
};

// One check box: its page (position in paginas()), its own name, the value
// widget (the "Desde" one of a range) and the "Hasta" widget of a range (null
// otherwise), the key and the kind of value.
struct casillaEditor
{
    int pagina;
    const char *casilla;
    const char *valor;
    const char *hasta;
    const char *clave; // UTF-8
    tipoValor tipo;
};

// The seven pages in the order of the section list.
const QList<paginaEditor> &paginas();
// The 51 check boxes, page by page, each page's in the order its builder writes.
const QList<casillaEditor> &casillas();

// The page whose entry text is exactly texto; -1 for any other text.
int paginaDeTexto(const QString &texto);
// The check box of that name; null when there is none.
const casillaEditor *casillaDe(const QString &nombre);

// Values as a criterion carries them: a list position in decimal, a year, a
// date range "dd/MM/yyyy - dd/MM/yyyy", a number range "a - b".
QString valorIndice(int posicion);
QString valorAnno(const QDate &fecha);
QString valorRangoFechas(const QDate &desde, const QDate &hasta);
QString valorRangoNumeros(const QString &desde, const QString &hasta);

// The criterion of a section with these tests (key and value), in order:
// "Section;;" then "key=value;;" for each.
QString criterio(seccionCriterio seccion, const QList<QPair<QString, QString>> &pruebas);

} // namespace editorCriterios

#endif // EDITORCRITERIOS_H
