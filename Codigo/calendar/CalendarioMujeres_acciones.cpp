// The calendar as the appointment dialog's date picker, the deletion of one
// event or a whole series, and the participants of a group event.

#include "calendar/CalendarioMujeres.h"
#include "ui_CalendarioMujeres.h"

#include "calendar/listaParticipantes.h"
#include "settings.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace rc = reglasCalendario;

namespace {

// A modal question without parent; true when the answer is the Yes button.
bool preguntar(QMessageBox::Icon icono, const QString &titulo, const QString &texto,
               const QString &si = QStringLiteral("Si"), const QString &no = QStringLiteral("No"))
{
    // No is both the default and the escape button, so Enter, Escape or closing the box all answer
    // no; only a click on the relabelled Yes returns true.
    QMessageBox caja(icono, titulo, texto, QMessageBox::Yes | QMessageBox::No);
    caja.button(QMessageBox::Yes)->setText(si);
    caja.button(QMessageBox::No)->setText(no);
    caja.setDefaultButton(QMessageBox::No);
    caja.setEscapeButton(QMessageBox::No);
    return caja.exec() == QMessageBox::Yes;
}

void informar(const QString &texto, const QString &informativo)
{
    objetoAuxiliar::mostrarMensaje(texto, informativo, QMessageBox::Information);
}

// The wait pointer while a store works; back to normal when it goes.
struct CursorEspera
{
    // The override cursor is pushed here and popped in the destructor, so leaving the enclosing
    // block restores the pointer even on an early return.
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// ---- Picker ---------------------------------------------------------------------

void CalendarioMujeres::cargarCitasSeleccion(QList<objetoAuxiliar::datosCita> citas)
{
    citasSeleccion = citas;
}

void CalendarioMujeres::cargarDatosSeleccion(
    QMap<int, objetoAuxiliar::datosEventos> eventosProfesional)
{
    // The argument only decides the professional: an empty map means codigos.todas and nothing is
    // dropped; otherwise the first event's professional is used, and the events filtered are the
    // window's own map, keeping those of that professional and those marked todas.
    const int profesional
        = eventosProfesional.isEmpty() ? codigos.todas : eventosProfesional.first().profesional;
    if (profesional != codigos.todas) {
        // erase returns the next iterator, so the loop advances by hand only when the entry stays.
        for (auto it = eventos.begin(); it != eventos.end();) {
            if (it->profesional != profesional && it->profesional != codigos.todas)
                it = eventos.erase(it);
            else
                ++it;
        }
    }
    rellenarTablaEventos();
}

void CalendarioMujeres::setEdicionPermitida(bool permitida)
{
    edicionPermitida = permitida;
}

void CalendarioMujeres::setProfesional(int profesional)
{
    // The combo index is the professional code minus one (code 2 is index 1); signals are blocked
    // so the handler runs once, by the explicit call below, even when the index did not change.
    ui->comboboxProfesionales->blockSignals(true);
    ui->comboboxProfesionales->setCurrentIndex(profesional - 1);
    ui->comboboxProfesionales->blockSignals(false);
    on_comboboxProfesionales_currentIndexChanged(profesional - 1);
}

void CalendarioMujeres::on_tablaEventos_itemClicked(QTableWidgetItem *item)
{
    Q_UNUSED(item)
    if (modo != 1)
        return;
    const QList<QTableWidgetItem *> seleccion = ui->tablaEventos->selectedItems();
    if (seleccion.isEmpty())
        return;
    const QTableWidgetItem *horas = ui->tablaEventos->item(seleccion.first()->row(), 0);
    // The hour is parsed from the text of column 0 of the selected row; a missing item or
    // unreadable text gives an invalid time and the field keeps its value.
    const QTime inicio = rc::horaInicioDeTexto(horas ? horas->text() : QString());
    if (inicio.isValid())
        ui->horaCita->setTime(inicio);
}

bool CalendarioMujeres::buscarNoCitar()
{
    // True when the selected hour falls inside a blocking event of the selected day, taken from
    // the events as filtered for that day.
    return rc::horaBloqueada(filtrarEventos(fechaSeleccionada), horaSeleccionada);
}

bool CalendarioMujeres::citaOcupada()
{
    return rc::horaOcupada(citasDelDia(fechaSeleccionada), horaSeleccionada);
}

void CalendarioMujeres::on_seleccionarFecha_clicked()
{
    // The hour is taken from the widget before any check, so both checks use the time shown.
    horaSeleccionada = ui->horaCita->time();
    if (fechaSeleccionada < QDate::currentDate()
        && !preguntar(QMessageBox::Information, QStringLiteral("Atencion! Seleccion Fecha:"),
                      QStringLiteral("La fecha elegida es mas antigua a la actual ¿Es Correcta "
                                     "la Fecha?")))
        return;

    const QString titulo
        = QStringLiteral("¡Atencion! No Citar - ") + ui->comboboxProfesionales->currentText();
    // Only when the hour is not blocked is it checked for an existing appointment, so a confirmed
    // block skips the second question.
    if (buscarNoCitar()) {
        // A user of another professional type than the one selected gets only a notice and cannot
        // go on; the same type may confirm and continue.
        if (settings->usuarioActual.tipoProfesional != profesionalSeleccionado) {
            QMessageBox caja(QMessageBox::Critical, titulo,
                             QStringLiteral("Hay una Cita de NO CITAR para esa Fecha y Hora. Hay "
                                            "que eliminarla ese para añadir la cita"),
                             QMessageBox::Ok);
            caja.button(QMessageBox::Ok)->setText(QStringLiteral("Continuar"));
            caja.setDefaultButton(QMessageBox::Ok);
            caja.exec();
            return;
        }
        if (!preguntar(QMessageBox::Warning, titulo,
                       QStringLiteral("Hay una Cita de NO CITAR para esa Fecha y Hora. Estas "
                                      "Segura de que quieres añadir la cita")))
            return;
    } else if (citaOcupada()
               && !preguntar(QMessageBox::Information, QStringLiteral("¡Atencion! Cita Ocupada"),
                             QStringLiteral("Ya hay una Cita para esa Fecha y Hora ¿Quieres "
                                            "agregar la cita igualmente?"))) {
        return;
    }
    // The signal carries the choice, then accept closes the picker with the Accepted result.
    emit fechaElegida(fechaSeleccionada, horaSeleccionada);
    accept();
}

// ---- Deleting events ----------------------------------------------------------------

bool CalendarioMujeres::claveSeleccionada(int &clave) const
{
    const QList<QTableWidgetItem *> seleccion = ui->tablaEventos->selectedItems();
    if (seleccion.isEmpty())
        return false;
    const QTableWidgetItem *horas = ui->tablaEventos->item(seleccion.first()->row(), 0);
    // The event key is kept as text in the WhatsThisRole of column 0; a missing item or unreadable
    // text gives 0, and the row still counts as selected.
    clave = horas ? horas->data(Qt::WhatsThisRole).toString().toInt() : 0;
    return true;
}

void CalendarioMujeres::eliminarEvento(const objetoAuxiliar::datosEventos &evento)
{
    if (!puedeModificar(evento)) {
        avisoSinDerechos();
        return;
    }
    objetoAuxiliar::datosEventos aBorrar = evento;
    // Deletion goes through guardarEvento with estadoEnBaseDatos 3 on a copy, so the held event is
    // left unchanged if the store fails.
    aBorrar.estadoEnBaseDatos = 3;
    bool eliminado = false;
    {
        // The block closes before any message, so the box appears with the normal pointer.
        CursorEspera espera;
        eliminado = settings->guardarEvento(aBorrar);
    }
    if (!eliminado) {
        informar(QStringLiteral("No se ha eliminado correctamente el Evento"),
                 settings->escrituraEventosOcupada()
                     ? QStringLiteral("Otro puesto está usando la base de datos en este momento: "
                                      "espere unos segundos y pruebe a volver a eliminarlo")
                     : QStringLiteral("Pruebe a volver a eliminarlo"));
        return;
    }
    // The lists are read again only after a successful deletion.
    releer();
}

void CalendarioMujeres::on_removeEventoButton_clicked()
{
    int clave = 0;
    if (!claveSeleccionada(clave)) {
        informar(QStringLiteral("No hay seleccionado ninguna Incidencia de la lista:"),
                 QStringLiteral("Para eliminar un regristro en la lista, seleccione y luego pulse "
                                "eliminar"));
        return;
    }
    QMessageBox pregunta(QMessageBox::Information, QStringLiteral("Eliminar Eventos"),
                         QStringLiteral("¿Eliminar Evento o Serie de Eventos?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    pregunta.button(QMessageBox::Yes)->setText(QStringLiteral("Solo Este"));
    pregunta.button(QMessageBox::No)->setText(QStringLiteral("Todos los de la serie"));
    pregunta.setDefaultButton(QMessageBox::Yes);
    // Escape cancels: it must never delete what the default button would.
    pregunta.setEscapeButton(QMessageBox::Cancel);
    const int respuesta = pregunta.exec();
    // Cancel, Escape or closing the box all leave without deleting.
    if (respuesta != QMessageBox::Yes && respuesta != QMessageBox::No)
        return;
    const bool serie = respuesta == QMessageBox::No;
    if (serie
        && !preguntar(QMessageBox::Information, QStringLiteral("Eliminar Serie Eventos"),
                      QStringLiteral("Se van a eliminar TODOS los eventos, esta accion no se "
                                     "puede deshacer ¿Esta Seguro?")))
        return;

    // Holiday rows carry marcadorFestivo as their key and are refused after the questions have
    // been answered.
    if (clave == rc::marcadorFestivo) {
        informar(
            QStringLiteral("Dia Festivo"),
            QStringLiteral("Este dia no se puede modificar, ya que es un dia festivo oficial"));
        return;
    }
    // A key no longer held names no event that may be deleted.
    if (!eventos.contains(clave)) {
        avisoSinDerechos();
        return;
    }
    const objetoAuxiliar::datosEventos evento = eventos.value(clave);
    // An event with id 0 belongs to no series, so it is deleted alone even when the whole series
    // was chosen.
    if (!serie || evento.id == 0) {
        eliminarEvento(evento);
        return;
    }

    const QList<objetoAuxiliar::datosEventos> lista = rc::eventosDeSerie(eventos, evento.id);
    // Rights are checked on the first event of the series, or on the selected one when the held
    // events give none.
    if (!puedeModificar(lista.isEmpty() ? evento : lista.first())) {
        avisoSinDerechos();
        return;
    }
    bool eliminados = false;
    {
        CursorEspera espera;
        // The whole series is removed in one store call by its id.
        eliminados = settings->eliminarSerieEventos(evento.id);
    }
    if (!eliminados)
        informar(QStringLiteral("Errores en Eventos"),
                 settings->escrituraEventosOcupada()
                     ? QStringLiteral("Otro puesto está usando la base de datos en este momento. "
                                      "No se ha eliminado ningún evento: espere unos segundos y "
                                      "vuelva a intentarlo.")
                     : QStringLiteral("Ha habido un problema al eliminar los eventos"));
    // Unlike the single deletion, the reread happens even when the store reports a failure.
    releer();
}

// ---- Participants -----------------------------------------------------------------

void CalendarioMujeres::on_listaParticipantes_clicked()
{
    int clave = 0;
    if (!claveSeleccionada(clave)) {
        informar(QStringLiteral("No hay ningun Evento Seleccionado"),
                 QStringLiteral("Seleccione primero un evento para ver sus participantes"));
        return;
    }
    // The list writes back the appointments it is handed: they must be the
    // stored rows whole, not the list columns the calendar reads.
    if (!usuarioSinRefresco()) {
        // When the full records cannot be completed, nothing opens; otherwise the women are taken
        // again from the settings and the appointment table is refilled with them.
        if (!settings->completarRegistros())
            return;
        mujeres = settings->mapaMujeres;
        rellenarTablaCitas();
    }
    const objetoAuxiliar::datosEventos evento = eventos.value(clave);
    // Candidates come from the selected day's appointments that match the event.
    const QList<objetoAuxiliar::datosMujer> lista
        = rc::participantes(citasDelDia(fechaSeleccionada), evento, mujeres, codigos.otroGrupo);
    if (lista.isEmpty()) {
        informar(QStringLiteral("Lista de participantes vacia"),
                 QStringLiteral("No hay participantes aun en el evento seleccionado"));
        return;
    }
    // The dialog lives on the stack until exec returns; its actualizarMujeres signal runs this
    // window's slot of the same name.
    listaParticipantes participantes(settings, evento, lista, this);
    connect(&participantes, &listaParticipantes::actualizarMujeres, this,
            &CalendarioMujeres::actualizarMujeres);
    participantes.exec();
}
