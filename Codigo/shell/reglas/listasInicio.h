#ifndef LISTASINICIO_H
#define LISTASINICIO_H

// The three home lists of the main window (coming appointments, waiting list,
// coming expiries) and the coming plan reviews, chosen from the in-memory
// women, the two professional filters and today. Kept apart from the window so
// that the choice of rows can be checked without one.

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include "core/objetoAuxiliar.h"

namespace listasInicio {

// Days ahead shown by the appointment and expiry lists, and by the plan reviews.
constexpr int diasVentana = 29;
constexpr int diasRevisiones = 14;

// Type texts of the expiry list; they also choose the case-file tab a
// double-click opens.
QString tipoAyudas();  // "Ayudas Economicas"
QString tipoOrden();   // "Fin Orden Judicial"
QString tipoAtenpro(); // "ATENPRO"

// Today's day count to fecha (positive in the future); 0 for an invalid date.
qint64 diasHasta(const QDate &hoy, const QDate &fecha);
// Whether fecha falls from today to dias days ahead (past dates are out).
bool dentroDeVentana(const QDate &hoy, const QDate &fecha, int dias);

// One professional filter: the chosen code, or every professional.
struct filtroProfesional
{
    int profesional = 0;
    bool todas = false;
    bool admite(int codigo) const { return todas || codigo == profesional; }
};

// The records chosen for the three lists, in the women's id order.
struct seleccionInicio
{
    QList<objetoAuxiliar::datosCita> proximasCitas;
    QList<objetoAuxiliar::datosCita> listaEspera;
    QList<objetoAuxiliar::ayudasEconomicas> ayudas;
    QList<objetoAuxiliar::datosOrdenJudicial> ordenes;
    QList<objetoAuxiliar::datosAtenpro> atenpro; // copies with idMujer set
};

seleccionInicio seleccionar(const QMap<quint64, objetoAuxiliar::datosMujer> &mujeres,
                            const QDate &hoy, const filtroProfesional &filtroCitas,
                            const filtroProfesional &filtroEspera);

// One row of a home table, already in the order shown.
struct filaInicio
{
    quint64 idMujer = 0;
    QString nombre;  // "nombre apellido1" of the woman, " " when she is absent
    QString fecha;   // column 2 as shown (date text; for expiries the day count)
    qint64 dias = 0; // expiries only: days to the expiry
    QString ultima;  // column 3: professional's name or expiry type
};

// "nombre apellido1" of the woman with that id (a single blank when absent).
QString nombreMujer(const QMap<quint64, objetoAuxiliar::datosMujer> &mujeres, quint64 id);

// Coming appointments, chronological; column 2 "dd/MM/yyyy - HH:mm" in local time.
QList<filaInicio> filasProximasCitas(const QList<objetoAuxiliar::datosCita> &citas,
                                     const QMap<quint64, objetoAuxiliar::datosMujer> &mujeres,
                                     const QMap<int, QString> &profesionales);
// Waiting list, by creation date (oldest first); column 2 "dd/MM/yyyy".
QList<filaInicio> filasListaEspera(const QList<objetoAuxiliar::datosCita> &citas,
                                   const QMap<quint64, objetoAuxiliar::datosMujer> &mujeres,
                                   const QMap<int, QString> &profesionales);
// Expiries: grants, then court orders, then ATENPRO, sorted by days to expiry
// (soonest first; equal counts keep that order).
QList<filaInicio> filasVencimientos(const seleccionInicio &seleccion,
                                    const QMap<quint64, objetoAuxiliar::datosMujer> &mujeres,
                                    const QDate &hoy);

// Plan items (adult plan, then minors' plan, women in id order) whose review
// falls from today to diasRevisiones days ahead.
QList<objetoAuxiliar::datosPlanIndividualizado>
revisionesProximas(const QMap<quint64, objetoAuxiliar::datosMujer> &mujeres, const QDate &hoy);

// Tab of the case file opened from a row of the expiry list, by its type text.
int pestannaVencimiento(const QString &tipo);

} // namespace listasInicio

#endif // LISTASINICIO_H
