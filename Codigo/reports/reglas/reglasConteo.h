#ifndef REGLASCONTEO_H
#define REGLASCONTEO_H

// The counting rules every report statistic shares, as plain functions of
// records: which case kinds count as attended, how a case is classed as new,
// reopened or continuing, which appointments count, the report-period test and
// the per-month and per-code tallies. Every report year uses them; a year's
// statistics differ only in the tables of data they are given.

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/objetoAuxiliar.h"

namespace informes {

// The year and the part of it a report covers: periodo 0 the whole year, 1
// January to June, 2 July to December. Year 0 stands for every year: then
// every date is in the period, whatever the part.
struct periodoInforme
{
    periodoInforme(int annoInforme = 0, int periodoDelAnno = 0);

    // Whether the date falls in the period; as objetoAuxiliar::fechaEnPeriodo.
    bool contiene(const QDate &fecha) const
    {
        if (anno == 0)
            return contieneEnCualquierAnno(fecha);
        // An invalid date is outside every period.
        const qint64 dia = fecha.toJulianDay();
        return fecha.isValid() && dia >= primerDia && dia <= ultimoDia;
    }

    const int anno;
    const int periodo;

    // indiceMes of a date: 0 to 11, December for an invalid date. A date of
    // the report year is placed by its day number alone.
    int indiceMes(const QDate &fecha) const;

private:
    bool contieneEnCualquierAnno(const QDate &fecha) const;

    // The day numbers on which the months of the report year begin, and the
    // next year's January (all 0 for year 0).
    std::array<qint64, 13> iniciosMes{};

    // The first and last day of the period as Julian days, taken once: a
    // report tests the period of every appointment of every statistic, and a
    // date's year and month each cost a calendar conversion.
    qint64 primerDia = 0;
    qint64 ultimoDia = -1;
};

bool enPeriodo(const QDate &fecha, const periodoInforme &periodo);

// Which attention areas each professional code belongs to, worked out once per
// report object so that counting over thousands of appointments does not ask
// the controller again and again. A code missing from the table belongs to no
// area.
class tablaAreas
{
public:
    using pregunta = std::function<bool(int profesional, objetoAuxiliar::tipoAreasAtencion area)>;

    tablaAreas() = default;
    // Asks the question once for every code and every area 1 to 7.
    tablaAreas(const QList<int> &codigos, const pregunta &esDeArea);
    // From the installation's professional-type list (code -> name).
    static tablaAreas desdeLista(const QMap<int, QString> &tiposProfesional);

    bool esDeArea(int profesional, objetoAuxiliar::tipoAreasAtencion area) const
    {
        if (area < objetoAuxiliar::Area_Social || area > objetoAuxiliar::Area_Otros_Profesionales)
            return false;
        return (mascara(profesional) & (1u << area)) != 0;
    }
    // The first area of the list the professional belongs to; Area_Desconocida
    // when none.
    objetoAuxiliar::tipoAreasAtencion
    primeraArea(int profesional, const QList<objetoAuxiliar::tipoAreasAtencion> &orden) const;

    // Bit n: the professional belongs to area n.
    quint8 mascara(int profesional) const
    {
        if (profesional >= 0 && profesional < mascarasCercanas.size())
            return mascarasCercanas.at(profesional);
        return mascaras.value(profesional, 0);
    }

private:
    // Bit n: area n. The small codes (every installation's) in a flat table,
    // looked up for each appointment; the others in the map.
    QVector<quint8> mascarasCercanas;
    QMap<int, quint8> mascaras;
};

// One appointment as the statistics read it: what they test, worked out once
// from the stored record (its date as month and period, the areas of its
// professional, the waiting-list tests) and kept in a compact table, since a
// report walks every appointment once per statistic. A rule that needs more
// reads the stored record, to which it converts.
struct citaInforme
{
    const objetoAuxiliar::datosCita *registro = nullptr;
    quint64 id = 0; // the woman's id the appointment carries
    int profesional = 0;
    int tipoCita = 0;
    int acude = 0;
    quint8 areas = 0; // bit n: the professional is of area n
    quint8 mes = 11;  // indiceMes
    bool enPeriodo = false;
    bool espera = false;        // esListaEspera
    bool esperaMarcada = false; // esListaEsperaMarcada

    citaInforme() = default;
    citaInforme(const objetoAuxiliar::datosCita &cita, const periodoInforme &periodo,
                const tablaAreas &areas);

    operator const objetoAuxiliar::datosCita &() const { return *registro; }

    bool esDeArea(objetoAuxiliar::tipoAreasAtencion area) const
    {
        if (area < objetoAuxiliar::Area_Social || area > objetoAuxiliar::Area_Otros_Profesionales)
            return false;
        return (areas & (1u << area)) != 0;
    }
};

// The appointments of a report's records, woman by woman in list order, each
// woman's in her list's order, and each woman's case kind (so that a
// statistic passes over the kinds it does not take without reading their
// records): made once per report run and read by every statistic of it. It
// points into the records, which must outlive it unchanged.
class tablaCitas
{
public:
    tablaCitas(const QList<objetoAuxiliar::datosMujer> &mujeres, const periodoInforme &periodo,
               const tablaAreas &areas);

    struct rango
    {
        const citaInforme *primera;
        const citaInforme *fin;
        const citaInforme *begin() const { return primera; }
        const citaInforme *end() const { return fin; }
    };
    // The appointments of the woman at that index of the list.
    rango de(int mujer) const
    {
        return {citas.data() + inicio.at(mujer), citas.data() + inicio.at(mujer + 1)};
    }
    int expediente(int mujer) const { return expedientes.at(mujer); }
    // Whether it was made from that list, in its present size, and period.
    bool esDe(const QList<objetoAuxiliar::datosMujer> &mujeres, const periodoInforme &p) const
    {
        return lista == &mujeres && inicio.size() == mujeres.size() + 1 && anno == p.anno
            && periodo == p.periodo;
    }

private:
    const QList<objetoAuxiliar::datosMujer> *lista;
    int anno;
    int periodo;
    // Filled in place once: a report's 100,000 appointments are built
    // without QVector's per-element append.
    std::vector<citaInforme> citas;
    QVector<int> inicio; // woman i's run: inicio[i] up to inicio[i + 1]
    QVector<int> expedientes;
};

// What a statistic works on: the report's records, its period and the areas
// of the professional codes; and the run's table of their appointments, when
// the run made one (without it each statistic makes its own).
struct contextoInforme
{
    const QList<objetoAuxiliar::datosMujer> &mujeres;
    periodoInforme periodo;
    const tablaAreas &areas;
    const tablaCitas *citas = nullptr;

    bool enPeriodo(const QDate &fecha) const { return periodo.contiene(fecha); }
};

// The appointment table a statistic reads: the run's, or one of its own when
// the context has none (or one of other records).
class citasDeContexto
{
public:
    explicit citasDeContexto(const contextoInforme &contexto);
    tablaCitas::rango de(int mujer) const { return tabla->de(mujer); }
    int expediente(int mujer) const { return tabla->expediente(mujer); }

private:
    std::unique_ptr<tablaCitas> propia;
    const tablaCitas *tabla;
};

// Without `ampliado`: case kinds 1, 4 and 8; with it: 1, 2, 3, 4, 7 and 8.
bool esExpedienteAtendido(int expediente, bool ampliado);

// Classes a case into c[0] new, c[1] reopened (a closure date set while the
// case stands open again) or c[2] continuing from an earlier year. Years
// alone are compared, with the report year.
void clasificarCaso(const objetoAuxiliar::datosMujer &mujer, int anno, std::array<int, 3> &c);

// Classes a case for a service: with `conBaja`, c[3] left the service when the
// closure date is in the report year or not a valid date; otherwise c[0] new,
// c[1] reopened or c[2] continuing (new is tested before reopened here).
void clasificarCasoServicio(const objetoAuxiliar::datosMujer &mujer, int anno,
                            std::array<int, 4> &c, bool conBaja);

// The appointments that count as attentions: in the period, `acude` known
// (both "No" and "Si" count), and a professional outside the other-
// professionals area; with `soloInfantil`, only those of the two child-
// psychology areas.
int contarCitas(const QList<objetoAuxiliar::datosCita> &citas, const periodoInforme &periodo,
                const tablaAreas &areas, bool soloInfantil);
// The same over a woman's appointments of the run's table.
int contarCitas(tablaCitas::rango citas, const periodoInforme &periodo, bool soloInfantil);

// Adds one under each record's violence code; true when a code is 0 to 5, 16
// or 17 (violence within the partner relationship).
bool contarTiposViolencia(const QList<objetoAuxiliar::datosViolencia> &violencias,
                          QMap<uchar, int> &cuenta);
bool esViolenciaDePareja(int codigo);

// The twelve month names, "Enero" to "Diciembre".
const QStringList &listaMeses();
// The month index 0 to 11 of an appointment; an invalid date counts as
// December, as its month name does.
int indiceMes(const objetoAuxiliar::datosCita &cita);
QString nombreMes(const objetoAuxiliar::datosCita &cita);

// Adds one to the appointment's month.
void contarPorMes(const objetoAuxiliar::datosCita &cita, QMap<QString, int> &cuenta);
// Adds the woman's id to the appointment's month once. Whole 64-bit ids are
// compared: two women whose ids share their low half are two persons.
void agregarIdPorMes(const objetoAuxiliar::datosCita &cita,
                     QMap<QString, QList<quint64>> &personas);

// The label of a code of an enumeration of objetoAuxiliar: its key with every
// "_" read as a blank, then every `quitar` removed (case-sensitive). An
// unknown code gives the empty text before the removal.
QString etiquetaCodigo(const char *enumeracion, int codigo, const QString &quitar = QString());
// The number of keys of the enumeration (its codes run from 0 without gaps).
int numeroCodigos(const char *enumeracion);
// Its last code.
inline int ultimoCodigo(const char *enumeracion)
{
    return numeroCodigos(enumeracion) - 1;
}

// Days from the booking of an appointment to its date greater than 31, or the
// waiting-list flag, and in either case a booking date after the year 2000.
bool esListaEspera(const objetoAuxiliar::datosCita &cita);
// The waiting-list flag alone, with a booking date after the year 2000: how
// long the appointment was booked ahead plays no part.
bool esListaEsperaMarcada(const objetoAuxiliar::datosCita &cita);

} // namespace informes

#endif // REGLASCONTEO_H
