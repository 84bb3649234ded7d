#ifndef CRITERIOSBUSQUEDA_H
#define CRITERIOSBUSQUEDA_H

// Criteria of the criteria search: reading a criterion text
// ("Section;;Key=Value;;...;;"), testing each key against a woman's record, and
// combining keys, children and rows in the two search modes. Nothing here
// touches a widget or the controller: the mode and the current year come in
// as parameters, so every rule can be checked on plain records.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/objetoAuxiliar.h"

namespace criteriosBusqueda {

// Sequential: every key and every row must hold. Conditional: one suffices.
enum class modoBusqueda { Secuencial, Condicional };

// What one key says of one record.
enum class resultadoPrueba { Acierto, Fallo, NoAplica };

// How a key's hit or miss acts on the evaluation.
enum class tipoPrueba {
    Normal,      // a hit or a miss counts as the mode says
    Obligatoria, // a miss fails the scope in both modes; a hit never ends it
    Presencia,   // "1": a hit on every child; "0" with no children: the criterion holds
    SoloCerrados // tested only when the woman's case is closed
};

// The seven sections, in the order of the criterion editor's pages.
enum class seccionCriterio {
    Ninguna = -1,
    DatosPersonales = 0,
    DatosDemanda,
    DatosFamiliares,
    DatosAgresos,
    DatosCita,
    DatosOrdenJudicial,
    DatosGestiones
};

// What a key is tested against.
enum class ambitoClave { Mujer, Violencia, Agresor, Cita, Orden, Ayuda, Derivacion, Atenpro };

// How a key's value is written and read.
enum class tipoValor { Indice, Texto, Anno, RangoFechas, RangoNumeros };

struct prueba;

// One key of a section's table.
struct claveCriterio
{
    seccionCriterio seccion;
    const char *clave; // as written, UTF-8 ("AñoAtencion")
    tipoPrueba tipo;
    ambitoClave ambito;
    tipoValor valor;
    // Whether the record data of the child hit (its position in the scope's
    // list, ignored for her own data and her ATENPRO record) hits the value;
    // null for the presence keys, whose test looks at the list alone.
    bool (*acierta)(const prueba &p, const objetoAuxiliar::datosMujer &mujer, int hijo,
                    int annoActual);
};

// Every key of every section, section by section in the tables' order.
const QList<claveCriterio> &clavesCriterio();
// The key of that name in that section; null when the section has none.
const claveCriterio *buscarClave(seccionCriterio seccion, const QString &clave);

// The section's name as written ("DatosAgresos"); empty for Ninguna.
QString nombreSeccion(seccionCriterio seccion);
// The section of a name (compared exactly); Ninguna for any other text.
seccionCriterio seccionDeNombre(const QString &nombre);

// One test of a criterion, its value already read in every form a key may use.
struct prueba
{
    QString clave;
    QString valor;                             // the text after the last "="
    const claveCriterio *definicion = nullptr; // null: a key the section does not know
    int numero = 0;                            // the value as a base-10 integer (0 when it is none)
    QString textoNormalizado;                  // trimmed and lower-cased
    QDate desde, hasta;                        // date range bounds (invalid when they do not parse)
    int numeroDesde = 0, numeroHasta = 0;
};

// A criterion as read. A text without ";;" or of an unknown section is not
// valid and matches nobody.
struct criterioLeido
{
    bool valido = false;
    seccionCriterio seccion = seccionCriterio::Ninguna;
    QList<prueba> pruebas;
};

criterioLeido leerCriterio(const QString &criterio);
QList<criterioLeido> leerCriterios(const QStringList &criterios);

// ---- Comparisons --------------------------------------------------------------

// Base-10 integer; anything that is not a number reads as 0.
int leerEntero(const QString &valor);
// The record's text contains the value, both trimmed and lower-cased; an
// empty value is contained in every text.
bool textoContiene(const QString &registro, const QString &valorNormalizado);
// Bounds of a range value: the first and the last piece at " - ".
void leerRangoFechas(const QString &valor, QDate &desde, QDate &hasta);
void leerRangoNumeros(const QString &valor, int &desde, int &hasta);
// desde <= fecha <= hasta, an invalid date counting as earlier than every valid one.
bool fechaEnRango(const QDate &fecha, const QDate &desde, const QDate &hasta);

// ---- One key --------------------------------------------------------------------

// The key's test on one child of the woman (hijo: its position in the list the
// key's scope walks; ignored for keys of her own data and of her ATENPRO
// record). A key of no known definition, a presence key that tests nothing and
// a closed-cases key on an open case give NoAplica. annoActual is the year
// ages are counted from.
resultadoPrueba evaluarPrueba(const prueba &p, const objetoAuxiliar::datosMujer &mujer, int hijo,
                              int annoActual);

// ---- Criteria and rows ----------------------------------------------------------

bool cumpleCriterio(const criterioLeido &criterio, const objetoAuxiliar::datosMujer &mujer,
                    modoBusqueda modo, int annoActual);
bool cumpleCriterio(const QString &criterio, const objetoAuxiliar::datosMujer &mujer,
                    modoBusqueda modo, int annoActual);

// No row: false. Sequential: every row holds. Conditional: at least one row
// holds (every row is still evaluated).
bool cumpleParametros(const QList<criterioLeido> &criterios,
                      const objetoAuxiliar::datosMujer &mujer, modoBusqueda modo, int annoActual);
bool cumpleParametros(const QStringList &criterios, const objetoAuxiliar::datosMujer &mujer,
                      modoBusqueda modo, int annoActual);

// The five fixed criteria on mandatory data, in the order they are added.
QStringList criteriosObligatorios();

} // namespace criteriosBusqueda

#endif // CRITERIOSBUSQUEDA_H
