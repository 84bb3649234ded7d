#ifndef LOGVIEW_H
#define LOGVIEW_H

// Viewer of the current session log: one table row per log line, and a copy of
// the lines saved as a comma-separated file.

#include <QDialog>
#include <QList>
#include <QString>

#include "core/registroLog.h"

namespace Ui {
class LogView;
}

class LogView : public QDialog
{
    Q_OBJECT

public:
    explicit LogView(QList<datosLog> entradas, QWidget *parent = nullptr);
    ~LogView() override;

    // Writes the lines to nombreFichero, tells the user, then opens the file
    // with the desktop's default application. False when the file could not be
    // opened for writing (the user has been told).
    bool guardarCSV(const QString &nombreFichero, const QList<datosLog> &entradas);

    // The CSV text written for the lines: header, then one line per entry, each
    // ending in a line feed. Fields go as they are, unquoted.
    static QString textoCSV(const QList<datosLog> &entradas);

private slots:
    void on_cerrarBoton_clicked();
    void on_guardarComo_clicked();

private:
    Ui::LogView *ui;
    QList<datosLog> lista; // the snapshot taken when the viewer opened
};

#endif // LOGVIEW_H
