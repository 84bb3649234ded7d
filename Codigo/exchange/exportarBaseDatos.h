#ifndef EXPORTARBASEDATOS_H
#define EXPORTARBASEDATOS_H

// The export workbook's writer: fills a copy of the export template (already
// at `path`) with the women the controller holds in memory and the events it
// is given, one sheet per chosen category, in plain text, and saves it in
// place. It starts no read and deciphers nothing: its caller has the women
// read whole first (Settings::completarRegistros) and reads the events of
// every date (Settings::leerEventosPeriodo).
//
// Each run writes one line to the session log: the file and the categories
// (category "EXPORTADO DATOS"), or why it failed ("ERRORES"); a text cut to
// what a cell holds is logged by its cell. No record value reaches the log.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "core/objetoAuxiliar.h"
#include "exchange/reglas/columnasIntercambio.h"

class Settings;

namespace xlsx {
class Document;
}

class exportarBaseDatos
{
public:
    exportarBaseDatos(QList<int> categorias, Settings *datos);
    ~exportarBaseDatos();
    exportarBaseDatos(const exportarBaseDatos &) = delete;
    exportarBaseDatos &operator=(const exportarBaseDatos &) = delete;

    // The workbook to fill; set by the caller before the run.
    QString path;
    // The calendar events of the "Eventos Calendario" sheet, in row order.
    QList<objetoAuxiliar::datosEventos> eventos;

    // The run: true when the workbook was filled and saved.
    bool exportar();

    // One sheet each, on the open workbook.
    void exportarMujeres();
    void exportarAgresores();
    void exportarAyudas();
    void exportarCentroEmergencia();
    void exportarCitas();
    void exportarDependientes();
    void exportarViolencias();
    void exportarOrdenesJudiciales();
    void exportarEventosCalendario();
    void exportarFicheros();
    void exportarIncidenciasAtenpro();
    void exportarDerivaciones();

    // Why the last run failed (empty when it did not).
    QString error() const { return mensajeError; }

private:
    void escribir(int categoria);

    Settings *controlador;
    QList<int> categorias;
    QList<objetoAuxiliar::datosMujer> mujeres;
    std::unique_ptr<xlsx::Document> documento;
    intercambio::Listas listas;
    QStringList recortes;
    QString mensajeError;
};

#endif // EXPORTARBASEDATOS_H
