#ifndef MAPEOIMPORTACION_H
#define MAPEOIMPORTACION_H

// Cell texts of an imported workbook turned into the stored codes, flags and
// texts of a case file. People write those cells in two vocabularies: the
// upper-case labels of the regional network's drop-down lists (the yearly
// women list and the closures list) and the enumeration keys themselves (our
// own import workbook, whose lists offer the keys). Each coded column accepts
// the label or the key wherever a fixed table exists; the other enumerations
// are looked up by key only. An unrecognised text never fails: it gives the
// enumeration's fallback, in most of them 0, the unset category.
//
// Comparisons are exact, case-sensitive and over the whole text, accents
// included. Only the case-type table and the generic key lookup trim the text
// first. Every function here is pure: no state, no message, no log.

#include <QString>
#include <QStringList>
#include <QVector>

namespace mapeoImportacion {

// ---- Generic key lookup ---------------------------------------------------------

// The text trimmed, each blank turned into "_", then looked up among the keys
// of the objetoAuxiliar enumeration of that name; no key (or no such
// enumeration) gives the enumeration's fallback.
int valorEnumerado(const char *enumeracion, const QString &texto);
// 15 (Otras) for tipoViolencia, 2 (Desconocida_Modalidad) for
// tipoModalidadCita, 0 for every other enumeration.
int respaldoEnumerado(const char *enumeracion);

// ---- Fixed tables ------------------------------------------------------------------

// The texts that give one code.
struct entradaTabla
{
    int codigo;
    QStringList textos;
};

// One fixed table: the operation it backs, the enumeration whose codes it
// gives, whether the text is trimmed before comparing, and its entries in the
// order they are tested. A text listed nowhere gives 0.
struct tablaFija
{
    const char *operacion;
    const char *enumeracion;
    bool recortar;
    QVector<entradaTabla> entradas;
};

// Every fixed table, the key-only ones included (their entries are the
// enumeration's keys, each giving its own value).
const QVector<tablaFija> &tablasFijas();
// The table that backs the operation of that name ("valorSexo"); null when none.
const tablaFija *tablaDeOperacion(const char *operacion);
// The code the table gives the text.
int valorTabla(const tablaFija &tabla, const QString &texto);

// The label-or-key conversion of our own workbook for an enumeration: its
// fixed table (for tipoMotivoBaja the own workbook's, valorMotivoBaja); an
// enumeration without one gives 0 for every text.
int valorEtiqueta(const char *enumeracion, const QString &texto);

int valorTipoExpediente(const QString &texto); // trimmed first
int valorSexo(const QString &texto);
int valorProcedencia(const QString &texto);
int valorRangoEdad(const QString &texto);
int valorProblematica(const QString &texto);
int valorEstadoCivil(const QString &texto);
int valorOrdenProteccion(const QString &texto);
int valorMomentoJuridico(const QString &texto);
int valorVictimaImputada(const QString &texto);
int valorTiempoRelacion(const QString &texto);
int valorSituacionLegal(const QString &texto);
int valorNivelEstudios(const QString &texto);
int valorSituacionLaboral(const QString &texto);
int valorIngresos(const QString &texto);
int valorTipoCita(const QString &texto);
// Key-only tables.
int valorMotivoConsulta(const QString &texto);
int valorSolicitudCentroEmergencia(const QString &texto);
int valorEstadoAyuda(const QString &texto);
int valorTipoAyuda(const QString &texto);
int valorGestionAtenpro(const QString &texto);

// Closure reasons of our own workbook, abbreviations and variant wordings included.
int valorMotivoBaja(const QString &texto);
// Closure reasons of the closures list. For the other-reason code (6) the cell
// text is also copied into `otro`, which the caller stores as the description;
// `otro` is left as it was for any other code.
int valorCausaBaja(const QString &texto, QString &otro);

// ---- Yes/no, children, nationality ---------------------------------------------

// True only for exactly "SI" or "Si".
bool leerSiNo(const QString &texto);
int valorSiNo(const QString &texto); // 1 or 0
// 1 for "SI-MENORES EDAD" and "SI-MAYORES Y MENORES EDAD"; 0 otherwise.
int tieneHijosMenores(const QString &texto);
// 1 for "SI-MAYORES EDAD" and "SI-MAYORES Y MENORES EDAD"; 0 otherwise.
int tieneHijosMayores(const QString &texto);
// "" for the regional list's not-recorded answer; any other text unchanged.
QString valorNacionalidad(const QString &texto);

} // namespace mapeoImportacion

#endif // MAPEOIMPORTACION_H
