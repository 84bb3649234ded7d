#include "calendar/nuevaCitaGrupal.h"
#include "ui_nuevaCitaGrupal.h"

#include <QMessageBox>

#include "calendar/reglas/citasGrupales.h"
#include "core/registroLog.h"
#include "core/ventanas/avisoTextoPlano.h"
#include "settings.h"

namespace cg = citasGrupales;
using OA = objetoAuxiliar;

nuevaCitaGrupal::nuevaCitaGrupal(QString idMujer, Settings *data, QWidget *parent)
    : QDialog(parent)
    , idMujer(idMujer.toULongLong())
    , data(data)
    , ui(new Ui::nuevaCitaGrupal)
{
    ui->setupUi(this);
    // A combo's index is the code: both lists are filled by position.
    for (int codigo = 0; codigo < data->mapaTipoProfesional.size(); ++codigo)
        ui->listaProfesionales->addItem(data->mapaTipoProfesional.value(codigo));
    for (int codigo = 0; codigo < data->mapaTipoCitaGrupal.size(); ++codigo)
        ui->ListaEventosGrupales->addItem(data->mapaTipoCitaGrupal.value(codigo));
    const QDate hoy = QDate::currentDate();
    ui->desdeFecha->setDate(hoy);
    ui->hastaFecha->setDate(hoy.addMonths(3));
}

nuevaCitaGrupal::~nuevaCitaGrupal()
{
    delete ui;
}

void nuevaCitaGrupal::on_addCitas_clicked()
{
    generarCitas();
}

void nuevaCitaGrupal::on_cerrarDialogo_clicked()
{
    close();
}

void nuevaCitaGrupal::on_botonFiltrar_clicked()
{
    if (ui->listaProfesionales->currentIndex() <= 0) {
        OA::mostrarMensaje(QStringLiteral("Error al Filtrar"),
                           QStringLiteral("Seleccione algun profesional para filtrar los datos"),
                           QMessageBox::Information);
        return;
    }
    // The sessions of the dates asked for, whatever months the calendar holds;
    // a failed read lists nothing new.
    const QDate desde = ui->desdeFecha->date();
    const QDate hasta = ui->hastaFecha->date();
    QList<OA::datosEventos> leidos;
    if (!data->leerEventosPeriodo(desde, hasta, leidos))
        return;
    eventosCargados = leidos;
    desdeListado = desde;
    hastaListado = hasta;
    rellenarTablaEventos();
}

void nuevaCitaGrupal::rellenarTablaEventos()
{
    const cg::Filtro filtro{ui->listaProfesionales->currentIndex(),
                            ui->ListaEventosGrupales->currentIndex(), desdeListado, hastaListado};
    const QList<OA::datosEventos> listados = cg::eventosListados(eventosCargados, filtro);
    QTableWidget *tabla = ui->tableWidget;
    // Rows of an earlier listing go with their ticks.
    tabla->setRowCount(0);
    tabla->setRowCount(listados.size());
    for (int fila = 0; fila < listados.size(); ++fila) {
        const OA::datosEventos &evento = listados.at(fila);
        tabla->setCellWidget(fila, 0, OA::celdaCheckBox(false));
        const QStringList textos
            = cg::textosFila(evento, data->mapaTipoProfesional, data->mapaTipoCitaGrupal);
        for (int columna = 0; columna < textos.size(); ++columna)
            tabla->setItem(fila, columna + 1, new QTableWidgetItem(textos.at(columna)));
        // The row's link back to its event.
        tabla->item(fila, 1)->setData(Qt::WhatsThisRole, QString::number(evento.indexDB));
    }
    tabla->resizeColumnsToContents();
}

OA::datosCita nuevaCitaGrupal::generarCita(OA::datosEventos evento, bool &ocupada)
{
    OA::datosCita cita = cg::citaDeEvento(
        evento, idMujer, QDate::currentDate(),
        OA::indiceTipoCitaGrupal(QStringLiteral("Otro Grupo"), data->datosInstalacion));
    OA::tipoErrorBaseDatos resultado = OA::Error_Base_Datos;
    const int clave = data->guardarCita(cita, &resultado);
    ocupada = resultado == OA::Base_Datos_Ocupada;
    if (resultado != OA::Mujer_Guardada_Correctamente) {
        escribirLog(tipoLog::Consulta_Expediente, cg::lineaLogFallo(evento), data->pathLog);
        QMessageBox aviso;
        aviso.setIcon(QMessageBox::Warning);
        aviso.setText(QStringLiteral("Error al guardar la Cita"));
        aviso.setInformativeText(ocupada ? cg::avisoOcupada(evento) : cg::avisoFallo(evento));
        aviso.exec();
        return OA::datosCita();
    }
    cita.indexDB = clave;
    cita.estadoEnBaseDatos = 0;
    return cita;
}

void nuevaCitaGrupal::generarCitas()
{
    QTableWidget *tabla = ui->tableWidget;
    QList<int> marcadas;
    for (int fila = 0; fila < tabla->rowCount(); ++fila)
        if (OA::checkBoxCeldaMarcado(tabla->cellWidget(fila, 0)))
            marcadas << fila;
    // The listed events as stored now: a row whose event has gone since (here
    // or at another workstation) books nothing. A failed read books nothing
    // and leaves the dialog as it was.
    QMap<int, OA::datosEventos> eventos;
    if (!marcadas.isEmpty()) {
        QList<OA::datosEventos> leidos;
        if (!data->leerEventosPeriodo(desdeListado, hastaListado, leidos))
            return;
        for (const OA::datosEventos &e : qAsConst(leidos))
            eventos.insert(e.indexDB, e);
    }
    QList<OA::datosCita> citas;
    // As listed: the sessions gone since, to be named to her.
    QList<OA::datosEventos> sinEvento;
    bool ocupada = false;
    for (int fila : qAsConst(marcadas)) {
        const QTableWidgetItem *item = tabla->item(fila, 1);
        const int indexDB = item ? item->data(Qt::WhatsThisRole).toString().toInt() : 0;
        if (!eventos.contains(indexDB)) {
            escribirLog(tipoLog::Errores, cg::lineaLogSinEvento(indexDB), data->pathLog);
            for (const OA::datosEventos &listado : qAsConst(eventosCargados))
                if (listado.indexDB == indexDB)
                    sinEvento << listado;
            // Nothing to try again.
            OA::fijarCheckBoxCelda(tabla->cellWidget(fila, 0), false);
            continue;
        }
        const OA::datosCita cita = generarCita(eventos.value(indexDB), ocupada);
        // A failed store ends the walk; what was stored before is handed back,
        // it is in the database already.
        if (cita.indexDB == 0)
            break;
        citas.append(cita);
        // Booked: a second try books it no more.
        OA::fijarCheckBoxCelda(tabla->cellWidget(fila, 0), false);
    }
    emit addListaCitas(citas);
    if (!sinEvento.isEmpty())
        avisoTextoPlano(QMessageBox::Warning, cg::tituloSinEventos(sinEvento.size()),
                        cg::avisoSinEventos(sinEvento, data->mapaTipoCitaGrupal));
    // Another workstation kept the database busy: the rows not booked stay
    // ticked, to be tried again.
    if (!ocupada)
        close();
}
