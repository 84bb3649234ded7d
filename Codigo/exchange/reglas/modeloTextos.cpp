/*
 * Presents a list preview as a flat Qt table of strings, either read-only or editable: rows of
 * text under fixed column headers, each row carrying the sheet row it came from. Views read cells
 * through data and the sheet row through headerData under resultadoImportacion::rolFilaHoja. When
 * the model is editable, setData writes typed text into the model's own copy of the rows.
 */
#include "exchange/reglas/modeloTextos.h"

#include "exchange/reglas/resultadoImportacion.h"

modeloTextos::modeloTextos(const QStringList &cabeceras, const QVector<QStringList> &filas,
                           int columnas, bool editable, QObject *parent,
                           const QVector<int> &filasHoja)
    : QAbstractTableModel(parent)
    , cabeceras(cabeceras)
    , filas(filas)
    , filasHoja(filasHoja)
    , columnas(columnas)
    , editable(editable)
{ }

int modeloTextos::rowCount(const QModelIndex &padre) const
{
    // A flat table: only the invisible root has rows.
    return padre.isValid() ? 0 : filas.size();
}

int modeloTextos::columnCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : columnas;
}

QVariant modeloTextos::data(const QModelIndex &indice, int rol) const
{
    if (!indice.isValid() || (rol != Qt::DisplayRole && rol != Qt::EditRole)
        || indice.row() >= filas.size() || indice.column() >= columnas)
        return QVariant();
    // A row shorter than the column count shows an empty string for its missing cells, because
    // value() returns a default QString past the end.
    return filas.at(indice.row()).value(indice.column());
}

QVariant modeloTextos::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    // A custom role that gives the sheet row as a number for code to read; a section beyond
    // filasHoja gives an invalid QVariant.
    if (rol == resultadoImportacion::rolFilaHoja && orientacion == Qt::Vertical)
        return seccion >= 0 && seccion < filasHoja.size() ? QVariant(filasHoja.at(seccion))
                                                          : QVariant();
    if (rol != Qt::DisplayRole)
        return QVariant();
    if (orientacion == Qt::Horizontal)
        return seccion >= 0 && seccion < columnas ? QVariant(cabeceras.value(seccion)) : QVariant();
    // The sheet's own row number, as the end box and the log give it.
    return seccion >= 0 && seccion < filasHoja.size() ? filasHoja.at(seccion) : seccion + 1;
}

Qt::ItemFlags modeloTextos::flags(const QModelIndex &indice) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(indice);
    if (editable && indice.isValid())
        f |= Qt::ItemIsEditable;
    return f;
}

bool modeloTextos::setData(const QModelIndex &indice, const QVariant &valor, int rol)
{
    if (!editable || rol != Qt::EditRole || !indice.isValid() || indice.row() >= filas.size()
        || indice.column() >= columnas)
        return false;
    QStringList &fila = filas[indice.row()];
    // Rows may be shorter than columnas, so they are padded with empty strings until the written
    // column exists.
    while (fila.size() <= indice.column())
        fila.append(QString());
    fila[indice.column()] = valor.toString();
    // Signals only this one cell, for both roles, so views repaint it.
    emit dataChanged(indice, indice, {Qt::DisplayRole, Qt::EditRole});
    return true;
}
