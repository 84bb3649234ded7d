#ifndef MODELOTEXTOS_H
#define MODELOTEXTOS_H

// A table model over the texts of a sheet as read: what the import wizard's
// tables show. It keeps the texts once, however many rows a workbook holds
// (an item per cell would weigh several times more), and it may let the user
// type into its cells.

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

class modeloTextos : public QAbstractTableModel
{
    Q_OBJECT

public:
    // `columnas` columns are shown (rows may hold more texts; the ones beyond
    // are not shown); with `editable` every cell can be typed into. The sheet
    // row each row was read from, when given, is what its vertical header shows
    // (else 1, 2, 3...), also under resultadoImportacion::rolFilaHoja.
    modeloTextos(const QStringList &cabeceras, const QVector<QStringList> &filas, int columnas,
                 bool editable, QObject *parent = nullptr,
                 const QVector<int> &filasHoja = QVector<int>());

    int rowCount(const QModelIndex &padre = QModelIndex()) const override;
    int columnCount(const QModelIndex &padre = QModelIndex()) const override;
    QVariant data(const QModelIndex &indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion,
                        int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;
    bool setData(const QModelIndex &indice, const QVariant &valor, int rol = Qt::EditRole) override;

private:
    QStringList cabeceras;
    QVector<QStringList> filas;
    QVector<int> filasHoja;
    int columnas;
    bool editable;
};

#endif // MODELOTEXTOS_H
