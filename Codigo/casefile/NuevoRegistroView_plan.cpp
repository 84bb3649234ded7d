// The editor's side of the individual plans and the initial evaluation: the
// stored plan items put into the two plan tables, the free-text cells of the
// adult plan, the stored evaluation answers and the reader of the evaluation
// trees. The tables and trees themselves are built with the case documents.
#include "casefile/NuevoRegistroView.h"
#include "ui_NuevoRegistroView.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTableWidget>

#include "casefile/arbolEvaluacion.h"
#include "casefile/reglas/listasExpediente.h"

namespace le = listasExpediente;
using OA = objetoAuxiliar;

namespace {

// The fixed choices of a review combo box ("No", "1 Mes", "3 Mes", "6 Mes");
// a stored date is one more choice after them.
constexpr int eleccionesRevision = 4;

// Writes one plan item into its row. `indicador` is the column of the
// indicator text; the two check boxes, the professional and the review follow.
void ponerItemPlan(QTableWidget *tabla, const OA::datosPlanIndividualizado &item, int base,
                   int indicador)
{
    const int fila = le::filaPlan(item, base, tabla->rowCount());
    if (fila < 0)
        return;
    QTableWidgetItem *celda = tabla->item(fila, indicador);
    if (!celda)
        tabla->setItem(fila, indicador, new QTableWidgetItem(item.metodologia_indicador));
    else if (celda->text() != item.metodologia_indicador)
        celda->setText(item.metodologia_indicador);
    OA::fijarCheckBoxCelda(tabla->cellWidget(fila, indicador + 1), item.metodologia_individual);
    OA::fijarCheckBoxCelda(tabla->cellWidget(fila, indicador + 2), item.metodologia_grupal);
    OA::fijarComboBoxCeldaIndice(tabla->cellWidget(fila, indicador + 3), item.profesional);
    const QString revision = le::textoRevisionPlan(item.proxima_revision);
    if (revision.isEmpty())
        return;
    // A load again (after a save) replaces the stored date's choice rather
    // than piling up one per load.
    if (auto *combo = qobject_cast<QComboBox *>(tabla->cellWidget(fila, indicador + 4)))
        while (combo->count() > eleccionesRevision)
            combo->removeItem(combo->count() - 1);
    OA::addItemComboBoxCelda(tabla->cellWidget(fila, indicador + 4), revision);
    if (auto *combo = qobject_cast<QComboBox *>(tabla->cellWidget(fila, indicador + 4)))
        combo->setCurrentIndex(combo->count() - 1);
}

} // namespace

void NuevoRegistroView::cargarPlanIndividualizado()
{
    QTableWidget *tabla = ui->tablaPlanIndividualizado;
    le::migrarPlanAntiguo(listaPlanIndividualizado, tabla->rowCount());
    // Stored texts go in as stored: loading never adds the free-text prefix.
    const QSignalBlocker bloqueo(tabla);
    for (const OA::datosPlanIndividualizado &item : qAsConst(listaPlanIndividualizado))
        ponerItemPlan(tabla, item, 0, 1);
}

void NuevoRegistroView::cargarPlanIndividualizadoMenor()
{
    QTableWidget *tabla = ui->tablaPlanIndividualizadoMenor;
    const QSignalBlocker bloqueo(tabla);
    for (const OA::datosPlanIndividualizado &item : qAsConst(listaPlanIndividualizadoMenor))
        ponerItemPlan(tabla, item, 100, 0);
}

void NuevoRegistroView::editarCeldaOtros(int fila, int columna)
{
    QTableWidgetItem *item = ui->tablaPlanIndividualizado->item(fila, columna);
    if (item && item->data(le::rolCeldaOtros).toBool())
        ui->tablaPlanIndividualizado->editItem(item);
}

void NuevoRegistroView::prefijarOtros(QTableWidgetItem *item)
{
    // Only the free-text cells: anything else the professional types stays as typed.
    if (!item || !item->data(le::rolCeldaOtros).toBool())
        return;
    const QString texto = item->text();
    if (!le::tienePrefijoOtros(texto))
        item->setText(le::conPrefijoOtros(texto)); // changes the item again, now prefixed
}

QString NuevoRegistroView::valorEvaluacionInicial(QString clave, QString hijo)
{
    return le::valorEvaluacionInicial(listaEvaluacionInicial, clave, hijo);
}

void NuevoRegistroView::leerItemsXml(QXmlStreamReader *reader, QTreeWidgetItem *padre)
{
    arbolEvaluacion::leerItemsXml(reader, padre);
}
