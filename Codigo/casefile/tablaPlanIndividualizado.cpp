/*
 * Fills a plan table from resource rows and reads it back as filaPlan values for recogerPlan.
 * leerTablaPlan expects the indicator column followed by two check boxes and two combos in the
 * next four columns, so the resource's column order must match.
 */
#include "casefile/tablaPlanIndividualizado.h"

#include "casefile/reglas/listasExpediente.h"

#include "casefile/reglas/reglasDialogos.h"

#include <QComboBox>
#include <QTableWidget>

void construirTablaPlan(QTableWidget *tabla, const QList<filaRecursoPlan> &filas,
                        const QMap<int, QString> &profesionales, int columnaIndicador,
                        bool marcarTextoLibre)
{
    for (const filaRecursoPlan &fila : filas) {
        const int r = tabla->rowCount();
        tabla->insertRow(r);
        // Resource cells beyond the table's columns are dropped, and a short row leaves its
        // remaining cells empty.
        for (int c = 0; c < fila.size() && c < tabla->columnCount(); ++c) {
            const celdaPlan &celda = fila.at(c);
            QWidget *widget = nullptr;
            switch (celda.tipo) {
            case celdaPlan::CheckBox:
                widget = objetoAuxiliar::celdaCheckBox(celda.marcada());
                break;
            case celdaPlan::Profesionales: {
                auto *combo = new QComboBox;
                combo->addItems(reglasDialogos::listaProfesionales(profesionales));
                widget = combo;
                break;
            }
            case celdaPlan::ComboBox: {
                auto *combo = new QComboBox;
                combo->addItems(celda.opciones);
                widget = combo;
                break;
            }
            case celdaPlan::Texto: break;
            }
            // Widget cells still get an empty item, so every filled column of the row has an item.
            auto *item = new QTableWidgetItem(widget ? QString() : celda.texto);
            if (!widget) {
                item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
                // The match is exact, with no trimming.
                if (marcarTextoLibre && c == columnaIndicador
                    && celda.texto == QLatin1String("Otros:"))
                    item->setData(listasExpediente::rolCeldaOtros, true);
            }
            tabla->setItem(r, c, item);
            if (widget)
                tabla->setCellWidget(r, c, widget);
        }
    }
}

QList<filaPlan> leerTablaPlan(const QTableWidget *tabla, int columnaIndicador)
{
    QList<filaPlan> filas;
    for (int r = 0; r < tabla->rowCount(); ++r) {
        filaPlan fila;
        // A cell without an item leaves the indicator empty; the four widgets are then read at
        // fixed offsets from the indicator column.
        if (const QTableWidgetItem *item = tabla->item(r, columnaIndicador))
            fila.indicador = item->text();
        fila.individual
            = objetoAuxiliar::checkBoxCeldaMarcado(tabla->cellWidget(r, columnaIndicador + 1));
        fila.grupal
            = objetoAuxiliar::checkBoxCeldaMarcado(tabla->cellWidget(r, columnaIndicador + 2));
        fila.profesional
            = objetoAuxiliar::comboBoxCeldaIndice(tabla->cellWidget(r, columnaIndicador + 3));
        fila.periodo
            = objetoAuxiliar::comboBoxCeldaIndice(tabla->cellWidget(r, columnaIndicador + 4));
        filas << fila;
    }
    return filas;
}
