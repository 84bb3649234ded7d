/*
 * Implements the shared counting rules and the tables they read. periodoInforme turns its year and
 * half into day numbers once, and tablaAreas turns each professional code into a bitmask of areas.
 * tablaCitas reads both to turn every woman's appointments into citaInforme entries in one flat
 * vector with per-woman offsets. citasDeContexto gives a statistic the run's table, or builds one
 * when that table does not match. The area table must exist before any citaInforme is made, since
 * each entry copies its professional's mask.
 */
#include "reports/reglas/reglasConteo.h"

#include <QMetaEnum>

#include "core/areasAtencion.h"
#include "core/textosEspanol.h"

namespace informes {

namespace {

// The unset date of the records.
const QDate sinFecha(1900, 1, 1);

// The span of areas tablaAreas asks about; each area sets the bit at its own value.
constexpr int primeraAreaCodigo = objetoAuxiliar::Area_Social;
constexpr int ultimaAreaCodigo = objetoAuxiliar::Area_Otros_Profesionales;

// Professional codes below this one are kept in a flat table.
constexpr int codigosCercanos = 256;

// indiceMes and esListaEspera of an appointment whose date is already taken.
int indiceMesDe(const QDate &fecha)
{
    const int mes = fecha.month();
    // QDate::month gives 0 for an invalid date, which lands in December.
    return mes >= 1 && mes <= 12 ? mes - 1 : 11;
}

// Whether the appointment was booked after the year 2000.
bool reservaValida(const objetoAuxiliar::datosCita &cita)
{
    // By day number: the same as asking the year, without working it out.
    static const qint64 primerDia2001 = QDate(2001, 1, 1).toJulianDay();
    // An unset booking date fails here, which also makes esperaDe false.
    return cita.fechaCreacion.isValid() && cita.fechaCreacion.toJulianDay() >= primerDia2001;
}

bool esperaDe(const objetoAuxiliar::datosCita &cita, const QDate &fecha)
{
    if (!reservaValida(cita))
        return false;
    // For example, booked on 1 March for 5 April is 35 days ahead and counts; the flag alone
    // counts whatever the gap.
    return cita.listaEspera || cita.fechaCreacion.daysTo(fecha) > 31;
}

} // namespace

periodoInforme::periodoInforme(int annoInforme, int periodoDelAnno)
    : anno(annoInforme)
    , periodo(periodoDelAnno)
{
    // Year 0 keeps the empty day range and the zeroed month starts, so contiene and indiceMes take
    // their other paths.
    if (anno == 0)
        return; // any year: tested date by date
    const int primerMes = periodo == 2 ? 7 : 1;
    // Period 1 gives January to June, 2 July to December and 0 the whole year; 2025 with period 2
    // gives 1 July to 31 December 2025.
    const int ultimoMes = periodo == 1 ? 6 : 12;
    const QDate primero(anno, primerMes, 1);
    const QDate ultimo(anno, ultimoMes, ultimoMes == 6 ? 30 : 31);
    // Any other period, or a year QDate cannot hold, leaves primerDia 0 and ultimoDia -1, so no
    // date is contained.
    if (periodo >= 0 && periodo <= 2 && primero.isValid() && ultimo.isValid()) {
        primerDia = primero.toJulianDay();
        ultimoDia = ultimo.toJulianDay();
    }
    const QDate enero(anno, 1, 1);
    // Thirteen starts, from January to the next January, give the last month an end; they are
    // skipped when the year is invalid, which leaves zeros.
    for (int mes = 0; enero.isValid() && mes < 13; ++mes)
        iniciosMes[size_t(mes)] = enero.addMonths(mes).toJulianDay();
}

int periodoInforme::indiceMes(const QDate &fecha) const
{
    const qint64 dia = fecha.toJulianDay();
    // Month starts that were never filled, or a date outside the report year, fall back to the
    // calendar month.
    if (iniciosMes[12] == 0 || !fecha.isValid() || dia < iniciosMes[0] || dia >= iniciosMes[12])
        return indiceMesDe(fecha);
    int mes = 0;
    // For example, 15 March of the report year passes the starts of February and March and stops
    // at April, giving 2.
    while (dia >= iniciosMes[size_t(mes + 1)])
        ++mes;
    return mes;
}

bool periodoInforme::contieneEnCualquierAnno(const QDate &fecha) const
{
    return objetoAuxiliar::fechaEnPeriodo(fecha, anno, periodo);
}

bool enPeriodo(const QDate &fecha, const periodoInforme &periodo)
{
    return periodo.contiene(fecha);
}

tablaAreas::tablaAreas(const QList<int> &codigos, const pregunta &esDeArea)
{
    for (const int codigo : codigos) {
        quint8 mascara = 0;
        // Every area is asked of every code, so a code may belong to several areas.
        for (int area = primeraAreaCodigo; area <= ultimaAreaCodigo; ++area) {
            if (esDeArea(codigo, static_cast<objetoAuxiliar::tipoAreasAtencion>(area)))
                mascara |= quint8(1u << area);
        }
        // Codes 0 to 255 go in the vector, which grows to the largest such code plus one; gaps
        // stay 0, meaning no area. Negative and larger codes go in the map.
        if (codigo >= 0 && codigo < codigosCercanos) {
            if (codigo >= mascarasCercanas.size())
                mascarasCercanas.resize(codigo + 1);
            mascarasCercanas[codigo] = mascara;
        } else {
            mascaras.insert(codigo, mascara);
        }
    }
}

tablaAreas tablaAreas::desdeLista(const QMap<int, QString> &tiposProfesional)
{
    // The map is captured by reference and read only while the constructor runs.
    return tablaAreas(tiposProfesional.keys(),
                      [&tiposProfesional](int profesional, objetoAuxiliar::tipoAreasAtencion area) {
                          return areasAtencion::esProfesionalDeArea(tiposProfesional, profesional,
                                                                    area);
                      });
}

objetoAuxiliar::tipoAreasAtencion
tablaAreas::primeraArea(int profesional,
                        const QList<objetoAuxiliar::tipoAreasAtencion> &orden) const
{
    // The caller's order decides which of the professional's areas is returned.
    for (const objetoAuxiliar::tipoAreasAtencion area : orden) {
        if (esDeArea(profesional, area))
            return area;
    }
    return objetoAuxiliar::Area_Desconocida;
}

bool esExpedienteAtendido(int expediente, bool ampliado)
{
    switch (expediente) {
    case objetoAuxiliar::Mujer_victima_violencia_genero:
    case objetoAuxiliar::Otra_persona_dependiente:
    case objetoAuxiliar::Familiar_victima_mortal: return true;
    case objetoAuxiliar::Menor_victima_violencia_genero:
    case objetoAuxiliar::Menor_hijo_de_victima:
    case objetoAuxiliar::Mayor_hijo_de_victima: return ampliado;
    default: return false;
    }
}

namespace {

// A closure date that is set while the case stands open again.
bool reabierto(const objetoAuxiliar::datosMujer &mujer)
{
    const QDate &fecha = mujer.baja.fechaBaja;
    // The 1900-01-01 placeholder counts as no date, like an invalid one.
    return fecha.isValid() && fecha != sinFecha && !mujer.baja.baja;
}

} // namespace

void clasificarCaso(const objetoAuxiliar::datosMujer &mujer, int anno, std::array<int, 3> &c)
{
    // Reopened is tested first, so a reopened case first attended in the report year is not
    // counted as new.
    if (reabierto(mujer))
        ++c[1];
    else if (mujer.fechaPrimeraAtencion.year() == anno)
        ++c[0];
    else
        ++c[2];
}

void clasificarCasoServicio(const objetoAuxiliar::datosMujer &mujer, int anno,
                            std::array<int, 4> &c, bool conBaja)
{
    const QDate &fechaBaja = mujer.baja.fechaBaja;
    // With conBaja false the departure branch is skipped, and the case is classed as in
    // clasificarCaso except that new comes before reopened.
    if (conBaja && (fechaBaja.year() == anno || !fechaBaja.isValid()))
        ++c[3];
    else if (mujer.fechaPrimeraAtencion.year() == anno)
        ++c[0];
    else if (reabierto(mujer))
        ++c[1];
    else
        ++c[2];
}

citaInforme::citaInforme(const objetoAuxiliar::datosCita &cita, const periodoInforme &periodo,
                         const tablaAreas &tabla)
    : registro(&cita)
    , id(cita.id)
    , profesional(cita.profesional)
    , tipoCita(cita.tipoCita)
    , acude(cita.acude)
    , areas(tabla.mascara(cita.profesional))
    , esperaMarcada(esListaEsperaMarcada(cita))
{
    // The date taken from its date and time once.
    const QDate fecha = cita.fechaCita.date();
    mes = quint8(periodo.indiceMes(fecha));
    enPeriodo = periodo.contiene(fecha);
    // Month, period flag and waiting test all read this one date, so they agree.
    espera = esperaDe(cita, fecha);
}

tablaCitas::tablaCitas(const QList<objetoAuxiliar::datosMujer> &mujeres, const periodoInforme &p,
                       const tablaAreas &areas)
    : lista(&mujeres)
    , anno(p.anno)
    , periodo(p.periodo)
{
    int total = 0;
    for (const objetoAuxiliar::datosMujer &mujer : mujeres)
        total += mujer.citas.size();
    // Sized up front so the vector is allocated once; rango pointers are taken only after the
    // build.
    citas.reserve(size_t(total));
    inicio.reserve(mujeres.size() + 1);
    expedientes.reserve(mujeres.size());
    for (const objetoAuxiliar::datosMujer &mujer : mujeres) {
        // Offset of this woman's first appointment. With the closing offset appended after the
        // loop, women with 2, 0 and 3 appointments give inicio 0, 2, 2, 5.
        inicio.append(int(citas.size()));
        expedientes.append(mujer.expediente);
        for (const objetoAuxiliar::datosCita &cita : mujer.citas)
            citas.emplace_back(cita, p, areas);
    }
    inicio.append(int(citas.size()));
}

citasDeContexto::citasDeContexto(const contextoInforme &contexto)
    : tabla(contexto.citas)
{
    // A table from the same list address, size and period is reused. Otherwise one is built and
    // owned by propia, which keeps it alive as long as this object.
    if (!tabla || !tabla->esDe(contexto.mujeres, contexto.periodo)) {
        propia = std::make_unique<tablaCitas>(contexto.mujeres, contexto.periodo, contexto.areas);
        tabla = propia.get();
    }
}

namespace {

bool cuentaComoAtencion(const citaInforme &cita, const periodoInforme &periodo, bool soloInfantil)
{
    // With year 0, every appointment passes here without its stored flag being read.
    if (periodo.anno != 0 && !cita.enPeriodo)
        return false;
    if (cita.acude == objetoAuxiliar::Desconocido)
        return false;
    // The other-professionals area is excluded even when the professional also belongs to another
    // area.
    if (cita.esDeArea(objetoAuxiliar::Area_Otros_Profesionales))
        return false;
    return !soloInfantil || cita.esDeArea(objetoAuxiliar::Area_Psicologia_Infantil_Municipal)
        || cita.esDeArea(objetoAuxiliar::Area_Psicologia_Infantil_Itinerante);
}

} // namespace

int contarCitas(const QList<objetoAuxiliar::datosCita> &citas, const periodoInforme &periodo,
                const tablaAreas &areas, bool soloInfantil)
{
    int cuenta = 0;
    for (const objetoAuxiliar::datosCita &cita : citas) {
        // Builds each entry on the fly, for records that have no table.
        if (cuentaComoAtencion(citaInforme(cita, periodo, areas), periodo, soloInfantil))
            ++cuenta;
    }
    return cuenta;
}

int contarCitas(tablaCitas::rango citas, const periodoInforme &periodo, bool soloInfantil)
{
    int cuenta = 0;
    for (const citaInforme &cita : citas) {
        if (cuentaComoAtencion(cita, periodo, soloInfantil))
            ++cuenta;
    }
    return cuenta;
}

bool esViolenciaDePareja(int codigo)
{
    return (codigo >= 0 && codigo <= 5) || codigo == objetoAuxiliar::Violencia_Digital
        || codigo == objetoAuxiliar::Violencia_Poderes;
}

bool contarTiposViolencia(const QList<objetoAuxiliar::datosViolencia> &violencias,
                          QMap<uchar, int> &cuenta)
{
    bool pareja = false;
    for (const objetoAuxiliar::datosViolencia &violencia : violencias) {
        // operator[] starts an unseen code at 0; repeated codes in one list each add one.
        ++cuenta[violencia.violenciaSufrida];
        pareja = pareja || esViolenciaDePareja(violencia.violenciaSufrida);
    }
    return pareja;
}

const QStringList &listaMeses()
{
    return textosEspanol::meses();
}

int indiceMes(const objetoAuxiliar::datosCita &cita)
{
    return indiceMesDe(cita.fechaCita.date());
}

QString nombreMes(const objetoAuxiliar::datosCita &cita)
{
    return listaMeses().at(indiceMes(cita));
}

void contarPorMes(const objetoAuxiliar::datosCita &cita, QMap<QString, int> &cuenta)
{
    ++cuenta[nombreMes(cita)];
}

void agregarIdPorMes(const objetoAuxiliar::datosCita &cita, QMap<QString, QList<quint64>> &personas)
{
    QList<quint64> &lista = personas[nombreMes(cita)];
    // A linear search on each call means a woman's id enters each month's list once, however many
    // appointments she has.
    if (!lista.contains(cita.id))
        lista.append(cita.id);
}

QString etiquetaCodigo(const char *enumeracion, int codigo, const QString &quitar)
{
    QString etiqueta = objetoAuxiliar::etiquetaDeValor(enumeracion, codigo);
    if (!quitar.isEmpty())
        etiqueta.remove(quitar, Qt::CaseSensitive);
    return etiqueta;
}

int numeroCodigos(const char *enumeracion)
{
    const QMetaEnum meta = objetoAuxiliar::enumeracion(enumeracion);
    // An unknown enumeration name gives 0, so ultimoCodigo gives -1.
    return meta.isValid() ? meta.keyCount() : 0;
}

bool esListaEspera(const objetoAuxiliar::datosCita &cita)
{
    return esperaDe(cita, cita.fechaCita.date());
}

bool esListaEsperaMarcada(const objetoAuxiliar::datosCita &cita)
{
    return cita.listaEspera && reservaValida(cita);
}

} // namespace informes
