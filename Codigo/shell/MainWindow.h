#ifndef MAINWINDOW_H
#define MAINWINDOW_H

// The program's main window: the icon buttons that open every other window,
// the municipality's logo and the three home lists (coming appointments,
// waiting list, coming expiries). It also drives the start-up chain:
// configuration, first-run wizard, update check, login, first read.

#include <QList>
#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

#include "shell/reglas/listasInicio.h"
#include "core/objetoAuxiliar.h"

class QCloseEvent;
class QPoint;
class QResizeEvent;
class QTableWidget;
class QTableWidgetItem;
class Settings;
class UpdateWindowServer;

namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The start-up driver; called once by main after the window is shown.
    void iniciarPrograma();
    // Starts the update check; its answer arrives at remaindLater.
    void actualizacionSoftware();

    // First view: title, logo, filters, then the lists. Runs once.
    void iniciarVista();
    // Recomputes and refills the three home lists from the controller's women.
    void rellenarTablas();
    void rellenarTablaCitas(QList<objetoAuxiliar::datosCita> lista);
    void rellenarListaEspera(QList<objetoAuxiliar::datosCita> lista);
    void rellenarVigenciasAyudas(QList<objetoAuxiliar::ayudasEconomicas> lista);
    void rellenarVigenciasOrdenes(QList<objetoAuxiliar::datosOrdenJudicial> lista, int firstRow);
    void rellenarVigenciasAtenpro(QList<objetoAuxiliar::datosAtenpro> lista, int firstRow);

    void setCopyTable(QTableWidget *table);
    // Re-reads the records of that kind and refills the lists.
    void actualizarTablas(objetoAuxiliar::tipoLecturaDatos tipo);

    // True once the program has been asked to end (main then skips its event loop).
    bool programaTerminado() const { return terminado; }

    // Runs right after the controller is made, before anything is read; lets a
    // caller point its folders elsewhere (a test installation).
    std::function<void(Settings *)> alCrearControlador;

    // The controller and the update window in use. Those iniciarPrograma makes
    // belong to this window and go with it; one set from outside (a test's)
    // stays its owner's.
    Settings *settings = nullptr;
    UpdateWindowServer *ventanaActualizacion = nullptr;
    QString textoVersion;

public slots:
    void on_configuracion_clicked();
    void on_nuevoRegistro_clicked();
    void on_Buscar_clicked();
    void on_Informes_clicked();
    void cerrarPrograma();
    void on_tableCitas_itemDoubleClicked(QTableWidgetItem *item);
    void on_tableVigencias_itemDoubleClicked(QTableWidgetItem *item);
    void on_updateTablas_clicked();
    void customMenuRequested(QPoint pos);
    void copy();
    void on_comboboxProfesionales_currentIndexChanged(QString texto);
    void on_busquedasIndexadasButton_clicked();
    void on_comboBox_currentIndexChanged(QString texto);
    void on_tablaListaEspera_itemDoubleClicked(QTableWidgetItem *item);
    void on_calendarButton_clicked();
    void on_salidaButton_clicked();
    void remaindLater(QString version, QList<objetoAuxiliar::datosFestivos> listaFestivos,
                      bool openView);
    void continuarPrograma();
    void finishUpdateSettings();
    void mujerGuardada();
    void on_vencimientosDisenoIntervencion_clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<Settings> controladorPropio;
    std::unique_ptr<UpdateWindowServer> actualizacionPropia;

    // Opens the case file of the woman of the item's row on the given tab.
    void abrirMujer(QTableWidgetItem *item, int tab);
    // Whether the session user may open a case file at all (a failed login may not).
    bool puedeAbrirExpedientes() const;
    // Writes expiry rows into tableVigencias from primeraFila on.
    void escribirVencimientos(const listasInicio::seleccionInicio &parte, int primeraFila);
    // The session user's lists stay as first filled (the test user): refreshes
    // skip the refill, and a saved new case file is not taken in.
    bool usuarioSinRefresco() const;
    // Copies the session log into the user's files folder (or the program's
    // data folder when the user has none); once per run.
    void archivarRegistro();

    Ui::MainWindow *ui;
    bool terminado = false;
    bool registroArchivado = false;
};

#endif // MAINWINDOW_H
