// The case documents of the editor: the two individual-plan tables and the
// plan and follow-up sheet buttons (the initial evaluation is in
// NuevoRegistroView_evaluacion.cpp).
#include "casefile/NuevoRegistroView.h"
#include "ui_NuevoRegistroView.h"

#include <QDate>

#include "ExportarWord/documentoHojaSeguimiento.h"
#include "ExportarWord/documentoPlanIndividualizado.h"
#include "ExportarWord/ventanas/dialogosDocumento.h"
#include "casefile/reglas/reglasDialogos.h"
#include "casefile/tablaPlanIndividualizado.h"
#include "core/registroLog.h"
#include "settings.h"

namespace {

// The indicator column of each plan table; the four cells after it are the
// two ticks, the professional and the review period.
constexpr int indicadorPlanMujer = 1;
constexpr int indicadorPlanMenor = 0;

} // namespace

void NuevoRegistroView::cargarTablaPlanIndividualizado()
{
    QList<filaRecursoPlan> filas;
    if (!leerRecursoPlan(rutaPlanIndividualizado(), filas))
        escribirLog(Errores, QStringLiteral("Error al abrir el fichero planIndividualizado.xml"),
                    rutaLog());
    construirTablaPlan(ui->tablaPlanIndividualizado, filas,
                       settings ? settings->mapaTipoProfesional : QMap<int, QString>(),
                       indicadorPlanMujer, true);
    // Only now: building the rows must not run the free-text rules.
    connect(ui->tablaPlanIndividualizado, &QTableWidget::cellDoubleClicked, this,
            &NuevoRegistroView::editarCeldaOtros);
    connect(ui->tablaPlanIndividualizado, &QTableWidget::itemChanged, this,
            &NuevoRegistroView::prefijarOtros);
}

void NuevoRegistroView::cargarTablaPlanIndividualizadoMenor()
{
    QList<filaRecursoPlan> filas;
    if (!leerRecursoPlan(rutaPlanIndividualizadoMenor(), filas))
        escribirLog(Errores,
                    QStringLiteral("Error al abrir el fichero planIndividualizadoMenor.xml"),
                    rutaLog());
    construirTablaPlan(ui->tablaPlanIndividualizadoMenor, filas,
                       settings ? settings->mapaTipoProfesional : QMap<int, QString>(),
                       indicadorPlanMenor, false);
}

void NuevoRegistroView::recogerPlanIndividualizado()
{
    listaPlanIndividualizado = recogerPlan(
        listaPlanIndividualizado, leerTablaPlan(ui->tablaPlanIndividualizado, indicadorPlanMujer),
        reglasDialogos::idDesdeTexto(ui->idBox->text()), 0, QDate::currentDate());
}

void NuevoRegistroView::recogerPlanIndividualizadoMenor()
{
    listaPlanIndividualizadoMenor
        = recogerPlan(listaPlanIndividualizadoMenor,
                      leerTablaPlan(ui->tablaPlanIndividualizadoMenor, indicadorPlanMenor),
                      reglasDialogos::idDesdeTexto(ui->idBox->text()), 100, QDate::currentDate());
}

// The plan documents print the lists as the last save gathered them (or as
// loaded), not the table as it stands.
void NuevoRegistroView::on_generarPlanIndividualizado_clicked()
{
    if (listaPlanIndividualizado.isEmpty()) {
        avisarSinDatosDocumento();
        return;
    }
    const auto plan = listaPlanIndividualizado;
    const auto instalacion
        = settings ? settings->datosInstalacion : objetoAuxiliar::datosAyuntamiento();
    exportarDocumento(this, QStringLiteral("Plan Individualizado"), [&](const QString &ruta) {
        return crearDocumentoPlanIndividualizado(plan, ruta, instalacion);
    });
}

void NuevoRegistroView::on_generarPlanIndividualizadoMenor_clicked()
{
    if (listaPlanIndividualizadoMenor.isEmpty()) {
        avisarSinDatosDocumento();
        return;
    }
    const auto plan = listaPlanIndividualizadoMenor;
    const auto instalacion
        = settings ? settings->datosInstalacion : objetoAuxiliar::datosAyuntamiento();
    exportarDocumento(this, QStringLiteral("Plan Individualizado al Menor"),
                      [&](const QString &ruta) {
                          return crearDocumentoPlanIndividualizadoMenor(plan, ruta, instalacion);
                      });
}

// The sheet prints the woman as loaded: what the open editor changed reaches
// it once saved and loaded again.
void NuevoRegistroView::on_GenerarHojaSeguimiento_clicked()
{
    if (esNuevo) {
        avisarMujerNoGuardada();
        return;
    }
    const auto mujer = mujerActual;
    const auto instalacion
        = settings ? settings->datosInstalacion : objetoAuxiliar::datosAyuntamiento();
    exportarDocumento(this, QStringLiteral("Hoja Seguimiento"), [&](const QString &ruta) {
        return crearDocumentoHojaSeguimiento(mujer, ruta, instalacion);
    });
}
