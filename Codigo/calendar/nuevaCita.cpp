#include "calendar/nuevaCita.h"
#include "ui_nuevaCita.h"

#include "calendar/CalendarioMujeres.h"
#include "calendar/reglas/conflictosEdicion.h"
#include "casefile/reglas/listasExpediente.h"
#include "casefile/reglas/reglasDialogos.h"
#include "core/enlaceCorreo.h"
#include "core/registroLog.h"
#include "core/ventanas/avisoTextoPlano.h"
#include "settings.h"
#include "store/tablasCampos.h"

#include <QDesktopServices>
#include <QMessageBox>

using OA = objetoAuxiliar;
namespace rd = reglasDialogos;

namespace {

// Codes of the lists whose positions show or hide other widgets.
constexpr int tipoGrupalCita = OA::Atencion_grupal;
constexpr int tipoOtroCita = OA::Otro;
constexpr int tipoCrisisCita = OA::Atencion_Crisis;
constexpr int grupoOtro = 5; // "Otro Grupo" in the installation's group list
constexpr int emergenciaSuicida = 2;

void aviso(const QString &texto, const QString &informativo)
{
    OA::mostrarMensaje(texto, informativo, QMessageBox::Warning);
}

} // namespace

nuevaCita::nuevaCita(QString idMujer, Settings *data, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::nuevaCita)
    , settings(data)
{
    ui->setupUi(this);
    ui->idBox->setText(idMujer);
    ui->fechaCreacion->setDate(QDate::currentDate());
    ui->fechaProximaCita->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));

    ocultarCamposTipo();
    // The date and time come only from the calendar or a loaded appointment.
    ui->fechaProximaCita->setEnabled(false);
    ui->calendarView->setEnabled(false);

    if (!listasExpediente::puedeVerSeguimiento(settings->usuarioActual.tipoUsuario,
                                               settings->usuarioActual.tipoProfesional,
                                               settings->mapaTipoProfesional)) {
        ui->label_Seguimiento->hide();
        ui->seguimientoText->hide();
    }

    // Filling puts each list at position 0 and runs its rule.
    ui->tipoProfesionalBox->addItems(rd::listaProfesionales(settings->mapaTipoProfesional));
    ui->tipoGrupal->addItems(rd::itemsDesdeMapa(settings->mapaTipoCitaGrupal));

    connect(ui->fechaCreacion, &QDateEdit::dateChanged, this,
            [this] { fechaCreacionCambiada = true; });
}

nuevaCita::~nuevaCita()
{
    delete ui;
}

void nuevaCita::ocultarCamposTipo()
{
    const QList<QWidget *> campos{ui->labelCitaOtro,
                                  ui->tipoCitaOtro,
                                  ui->labelGrupal,
                                  ui->tipoGrupal,
                                  ui->comentarioEmergenciaLabel,
                                  ui->comentarioEmergenciaBox,
                                  ui->emergenciaVGLabel,
                                  ui->emergenciaVGBox,
                                  ui->valoracionSuicidaLabel,
                                  ui->valoracionSuicidaBox};
    for (QWidget *w : campos)
        w->hide();
}

void nuevaCita::cargarCita(objetoAuxiliar::datosCita datos)
{
    escribirLog(tipoLog::Consulta_Expediente,
                QStringLiteral("Consulta valores de la Cita: ") + QString::number(datos.indexDB),
                settings->pathLog);
    referencia = datos;
    modo = 2;
    setWindowTitle(QStringLiteral("Actualizar datos de la cita"));
    ui->addButton->setText(QStringLiteral("Actualizar Cita"));
    clave = datos.indexDB;
    mostrarCita(datos);

    // From here on the dates shown are the loaded ones (or, where an edit
    // cannot show them, stand for them) until the user changes them.
    fechaCreacionCambiada = false;
    fechaCitaCambiada = false;
}

void nuevaCita::mostrarCita(const objetoAuxiliar::datosCita &datos)
{
    ui->idBox->setText(QString::number(datos.id));

    ui->listaEsperaCheck->setChecked(datos.listaEspera);
    ui->fechaCreacion->setDate(datos.fechaCreacion);
    ui->fechaProximaCita->setDateTime(datos.fechaCita);

    ui->tipoProfesionalBox->setCurrentIndex(datos.profesional);
    ui->tipoCitaBox->setCurrentIndex(datos.tipoCita);
    ui->tipoGrupal->setCurrentIndex(datos.tipoCitaGrupal);
    ui->tipoCitaOtro->setText(datos.tipoCitaOtra);
    ui->acudeCitaBox->setCurrentIndex(datos.acude);
    ui->modalidadCitaBox->setCurrentIndex(datos.modalidadCita);
    ui->seguimientoText->setPlainText(datos.seguimiento);
    ui->observacionesCita->setText(datos.observaciones);
    ui->citaConjunta->setCurrentIndex(datos.citaConjunta);
    ui->valoracionSuicidaBox->setCurrentIndex(datos.valoracionRiesgo);
    ui->emergenciaVGBox->setCurrentIndex(datos.emergenciaVG);
    ui->comentarioEmergenciaBox->setText(datos.comentarioEmergencia);

    on_listaEsperaCheck_clicked();
}

// ---- Enabling and visibility rules -------------------------------------------------

void nuevaCita::on_tipoProfesionalBox_currentIndexChanged(int index)
{
    ui->calendarView->setEnabled(index != 0);
}

void nuevaCita::on_listaEsperaCheck_clicked()
{
    if (ui->listaEsperaCheck->isChecked()) {
        ui->fechaProximaCita->setEnabled(false);
        ui->calendarView->setEnabled(false);
    } else if (ui->tipoProfesionalBox->currentIndex() != 0) {
        ui->calendarView->setEnabled(true);
    }
}

void nuevaCita::on_tipoCitaBox_currentIndexChanged(int index)
{
    ocultarCamposTipo();
    if (index == tipoGrupalCita) {
        ui->labelGrupal->show();
        ui->tipoGrupal->show();
    } else if (index == tipoOtroCita) {
        ui->labelCitaOtro->show();
        ui->tipoCitaOtro->show();
    } else if (index == tipoCrisisCita) {
        ui->comentarioEmergenciaLabel->show();
        ui->comentarioEmergenciaBox->show();
        ui->emergenciaVGLabel->show();
        ui->emergenciaVGBox->show();
    }
}

void nuevaCita::on_tipoGrupal_currentIndexChanged(int index)
{
    const bool otro = index == grupoOtro;
    ui->labelCitaOtro->setVisible(otro);
    ui->tipoCitaOtro->setVisible(otro);
}

void nuevaCita::on_emergenciaVGBox_currentIndexChanged(int index)
{
    const bool suicida = index == emergenciaSuicida;
    ui->valoracionSuicidaLabel->setVisible(suicida);
    ui->valoracionSuicidaBox->setVisible(suicida);
}

// ---- Calendar -------------------------------------------------------------------------

void nuevaCita::on_calendarView_clicked()
{
    abrirCalendario();
}

void nuevaCita::abrirCalendario()
{
    const int profesional
        = rd::codigoConservado(ui->tipoProfesionalBox->currentIndex(), referencia.profesional);

    // A query that fails gives an empty list (the controller logs it): the
    // picker then opens without that professional's records.
    QList<OA::datosCita> citas;
    for (const QVariant &v : settings->consultaCalendario(Settings::CitasProfesional, profesional))
        citas.append(v.value<OA::datosCita>());
    QMap<int, OA::datosEventos> eventos;
    for (const QVariant &v :
         settings->consultaCalendario(Settings::EventosProfesional, profesional)) {
        const OA::datosEventos evento = v.value<OA::datosEventos>();
        eventos.insert(evento.indexDB, evento);
    }

    CalendarioMujeres calendario(settings, 1, nullptr);
    calendario.seleccionarHoy();
    calendario.cargarCitasSeleccion(citas);
    calendario.cargarDatosSeleccion(eventos);
    calendario.setEdicionPermitida(false);
    calendario.setProfesional(profesional);
    connect(&calendario, &CalendarioMujeres::fechaElegida, this, &nuevaCita::fechaSeleccionada);
    calendario.exec();
}

void nuevaCita::fechaSeleccionada(QDate fechaSeleccionada, QTime horaSeleccionada)
{
    ui->fechaProximaCita->setDate(fechaSeleccionada);
    ui->fechaProximaCita->setTime(horaSeleccionada);
    fechaCitaCambiada = true;
}

// ---- Confirmation -----------------------------------------------------------------------

reglasCita::valoresFormulario nuevaCita::valores() const
{
    reglasCita::valoresFormulario v;
    v.clave = clave;
    v.modo = modo;
    v.idTexto = ui->idBox->text();
    v.fechaCreacion = ui->fechaCreacion->date();
    v.fechaCita = ui->fechaProximaCita->dateTime();
    v.profesional = ui->tipoProfesionalBox->currentIndex();
    v.tipoCita = ui->tipoCitaBox->currentIndex();
    v.tipoCitaOtra = ui->tipoCitaOtro->text();
    v.tipoCitaGrupal = ui->tipoGrupal->currentIndex();
    v.acude = ui->acudeCitaBox->currentIndex();
    v.seguimiento = ui->seguimientoText->toPlainText();
    v.modalidadCita = ui->modalidadCitaBox->currentIndex();
    v.listaEspera = ui->listaEsperaCheck->isChecked();
    v.comentarioEmergencia = ui->comentarioEmergenciaBox->text();
    v.emergenciaVG = ui->emergenciaVGBox->currentIndex();
    v.valoracionRiesgo = ui->valoracionSuicidaBox->currentIndex();
    v.citaConjunta = ui->citaConjunta->currentIndex();
    v.observaciones = ui->observacionesCita->text();
    v.fechaCreacionCambiada = fechaCreacionCambiada;
    v.fechaCitaCambiada = fechaCitaCambiada;
    return v;
}

void nuevaCita::registrarCambiosCita(const objetoAuxiliar::datosCita &cita)
{
    for (const QString &linea : reglasCita::cambiosCita(cita, referencia))
        escribirLog(tipoLog::Modificacion_Datos, linea, settings->pathLog);
}

void nuevaCita::on_addButton_clicked()
{
    // The calendar button's state is the dialog's readiness for a date.
    if (!ui->calendarView->isEnabled()) {
        aviso(QStringLiteral("Error Fecha"),
              QStringLiteral("Por favor asegurese que ha seleccionado Tipo de Profesional y Fecha "
                             "Correcta"));
        return;
    }
    if (ui->tipoCitaBox->currentIndex() == 0) {
        aviso(QStringLiteral("Error Tipo de Cita"),
              QStringLiteral("Por favor asegurese que ha seleccionado el Tipo de Cita"));
        return;
    }

    OA::datosCita cita = reglasCita::citaDesdeFormulario(valores(), referencia);
    // Written before the store, so every attempt leaves its lines.
    registrarCambiosCita(cita);
    // Every failure, a write the user's rights refuse included, leaves the
    // dialog open with what was entered, and a retry keeps the row key. The
    // result code decides, not the key: a stored delete answers key 0.
    // An edit writes only what changed here since the appointment was
    // loaded, over the row as it is stored now.
    OA::tipoErrorBaseDatos resultado = OA::Error_Base_Datos;
    OA::datosCita almacenada = referencia;
    const int guardada = settings->guardarCita(cita, &resultado, modo == 2 ? &almacenada : nullptr);
    if (resultado == OA::Fila_Modificada) {
        // What she changed stays; the rest shows the row as stored, which the
        // next attempt is checked against. Shown before the box that says so.
        const tablasCampos::Fusion<OA::datosCita> fusion
            = tablasCampos::fusionar(referencia, cita, almacenada);
        const OA::datosCita vista = fusion.registro;
        referencia = almacenada;
        mostrarCita(vista);
        fechaCreacionCambiada = vista.fechaCreacion != almacenada.fechaCreacion;
        fechaCitaCambiada = vista.fechaCita != almacenada.fechaCita;
        emit citaRecargada(almacenada);
        // Where both changed a field, hers is shown: the box is the only
        // place that shows what the other workstation stored there.
        const QStringList guardados = conflictosEdicion::valoresGuardados(
            fusion.enConflicto, almacenada, settings->mapaTipoProfesional,
            settings->mapaTipoCitaGrupal);
        avisoTextoPlano(QMessageBox::Warning, QStringLiteral("Cita modificada en otro puesto"),
                        conflictosEdicion::avisoModificado(true, guardados));
        return;
    }
    if (resultado == OA::Fila_Eliminada) {
        // Nothing can be stored any more; the dialog stays open so that what
        // she typed can still be read or copied, and Cancelar closes it.
        ui->addButton->setEnabled(false);
        emit citaEliminada(cita.indexDB);
        aviso(QStringLiteral("Cita eliminada en otro puesto"),
              QStringLiteral("Esta cita ya no existe: se ha eliminado en otro puesto. No se ha "
                             "guardado nada. La ventana sigue abierta para que pueda copiar lo "
                             "que ha escrito; pulse Cancelar para cerrarla."));
        return;
    }
    if (resultado == OA::Base_Datos_Ocupada) {
        aviso(QStringLiteral("Error al Guardar la Fecha"),
              QStringLiteral("Otro puesto está usando la base de datos en este momento. No se ha "
                             "guardado la cita: espere unos segundos y vuelva a intentarlo."));
        return;
    }
    if (resultado != OA::Mujer_Guardada_Correctamente) {
        aviso(QStringLiteral("Error al Guardar la Fecha"),
              QStringLiteral("Vuelva a guardar la fecha, si sigue dando error, por favor, "
                             "intentelo mas tarde."));
        return;
    }
    // An edit hands back the row as stored now, changes made elsewhere included.
    if (modo == 2 && cita.indexDB > 0)
        cita = almacenada;
    cita.indexDB = guardada;
    cita.estadoEnBaseDatos = 0;
    emit addCita(cita);
    accept();
}

void nuevaCita::on_cancelarButton_clicked()
{
    emit cancel();
    close();
}

// ---- E-mail ---------------------------------------------------------------------------

void nuevaCita::on_enviarMail_clicked()
{
    // The address as last read from the database, not as typed in the open
    // case file; a woman never stored has none.
    const QString email
        = settings->mapaMujeres.value(rd::idDesdeTexto(ui->idBox->text()), OA::datosMujer()).email;
    if (email.trimmed().isEmpty()) {
        aviso(QStringLiteral("Error al buscar el Email"),
              QStringLiteral("No existe un email valido asociado a esta mujer."));
        return;
    }
    QDesktopServices::openUrl(enlaceCorreo(QStringLiteral("to"), {email},
                                           reglasCita::asuntoCita(ui->fechaProximaCita->dateTime()),
                                           false));
}
