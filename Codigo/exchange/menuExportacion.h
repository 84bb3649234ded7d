#ifndef MENUEXPORTACION_H
#define MENUEXPORTACION_H

// The export menu: the user ticks the categories, presses "Exportar" and
// chooses a file; a copy of the export template is made there (for its owner
// only, never over an existing file), the exporter fills it with the records
// held in memory, in plain text, and the finished workbook is opened. Every
// outcome ends in one message box. The dialog stays open for more exports.

#include <QDialog>
#include <QList>

#include "exchange/reglas/resultadoExportacion.h"

class Settings;
class QCheckBox;

namespace Ui {
class menuExportacion;
}

class menuExportacion : public QDialog
{
    Q_OBJECT

public:
    explicit menuExportacion(Settings *data, QWidget *parent = nullptr);
    ~menuExportacion() override;

    // Empties `categorias` and appends the code of every ticked category box:
    // 1 to 11 ascending, then 0 (the women).
    void listaCategorias();

private slots:
    void on_cerrarExportacion_clicked();
    void on_selectAll_stateChanged(int arg1);
    void on_exportarDatos_clicked();

private:
    // The twelve category boxes, by category code.
    QList<QCheckBox *> casillas() const;
    // The message box of an outcome.
    void mostrarResultado(resultadoExportacion::Resultado resultado);

    Ui::menuExportacion *ui;
    Settings *controlador;
    QList<int> categorias;
};

#endif // MENUEXPORTACION_H
