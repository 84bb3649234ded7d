#ifndef IMPORTARDATOS_H
#define IMPORTARDATOS_H

// The import wizard: four steps that bring case files in from a workbook of
// one of three kinds, our own import workbook ("Bexilo"), the regional yearly
// list of women ("Mujeres") or the list of closures ("Bajas"). Step 1 chooses
// the kind and the file (and hands out an empty workbook of the kind); the own
// workbook is then shown in ten tables and stored; a list is shown as read
// (step 2), turned into women (step 3, a list to check, each woman open in the
// case-file editor's preview), and after a confirmation stored (step 4). Both
// store every woman whole or not at all, with a progress bar and the window
// answering. The own workbook's tabs of no sheet of its template are named
// when the file is read, before anything is stored: the user may stop there
// or go on without their rows. The end box counts the women stored and the
// rows refused or failed, names those tabs again, and lists the first 200
// rows of its report. Every table shows the sheet's own row numbers.
//
// Reading and converting are the rules of exchange/reglas; this window only
// binds them to its widgets and to the controller's store.

#include <QDialog>
#include <QMap>
#include <QSet>

#include <memory>

#include "core/objetoAuxiliar.h"
#include "exchange/reglas/resultadoImportacion.h"

namespace xlsx {
class Document;
}

class Settings;
class QTableWidgetItem;
class QTableView;

namespace Ui {
class ImportarDatos;
}

class ImportarDatos : public QDialog
{
    Q_OBJECT

public:
    explicit ImportarDatos(Settings *datos, QWidget *parent = nullptr);
    ~ImportarDatos() override;

    // Women already stored, by id: set by the opener, from a fresh read, to a
    // copy of the controller's women before exec(); the wizard only reads it.
    QMap<quint64, objetoAuxiliar::datosMujer> mujeresExistentes;
    // Women read from the workbook, by id.
    QMap<quint64, objetoAuxiliar::datosMujer> mujeresImportadas;

    // Shows the frame of a step (1 to 4, or 10 for the own workbook's tables)
    // and fits the window to it, within the screen.
    void ajustarTablas(unsigned char paso);
    // Step 2 of a list: the chosen sheet into the preview table. False, with
    // the user told why, when the file cannot be read or lacks the sheet.
    bool previsualizarFichero();
    // The own workbook into the ten tables and mujeresImportadas. False, with
    // the user told why and nothing read, when the file cannot be read, lacks
    // "Mujeres", has two tabs for one sheet, or has a sheet it cannot read or
    // not laid out as the template; false too when the user stops at its tabs
    // of no sheet (seguirSinPestanas).
    bool importarBaseDatos();
    // Step 3 of each list kind: the preview's rows into mujeresImportadas.
    void importarListadoMujeres();
    void importarBajas();
    bool confirmarImportacion();
    // Stores the own workbook's women in one pass, reports and closes.
    void guardarImportacion();
    // Stores the list's women, reports and closes.
    void guardarMujeresImportadas();
    void mostrarListaMujeres(QList<objetoAuxiliar::datosMujer> *lista);
    quint64 buscarIdExpediente(QString &expediente);

protected:
    void closeEvent(QCloseEvent *evento) override;
    void reject() override;

private slots:
    void on_salir_clicked();
    void on_tipoFichero_activated(int index);
    void on_seleccionarFichero_clicked();
    void on_ficheroEjemploImportar_clicked();
    void on_continuar_clicked();
    void on_tableWidget_itemDoubleClicked(QTableWidgetItem *item);

private:
    // The step after this one; false when a read was refused (the wizard then
    // stays on step 1).
    bool avanzar();
    // The ids new women of a list may take.
    resultadoImportacion::generadorIds idsNuevos() const;
    // The list of step 3 and its count, from mujeresImportadas.
    void mostrarLeidas();
    // Takes a reader's result into mujeresImportadas and the report.
    void tomarLectura(const resultadoImportacion::resultadoLectura &lectura);
    // While storing nothing else may be pressed, and the window stays open.
    void bloquear(bool guardando);
    // Stores the women in one pass with the progress bar moving, reports and closes.
    void guardarConProgreso(const QList<objetoAuxiliar::datosMujer> &lista);
    // The progress of storing: i of n, with the window repainted.
    void mostrarProgreso(int hechas, int total);
    // The end box with the counts and the rows refused or failed; then closes.
    void terminar(int guardadas, int total);
    // The workbook named in pathFichero, open; null, with the user told why,
    // when there is none or it cannot be opened.
    std::unique_ptr<xlsx::Document> abrirLibro();
    // Tells the user a file was not read, and why: `motivo` in sight ("No se
    // ha podido leer el fichero" when empty), `detalle` under it.
    void avisarLectura(const QString &detalle, const QString &motivo = QString());
    // Names the workbook's tabs of no sheet of the template, whose rows would
    // not be imported, and asks whether to go on without them or stop with
    // nothing stored: once her women are stored, a corrected file cannot
    // bring their rows in. True to go on; stopping is the default.
    bool seguirSinPestanas(const QStringList &ajenas);
    void mostrarTabla(QTableView *vista, const resultadoImportacion::tablaTextos &textos,
                      int columnas, bool editable);

    Settings *controlador;
    Ui::ImportarDatos *ui;
    unsigned char paso = 1;
    int anchoPaso = 0;
    int altoPaso = 0;
    int tipoImportacion = 0;
    bool guardando = false;
    // Where each imported woman came from, and the rows refused or noted.
    QMap<quint64, resultadoImportacion::origenMujer> origen;
    QList<resultadoImportacion::filaInforme> informe;
    QSet<quint64> expedienteRepetido;
    // The own workbook's tabs that were not read, as named there.
    QStringList hojasAjenas;
    // Women of the last save not stored because another workstation kept
    // the database file locked past the wait.
    int ocupadas = 0;
};

#endif // IMPORTARDATOS_H
