#include "calendar/vencimientos.h"

#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "settings.h"

vencimientos::vencimientos(QList<objetoAuxiliar::datosPlanIndividualizado> items, Settings *data,
                           QWidget *parent)
    : QDialog(parent)
    , settings(data)
{
    setObjectName(QStringLiteral("vencimientos"));
    setWindowTitle(QStringLiteral("Proximos vencimientos del Plan Individual"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    auto *layout = new QVBoxLayout(this);
    diaActual = new QLabel(QStringLiteral("Hoy es: ")
                               + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")),
                           this);
    diaActual->setObjectName(QStringLiteral("diaActual"));
    layout->addWidget(diaActual);
    tableVencimientos = new QTableWidget(this);
    tableVencimientos->setObjectName(QStringLiteral("tableVencimientos"));
    tableVencimientos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(tableVencimientos);

    // Rows by review date; items of the same date keep the order given.
    std::stable_sort(items.begin(), items.end(),
                     [](const objetoAuxiliar::datosPlanIndividualizado &a,
                        const objetoAuxiliar::datosPlanIndividualizado &b) {
                         return a.proxima_revision < b.proxima_revision;
                     });

    tableVencimientos->setColumnCount(5);
    tableVencimientos->setHorizontalHeaderLabels(
        {QStringLiteral("Nombre"), QStringLiteral("Perfil"), QStringLiteral("Item"),
         QStringLiteral("Profesional"), QStringLiteral("Proxima Revision")});
    tableVencimientos->verticalHeader()->setVisible(false);
    tableVencimientos->setRowCount(items.size());
    for (int i = 0; i < items.size(); ++i) {
        const objetoAuxiliar::datosPlanIndividualizado &item = items.at(i);
        const objetoAuxiliar::datosMujer mujer
            = settings ? settings->mapaMujeres.value(item.id) : objetoAuxiliar::datosMujer();
        const QString profesional
            = settings ? settings->mapaTipoProfesional.value(item.profesional) : QString();
        const QStringList celdas
            = {mujer.nombre + QLatin1Char(' ') + mujer.apellido1,
               item.indice_plan > 99 ? QStringLiteral("Menor") : QStringLiteral("Mujer"),
               QString(item.metodologia_indicador).replace(QLatin1Char('\t'), QLatin1Char(' ')),
               profesional, item.proxima_revision.toString(QStringLiteral("dd/MM/yyyy"))};
        for (int c = 0; c < celdas.size(); ++c)
            tableVencimientos->setItem(i, c, new QTableWidgetItem(celdas.at(c)));
    }
    tableVencimientos->resizeRowsToContents();
    tableVencimientos->resizeColumnsToContents();
}

vencimientos::~vencimientos() = default;
