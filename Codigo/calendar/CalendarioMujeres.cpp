// The calendar window: construction, reads, the day tables, copy, mail, the
// case file and the event editor.

#include "calendar/CalendarioMujeres.h"
#include "ui_CalendarioMujeres.h"

#include "calendar/nuevoEventoCalendario.h"
#include "casefile/NuevoRegistroView.h"
#include "casefile/reglas/reglasExpediente.h"
#include "calendar/reglas/conflictosEdicion.h"
#include "core/derechosUsuario.h"
#include "core/enlaceCorreo.h"
#include "core/textosEspanol.h"
#include "core/ventanas/avisoTextoPlano.h"
#include "core/ventanas/copiaTabla.h"
#include "settings.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <QTextCharFormat>

namespace rc = reglasCalendario;
using L = objetoAuxiliar::tipoLecturaDatos;

namespace {

// One handle style shared by the three splitters.
const QString estiloSeparador = QStringLiteral(
    "QSplitter::handle { background: lightGray; border: 1px solid gray; margin-top: 5px; "
    "margin-bottom: 5px; margin-left: 5px; margin-right: 5px; }");

// The item has no owner until setItem hands it to a table.
QTableWidgetItem *celda(const QString &texto)
{
    return new QTableWidgetItem(texto);
}

} // namespace

CalendarioMujeres::CalendarioMujeres(Settings *data, int modoVentana, QWidget *parent)
    : QDialog(parent)
    , settings(data)
    , modo(quint8(modoVentana))
    , ui(new Ui::CalendarioMujeres)
{
    ui->setupUi(this);
    // codigos feeds filtro(), the cell texts and the edit rights, so it is set before anything is
    // filled.
    codigos = rc::codigos(settings->mapaTipoProfesional, settings->mapaTipoCitaGrupal);
    // Day names and the first day of the week are Spanish whatever the machine's language.
    ui->calendarWidget->setLocale(textosEspanol::locale());
    ui->calendarWidget->setFirstDayOfWeek(Qt::Monday);

    const QDate hoy = QDate::currentDate();
    QTextCharFormat formatoHoy;
    formatoHoy.setBackground(QColor(Qt::yellow));
    // setDateTextFormat replaces the whole format, so a holiday falling today later gets its
    // holiday colours instead of yellow.
    ui->calendarWidget->setDateTextFormat(hoy, formatoHoy);

    ventana = rc::ventanaDe(hoy);
    inicioVentana = ventana.desde();
    finVentana = ventana.hasta();
    fechaSeleccionada = hoy;
    inicioSemana = rc::lunesDeSemana(hoy);
    // The week runs Monday to Friday: Monday the 3rd gives Friday the 7th.
    finSemana = inicioSemana.addDays(4);
    // Month view without filling tables: nothing has been read yet.
    mostrarVista(false, true);
    festivos = settings->listaFestivos;

    // Combo index i stands for professional code i + 1 (code 0 gets no entry).
    ui->comboboxProfesionales->blockSignals(true);
    const int cantidad = settings->mapaTipoProfesional.size();
    // Codes run from 1 to size - 1: with five professional types, codes 1 to 4 fill combo indices
    // 0 to 3.
    for (int codigo = 1; codigo < cantidad; ++codigo)
        ui->comboboxProfesionales->addItem(
            objetoAuxiliar::iconoDosColores(objetoAuxiliar::colorProfesional(codigo, false),
                                            objetoAuxiliar::colorProfesional(codigo, true), 16),
            settings->mapaTipoProfesional.value(codigo));
    ui->comboboxProfesionales->blockSignals(false);
    ui->comboboxProfesionales->setStyleSheet(
        QStringLiteral("QComboBox QAbstractItemView::item:selected { background-color: "
                       "palette(highlight); color: palette(highlightedText); }"));
    // An empty combo has index -1, giving code 0.
    profesionalSeleccionado = ui->comboboxProfesionales->currentIndex() + 1;

    actualizarDatos(L::LastCitasYEventos, fechaSeleccionada);

    if (modo == 0) {
        // Signals are live again, so selecting "Todas" refills the tables through
        // on_comboboxProfesionales_currentIndexChanged.
        ui->comboboxProfesionales->setCurrentText(QStringLiteral("Todas"));
        ui->seleccionarFecha->hide();
        ui->labelHoraCita->hide();
        ui->horaCita->hide();
        if (!derechosUsuario::puede(settings->usuarioActual.tipoUsuario,
                                    derechosUsuario::accion::EventosCalendario))
            ui->cajaEventos->setEnabled(false);
    } else {
        // The picker starts at the whole hour: 10:37 becomes 10:00.
        ui->horaCita->setTime(QTime(QTime::currentTime().hour(), 0));
        ui->cajaEventos->hide();
        ui->comboboxProfesionales->setEnabled(false);
    }
    rellenarProfesionales();

    ui->splitter->setStyleSheet(estiloSeparador);
    ui->splitter_2->setStyleSheet(estiloSeparador);
    ui->splitter_3->setStyleSheet(estiloSeparador);

    ui->tablaCitas->setAccessibleName(QStringLiteral("Tabla Citas"));
    ui->tablaEventos->setAccessibleName(QStringLiteral("Tabla Eventos"));
    ui->tableCalendario->setAccessibleName(QStringLiteral("Calendario Semanal"));
    setCopyTable(ui->tablaCitas);
    setCopyTable(ui->tablaEventos);
    setCopyTable(ui->tableCalendario);
    for (int i = 0; i < ui->tablaEventos->columnCount(); ++i)
        ui->tablaEventos->horizontalHeader()->setSectionResizeMode(i, QHeaderView::Stretch);

    // Holidays are marked before seleccionarHoy, which fills the day tables again for today.
    marcarFestivos();
    seleccionarHoy();
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
}

CalendarioMujeres::~CalendarioMujeres()
{
    delete ui;
}

// Users without the ActualizarListas right skip every read and most refills.
bool CalendarioMujeres::usuarioSinRefresco() const
{
    return !derechosUsuario::puede(settings->usuarioActual.tipoUsuario,
                                   derechosUsuario::accion::ActualizarListas);
}

// ---- Reads -------------------------------------------------------------------

void CalendarioMujeres::actualizarDatos(objetoAuxiliar::tipoLecturaDatos tipo, QDate fecha)
{
    if (usuarioSinRefresco())
        return;
    // A failed read keeps the copies shown so far, and says so.
    if (settings->leerDatos(tipo, fecha)) {
        settings->avisarErrorLectura();
    } else {
        mujeres = settings->mapaMujeres;
        eventos = settings->mapaEventos;
    }
    // In week view only the week is refilled; the day tables wait.
    if (ui->semanaButton->isChecked()) {
        rellenarVistaSemanal();
    } else {
        rellenarTablaCitas();
        rellenarTablaEventos();
    }
}

void CalendarioMujeres::releer()
{
    // Rereads using the window's reference date, not the selected day.
    actualizarDatos(L::LastCitasYEventos, ventana.referencia);
}

void CalendarioMujeres::comprobarVentana(const QDate &dia)
{
    // A month inside the current window needs no read; one outside moves the window and reads only
    // events for it.
    if (ventana.contieneMes(dia))
        return;
    ventana = rc::ventanaDe(dia);
    inicioVentana = ventana.desde();
    finVentana = ventana.hasta();
    actualizarDatos(L::Eventos, ventana.referencia);
}

void CalendarioMujeres::on_calendarWidget_currentPageChanged(int year, int month)
{
    comprobarVentana(QDate(year, month, 1));
}

void CalendarioMujeres::mujerGuardada()
{
    releer();
    // In week view releer refills only the week, so the appointment table is refilled here as
    // well.
    rellenarTablaCitas();
}

void CalendarioMujeres::actualizarMujeres()
{
    releer();
}

// ---- Filter and day tables -----------------------------------------------------

rc::Filtro CalendarioMujeres::filtro() const
{
    // The selected code, the code meaning everyone, and whether the combo shows "Todas".
    return {profesionalSeleccionado, codigos.todas,
            ui->comboboxProfesionales->currentText() == QLatin1String("Todas")};
}

QList<objetoAuxiliar::datosCita> CalendarioMujeres::citasDelDia(QDate dia) const
{
    return rc::citasDelDia(mujeres, dia, filtro());
}

QList<objetoAuxiliar::datosEventos> CalendarioMujeres::filtrarEventos(QDate dia)
{
    // In mode 1, filtering also marks on the month calendar every dated event of the filtered
    // professional, each time it runs.
    if (modo == 1) {
        for (const objetoAuxiliar::datosEventos &e : qAsConst(eventos))
            if (e.fecha.isValid() && rc::eventoDelProfesional(e, filtro()))
                marcarDiaSeleccion(e.fecha);
    }
    return rc::eventosDelDia(eventos, dia, filtro());
}

void CalendarioMujeres::on_comboboxProfesionales_currentIndexChanged(int index)
{
    // Index 0 is code 1; index -1 is code 0.
    profesionalSeleccionado = index + 1;
    if (ui->semanaButton->isChecked()) {
        rellenarVistaSemanal();
        rellenarProfesionales();
    } else {
        rellenarTablaCitas();
        rellenarTablaEventos();
    }
}

void CalendarioMujeres::rellenarTablaCitas()
{
    const QList<objetoAuxiliar::datosCita> citas = citasDelDia(fechaSeleccionada);
    QTableWidget *tabla = ui->tablaCitas;
    // clear() also drops the headers, so they are set again on every fill.
    tabla->clear();
    tabla->setColumnCount(5);
    tabla->setHorizontalHeaderLabels({QStringLiteral("Hora"), QStringLiteral("Nombre"),
                                      QStringLiteral("Profesional"), QStringLiteral("Tipo"),
                                      QStringLiteral("Modalidad")});
    tabla->setRowCount(citas.size());
    for (int fila = 0; fila < citas.size(); ++fila) {
        const objetoAuxiliar::datosCita &cita = citas.at(fila);
        // An id missing from the copies gives a default woman and empty name cells.
        const objetoAuxiliar::datosMujer mujer = mujeres.value(cita.id);
        QTableWidgetItem *hora = celda(cita.fechaCita.toString(QStringLiteral("HH:mm")));
        // The mobile rides hidden on the hour cell for copiarTabla; the name cell carries the id
        // used by mail and double-click.
        hora->setData(Qt::WhatsThisRole, mujer.telefonoMovil);
        tabla->setItem(fila, 0, hora);
        QTableWidgetItem *nombre = celda(mujer.nombre + QLatin1Char(' ') + mujer.apellido1);
        nombre->setData(Qt::WhatsThisRole, QString::number(cita.id));
        tabla->setItem(fila, 1, nombre);
        tabla->setItem(fila, 2, celda(settings->mapaTipoProfesional.value(cita.profesional)));
        tabla->setItem(
            fila, 3,
            celda(rc::textoTipoCita(cita, settings->mapaTipoCitaGrupal, codigos.otroGrupo)));
        tabla->setItem(fila, 4, celda(rc::textoModalidad(cita.modalidadCita)));
    }
    tabla->resizeColumnsToContents();
    // Sorting the "HH:mm" text is chronological because hours are zero-padded and 24-hour: "09:30"
    // precedes "10:00".
    tabla->sortItems(0, Qt::AscendingOrder);
}

void CalendarioMujeres::rellenarTablaEventos()
{
    QList<objetoAuxiliar::datosEventos> lista = filtrarEventos(fechaSeleccionada);
    if (const auto festivo = rc::festivoDelDia(festivos, fechaSeleccionada))
        lista.append(*festivo);
    QTableWidget *tabla = ui->tablaEventos;
    // clearContents keeps the headers from the form, unlike the appointment table.
    tabla->clearContents();
    tabla->setRowCount(lista.size());
    for (int fila = 0; fila < lista.size(); ++fila) {
        const objetoAuxiliar::datosEventos &e = lista.at(fila);
        QTableWidgetItem *horas = celda(rc::textoHoras(e));
        // The database index lets a double-click find the event in eventos.
        horas->setData(Qt::WhatsThisRole, QString::number(e.indexDB));
        tabla->setItem(fila, 0, horas);
        tabla->setItem(fila, 1, celda(settings->mapaTipoProfesional.value(e.profesional)));
        QTableWidgetItem *comentario
            = celda(rc::textoEvento(e, settings->mapaTipoCitaGrupal, codigos.otroGrupo, true));
        comentario->setBackground(QBrush(e.color));
        tabla->setItem(fila, 2, comentario);
    }
    tabla->sortItems(0, Qt::AscendingOrder);
}

// ---- Month calendar ------------------------------------------------------------

void CalendarioMujeres::marcarFestivos()
{
    for (const objetoAuxiliar::datosFestivos &festivo : qAsConst(festivos)) {
        QTextCharFormat formato;
        formato.setForeground(QColor(Qt::white));
        formato.setBackground(rc::colorFestivo(festivo.tipo));
        ui->calendarWidget->setDateTextFormat(festivo.fecha, formato);
    }
}

void CalendarioMujeres::marcarDiaSeleccion(QDate fecha)
{
    // Starting from the current format keeps a holiday's white text; only the background changes.
    QTextCharFormat formato = ui->calendarWidget->dateTextFormat(fecha);
    formato.setBackground(rc::colorMarca(fecha, citasSeleccion));
    ui->calendarWidget->setDateTextFormat(fecha, formato);
}

void CalendarioMujeres::on_calendarWidget_clicked(QDate date)
{
    fechaSeleccionada = date;
    inicioSemana = rc::lunesDeSemana(date);
    finSemana = inicioSemana.addDays(4);
    actualizarTextoDia(false);
    // Users without the refresh right keep their tables as they are.
    if (!usuarioSinRefresco()) {
        rellenarTablaCitas();
        rellenarTablaEventos();
    }
}

void CalendarioMujeres::seleccionarHoy()
{
    const QDate hoy = QDate::currentDate();
    ui->calendarWidget->setSelectedDate(hoy);
    // setSelectedDate does not emit clicked, so the handler runs directly.
    on_calendarWidget_clicked(hoy);
}

void CalendarioMujeres::actualizarTextoDia(bool semana)
{
    ui->labelDia->setText(semana ? rc::textoSemana(inicioSemana, finSemana)
                                 : rc::textoDia(fechaSeleccionada));
}

void CalendarioMujeres::mostrarVista(bool semana, bool sinRefrescar)
{
    ui->calendarioMensual->setVisible(!semana);
    ui->calendarioSemanal->setVisible(semana);
    ui->semanaAnterior->setVisible(semana);
    ui->semanaSiguiente->setVisible(semana);
    ui->leyenda->setVisible(semana);
    if (semana) {
        rellenarProfesionales();
    } else if (!sinRefrescar) {
        rellenarTablaCitas();
        rellenarTablaEventos();
    }
}

void CalendarioMujeres::on_mesButton_clicked(bool checked)
{
    // Checked shows the month view.
    mostrarVista(!checked, false);
    actualizarTextoDia(false);
}

void CalendarioMujeres::on_cerrarButton_clicked()
{
    close();
}

// ---- Copy and mail -----------------------------------------------------------------

void CalendarioMujeres::setCopyTable(QTableWidget *tabla)
{
    // One copy key per table, each live while its table has the focus: three
    // shortcuts of one key live in the whole window would cancel each other.
    connect(atajoCopiarSeleccion(tabla, Qt::WidgetWithChildrenShortcut), &QShortcut::activated,
            this, &CalendarioMujeres::copy);
    connect(tabla, &QWidget::customContextMenuRequested, this,
            &CalendarioMujeres::customMenuRequested);
}

void CalendarioMujeres::customMenuRequested(QPoint pos)
{
    // Only a table's signal gives a sender; a direct call does nothing.
    auto *tabla = qobject_cast<QTableWidget *>(sender());
    if (!tabla)
        return;
    QMenu menu(this);
    menu.addAction(QStringLiteral("Copiar Seleccion"), this, [this, tabla] { copiarTabla(tabla); });
    // Mail is offered only in the appointment table, recognised by the accessible name set in the
    // constructor.
    if (tabla->accessibleName() == QLatin1String("Tabla Citas"))
        menu.addAction(QStringLiteral("Enviar Email"), this, &CalendarioMujeres::emailSelection);
    menu.exec(tabla->viewport()->mapToGlobal(pos));
}

void CalendarioMujeres::copy()
{
    QObject *origen = sender();
    // The table is taken to be the shortcut's parent.
    copiarTabla(qobject_cast<QTableWidget *>(origen ? origen->parent() : nullptr));
}

void CalendarioMujeres::copiarTabla(QTableWidget *tabla)
{
    QList<QStringList> filas = celdasSeleccionTabla(tabla);
    if (filas.isEmpty())
        return;
    const QString nombre = tabla->accessibleName();
    // A table with no fixed copy header uses its own header labels.
    QStringList cabecera = rc::cabeceraCopia(nombre);
    if (cabecera.isEmpty())
        cabecera = objetoAuxiliar::cabecerasTabla(tabla);
    if (nombre == QLatin1String("Tabla Citas")) {
        // An appointment row ends with the woman's mobile, kept on its hour cell.
        const int primera = tabla->selectedRanges().first().topRow();
        for (int i = 0; i < filas.size(); ++i) {
            const QTableWidgetItem *hora = tabla->item(primera + i, 0);
            const QVariant telefono = hora ? hora->data(Qt::WhatsThisRole) : QVariant();
            if (telefono.isValid())
                filas[i] << telefono.toString();
        }
    }
    QApplication::clipboard()->setText(rc::textoCopia(cabecera, filas));
}

void CalendarioMujeres::emailSelection()
{
    // selectedItems lists cells, so rows are deduplicated: three selected cells in one row give
    // one address.
    const QList<QTableWidgetItem *> seleccion = ui->tablaCitas->selectedItems();
    if (seleccion.isEmpty()) {
        objetoAuxiliar::mostrarMensaje(
            QStringLiteral("No hay ninguna mujer seleccionada"),
            QStringLiteral("Seleccione primero una mujer para poder enviar el email"),
            QMessageBox::Information);
        return;
    }
    QList<int> filas;
    QStringList direcciones;
    for (const QTableWidgetItem *item : seleccion) {
        if (filas.contains(item->row()))
            continue;
        filas << item->row();
        const QTableWidgetItem *nombre = ui->tablaCitas->item(item->row(), 1);
        // A row without a name cell gives id 0.
        const quint64 id = nombre ? nombre->data(Qt::WhatsThisRole).toString().toULongLong() : 0;
        // Addresses come from the store's map, not this window's copy.
        direcciones << settings->mapaMujeres.value(id).email;
    }
    // Every address is passed under the "bcc" field name.
    QDesktopServices::openUrl(enlaceCorreo(QStringLiteral("bcc"), direcciones));
}

// ---- Case file -------------------------------------------------------------------------

void CalendarioMujeres::on_tablaCitas_itemDoubleClicked(QTableWidgetItem *item)
{
    if (!edicionPermitida || !item
        || !reglasExpediente::derechos(settings->usuarioActual.tipoUsuario).abrir)
        return;
    const QTableWidgetItem *nombre = ui->tablaCitas->item(item->row(), 1);
    const quint64 id = nombre ? nombre->data(Qt::WhatsThisRole).toString().toULongLong() : 0;
    // A woman no longer held cannot be opened: an empty case file would take her place.
    if (!settings->mapaMujeres.contains(id))
        return;
    // A case file read only in part must not be edited: a save would take
    // its missing records for new ones.
    if (settings->leerDatos(L::Mujer, settings->mapaMujeres.value(id).indexDB)) {
        settings->avisarErrorLectura();
        return;
    }
    if (!settings->mapaMujeres.contains(id))
        return;
    // Modal, without a parent; it lives only for exec().
    NuevoRegistroView expediente(settings, nullptr);
    expediente.cargarMujer(settings->mapaMujeres.value(id), 4);
    // Only users who may refresh are told about saves.
    if (!usuarioSinRefresco())
        connect(&expediente, &NuevoRegistroView::mujerGuardada, this,
                &CalendarioMujeres::mujerGuardada);
    expediente.exec();
}

// ---- Events: new, edit and store --------------------------------------------------

bool CalendarioMujeres::puedeModificar(const objetoAuxiliar::datosEventos &evento) const
{
    return rc::puedeModificarEvento(settings->usuarioActual, evento, codigos);
}

void CalendarioMujeres::avisoSinDerechos()
{
    objetoAuxiliar::mostrarMensaje(
        QStringLiteral("No eres el profesional del Evento"),
        QStringLiteral("No puedes eliminar este evento si no eres el profesional que lo creo"),
        QMessageBox::Information);
}

void CalendarioMujeres::abrirEditor(const objetoAuxiliar::datosEventos *evento)
{
    nuevoEventoCalendario editor(
        settings, QDateTime(ui->calendarWidget->selectedDate(), QTime::currentTime()), nullptr);
    if (evento) {
        editor.cargarEvento(*evento);
        // Shown, but not saved, to a user who may not change it.
        editor.setSoloLectura(!puedeModificar(*evento));
    }
    if (!usuarioSinRefresco())
        connect(&editor, &nuevoEventoCalendario::addEventos, this, &CalendarioMujeres::addEventos);
    editor.exec();
}

void CalendarioMujeres::on_nuevoEventoButton_clicked()
{
    abrirEditor(nullptr);
}

void CalendarioMujeres::on_tablaEventos_itemDoubleClicked(QTableWidgetItem *item)
{
    if (!edicionPermitida || !item)
        return;
    const QTableWidgetItem *horas = ui->tablaEventos->item(item->row(), 0);
    // A key that is not a number becomes 0.
    const int clave = horas ? horas->data(Qt::WhatsThisRole).toString().toInt() : 0;
    if (clave == rc::marcadorFestivo) {
        objetoAuxiliar::mostrarMensaje(
            QStringLiteral("Dia Festivo"),
            QStringLiteral("Este dia no se puede modificar, ya que es un dia festivo oficial"),
            QMessageBox::Information);
        return;
    }
    if (!eventos.contains(clave))
        return;
    // A local copy keeps the pointer valid while the editor runs.
    const objetoAuxiliar::datosEventos evento = eventos.value(clave);
    abrirEditor(&evento);
}

void CalendarioMujeres::addEventos(QList<objetoAuxiliar::datosEventos> datosGuardado)
{
    // An edited event is checked again against the row it replaces.
    for (const objetoAuxiliar::datosEventos &e : qAsConst(datosGuardado)) {
        // value(e.indexDB, e) falls back to the event itself when this window holds no copy of it;
        // one refusal stops the whole batch before anything is stored.
        if (e.estadoEnBaseDatos == 2 && !puedeModificar(eventos.value(e.indexDB, e))) {
            avisoSinDerechos();
            return;
        }
    }
    // A rule matching no date gives nothing to store.
    if (datosGuardado.isEmpty())
        return;
    // An edited event writes only what its editor changed from the copy this
    // window loaded; the store keeps that copy in step with the row.
    objetoAuxiliar::tipoErrorBaseDatos resultado = objetoAuxiliar::Error_Base_Datos;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool guardado = settings->guardarEventos(datosGuardado, &eventos, &resultado);
    QApplication::restoreOverrideCursor();
    // Conflicts are handled before the success check and skip the reread: the store has already
    // updated the copies.
    if (resultado == objetoAuxiliar::Fila_Modificada
        || resultado == objetoAuxiliar::Fila_Eliminada) {
        edicionRechazada(datosGuardado, resultado == objetoAuxiliar::Fila_Eliminada);
        return;
    }
    if (!guardado && settings->escrituraEventosOcupada()) {
        // Nothing was stored: the editor that handed them stays open with
        // them, to be saved again.
        if (auto *editor = qobject_cast<nuevoEventoCalendario *>(sender()))
            editor->mantenerAbierto();
        objetoAuxiliar::mostrarMensaje(
            QStringLiteral("Errores en Eventos"),
            QStringLiteral("Otro puesto está usando la base de datos en este momento. No se ha "
                           "guardado ningún evento: espere unos segundos y vuelva a intentarlo."),
            QMessageBox::Information);
    } else if (!guardado) {
        objetoAuxiliar::mostrarMensaje(
            QStringLiteral("Errores en Eventos"),
            QStringLiteral("Ha habido un problema al guardar los eventos"),
            QMessageBox::Information);
    }
    // Reread after success and failure alike.
    releer();
}

void CalendarioMujeres::edicionRechazada(const QList<objetoAuxiliar::datosEventos> &datosGuardado,
                                         bool eliminado)
{
    // The store has put the row as it stands into this window's copies (or
    // taken it out): they are shown, and the editor's next save is checked
    // against the same row. All of it before the box that says so.
    if (ui->semanaButton->isChecked())
        rellenarVistaSemanal();
    else
        rellenarTablaEventos();
    // What the other workstation stored where the editor keeps what was
    // typed: shown nowhere else.
    QStringList guardados;
    auto *editor = qobject_cast<nuevoEventoCalendario *>(sender());
    if (editor) {
        // The editor hands over one edited event at a time.
        int clave = 0;
        for (const objetoAuxiliar::datosEventos &e : datosGuardado)
            if (e.estadoEnBaseDatos == 2) {
                clave = e.indexDB;
                break;
            }
        const objetoAuxiliar::datosEventos guardado = eventos.value(clave);
        // null when the row was deleted or is no longer among the copies; otherwise the stored row
        // is handed over.
        guardados = editor->guardadoRechazado(eliminado || !eventos.contains(clave) ? nullptr
                                                                                    : &guardado);
    }
    // The sentence about copying text is added only when an editor sent the events.
    if (eliminado) {
        objetoAuxiliar::mostrarMensaje(
            QStringLiteral("Evento eliminado en otro puesto"),
            QStringLiteral("Este evento ya no existe: se ha eliminado en otro puesto. No se ha "
                           "guardado nada.")
                + (editor ? QStringLiteral(" La ventana sigue abierta para que pueda copiar lo "
                                           "que ha escrito; pulse Cancelar para cerrarla.")
                          : QString()),
            QMessageBox::Warning);
        return;
    }
    // A modification shows the other workstation's values in a plain-text warning.
    avisoTextoPlano(QMessageBox::Warning, QStringLiteral("Evento modificado en otro puesto"),
                    conflictosEdicion::avisoModificado(false, guardados));
}
