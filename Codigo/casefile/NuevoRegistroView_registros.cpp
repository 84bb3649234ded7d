// The child-record lists and their tables, the appointments tab and the risk
// scale. Every change lives in the working lists until the save, except
// appointments, which their own dialogs store at once. The rules are the
// widget-free ones of listasExpediente; these slots only bind widgets to them.
#include "casefile/NuevoRegistroView.h"
#include "ui_NuevoRegistroView.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QFont>
#include <QMessageBox>
#include <QTableWidget>
#include <QUrl>

#include "ExportarWord/documentoEscalaRiesgo.h"
#include "ExportarWord/ventanas/dialogosDocumento.h"
#include "ExportarWord/ventanas/escalaRiesgo.h"
#include "calendar/nuevaCita.h"
#include "calendar/nuevaCitaGrupal.h"
#include "casefile/dialogs/NuevoAgresor.h"
#include "casefile/dialogs/NuevoDependiente.h"
#include "casefile/dialogs/nuevaAyudas.h"
#include "casefile/dialogs/nuevaDerivacion.h"
#include "casefile/dialogs/nuevaIncidenciaAtenpro.h"
#include "casefile/dialogs/nuevaOrdenJudicial.h"
#include "casefile/dialogs/nuevaViolencia.h"
#include "casefile/dialogs/nuevoCentroEmergencia.h"
#include "casefile/dialogs/nuevoFichero.h"
#include "casefile/reglas/listasExpediente.h"
#include "casefile/reglas/reglasExpediente.h"
#include "settings.h"

namespace le = listasExpediente;
using OA = objetoAuxiliar;

namespace {

// The case type whose violence dialog offers the seven specialised kinds.
constexpr int expedienteAtencionEspecializada = OA::Atencion_especializada;

// The row of the first selected item in the table's own order; -1 when none.
int primeraFilaSeleccionada(const QTableWidget *tabla)
{
    // Starts at -1 and keeps the smallest row among the selected items, because selectedItems()
    // does not promise row order; for items on rows 5, 2 and 7 the result is 2, and an empty
    // selection stays -1.
    int fila = -1;
    for (const QTableWidgetItem *item : tabla->selectedItems())
        if (fila < 0 || item->row() < fila)
            fila = item->row();
    return fila;
}

// The icon defaults to Information, so only the delete refusal for restricted appointments passes
// Warning explicitly.
void avisar(const QString &texto, const QString &informativo,
            QMessageBox::Icon icono = QMessageBox::Information)
{
    OA::mostrarMensaje(texto, informativo, icono);
}

// Informative text shared by the dependant and appointment delete slots; it is shown to the user
// exactly as written.
const QString eliminarUno
    = QStringLiteral("Para eliminar uno seleccionelo en la lista y luego pulse eliminar");
// Informative text shared by most delete slots; the aggressor and court-order slots pass their own
// wording inline.
const QString eliminarRegistro
    = QStringLiteral("Para eliminar un regristro en la lista, seleccione y luego pulse eliminar");

// Takes the font by value and returns the changed copy, so passing false also clears a strike-out
// the font already had.
QFont tachar(QFont fuente, bool tachada)
{
    fuente.setStrikeOut(tachada);
    return fuente;
}

// Clears a child table and gives it its headers and one row per record, every
// item struck out while its record is marked for deletion. Column `sinItem` is
// left for a cell widget.
template <typename R>
void rellenarTablaHija(QTableWidget *tabla, const QList<R> &lista,
                       const QMap<int, QString> &profesionales, int sinItem = -1)
{
    // clear() also drops the header labels, which is why they are set again afterwards;
    // setRowCount(0) discards the old rows and their cell widgets before the table is sized to the
    // list.
    tabla->clear();
    tabla->setRowCount(0);
    tabla->setHorizontalHeaderLabels(le::cabeceras<R>());
    tabla->setRowCount(lista.size());
    for (int fila = 0; fila < lista.size(); ++fila) {
        const R &registro = lista.at(fila);
        const QStringList textos = le::celdas(registro, profesionales);
        // Records marked Eliminar stay in the list and keep their row until the save; only their
        // font shows the mark.
        const bool tachada = registro.estadoEnBaseDatos == estadoFila::Eliminar;
        // Bounded by both the record's texts and the table's columns: extra texts are dropped, and
        // missing ones leave the last cells without an item.
        for (int columna = 0; columna < textos.size() && columna < tabla->columnCount();
             ++columna) {
            if (columna == sinItem)
                continue;
            // setItem hands ownership of the item to the table, which deletes it on the next
            // clear().
            auto *item = new QTableWidgetItem(textos.at(columna));
            item->setFont(tachar(item->font(), tachada));
            tabla->setItem(fila, columna, item);
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Launching the child dialogs
// ---------------------------------------------------------------------------

template <typename Dialogo, typename R>
void NuevoRegistroView::ejecutarDialogo(Dialogo &dialogo, const QList<R> &lista, int fila,
                                        void (Dialogo::*devolver)(R),
                                        void (NuevoRegistroView::*fusionar)(R))
{
    // A row outside the list (the add buttons pass -1) opens an empty dialog and leaves editValue
    // untouched, so the merge appends. Only a real row is loaded and wires cancel to reset
    // editValue.
    if (fila >= 0 && fila < lista.size()) {
        editValue = fila;
        dialogo.cargarValores(lista.at(fila));
        connect(&dialogo, &Dialogo::cancel, this, &NuevoRegistroView::restetEditValue);
    }
    // exec() is modal, so the dialog's signal reaches the merge slot while editValue still holds
    // the row set above, and the slot merges into that row.
    connect(&dialogo, devolver, this, fusionar);
    dialogo.exec();
    // Closed any way (Escape included), the edit is over: the next record
    // handed back by any dialog is appended, never written over this row.
    editValue = -1;
}

// Every add button follows this pattern: a dialog on the stack with no parent, run with row -1 so
// whatever it hands back is appended.
void NuevoRegistroView::on_addDependiente_clicked()
{
    NuevoDependiente dialogo(ui->idBox->text(), settings, nullptr);
    ejecutarDialogo(dialogo, listaDependientes, -1, &NuevoDependiente::addDependiente,
                    &NuevoRegistroView::addDependiente);
}

// Every double-click handler passes the clicked row, so the dialog opens preloaded and its result
// goes back into that row.
void NuevoRegistroView::on_tablaDependientes_itemDoubleClicked(QTableWidgetItem *item)
{
    NuevoDependiente dialogo(ui->idBox->text(), settings, nullptr);
    ejecutarDialogo(dialogo, listaDependientes, item->row(), &NuevoDependiente::addDependiente,
                    &NuevoRegistroView::addDependiente);
}

void NuevoRegistroView::on_addAgresor_clicked()
{
    NuevoAgresor dialogo(ui->idBox->text(), settings, nullptr);
    ejecutarDialogo(dialogo, listaAgresores, -1, &NuevoAgresor::addAgresor,
                    &NuevoRegistroView::addAgresor);
}

void NuevoRegistroView::on_tablaAgresor_itemDoubleClicked(QTableWidgetItem *item)
{
    NuevoAgresor dialogo(ui->idBox->text(), settings, nullptr);
    ejecutarDialogo(dialogo, listaAgresores, item->row(), &NuevoAgresor::addAgresor,
                    &NuevoRegistroView::addAgresor);
}

void NuevoRegistroView::on_nuevaOrdenJudicial_clicked()
{
    nuevaOrdenJudicial dialogo(ui->idBox->text(), settings, nullptr);
    ejecutarDialogo(dialogo, listaOrdenesJudiciales, -1, &nuevaOrdenJudicial::addOrdenJudicial,
                    &NuevoRegistroView::addOrdenJudicial);
}

void NuevoRegistroView::on_tablaOrdenJudicial_itemDoubleClicked(QTableWidgetItem *item)
{
    nuevaOrdenJudicial dialogo(ui->idBox->text(), settings, nullptr);
    ejecutarDialogo(dialogo, listaOrdenesJudiciales, item->row(),
                    &nuevaOrdenJudicial::addOrdenJudicial, &NuevoRegistroView::addOrdenJudicial);
}

void NuevoRegistroView::on_addDerivacion_clicked()
{
    // The derivation dialog takes the settings before the case id, unlike the other dialogs here.
    nuevaDerivacion dialogo(settings, ui->idBox->text(), nullptr);
    ejecutarDialogo(dialogo, listaDerivaciones, -1, &nuevaDerivacion::addDerivacion,
                    &NuevoRegistroView::addDerivacion);
}

void NuevoRegistroView::on_tablaDerivaciones_itemDoubleClicked(QTableWidgetItem *item)
{
    nuevaDerivacion dialogo(settings, ui->idBox->text(), nullptr);
    ejecutarDialogo(dialogo, listaDerivaciones, item->row(), &nuevaDerivacion::addDerivacion,
                    &NuevoRegistroView::addDerivacion);
}

void NuevoRegistroView::on_addViolencia_clicked()
{
    nuevaViolencia dialogo(ui->idBox->text(), settings, nullptr);
    // The case type shown when the dialog opens decides, saved or not.
    if (ui->tipoExpedienteBox->currentIndex() == expedienteAtencionEspecializada)
        dialogo.addTiposAtencionEspecializada();
    ejecutarDialogo(dialogo, listaViolencias, -1, &nuevaViolencia::addViolencia,
                    &NuevoRegistroView::addViolencia);
}

void NuevoRegistroView::on_tablaViolencias_itemDoubleClicked(QTableWidgetItem *item)
{
    nuevaViolencia dialogo(ui->idBox->text(), settings, nullptr);
    // Before the record is loaded, so a stored specialised kind finds its item.
    if (ui->tipoExpedienteBox->currentIndex() == expedienteAtencionEspecializada)
        dialogo.addTiposAtencionEspecializada();
    ejecutarDialogo(dialogo, listaViolencias, item->row(), &nuevaViolencia::addViolencia,
                    &NuevoRegistroView::addViolencia);
}

void NuevoRegistroView::on_addAyudaEconomica_clicked()
{
    nuevaAyudas dialogo(ui->idBox->text(), settings, nullptr);
    ejecutarDialogo(dialogo, listaAyudas, -1, &nuevaAyudas::addAyuda, &NuevoRegistroView::addAyuda);
}

void NuevoRegistroView::on_tablaAyudas_itemDoubleClicked(QTableWidgetItem *item)
{
    nuevaAyudas dialogo(ui->idBox->text(), settings, nullptr);
    ejecutarDialogo(dialogo, listaAyudas, item->row(), &nuevaAyudas::addAyuda,
                    &NuevoRegistroView::addAyuda);
}

void NuevoRegistroView::on_nuevosFicheros_clicked()
{
    nuevoFichero dialogo(ui->idBox->text(), settings, nullptr);
    ejecutarDialogo(dialogo, listaFicheros, -1, &nuevoFichero::addFichero,
                    &NuevoRegistroView::addFichero);
}

void NuevoRegistroView::on_tablaFicheros_itemDoubleClicked(QTableWidgetItem *item)
{
    const int fila = item->row();
    // A file already in the database (guardado) is refused before any dialog opens. A row outside
    // the list skips this check and the dialog opens empty, as an add would.
    if (fila >= 0 && fila < listaFicheros.size() && listaFicheros.at(fila).guardado) {
        avisar(QStringLiteral("No se puede modificar un fichero que ya este en la base de datos"),
               QStringLiteral("Solo se puede eliminar"));
        return;
    }
    nuevoFichero dialogo(ui->idBox->text(), settings, nullptr);
    ejecutarDialogo(dialogo, listaFicheros, fila, &nuevoFichero::addFichero,
                    &NuevoRegistroView::addFichero);
}

void NuevoRegistroView::on_addIncidencia_clicked()
{
    nuevaIncidenciaAtenpro dialogo(ui->idBox->text(), settings, nullptr);
    ejecutarDialogo(dialogo, listaIncidenciasAtenpro, -1, &nuevaIncidenciaAtenpro::addIncidencia,
                    &NuevoRegistroView::addIncidencia);
}

void NuevoRegistroView::on_tablaIncidenciasAtenpro_itemDoubleClicked(QTableWidgetItem *item)
{
    nuevaIncidenciaAtenpro dialogo(ui->idBox->text(), settings, nullptr);
    ejecutarDialogo(dialogo, listaIncidenciasAtenpro, item->row(),
                    &nuevaIncidenciaAtenpro::addIncidencia, &NuevoRegistroView::addIncidencia);
}

void NuevoRegistroView::on_addSolicitudCentroEmergencia_clicked()
{
    nuevoCentroEmergencia dialogo(ui->idBox->text(), settings, nullptr);
    ejecutarDialogo(dialogo, listaCentrosEmergencia, -1,
                    &nuevoCentroEmergencia::addCentroEmergencia,
                    &NuevoRegistroView::addCentroEmergencia);
}

void NuevoRegistroView::on_tablaCentrosEmergencia_itemDoubleClicked(QTableWidgetItem *item)
{
    nuevoCentroEmergencia dialogo(ui->idBox->text(), settings, nullptr);
    ejecutarDialogo(dialogo, listaCentrosEmergencia, item->row(),
                    &nuevoCentroEmergencia::addCentroEmergencia,
                    &NuevoRegistroView::addCentroEmergencia);
}

// Connected to each editing dialog's cancel signal, so a cancelled edit clears the pending row
// before exec() returns.
void NuevoRegistroView::restetEditValue()
{
    editValue = -1;
}

// ---------------------------------------------------------------------------
// Merging what a dialog hands back
// ---------------------------------------------------------------------------

void NuevoRegistroView::addDependiente(objetoAuxiliar::datosDependiente datos)
{
    // Every merge slot follows the same three steps: merge at editValue (a row, or -1 to append),
    // reset editValue so a second record from the same dialog cannot overwrite that row, then
    // rebuild the table from the list.
    le::fusionar(listaDependientes, editValue, datos);
    editValue = -1;
    rellenarTablaDependientes();
}

void NuevoRegistroView::addAgresor(objetoAuxiliar::datosAgresor datos)
{
    le::fusionar(listaAgresores, editValue, datos);
    editValue = -1;
    rellenarTablaAgresores();
}

void NuevoRegistroView::addOrdenJudicial(objetoAuxiliar::datosOrdenJudicial datos)
{
    le::fusionar(listaOrdenesJudiciales, editValue, datos);
    editValue = -1;
    rellenarTablaOrdenesJudiciales();
}

void NuevoRegistroView::addDerivacion(objetoAuxiliar::derivaciones datos)
{
    le::fusionar(listaDerivaciones, editValue, datos);
    editValue = -1;
    rellenarTablaDerivaciones();
}

void NuevoRegistroView::addViolencia(objetoAuxiliar::datosViolencia datos)
{
    le::fusionar(listaViolencias, editValue, datos);
    editValue = -1;
    rellenarTablaViolencias();
}

void NuevoRegistroView::addAyuda(objetoAuxiliar::ayudasEconomicas datos)
{
    le::fusionar(listaAyudas, editValue, datos);
    editValue = -1;
    rellenarTablaAyudas();
}

void NuevoRegistroView::addFichero(objetoAuxiliar::ficheros datos)
{
    le::fusionar(listaFicheros, editValue, datos);
    editValue = -1;
    rellenarTablaFicheros();
}

void NuevoRegistroView::addIncidencia(objetoAuxiliar::incidenciaAtenpro datos)
{
    le::fusionar(listaIncidenciasAtenpro, editValue, datos);
    editValue = -1;
    rellenarTablaIncidenciasAtenpro();
}

void NuevoRegistroView::addCentroEmergencia(objetoAuxiliar::centroEmergencia datos)
{
    le::fusionar(listaCentrosEmergencia, editValue, datos);
    editValue = -1;
    rellenarTablaCentrosEmergencia();
}

// ---------------------------------------------------------------------------
// Marking for deletion
// ---------------------------------------------------------------------------

void NuevoRegistroView::on_removeDependiente_clicked()
{
    // marcarBorrado gets the first selected row and returns false when nothing was marked; since
    // avisar returns void, `return avisar(...)` shows the message and leaves the table as it is.
    if (!le::marcarBorrado(listaDependientes, primeraFilaSeleccionada(ui->tablaDependientes)))
        return avisar(QStringLiteral("No hay seleccionado ningun Dependiente de la lista:"),
                      eliminarUno);
    rellenarTablaDependientes();
}

void NuevoRegistroView::on_removeAgresor_clicked()
{
    if (!le::marcarBorrado(listaAgresores, primeraFilaSeleccionada(ui->tablaAgresor)))
        return avisar(QStringLiteral("No hay seleccionado ningun Agresor de la lista:"),
                      QStringLiteral("Para eliminar un registro en la lista, seleccione y luego "
                                     "pulse eliminar"));
    rellenarTablaAgresores();
}

void NuevoRegistroView::on_eliminarOrdenJudicial_clicked()
{
    if (!le::marcarBorrado(listaOrdenesJudiciales, primeraFilaSeleccionada(ui->tablaOrdenJudicial)))
        return avisar(QStringLiteral("No hay seleccionado ninguna Orden Judicial de la lista:"),
                      QStringLiteral("Para eliminar uno seleccionelo en la lista, seleccione y "
                                     "luego pulse eliminar"));
    rellenarTablaOrdenesJudiciales();
}

void NuevoRegistroView::on_removeDerivacion_clicked()
{
    if (!le::marcarBorrado(listaDerivaciones, primeraFilaSeleccionada(ui->tablaDerivaciones)))
        return avisar(QStringLiteral("No hay seleccionado ninguna Derivacion de la lista:"),
                      eliminarRegistro);
    rellenarTablaDerivaciones();
}

void NuevoRegistroView::on_removeViolencia_clicked()
{
    if (!le::marcarBorrado(listaViolencias, primeraFilaSeleccionada(ui->tablaViolencias)))
        return avisar(QStringLiteral("No hay seleccionado ninguna Violencia de la lista:"),
                      eliminarRegistro);
    rellenarTablaViolencias();
}

void NuevoRegistroView::on_removeAyudaEconomica_clicked()
{
    if (!le::marcarBorrado(listaAyudas, primeraFilaSeleccionada(ui->tablaAyudas)))
        return avisar(QStringLiteral("No hay seleccionado ninguna Ayuda de la lista:"),
                      eliminarRegistro);
    rellenarTablaAyudas();
}

void NuevoRegistroView::on_eliminarFicheros_clicked()
{
    if (!le::marcarBorrado(listaFicheros, primeraFilaSeleccionada(ui->tablaFicheros)))
        return avisar(QStringLiteral("No hay seleccionado ningun Fichero de la lista:"),
                      eliminarRegistro);
    rellenarTablaFicheros();
}

void NuevoRegistroView::on_removeIncidencia_clicked()
{
    if (!le::marcarBorrado(listaIncidenciasAtenpro,
                           primeraFilaSeleccionada(ui->tablaIncidenciasAtenpro)))
        return avisar(QStringLiteral("No hay seleccionado ninguna Incidencia de la lista:"),
                      eliminarRegistro);
    rellenarTablaIncidenciasAtenpro();
}

void NuevoRegistroView::on_removeSolicitudCentroEmergencia_clicked()
{
    if (!le::marcarBorrado(listaCentrosEmergencia,
                           primeraFilaSeleccionada(ui->tablaCentrosEmergencia)))
        return avisar(QStringLiteral("No hay seleccionado ninguna Solicitud de Centro de "
                                     "Emergencia de la lista:"),
                      eliminarRegistro);
    rellenarTablaCentrosEmergencia();
}

// ---------------------------------------------------------------------------
// The tables
// ---------------------------------------------------------------------------

QFont NuevoRegistroView::fuenteTachada(QFont fuente, bool tachada)
{
    // Member wrapper over the file's tachar helper, used by the appointments table for its
    // struck-out rows.
    return tachar(fuente, tachada);
}

void NuevoRegistroView::rellenarTablaDependientes()
{
    // Each dependant gets a new row key, shown as the what's-this text of its row.
    for (OA::datosDependiente &dependiente : listaDependientes) {
        // Each key comes from the current milliseconds and the previous key held in
        // ultimaClaveFila, so every refill gives every dependant a fresh key.
        ultimaClaveFila = le::siguienteClaveFila(OA::tiempoActualMs(), ultimaClaveFila);
        dependiente.claveFila = QString::number(ultimaClaveFila);
    }
    rellenarTablaHija(ui->tablaDependientes, listaDependientes, {});
    // Runs after rellenarTablaHija because the items exist only then; cells without an item are
    // skipped.
    for (int fila = 0; fila < listaDependientes.size(); ++fila)
        for (int columna = 0; columna < ui->tablaDependientes->columnCount(); ++columna)
            if (QTableWidgetItem *item = ui->tablaDependientes->item(fila, columna))
                item->setWhatsThis(listaDependientes.at(fila).claveFila);
}

void NuevoRegistroView::rellenarTablaAgresores()
{
    rellenarTablaHija(ui->tablaAgresor, listaAgresores, {});
}

void NuevoRegistroView::rellenarTablaOrdenesJudiciales()
{
    rellenarTablaHija(ui->tablaOrdenJudicial, listaOrdenesJudiciales, {});
}

void NuevoRegistroView::rellenarTablaDerivaciones()
{
    // Derivations and files get the professional-type map to turn stored ids into names; with no
    // settings an empty map is passed.
    rellenarTablaHija(ui->tablaDerivaciones, listaDerivaciones,
                      settings ? settings->mapaTipoProfesional : QMap<int, QString>());
}

void NuevoRegistroView::rellenarTablaViolencias()
{
    rellenarTablaHija(ui->tablaViolencias, listaViolencias, {});
}

void NuevoRegistroView::rellenarTablaAyudas()
{
    rellenarTablaHija(ui->tablaAyudas, listaAyudas, {});
}

void NuevoRegistroView::rellenarTablaIncidenciasAtenpro()
{
    rellenarTablaHija(ui->tablaIncidenciasAtenpro, listaIncidenciasAtenpro, {});
}

void NuevoRegistroView::rellenarTablaCentrosEmergencia()
{
    rellenarTablaHija(ui->tablaCentrosEmergencia, listaCentrosEmergencia, {});
}

void NuevoRegistroView::rellenarTablaFicheros()
{
    // A stored file is never turned back into one to copy here: the store
    // copies only files attached in this window.
    rellenarTablaHija(ui->tablaFicheros, listaFicheros,
                      settings ? settings->mapaTipoProfesional : QMap<int, QString>(), 0);
    for (int fila = 0; fila < listaFicheros.size(); ++fila) {
        // The button is created without a parent; setCellWidget gives it to the table, which
        // deletes it on the next refill. Its path and row travel in accessibleName and the "fila"
        // property for openFile.
        auto *abrir = new QPushButton(QStringLiteral("Abrir"));
        abrir->setAccessibleName(listaFicheros.at(fila).pathFichero);
        abrir->setProperty("fila", fila);
        connect(abrir, &QPushButton::clicked, this, &NuevoRegistroView::openFile);
        ui->tablaFicheros->setCellWidget(fila, 0, abrir);
    }
}

void NuevoRegistroView::openFile()
{
    // sender() is set only when the slot runs from a signal; a direct call gets null and does
    // nothing.
    auto *boton = qobject_cast<QPushButton *>(sender());
    if (!boton)
        return;
    const QString ruta = boton->accessibleName();
    const int fila = boton->property("fila").toInt();
    // Only a file chosen in this window may lie outside the store's folder.
    const bool elegidoAqui = fila >= 0 && fila < listaFicheros.size()
        && listaFicheros.at(fila).pathFichero == ruta && !listaFicheros.at(fila).guardado;
    // With no settings the root is empty, and ficheroAbrible decides with that.
    const QString raiz = settings ? settings->carpetaRaizFicheros() : QString();
    if (!le::ficheroAbrible(ruta, raiz, elegidoAqui)) {
        avisar(QStringLiteral("No se puede acceder al fichero:"),
               QStringLiteral("Consulte con el soporte informatico para verificar el acceso"));
        return;
    }
    // The place checked, links resolved, and only as a local file.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(ruta).canonicalFilePath()));
}

// ---------------------------------------------------------------------------
// Appointments
// ---------------------------------------------------------------------------

bool NuevoRegistroView::verSeguimiento() const
{
    // Without settings no follow-up data is shown, and limited users are treated as unable to see
    // it.
    if (!settings)
        return false;
    return le::puedeVerSeguimiento(settings->usuarioActual.tipoUsuario,
                                   settings->usuarioActual.tipoProfesional,
                                   settings->mapaTipoProfesional);
}

void NuevoRegistroView::rellenarTablaCitas()
{
    QTableWidget *tabla = ui->tablaCitas;
    // Same order as rellenarTablaHija: clear() removes the headers, so they are set again after
    // the rows are dropped.
    tabla->clear();
    tabla->setRowCount(0);
    tabla->setHorizontalHeaderLabels({QStringLiteral("Fecha y Hora"), QStringLiteral("Profesional"),
                                      QStringLiteral("Tipo de Cita"), QStringLiteral("Acude"),
                                      QStringLiteral("Seguimiento")});
    const QMap<int, QString> profesionales
        = settings ? settings->mapaTipoProfesional : QMap<int, QString>();
    const QMap<int, QString> grupales
        = settings ? settings->mapaTipoCitaGrupal : QMap<int, QString>();
    const bool seguimiento = verSeguimiento();
    // Gives indices into listaCitas, filtered by both the index and the text of the professional
    // filter; rows follow that order, not the list's.
    const QList<int> visibles = le::citasVisibles(
        listaCitas, ui->profesionalCitaBox->currentIndex(), ui->profesionalCitaBox->currentText());
    tabla->setRowCount(visibles.size());
    for (int fila = 0; fila < visibles.size(); ++fila) {
        const le::filaCita celdas = le::celdasCita(listaCitas.at(visibles.at(fila)), profesionales,
                                                   grupales, seguimiento);
        auto *fecha = new QTableWidgetItem;
        // The date goes in through DisplayRole, and the appointment key is kept as a string in
        // WhatsThisRole. The double-click and delete handlers read it back with
        // toString().toInt().
        fecha->setData(Qt::DisplayRole, celdas.fecha);
        fecha->setData(Qt::WhatsThisRole, QString::number(celdas.clave));
        fecha->setFont(fuenteTachada(fecha->font(), celdas.tachada));
        tabla->setItem(fila, 0, fecha);
        // The remaining texts fill columns 1 onward, after the date in column 0.
        for (int columna = 0; columna < celdas.textos.size(); ++columna) {
            auto *item = new QTableWidgetItem(celdas.textos.at(columna));
            item->setFont(fuenteTachada(item->font(), celdas.tachada));
            tabla->setItem(fila, columna + 1, item);
        }
    }
}

void NuevoRegistroView::on_profesionalCitaBox_currentIndexChanged(int)
{
    // Every change of the professional filter rebuilds the whole table from listaCitas.
    rellenarTablaCitas();
}

void NuevoRegistroView::on_nuevaCita_clicked()
{
    // The dialog stores the appointment the moment it is confirmed, so it is
    // run only where booking is allowed (the button's own rule).
    if (!reglasExpediente::estadoBotonesCita(tipoUsuario(), mujerActual.baja.baja, esNuevo,
                                             vistaPrevia)
             .habilitados)
        return;
    nuevaCita dialogo(ui->idBox->text(), settings, nullptr);
    connect(&dialogo, &nuevaCita::addCita, this, &NuevoRegistroView::addCita);
    dialogo.exec();
    // Clears any edit key that a cancelled or finished dialog left behind.
    editValue = -1;
}

void NuevoRegistroView::on_tablaCitas_itemDoubleClicked(QTableWidgetItem *item)
{
    // A change is stored the moment it is accepted, so it is offered only
    // where booking is (never in the import preview).
    if (!reglasExpediente::estadoBotonesCita(tipoUsuario(), mujerActual.baja.baja, esNuevo,
                                             vistaPrevia)
             .habilitados)
        return;
    nuevaCita dialogo(ui->idBox->text(), settings, nullptr);
    const QTableWidgetItem *primera = ui->tablaCitas->item(item->row(), 0);
    // Here editValue holds the appointment's indexDB, not a row, and it is 0 when column 0 has no
    // item. If no appointment matches, the dialog opens empty but the key is still passed to
    // fusionarCita.
    editValue = primera ? primera->data(Qt::WhatsThisRole).toString().toInt() : 0;
    for (const OA::datosCita &cita : qAsConst(listaCitas)) {
        if (cita.indexDB == editValue) {
            dialogo.cargarCita(cita);
            break;
        }
    }
    connect(&dialogo, &nuevaCita::addCita, this, &NuevoRegistroView::addCita);
    connect(&dialogo, &nuevaCita::cancel, this, &NuevoRegistroView::restetEditValue);
    // The dialog may also reload or delete the appointment on its own; those slots work by indexDB
    // and do not touch editValue.
    connect(&dialogo, &nuevaCita::citaRecargada, this, &NuevoRegistroView::recargarCita);
    connect(&dialogo, &nuevaCita::citaEliminada, this, &NuevoRegistroView::quitarCita);
    dialogo.exec();
    editValue = -1;
}

void NuevoRegistroView::addCita(objetoAuxiliar::datosCita datos)
{
    // fusionarCita gets the key the double-click set, or -1 for a new appointment from the button.
    le::fusionarCita(listaCitas, editValue, datos);
    editValue = -1;
    rellenarTablaCitas();
}

void NuevoRegistroView::recargarCita(objetoAuxiliar::datosCita datos)
{
    // A reload merges by the appointment's own indexDB, so it works whatever editValue holds at
    // that moment.
    le::fusionarCita(listaCitas, datos.indexDB, datos);
    rellenarTablaCitas();
}

void NuevoRegistroView::quitarCita(int indexDB)
{
    le::quitarCita(listaCitas, indexDB);
    rellenarTablaCitas();
}

void NuevoRegistroView::on_nuevaCitaGrupal_clicked()
{
    // Each booking is stored the moment it is made: never from the import
    // preview, a case file not yet stored or a session that may not edit.
    if (!reglasExpediente::estadoBotonesCita(tipoUsuario(), mujerActual.baja.baja, esNuevo,
                                             vistaPrevia)
             .habilitados)
        return;
    // Unlike the other dialogs this one is parented to the view, and it hands back a whole list of
    // bookings.
    nuevaCitaGrupal dialogo(ui->idBox->text(), settings, this);
    connect(&dialogo, &nuevaCitaGrupal::addListaCitas, this, &NuevoRegistroView::addListaCitas);
    dialogo.exec();
}

void NuevoRegistroView::addListaCitas(QList<objetoAuxiliar::datosCita> listaDatos)
{
    // Group bookings are appended as they arrive, with no merge step.
    listaCitas.append(listaDatos);
    rellenarTablaCitas();
}

void NuevoRegistroView::on_eliminarCita_clicked()
{
    const int fila = primeraFilaSeleccionada(ui->tablaCitas);
    // Appointments check the empty selection here because the key comes from the table item, not
    // from a list row.
    if (fila < 0)
        return avisar(QStringLiteral("No hay seleccionado ninguna cita de la lista:"), eliminarUno);
    const QTableWidgetItem *primera = ui->tablaCitas->item(fila, 0);
    const int clave = primera ? primera->data(Qt::WhatsThisRole).toString().toInt() : 0;
    // SinCita (no appointment for the key) returns silently. Restringida means the appointment has
    // follow-up data and this user may not see it, so it is refused. Only Marcada changes the
    // list, so only it needs a refill.
    switch (le::marcarCita(listaCitas, clave, verSeguimiento())) {
    case le::marcaCita::SinCita: return;
    case le::marcaCita::Restringida:
        return avisar(QStringLiteral("No se puede elminiar registro:"),
                      QStringLiteral("Este registro tienen datos de seguimiento, por lo que no "
                                     "puede ser eliminado por un usuario Limitado"),
                      QMessageBox::Warning);
    case le::marcaCita::Marcada: rellenarTablaCitas(); return;
    }
}

// ---------------------------------------------------------------------------
// Risk scale
// ---------------------------------------------------------------------------

void NuevoRegistroView::mostrarResumenRiesgos()
{
    // contarRiesgos counts risks and serious risks per band; the two label arrays below follow the
    // same band order, 1.1, 1.2, 2, 3, 4, 5.
    const le::resumenRiesgos resumen = le::contarRiesgos(listaRiesgos);
    QLabel *const riesgos[]
        = {ui->escala_1_1_riesgos, ui->escala_1_2_riesgos, ui->escala_2_riesgos,
           ui->escala_3_riesgos,   ui->escala_4_riesgos,   ui->escala_5_riesgos};
    QLabel *const graves[] = {ui->escala_1_1_riesgos_graves, ui->escala_1_2_riesgos_graves,
                              ui->escala_2_riesgos_graves,   ui->escala_3_riesgos_graves,
                              ui->escala_4_riesgos_graves,   ui->escala_5_riesgos_graves};
    // Six matches the length of both label arrays, one entry per band.
    for (int banda = 0; banda < 6; ++banda) {
        riesgos[banda]->setText(QString::number(resumen.riesgos[banda]));
        graves[banda]->setText(QString::number(resumen.graves[banda]));
    }
    ui->total_Riesgos->setText(QString::number(resumen.totalRiesgos));
    ui->total_riesgo_grave->setText(QString::number(resumen.totalGraves));
}

void NuevoRegistroView::updateListaRiesgos(
    QList<objetoAuxiliar::tipoEscalaRiesgo> listaRiesgoTemporal)
{
    // The dialog's saved list replaces the view's list wholesale; it is only written to the
    // database on the case file's save.
    listaRiesgos = listaRiesgoTemporal;
    mostrarResumenRiesgos();
}

void NuevoRegistroView::on_escalaRiesgo_clicked()
{
    // A non-numeric id box gives 0, since QString::toULongLong returns 0 on failure.
    escalaRiesgo dialogo(ui->idBox->text().toULongLong(), nullptr);
    dialogo.cargarRiesgos(listaRiesgos);
    connect(&dialogo, &escalaRiesgo::guardadoRiesgo, this, &NuevoRegistroView::updateListaRiesgos);
    dialogo.exec();
}

void NuevoRegistroView::on_generarInformeRiesgos_clicked()
{
    // The answers as the window holds them, saved or not.
    const QList<OA::tipoEscalaRiesgo> riesgos = listaRiesgos;
    const OA::datosAyuntamiento instalacion
        = settings ? settings->datosInstalacion : OA::datosAyuntamiento();
    // exportarDocumento gets the title and a builder that turns a chosen path into the document;
    // the builder's result is crearDocumentoEscalaRiesgo's.
    exportarDocumento(this, QStringLiteral("Escala Riesgo"), [&](const QString &ruta) {
        return crearDocumentoEscalaRiesgo(riesgos, ruta, instalacion);
    });
}
