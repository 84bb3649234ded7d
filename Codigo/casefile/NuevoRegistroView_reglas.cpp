// Field dependencies, today buttons and the closure of a case.
#include "casefile/NuevoRegistroView.h"
#include "ui_NuevoRegistroView.h"

#include <QDate>

#include "casefile/dialogs/nuevaBaja.h"
#include "casefile/reglas/reglasExpediente.h"
#include "settings.h"

// Gets the effects that the rules give for this control, its index or text and the installation
// type, and applies each one to the widget named by the effect's dependiente. Calls with two
// arguments use the declared default for texto.
void NuevoRegistroView::aplicarDependencias(const QString &controlador, int indice,
                                            const QString &texto)
{
    for (const reglasExpediente::efecto &e :
         reglasExpediente::efectos(controlador, indice, texto, tipoInstalacion())) {
        // The widget is looked up among the view's descendants by object name. If no widget has
        // the name, that effect is skipped and nothing else changes.
        QWidget *campo = findChild<QWidget *>(e.dependiente);
        if (!campo)
            continue;
        // Each action applies only to its own kind of widget: clearing to line edits, resetting to
        // combo boxes, today's date to date edits. A flag set for a widget of another kind does
        // nothing.
        if (e.limpiar)
            if (auto *linea = qobject_cast<QLineEdit *>(campo))
                linea->clear();
        if (e.reiniciar)
            if (auto *lista = qobject_cast<QComboBox *>(campo))
                lista->setCurrentIndex(0);
        if (e.fijarHoy)
            if (auto *fecha = qobject_cast<QDateEdit *>(campo))
                fecha->setDate(QDate::currentDate());
        // Runs for every widget that is found, whatever its kind. Each effect therefore always
        // sets the enabled state, even when none of its other actions matched the widget.
        campo->setEnabled(e.habilitar);
    }
}

void NuevoRegistroView::on_estadoCivilComboBox_currentIndexChanged(int index)
{
    aplicarDependencias(QStringLiteral("estadoCivilComboBox"), index);
}

void NuevoRegistroView::on_situacionViviendaCombobox_currentIndexChanged(int index)
{
    aplicarDependencias(QStringLiteral("situacionViviendaCombobox"), index);
}

void NuevoRegistroView::on_procedenciaVictimaBox_currentIndexChanged(int index)
{
    aplicarDependencias(QStringLiteral("procedenciaVictimaBox"), index);
}

void NuevoRegistroView::on_centroSaludBox_currentIndexChanged(int index)
{
    aplicarDependencias(QStringLiteral("centroSaludBox"), index);
}

void NuevoRegistroView::on_problematicaONecesidadesBox_currentIndexChanged(int index)
{
    aplicarDependencias(QStringLiteral("problematicaONecesidadesBox"), index);
}

void NuevoRegistroView::on_paisNacimiento_textChanged(QString texto)
{
    // The country field is a text field with no index, so it passes -1 and lets the rules decide
    // by its text.
    aplicarDependencias(QStringLiteral("paisNacimiento"), -1, texto);
}

void NuevoRegistroView::on_tipoExpedienteBox_currentIndexChanged(int index)
{
    aplicarDependencias(QStringLiteral("tipoExpedienteBox"), index);
}

void NuevoRegistroView::on_serviciosSocialesBox_currentIndexChanged(int index)
{
    aplicarDependencias(QStringLiteral("serviciosSocialesBox"), index);
}

void NuevoRegistroView::on_saludMentalBox_currentIndexChanged(int index)
{
    aplicarDependencias(QStringLiteral("saludMentalBox"), index);
}

void NuevoRegistroView::on_activacionVIOPETConboBox_currentIndexChanged(int index)
{
    aplicarDependencias(QStringLiteral("activacionVIOPETConboBox"), index);
}

void NuevoRegistroView::on_motivoBajaBoxJuridica_currentIndexChanged(int index)
{
    aplicarDependencias(QStringLiteral("motivoBajaBoxJuridica"), index);
}

void NuevoRegistroView::on_motivoBajaBoxAtencionSocial_currentIndexChanged(int index)
{
    aplicarDependencias(QStringLiteral("motivoBajaBoxAtencionSocial"), index);
}

void NuevoRegistroView::on_motivoBajaBoxAtencionPsicologica_currentIndexChanged(int index)
{
    aplicarDependencias(QStringLiteral("motivoBajaBoxAtencionPsicologica"), index);
}

void NuevoRegistroView::on_motivoBajaBoxAtencionPsicologicaInfantilMunicipal_currentIndexChanged(
    int index)
{
    aplicarDependencias(QStringLiteral("motivoBajaBoxAtencionPsicologicaInfantilMunicipal"), index);
}

void NuevoRegistroView::on_motivoBajaBoxAtencionPsicologicaItinerante_currentIndexChanged(int index)
{
    aplicarDependencias(QStringLiteral("motivoBajaBoxAtencionPsicologicaItinerante"), index);
}

bool NuevoRegistroView::paisValido(QString texto, bool admiteDesconocida)
{
    // Checks against this view's country list, paises.
    return reglasExpediente::paisValido(texto, admiteDesconocida, paises);
}

// ---------------------------------------------------------------------------
// Today buttons
// ---------------------------------------------------------------------------

void NuevoRegistroView::ponerHoy(const QString &boton)
{
    // Every table entry for this button sets its date field to today, so a button listed twice
    // sets both dates. A button with no entry, or a date field that is not found, changes nothing.
    for (const reglasExpediente::botonHoy &b : reglasExpediente::botonesHoy())
        if (b.boton == boton)
            if (auto *fecha = findChild<QDateEdit *>(b.fecha))
                fecha->setDate(QDate::currentDate());
}

void NuevoRegistroView::on_diaActualAltaJuridica_clicked()
{
    ponerHoy(QStringLiteral("diaActualAltaJuridica"));
}

void NuevoRegistroView::on_diaActualBajaJuridica_clicked()
{
    ponerHoy(QStringLiteral("diaActualBajaJuridica"));
}

void NuevoRegistroView::on_diaActualAltaSocial_clicked()
{
    ponerHoy(QStringLiteral("diaActualAltaSocial"));
}

void NuevoRegistroView::on_diaActualBajaSocial_clicked()
{
    ponerHoy(QStringLiteral("diaActualBajaSocial"));
}

void NuevoRegistroView::on_diaActualAltaPsicologa_clicked()
{
    ponerHoy(QStringLiteral("diaActualAltaPsicologa"));
}

void NuevoRegistroView::on_diaActualBajaPsicologa_clicked()
{
    ponerHoy(QStringLiteral("diaActualBajaPsicologa"));
}

void NuevoRegistroView::on_diaActualAltaInfantilMunicipal_clicked()
{
    ponerHoy(QStringLiteral("diaActualAltaInfantilMunicipal"));
}

void NuevoRegistroView::on_diaActualBajaInfantilMunicipal_clicked()
{
    ponerHoy(QStringLiteral("diaActualBajaInfantilMunicipal"));
}

void NuevoRegistroView::on_diaActualAltaInfantilItinerante_clicked()
{
    ponerHoy(QStringLiteral("diaActualAltaInfantilItinerante"));
}

void NuevoRegistroView::on_diaActualBajaIntantilItinerante_clicked()
{
    ponerHoy(QStringLiteral("diaActualBajaIntantilItinerante"));
}

void NuevoRegistroView::on_fechaAltaAtenproDiaActual_clicked()
{
    ponerHoy(QStringLiteral("fechaAltaAtenproDiaActual"));
}

void NuevoRegistroView::on_fechaBajaAtenproDiaActual_clicked()
{
    ponerHoy(QStringLiteral("fechaBajaAtenproDiaActual"));
}

void NuevoRegistroView::on_fechaVencimientoAtenproDiaActual_clicked()
{
    ponerHoy(QStringLiteral("fechaVencimientoAtenproDiaActual"));
}

// ---------------------------------------------------------------------------
// Closing and reopening the case
// ---------------------------------------------------------------------------

void NuevoRegistroView::on_bajaButton_clicked()
{
    // Always in edit mode, also for a case never closed: the dialog asks to
    // close or to reopen by the state it is loaded with.
    nuevaBaja dialogo(ui->idBox->text(), settings, nullptr);
    // Connected before exec, so the hand-back reaches this view while the modal dialog is still
    // open.
    connect(&dialogo, &nuevaBaja::addBaja, this, &NuevoRegistroView::addBaja);
    // Loads the current closure record, so the dialog opens with the case's state.
    dialogo.cargarValores(mujerActual.baja);
    // exec blocks until the dialog closes; the dialog lives on the stack and is destroyed on
    // return.
    dialogo.exec();
}

void NuevoRegistroView::addBaja(objetoAuxiliar::datosBaja datos)
{
    // Only the window changes now; the next save stores the closure record.
    mujerActual.baja = datos;
    // A closed case: the button now offers reopening and the form is locked against edits.
    if (datos.baja) {
        ui->bajaButton->setText(QStringLiteral("Dar de Alta"));
        habilitarCampos(false);
        return;
    }
    ui->bajaButton->setText(QStringLiteral("Dar de Baja"));
    // Unlocking enables every field, including those the rules keep disabled. Re-running the four
    // boxes below disables those fields again. Fields that depend only on other controllers are
    // not re-run here.
    habilitarCampos(true);
    on_situacionViviendaCombobox_currentIndexChanged(ui->situacionViviendaCombobox->currentIndex());
    on_estadoCivilComboBox_currentIndexChanged(ui->estadoCivilComboBox->currentIndex());
    on_procedenciaVictimaBox_currentIndexChanged(ui->procedenciaVictimaBox->currentIndex());
    on_centroSaludBox_currentIndexChanged(ui->centroSaludBox->currentIndex());
}
