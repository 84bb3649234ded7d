/*
 * Builds the CSV backup writer with the controller's professional and group-appointment names as
 * its lists; all the writing is done by copiaTablasCSV.
 */
#include "exchange/exportarBaseDatosCSV.h"

#include "settings.h"

namespace {

// Only these two maps are copied; centrosSalud keeps its default value.
intercambio::Listas listasDe(const Settings *datos)
{
    intercambio::Listas listas;
    listas.profesionales = datos->mapaTipoProfesional;
    listas.citasGrupales = datos->mapaTipoCitaGrupal;
    return listas;
}

} // namespace

exportarBaseDatosCSV::exportarBaseDatosCSV(Settings *datos)
    : copiaTablasCSV(listasDe(datos))
{ }
