#ifndef REGLASVENTANAINFORMES_H
#define REGLASVENTANAINFORMES_H

// The rules of the report window, as plain functions of values: the years it
// offers, the records it keeps for a year and period, the report class that
// serves a year, what a statistics button does before calling, and the
// monthly attention table of its first tab.

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include "core/objetoAuxiliar.h"
#include "reports/reglas/reglasConteo.h"
#include "reports/reglas/tablaInforme.h"

namespace ventanaInformes {

using mapaMujeres = QMap<quint64, objetoAuxiliar::datosMujer>;

// The attention years of the records after 1900 and not after annoActual,
// each once, in ascending order, as decimal texts.
QStringList annosDeRegistros(const mapaMujeres &registros, int annoActual);

// The records attended in the year and period (Expediente_0 cases left out).
mapaMujeres filtrarRegistros(const mapaMujeres &registros, int anno, int periodo,
                             int tipoInstalacion);

// The report class that serves a year: 2022, 2023 and 2024 their own; "Todos
// los años" (0) and every other year the 2025 class, whose report year stays
// 2025.
enum class claseInforme { Memoria2022, Memoria2023, Memoria2024, Memoria2025 };
claseInforme claseDeAnno(int anno);

// What a statistics button needs before it calls.
enum class reglaBoton {
    CualquierAnno, // always calls
    AnnoElegido,   // needs a year, not "Todos los años"
    Desde2024      // only for 2024 on (and "Todos los años")
};
enum class decisionBoton { Llamar, AvisoAnnoNoSeleccionado, AvisoTablaNoDisponible };
decisionBoton decidirBoton(reglaBoton regla, int anno);

// ---- Monthly attention table ----------------------------------------------------

// Index of the month chooser: 0 "Todos", 1 to 12 the months, 13 "Personalizado".
constexpr int mesTodos = 0;
constexpr int mesPersonalizado = 13;

// Whether a date passes the month chooser: every date, the month's dates
// (any year), or the custom range with both ends included.
bool fechaEnMesSeleccionado(const QDate &fecha, int indiceMes, const QDate &desde,
                            const QDate &hasta);

enum class accionSeguimiento { AvisoAnnoNoSeleccionado, LibroProfesional, Tabla };
// Year 0 refuses; a custom range with one professional chosen (not the code
// named "Todas") makes that professional's workbook; otherwise the table.
accionSeguimiento decidirSeguimiento(int anno, int indiceMes, int profesional, int codigoTodas);

struct seleccionSeguimiento
{
    int anno = 0;
    int periodo = 0;
    int indiceMes = mesTodos;
    QString textoMes; // the chooser's item text ("Marzo", "Personalizado")
    QDate desde;
    QDate hasta;
    int tipoInstalacion = 0;
    // Code the professional list gives "Coordinadora"; -1 when it has none.
    int codigoCoordinadora = -1;
};

// Installations of kinds 0 and 3 show the coordinator's column.
bool muestraCoordinadora(int tipoInstalacion);

// "Tabla Recogida Datos de Atencion en el mes de Marzo", or for the custom
// range "... en el rango Personalizado dd/MM/yyyy - dd/MM/yyyy".
QString tituloSeguimiento(const seleccionSeguimiento &seleccion);

// How many cases had appointments, how many were new, and the attentions of
// each professional group, face-to-face and remote.
informes::tablaInforme tablaSeguimientoMensual(const mapaMujeres &registros,
                                               const seleccionSeguimiento &seleccion,
                                               const informes::tablaAreas &areas);

} // namespace ventanaInformes

#endif // REGLASVENTANAINFORMES_H
