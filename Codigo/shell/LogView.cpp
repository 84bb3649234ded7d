/*
 * Shows a fixed list of log entries in a three-column table (time, type, text) and saves them as a
 * CSV file. The constructor keeps its own copy of the entries in lista and fills one row per
 * entry. The Save As button asks for a path and passes lista to guardarCSV, which writes the text
 * built by textoCSV, reports success or failure in a message box and opens the saved file.
 */
#include "shell/LogView.h"
#include "ui_LogView.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTableWidgetItem>
#include <QTextStream>
#include <QUrl>

LogView::LogView(QList<datosLog> entradas, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::LogView)
    , lista(std::move(entradas))
{
    ui->setupUi(this);

    // The rows are made first so that each setItem below lands in a row that already exists.
    ui->tablaLog->setRowCount(lista.size());
    for (int fila = 0; fila < lista.size(); ++fila) {
        const datosLog &entrada = lista.at(fila);
        // An invalid time formats as an empty text.
        ui->tablaLog->setItem(fila, 0,
                              new QTableWidgetItem(entrada.fecha.toString(
                                  QStringLiteral("dd-MM-yyyy HH:mm:ss,zzz"))));
        ui->tablaLog->setItem(fila, 1, new QTableWidgetItem(entrada.tipo));
        ui->tablaLog->setItem(fila, 2, new QTableWidgetItem(entrada.texto));
    }
}

LogView::~LogView()
{
    delete ui;
}

void LogView::on_cerrarBoton_clicked()
{
    close();
}

void LogView::on_guardarComo_clicked()
{
    // The proposed name carries the current time down to the second, so two saves a second apart
    // do not propose the same name.
    const QString propuesto = QStringLiteral("Log_Bexilo_")
        + QDateTime::currentDateTime().toString(QStringLiteral("dd_MM_yy_HH_mm_ss"));
    const QString fichero = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Fichero Destino"),
                                                         propuesto, QStringLiteral("CSV (*.csv)"));
    // The path is empty when the user cancels the dialog, and nothing is written then.
    if (fichero.isEmpty())
        return;
    guardarCSV(fichero, lista);
}

QString LogView::textoCSV(const QList<datosLog> &entradas)
{
    // The CSV uses its own time format, without milliseconds, unlike the table's column.
    QString texto = QStringLiteral("Fecha Hora, Tipo Log, Texto\n");
    for (const datosLog &entrada : entradas) {
        texto += entrada.fecha.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
            + QStringLiteral(", ") + entrada.tipo + QStringLiteral(", ") + entrada.texto
            + QLatin1Char('\n');
    }
    return texto;
}

bool LogView::guardarCSV(const QString &nombreFichero, const QList<datosLog> &entradas)
{
    QFile fichero(nombreFichero);
    // Truncate replaces any earlier content of the file, and Text turns each line feed into the
    // platform's line ending.
    if (!fichero.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        QMessageBox::critical(
            nullptr, QStringLiteral("Error al guardar"),
            QStringLiteral("No se pudo abrir el archivo para escritura:\n%1").arg(nombreFichero));
        return false;
    }
    {
        // The stream's default encoding: the system's local 8-bit one, like the log itself.
        QTextStream salida(&fichero);
        salida << textoCSV(entradas);
    }
    // The stream was destroyed at the end of the block above, which flushes its buffer into the
    // file before the close.
    fichero.close();

    QMessageBox::information(
        nullptr, QStringLiteral("Guardado exitoso"),
        QStringLiteral("El log se ha guardado correctamente en:\n%1").arg(nombreFichero),
        QMessageBox::Ok);

    // A local-file URL built from the path is right on every platform; gluing
    // "file:///" to an absolute path that already starts with "/" is not.
    QDesktopServices::openUrl(QUrl::fromLocalFile(nombreFichero));
    return true;
}
