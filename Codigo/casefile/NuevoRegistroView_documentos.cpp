// The case documents of the editor: the two individual-plan tables, the
// initial-evaluation trees and the document buttons. This version builds no
// plan rows or evaluation items; the document buttons say so in a window.
#include "casefile/NuevoRegistroView.h"
#include "ui_NuevoRegistroView.h"

#include "shell/ventanaPendiente.h"

void NuevoRegistroView::cargarTablaPlanIndividualizado()
{
    connect(ui->tablaPlanIndividualizado, &QTableWidget::cellDoubleClicked, this,
            &NuevoRegistroView::editarCeldaOtros);
    connect(ui->tablaPlanIndividualizado, &QTableWidget::itemChanged, this,
            &NuevoRegistroView::prefijarOtros);
}

void NuevoRegistroView::cargarTablaPlanIndividualizadoMenor()
{ }

// The gatherers leave the loaded plans as they are while the tables hold no rows.
void NuevoRegistroView::recogerPlanIndividualizado()
{ }

void NuevoRegistroView::recogerPlanIndividualizadoMenor()
{ }

void NuevoRegistroView::cargarEvaluacionInicial()
{ }

void NuevoRegistroView::cargarEvaluacionesHijos()
{ }

void NuevoRegistroView::editarCeldaOtros(int, int)
{ }

void NuevoRegistroView::prefijarOtros(QTableWidgetItem *)
{ }

void NuevoRegistroView::on_treeWidget_itemDoubleClicked(QTreeWidgetItem *, int)
{ }

void NuevoRegistroView::on_arbolHijos_itemDoubleClicked(QTreeWidgetItem *, int)
{ }

void NuevoRegistroView::on_addHijoEvaluacionInicial_clicked()
{
    mostrarDocumentoPendiente(QStringLiteral("evaluacionHijoPendiente"),
                              QStringLiteral("Evaluacion Inicial Hij@s"));
}

void NuevoRegistroView::on_eliminarHijoEvaluacionInicial_clicked()
{
    mostrarDocumentoPendiente(QStringLiteral("evaluacionHijoPendiente"),
                              QStringLiteral("Evaluacion Inicial Hij@s"));
}

void NuevoRegistroView::on_generarInformeEvaluacionInicial_clicked()
{
    mostrarDocumentoPendiente(QStringLiteral("informeEvaluacionPendiente"),
                              QStringLiteral("Informe Evaluacion Inicial"));
}

void NuevoRegistroView::on_generarPlanIndividualizado_clicked()
{
    mostrarDocumentoPendiente(QStringLiteral("planIndividualizadoPendiente"),
                              QStringLiteral("Plan Individualizado de Atencion Mujer"));
}

void NuevoRegistroView::on_generarPlanIndividualizadoMenor_clicked()
{
    mostrarDocumentoPendiente(QStringLiteral("planIndividualizadoMenorPendiente"),
                              QStringLiteral("Plan Individualizado de Atencion Menor"));
}

void NuevoRegistroView::on_GenerarHojaSeguimiento_clicked()
{
    mostrarDocumentoPendiente(QStringLiteral("hojaSeguimientoPendiente"),
                              QStringLiteral("Hoja de Seguimiento"));
}

void NuevoRegistroView::mostrarDocumentoPendiente(const QString &nombreObjeto,
                                                  const QString &titulo)
{
    QDialog ventana(this);
    prepararVentanaPendiente(&ventana, nombreObjeto, titulo);
    ventana.exec();
}
