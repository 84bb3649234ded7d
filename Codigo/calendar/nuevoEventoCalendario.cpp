/*
 * Edits one calendar event, either a new one from the given date and hour or a stored one loaded
 * with cargarEvento, and can turn a new one into a repeating series. The constructor fills the
 * lists so that a combo position is the stored code, ticks the start's weekday, hides the
 * repetition panels and links every rule widget to the summary text. A confirmation checks the
 * form and builds either one event or the occurrences of the recurrencia rule, then hands them out
 * by addEventos. A receiver that calls guardadoRechazado while handling that signal keeps the
 * dialog open with what was typed; otherwise the dialog is accepted.
 */
#include "calendar/nuevoEventoCalendario.h"
#include "ui_nuevoEventoCalendario.h"

#include "calendar/reglas/conflictosEdicion.h"
#include "core/parametrosAyuntamiento.h"
#include "core/registroLog.h"
#include "settings.h"
#include "store/tablasCampos.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QMessageBox>

namespace {

// Positions in tipoEventoCombo: with tipoComentario the comment text comes from comentarioEvento,
// tipoAtencionGrupal shows the group list, and tipoNoCitar keeps the colour box.
const int tipoComentario = 0;
const int tipoAtencionGrupal = 4;
const int tipoNoCitar = 6;

} // namespace

nuevoEventoCalendario::nuevoEventoCalendario(Settings *settings, const QDateTime &fechaHora,
                                             QWidget *parent)
    : QDialog(parent)
    , settings(settings)
    , ui(new Ui::nuevoEventoCalendario)
{
    ui->setupUi(this);
    ui->fechaEvento->setDate(fechaHora.date());
    ui->horaEvento->setTime(fechaHora.time());

    // Days 1 to 31 are added in order, so a day's position is the day minus one.
    for (int dia = 1; dia <= 31; ++dia) {
        ui->diaMesMensualBox->addItem(QString::number(dia));
        ui->diaMesAnualBox->addItem(QString::number(dia));
    }
    // Combo index = the code that records store.
    for (int i = 0; i < settings->mapaTipoProfesional.size(); ++i)
        ui->profesionalBox->addItem(settings->mapaTipoProfesional.value(i));
    for (int i = 0; i < settings->mapaTipoCitaGrupal.size(); ++i)
        ui->tipoEventosGrupales->addItem(settings->mapaTipoCitaGrupal.value(i));
    ui->profesionalBox->setCurrentIndex(0);
    ui->tipoEventosGrupales->setCurrentIndex(0);

    const QDate inicio = fechaHora.date();
    // A start on the 15th selects position 14 in both day-of-month lists.
    ui->diaMesMensualBox->setCurrentIndex(inicio.day() - 1);
    ui->diaMesAnualBox->setCurrentIndex(inicio.day() - 1);
    const QList<QCheckBox *> dias{ui->lunesCheckBox,  ui->martesCheckBox,  ui->miercolesCheckBox,
                                  ui->juevesCheckBox, ui->viernesCheckBox, ui->sabadoCheckBox,
                                  ui->DomingoCheckBox};
    // dayOfWeek counts 1 for Monday to 7 for Sunday, matching the order of dias; an invalid date
    // gives 0 and would index -1.
    if (inicio.isValid())
        dias.at(inicio.dayOfWeek() - 1)->setChecked(true);

    ui->textoInformativo->hide();
    ui->boxRepeticion->hide();
    ui->groupDiario->hide();
    ui->groupSemana->hide();
    ui->groupMensual->hide();
    ui->groupAnual->hide();
    ui->eventosGrupales->hide();
    ui->eventoGrupalOtro->hide();

    // Any change of the rule rebuilds its summary.
    for (QComboBox *combo : {ui->diasDiariosCombox, ui->cadaSemanaSemanalBox, ui->cadaMesMensualBox,
                             ui->diaMesMensualBox, ui->diaMesSemanaMensualBox,
                             ui->diaSemanaMensualBox, ui->cadaAnnoAnualBox, ui->enMesAnualBox,
                             ui->diaMesAnualBox, ui->diaMesSemanaAnualBox, ui->diaSemanaAnualBox})
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &nuevoEventoCalendario::actualizarResumenRepeticion);
    // Clicking a radio button or a weekday box also rebuilds the summary.
    QList<QAbstractButton *> botones{ui->cadaDiaRadioButton,        ui->cadaDiaSemanRadioButon,
                                     ui->enElDiaMensualRadioButton, ui->elDiaMensualRadioButton,
                                     ui->enElDiaAnualRadioButton,   ui->elDiaAnualRadioButton};
    for (QCheckBox *dia : dias)
        botones << dia;
    for (QAbstractButton *boton : qAsConst(botones))
        connect(boton, &QAbstractButton::clicked, this,
                &nuevoEventoCalendario::actualizarResumenRepeticion);

    adjustSize();
    // A new event starts in the colour of the current user's professional type.
    fijarColor(colorDelUsuario());
}

nuevoEventoCalendario::~nuevoEventoCalendario()
{
    delete ui;
}

QColor nuevoEventoCalendario::colorDelUsuario() const
{
    return objetoAuxiliar::colorProfesional(settings->usuarioActual.tipoProfesional, true);
}

// colorActual is what eventoDelFormulario stores; the stylesheet only shows it. The colour picker
// passes false, so its style ends without a semicolon.
void nuevoEventoCalendario::fijarColor(const QColor &color, bool conPuntoYComa)
{
    colorActual = color;
    ui->colorEvento->setStyleSheet(QStringLiteral("background-color: %1").arg(color.name())
                                   + (conPuntoYComa ? QStringLiteral(";") : QString()));
}

QColor nuevoEventoCalendario::colorEvento() const
{
    return colorActual;
}

// Switches to edit mode: built events carry estadoEnBaseDatos 2 and this row key. cargado is the
// base that guardadoRechazado compares edits against.
void nuevoEventoCalendario::cargarEvento(objetoAuxiliar::datosEventos evento)
{
    escribirLog(tipoLog::Consulta_Expediente,
                QStringLiteral("Consultando el Evento: ") + QString::number(evento.indexDB),
                settings->pathLog);
    modo = 2;
    indexDBCargado = evento.indexDB;
    cargado = evento;
    setWindowTitle(QStringLiteral("Editar Evento Calendario"));
    ui->addEvento->setText(QStringLiteral("Actualizar Evento"));
    mostrarEvento(evento);
}

void nuevoEventoCalendario::mostrarEvento(const objetoAuxiliar::datosEventos &evento)
{
    ui->fechaEvento->setDate(evento.fecha);
    ui->horaEvento->setTime(evento.horaInicio);
    const recurrencia::Duracion duracion = recurrencia::duracion(evento.horaInicio, evento.horaFin);
    ui->duracionTiempo->setValue(duracion.cantidad);
    ui->escalaTiempo->setCurrentText(duracion.horas ? QStringLiteral("Horas")
                                                    : QStringLiteral("Minutos"));

    ui->profesionalBox->setCurrentIndex(evento.profesional);
    ui->altaPrioridad->setChecked(evento.prioridad != 0);
    // Only this exact comment text selects the group type; a non-comment type stores its combo
    // text as the comment (see eventoDelFormulario).
    if (evento.comentario == QLatin1String("Atencion Grupal"))
        ui->tipoEventoCombo->setCurrentIndex(tipoAtencionGrupal);
    ui->comentarioEvento->setPlainText(evento.comentario);
    // White is no colour of its own: the user's colour shows instead.
    fijarColor(evento.color == QColor(Qt::white) ? colorDelUsuario() : evento.color);
    ui->tipoEventosGrupales->setCurrentIndex(evento.eventoGrupal);
    ui->tipoEventoGrupalOtro->setText(evento.eventoOtro);
}

// Called by the receiver of addEventos when the store refused the event. A null pointer means the
// row was deleted elsewhere. Otherwise the stored row merges with the loaded one and the form, and
// the stored values of fields changed on both sides come back as text for the caller's warning.
QStringList nuevoEventoCalendario::guardadoRechazado(const objetoAuxiliar::datosEventos *guardado)
{
    rechazado = true;
    if (!guardado) {
        // Gone: nothing can be stored any more. What was typed stays to be
        // read or copied until Cancelar closes the editor.
        ui->addEvento->setEnabled(false);
        return {};
    }
    // What was changed here stays; the rest shows the row as stored.
    const tablasCampos::Fusion<objetoAuxiliar::datosEventos> fusion
        = tablasCampos::fusionar(cargado, eventoDelFormulario(), *guardado);
    // The merge above needs the old cargado; only after it does the stored row become the base for
    // the next attempt.
    cargado = *guardado;
    mostrarEvento(fusion.registro);
    return conflictosEdicion::valoresGuardados(
        fusion.enConflicto, *guardado, settings->mapaTipoProfesional, settings->mapaTipoCitaGrupal);
}

// Locks the date, duration and repetition widgets and hides the confirm button. edicionBloqueada
// also makes on_addEvento_clicked do nothing.
void nuevoEventoCalendario::setSoloLectura(bool soloLectura)
{
    edicionBloqueada = soloLectura;
    const QList<QWidget *> campos{ui->fechaEvento,  ui->horaEvento,      ui->duracionTiempo,
                                  ui->escalaTiempo, ui->repetirCheckbox, ui->widget,
                                  ui->boxRepeticion};
    for (QWidget *w : campos)
        w->setEnabled(!soloLectura);
    ui->addEvento->setVisible(!soloLectura);
    ui->addEvento->setEnabled(!soloLectura);
}

recurrencia::Regla nuevoEventoCalendario::reglaRepeticion() const
{
    recurrencia::Regla r;
    // The combo position is clamped to 0..3, the four frequencies; position 5 would become 3.
    r.frecuencia = recurrencia::Frecuencia(qBound(0, ui->repetirComboBox->currentIndex(), 3));
    r.inicio = ui->fechaEvento->date();
    r.fin = ui->fechaFinRepeticion->date();
    r.laborables = ui->cadaDiaSemanRadioButon->isChecked();
    // The "every N" combos start at position 0 for 1, so position 2 means every 3 days.
    r.cadaDias = ui->diasDiariosCombox->currentIndex() + 1;
    r.cadaSemanas = ui->cadaSemanaSemanalBox->currentIndex() + 1;
    const QList<QCheckBox *> dias{ui->lunesCheckBox,  ui->martesCheckBox,  ui->miercolesCheckBox,
                                  ui->juevesCheckBox, ui->viernesCheckBox, ui->sabadoCheckBox,
                                  ui->DomingoCheckBox};
    for (int i = 0; i < 7; ++i)
        r.dias[i] = dias.at(i)->isChecked();
    r.cadaMeses = ui->cadaMesMensualBox->currentIndex() + 1;
    r.mensualOrdinal = ui->elDiaMensualRadioButton->isChecked();
    r.diaMes = ui->diaMesMensualBox->currentIndex() + 1;
    // The ordinal positions stay zero-based, unlike the counts and day numbers around them.
    r.ordinalMes = ui->diaMesSemanaMensualBox->currentIndex();
    r.diaSemanaMes = ui->diaSemanaMensualBox->currentIndex() + 1;
    r.cadaAnnos = ui->cadaAnnoAnualBox->currentIndex() + 1;
    r.mesAnual = ui->enMesAnualBox->currentIndex() + 1;
    r.anualOrdinal = ui->elDiaAnualRadioButton->isChecked();
    r.diaAnual = ui->diaMesAnualBox->currentIndex() + 1;
    r.ordinalAnual = ui->diaMesSemanaAnualBox->currentIndex();
    r.diaSemanaAnual = ui->diaSemanaAnualBox->currentIndex() + 1;
    return r;
}

QList<objetoAuxiliar::datosEventos> nuevoEventoCalendario::generarEventosRepetidos()
{
    // Each call takes a new series id, shared by every occurrence it produces.
    const quint64 idSerie = recurrencia::nuevoIdSerie();
    return recurrencia::ocurrencias(reglaRepeticion(), eventoDelFormulario(), idSerie);
}

QTime nuevoEventoCalendario::calcularHoraFin(QTime inicio, int cantidad, QString unidad) const
{
    return recurrencia::horaFin(inicio, cantidad, unidad);
}

void nuevoEventoCalendario::actualizarResumenRepeticion()
{
    ui->textoInformativo->setText(recurrencia::resumen(reglaRepeticion()));
}

objetoAuxiliar::datosEventos nuevoEventoCalendario::eventoDelFormulario() const
{
    objetoAuxiliar::datosEventos e;
    // modo is 1 for a new event and 2 after cargarEvento.
    e.estadoEnBaseDatos = modo;
    e.indexDB = indexDBCargado;
    e.fecha = ui->fechaEvento->date();
    e.horaInicio = ui->horaEvento->time();
    e.horaFin = recurrencia::horaFin(e.horaInicio, ui->duracionTiempo->value(),
                                     ui->escalaTiempo->currentText());
    e.profesional = ui->profesionalBox->currentIndex();
    e.color = colorActual;
    e.prioridad = ui->altaPrioridad->isChecked() ? 1 : 0;
    // For any type but a free comment, the type's own text is stored as the comment.
    e.comentario = ui->tipoEventoCombo->currentIndex() != tipoComentario
        ? ui->tipoEventoCombo->currentText()
        : ui->comentarioEvento->toPlainText();
    e.eventoGrupal = ui->tipoEventosGrupales->currentIndex();
    e.eventoOtro = ui->tipoEventoGrupalOtro->text();
    return e;
}

void nuevoEventoCalendario::mostrarAviso(const QString &texto, const QString &informativo)
{
    QMessageBox aviso(this);
    aviso.setIcon(QMessageBox::Warning);
    aviso.setText(texto);
    aviso.setInformativeText(informativo);
    aviso.setStandardButtons(QMessageBox::Ok);
    aviso.exec();
}

void nuevoEventoCalendario::on_cancelarEvento_clicked()
{
    emit cancel();
    close();
}

void nuevoEventoCalendario::on_addEvento_clicked()
{
    if (edicionBloqueada)
        return;
    // The position of the "Desconocido" entry in the professional list is refused as a choice.
    const int desconocido = parametrosAyuntamiento::codigoDeTexto(settings->mapaTipoProfesional,
                                                                  QStringLiteral("Desconocido"), 0);
    if (ui->profesionalBox->currentIndex() == desconocido) {
        mostrarAviso(QStringLiteral("Error Profesional"),
                     QStringLiteral("No puede ser valor Desconocido"));
        return;
    }
    if (ui->tipoEventoCombo->currentIndex() == tipoComentario
        && ui->comentarioEvento->toPlainText().isEmpty()) {
        mostrarAviso(QStringLiteral("Comentario Vacio"),
                     QStringLiteral("No puede crearse un evento vacio"));
        return;
    }
    const bool repetir = ui->repetirCheckbox->isChecked();
    // The end must fall strictly after the start: equal dates are refused too.
    if (repetir && ui->fechaEvento->date() >= ui->fechaFinRepeticion->date()) {
        mostrarAviso(QStringLiteral("Error Fechas"),
                     QStringLiteral("La Fecha de Final es menor a la fecha de Inicio"));
        return;
    }

    QList<objetoAuxiliar::datosEventos> lista;
    // Only a single event writes a log line here.
    if (repetir) {
        lista = generarEventosRepetidos();
    } else {
        const objetoAuxiliar::datosEventos evento = eventoDelFormulario();
        escribirLog(tipoLog::Modificacion_Datos,
                    QStringLiteral("Modificacion en el Evento: ") + QString::number(evento.indexDB),
                    settings->pathLog);
        lista.append(evento);
    }
    // Cleared before the emit so that only a guardadoRechazado call made during this emit keeps
    // the dialog open.
    rechazado = false;
    emit addEventos(lista);
    if (rechazado)
        return; // not stored: what was typed stays
    accept();
}

void nuevoEventoCalendario::on_repetirCheckbox_clicked(bool checked)
{
    ui->boxRepeticion->setVisible(checked);
    ui->textoInformativo->setVisible(checked);
    // The daily panel is shown whatever the frequency combo holds. The end date is reset to the
    // daily default on every toggle.
    ui->groupDiario->show();
    ui->fechaFinRepeticion->setDate(
        recurrencia::finPorDefecto(ui->fechaEvento->date(), recurrencia::Frecuencia::Diaria));
    actualizarResumenRepeticion();
}

void nuevoEventoCalendario::on_repetirComboBox_currentIndexChanged(int index)
{
    ui->groupDiario->setVisible(index == 0);
    ui->groupSemana->setVisible(index == 1);
    ui->groupMensual->setVisible(index == 2);
    ui->groupAnual->setVisible(index == 3);
    // Changing the frequency overwrites any end date already chosen with that frequency's default.
    ui->fechaFinRepeticion->setDate(recurrencia::finPorDefecto(
        ui->fechaEvento->date(), recurrencia::Frecuencia(qBound(0, index, 3))));
    actualizarResumenRepeticion();
}

void nuevoEventoCalendario::on_tipoEventoCombo_currentIndexChanged(int index)
{
    const bool comentario = index == tipoComentario;
    ui->label_Comentario->setVisible(comentario);
    ui->comentarioEvento->setVisible(comentario);
    // The colour box shows only for a comment or tipoNoCitar. Other types, apart from the group
    // type, go back to the user's colour.
    ui->boxColor->setVisible(comentario || index == tipoNoCitar);
    ui->eventosGrupales->setVisible(index == tipoAtencionGrupal);
    if (!comentario && index != tipoAtencionGrupal && index != tipoNoCitar)
        fijarColor(colorDelUsuario());
}

void nuevoEventoCalendario::on_colorEvento_clicked()
{
    const QColor elegido
        = QColorDialog::getColor(colorActual, this, QStringLiteral("Selecciona un Color"));
    // A cancelled picker gives an invalid colour, which leaves the current one.
    if (elegido.isValid())
        fijarColor(elegido, false);
}

void nuevoEventoCalendario::on_tipoEventosGrupales_currentIndexChanged(int index)
{
    // The free text field depends on the entry's text, not its position.
    ui->eventoGrupalOtro->setVisible(ui->tipoEventosGrupales->itemText(index)
                                     == QLatin1String("Otro Grupo"));
}

void nuevoEventoCalendario::on_fechaFinRepeticion_editingFinished()
{
    actualizarResumenRepeticion();
}
