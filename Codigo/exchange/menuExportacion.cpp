#include "exchange/menuExportacion.h"
#include "ui_menuExportacion.h"

#include <QCheckBox>
#include <QFile>
#include <QMessageBox>

#include "ExportarWord/marcoDocumento.h"
#include "ExportarWord/ventanas/dialogosDocumento.h"
#include "core/registroLog.h"
#include "exchange/exportarBaseDatos.h"
#include "exchange/reglas/hojasExportacion.h"
#include "settings.h"

using resultadoExportacion::Resultado;

namespace {

const QString plantillaExportacion
    = QStringLiteral(":/datos/ImportarExportar/ExcelExportacionDatos.xlsx");

} // namespace

menuExportacion::menuExportacion(Settings *data, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::menuExportacion)
    , controlador(data)
{
    ui->setupUi(this);
}

menuExportacion::~menuExportacion()
{
    delete ui;
}

QList<QCheckBox *> menuExportacion::casillas() const
{
    // Indexed by category code.
    return {ui->listaMujeres,
            ui->listaAgresores,
            ui->listaAyudas,
            ui->listaCentrosEmergencia,
            ui->listaCitas,
            ui->listaDependientes,
            ui->listaViolencias,
            ui->listaOrdenesJudiciales,
            ui->listaEventosCalendario,
            ui->listaFicheros,
            ui->listaIncidenciasAtempro,
            ui->listaDerivaciones};
}

void menuExportacion::listaCategorias()
{
    QList<int> marcadas;
    const QList<QCheckBox *> lista = casillas();
    for (int codigo = 0; codigo < lista.size(); ++codigo)
        if (lista.at(codigo)->isChecked())
            marcadas << codigo;
    categorias = hojasExportacion::ordenCategorias(marcadas);
}

void menuExportacion::on_cerrarExportacion_clicked()
{
    close();
}

void menuExportacion::on_selectAll_stateChanged(int arg1)
{
    for (QCheckBox *casilla : casillas())
        casilla->setChecked(arg1 != 0);
}

void menuExportacion::mostrarResultado(Resultado resultado)
{
    const resultadoExportacion::Mensaje m = resultadoExportacion::mensaje(resultado);
    objetoAuxiliar::mostrarMensaje(m.texto, m.informativo, QMessageBox::Information);
}

void menuExportacion::on_exportarDatos_clicked()
{
    // The right is asked again when the export runs, not only when the
    // button that opens this menu was shown.
    if (!controlador->permitirGestionDatos(QStringLiteral("exportar datos")))
        return;

    listaCategorias();
    if (categorias.isEmpty()) {
        mostrarResultado(Resultado::SinCategorias);
        return;
    }

    // The workbook holds every record stored: the women whole and as stored
    // now (the start-up read leaves out dependants, incidents, files and most
    // appointment columns) and the events of every date, not the months the
    // calendar holds. A read that fails has told the user, and nothing is made.
    const bool conEventos = categorias.contains(hojasExportacion::EventosCalendario);
    const bool conMujeres = categorias.size() > (conEventos ? 1 : 0);
    if (conMujeres && !controlador->completarRegistros())
        return;
    QList<objetoAuxiliar::datosEventos> eventos;
    if (conEventos && !controlador->leerEventosPeriodo(QDate(), QDate(), eventos))
        return;

    // The name always ends in ".xlsx", the suffix put on before the dialog
    // looks for an existing file.
    const QString ruta
        = pedirFicheroDestino(this, QStringLiteral("Base_Datos_Exportar"), tr("Excel (*.xlsx)"),
                              QStringLiteral("xlsx"), tr("Fichero Exportacion"));
    if (ruta.isEmpty()) {
        mostrarResultado(Resultado::Cancelada);
        return;
    }

    const Resultado copia = resultadoExportacion::copiarPlantilla(plantillaExportacion, ruta);
    if (copia != Resultado::Completa) {
        escribirLog(tipoLog::Errores,
                    QStringLiteral("Error en la exportacion de datos sin cifrar: no se ha podido "
                                   "crear el fichero ")
                        + ruta,
                    controlador->pathLog);
        mostrarResultado(copia);
        return;
    }

    exportarBaseDatos exportador(categorias, controlador);
    exportador.path = ruta;
    exportador.eventos = eventos;
    if (!exportador.exportar()) {
        // The copy is ours: a workbook that could not be filled goes, and
        // nothing is opened.
        QFile::remove(ruta);
        mostrarResultado(Resultado::Fallida);
        return;
    }
    abrirDocumento(ruta);
    mostrarResultado(Resultado::Completa);
}
