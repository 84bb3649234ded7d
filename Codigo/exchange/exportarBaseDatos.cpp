/*
 * Fills the export workbook at `path` one category at a time. exportar opens the workbook, takes a
 * snapshot of the controller's women and the installation's lists, then calls one exportarX per
 * chosen category. Each exportarX passes its code to escribir, the only place that writes a sheet
 * through hojasExportacion. The first error, from the open, a sheet or the save, is kept in
 * mensajeError and stops every later step. The run ends by logging the cut cells and then either
 * the failure or the categories written.
 */
#include "exchange/exportarBaseDatos.h"

#include <QDebug>

#include "ExportarWord/marcoDocumento.h"
#include "core/registroLog.h"
#include "exchange/reglas/hojasExportacion.h"
#include "office/libroExcel.h"
#include "settings.h"

exportarBaseDatos::exportarBaseDatos(QList<int> categorias, Settings *datos)
    : controlador(datos)
    , categorias(std::move(categorias))
{ }

exportarBaseDatos::~exportarBaseDatos() = default;

bool exportarBaseDatos::exportar()
{
    cursorEspera cursor;
    // Each run starts with no error and no cut cells, so a reused exporter never reports the
    // previous run's.
    mensajeError.clear();
    recortes.clear();
    documento = std::make_unique<xlsx::Document>(path);
    // QMap::values gives the women in key order, so every sheet lists them by ascending id.
    mujeres = controlador->mapaMujeres.values(); // ascending id
    // The workbook names professionals, group appointment kinds and health
    // centres by their position in the installation's lists.
    const objetoAuxiliar::datosAyuntamiento &instalacion = controlador->datosInstalacion;
    listas.profesionales
        = objetoAuxiliar::listaParametros(QStringLiteral("TipoProfesional"), instalacion);
    listas.citasGrupales
        = objetoAuxiliar::listaParametros(QStringLiteral("TipoCitaGrupal"), instalacion);
    listas.centrosSalud
        = objetoAuxiliar::listaParametros(QStringLiteral("CentrosSalud"), instalacion);

    // A template that did not load sets the error before the loop, whose first check then breaks
    // out, so no sheet is attempted.
    if (!documento->isLoadPackage())
        mensajeError = documento->errorString();
    for (int categoria : qAsConst(categorias)) {
        if (!mensajeError.isEmpty())
            break;
        switch (categoria) {
        case hojasExportacion::Mujeres: exportarMujeres(); break;
        case hojasExportacion::Agresores: exportarAgresores(); break;
        case hojasExportacion::Ayudas: exportarAyudas(); break;
        case hojasExportacion::CentroEmergencia: exportarCentroEmergencia(); break;
        case hojasExportacion::Citas: exportarCitas(); break;
        case hojasExportacion::Dependientes: exportarDependientes(); break;
        case hojasExportacion::Violencias: exportarViolencias(); break;
        case hojasExportacion::OrdenesJudiciales: exportarOrdenesJudiciales(); break;
        case hojasExportacion::EventosCalendario: exportarEventosCalendario(); break;
        case hojasExportacion::Ficheros: exportarFicheros(); break;
        case hojasExportacion::IncidenciasAtenpro: exportarIncidenciasAtenpro(); break;
        case hojasExportacion::Derivaciones: exportarDerivaciones(); break;
        // An unknown code writes nothing and does not fail the run.
        default: qDebug() << "Faltan datos"; break;
        }
    }
    // Saving is tried only when every sheet was written; a failed save becomes the run's error.
    if (mensajeError.isEmpty() && !documento->save())
        mensajeError = documento->errorString();
    // The workbook object is freed here, before any logging, whether or not it was saved.
    documento.reset();

    // Each cut cell is logged by its cell and file only, so no record text reaches the log.
    for (const QString &celda : qAsConst(recortes))
        escribirLog(tipoLog::Errores,
                    QStringLiteral("Texto recortado a %1 caracteres en la celda %2 de %3")
                        .arg(hojasExportacion::maximoTextoCelda)
                        .arg(celda, path),
                    controlador->pathLog);
    if (!mensajeError.isEmpty()) {
        escribirLog(tipoLog::Errores,
                    QStringLiteral("Error en la exportacion de datos sin cifrar a %1: %2")
                        .arg(path, mensajeError),
                    controlador->pathLog);
        return false;
    }
    // Codes with no sheet in hojasExportacion are left out of the logged names.
    QStringList nombres;
    for (int categoria : qAsConst(categorias))
        if (const hojasExportacion::Hoja *h = hojasExportacion::hoja(categoria))
            nombres << h->nombre;
    escribirLog(tipoLog::Exportado_Datos,
                QStringLiteral("Exportados datos sin cifrar a %1; categorias: %2")
                    .arg(path, nombres.join(QStringLiteral(", "))),
                controlador->pathLog);
    return true;
}

void exportarBaseDatos::escribir(int categoria)
{
    // Does nothing once an error is set, so the first failure is the one reported. It also does
    // nothing when called outside exportar, where no document is open.
    if (!mensajeError.isEmpty() || !documento)
        return;
    QString error;
    if (!hojasExportacion::escribirCategoria(*documento, categoria, mujeres, eventos, listas,
                                             &recortes, &error))
        mensajeError = error;
}

// Each exportarX is a named entry for one category code, and all of them write through escribir.
void exportarBaseDatos::exportarMujeres()
{
    escribir(hojasExportacion::Mujeres);
}

void exportarBaseDatos::exportarAgresores()
{
    escribir(hojasExportacion::Agresores);
}

void exportarBaseDatos::exportarAyudas()
{
    escribir(hojasExportacion::Ayudas);
}

void exportarBaseDatos::exportarCentroEmergencia()
{
    escribir(hojasExportacion::CentroEmergencia);
}

void exportarBaseDatos::exportarCitas()
{
    escribir(hojasExportacion::Citas);
}

void exportarBaseDatos::exportarDependientes()
{
    escribir(hojasExportacion::Dependientes);
}

void exportarBaseDatos::exportarViolencias()
{
    escribir(hojasExportacion::Violencias);
}

void exportarBaseDatos::exportarOrdenesJudiciales()
{
    escribir(hojasExportacion::OrdenesJudiciales);
}

void exportarBaseDatos::exportarEventosCalendario()
{
    escribir(hojasExportacion::EventosCalendario);
}

void exportarBaseDatos::exportarFicheros()
{
    escribir(hojasExportacion::Ficheros);
}

void exportarBaseDatos::exportarIncidenciasAtenpro()
{
    escribir(hojasExportacion::IncidenciasAtenpro);
}

void exportarBaseDatos::exportarDerivaciones()
{
    escribir(hojasExportacion::Derivaciones);
}
