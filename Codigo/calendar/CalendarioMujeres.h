#ifndef CALENDARIOMUJERES_H
#define CALENDARIOMUJERES_H

#include <QDate>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QTime>

#include "calendar/reglas/reglasCalendario.h"
#include "core/objetoAuxiliar.h"

class QPoint;
class QTableWidget;
class QTableWidgetItem;
class Settings;

namespace Ui {
class CalendarioMujeres;
}

// The shared calendar: a month calendar with holidays, the day's
// appointments and events of one professional (or all), a week grid, and the
// event actions. Mode 0 is the calendar of the main window; mode 1 is the
// date picker of the appointment dialog, which answers with fechaElegida.
// The window binds widgets to the rules of reglasCalendario; it writes only
// through the controller's event operations.
class CalendarioMujeres : public QDialog
{
    Q_OBJECT

public:
    CalendarioMujeres(Settings *data, int modo, QWidget *parent = nullptr);
    ~CalendarioMujeres() override;

    // ---- Picker, between construction and exec() ---------------------------
    void seleccionarHoy();
    void cargarCitasSeleccion(QList<objetoAuxiliar::datosCita> citas);
    void cargarDatosSeleccion(QMap<int, objetoAuxiliar::datosEventos> eventosProfesional);
    void setEdicionPermitida(bool permitida);
    void setProfesional(int profesional);

signals:
    void fechaElegida(QDate fechaSeleccionada, QTime horaSeleccionada);

public slots:
    void customMenuRequested(QPoint pos);
    void copy();
    void emailSelection();
    void mujerGuardada();
    void actualizarMujeres();
    void addEventos(QList<objetoAuxiliar::datosEventos> datosGuardado);

private slots:
    void on_calendarWidget_clicked(QDate date);
    void on_calendarWidget_currentPageChanged(int year, int month);
    void on_comboboxProfesionales_currentIndexChanged(int index);
    void on_tablaCitas_itemDoubleClicked(QTableWidgetItem *item);
    void on_cerrarButton_clicked();
    void on_mesButton_clicked(bool checked);
    void on_semanaButton_clicked(bool checked);
    void on_semanaAnterior_clicked();
    void on_semanaSiguiente_clicked();
    void on_tableCalendario_cellClicked(int row, int column);
    void on_imprimirBoton_clicked();
    void on_seleccionarFecha_clicked();
    void on_tablaEventos_itemClicked(QTableWidgetItem *item);
    void on_nuevoEventoButton_clicked();
    void on_tablaEventos_itemDoubleClicked(QTableWidgetItem *item);
    void on_removeEventoButton_clicked();
    void on_listaParticipantes_clicked();

private:
    void actualizarDatos(objetoAuxiliar::tipoLecturaDatos tipo, QDate fecha);
    // A read after a save: the reference month's first day, so the loaded
    // months stay where they are.
    void releer();
    // Reads the events again when the month of `dia` is not loaded.
    void comprobarVentana(const QDate &dia);
    reglasCalendario::Filtro filtro() const;
    QList<objetoAuxiliar::datosCita> citasDelDia(QDate dia) const;
    QList<objetoAuxiliar::datosEventos> filtrarEventos(QDate dia);
    void rellenarTablaCitas();
    void rellenarTablaEventos();
    void marcarFestivos();
    void marcarDiaSeleccion(QDate fecha);
    void mostrarVista(bool semana, bool sinRefrescar);
    void actualizarTextoDia(bool semana);
    void setCopyTable(QTableWidget *tabla);
    void copiarTabla(QTableWidget *tabla);
    void rellenarVistaSemanal();
    void rellenarProfesionales();
    bool buscarNoCitar();
    bool citaOcupada();
    // The session user's lists stay as first filled (the test user): no read,
    // no refill, and what an editor opened here saves is not taken in.
    bool usuarioSinRefresco() const;
    // The key of the selected event row; false when no row is selected.
    bool claveSeleccionada(int &clave) const;
    bool puedeModificar(const objetoAuxiliar::datosEventos &evento) const;
    void avisoSinDerechos();
    void eliminarEvento(const objetoAuxiliar::datosEventos &evento);
    void abrirEditor(const objetoAuxiliar::datosEventos *evento);
    // An edit of an event that the store refused (changed or deleted on
    // another workstation): the box, the copies shown again, the editor open.
    void edicionRechazada(const QList<objetoAuxiliar::datosEventos> &datosGuardado, bool eliminado);

    Settings *settings;
    quint8 modo;
    Ui::CalendarioMujeres *ui;
    QMap<quint64, objetoAuxiliar::datosMujer> mujeres;
    QMap<int, objetoAuxiliar::datosEventos> eventos;
    QList<objetoAuxiliar::datosCita> citasSeleccion;
    QList<objetoAuxiliar::datosFestivos> festivos;
    bool edicionPermitida = true;
    QDate fechaSeleccionada;
    QTime horaSeleccionada;
    int profesionalSeleccionado = 0;
    QDate inicioSemana;
    QDate finSemana;
    QDate inicioVentana;
    QDate finVentana;
    reglasCalendario::Ventana ventana;
    reglasCalendario::Codigos codigos;
};

#endif // CALENDARIOMUJERES_H
