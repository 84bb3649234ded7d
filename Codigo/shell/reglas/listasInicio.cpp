/*
 * Picks, from the in-memory map of women keyed by id, the records the home lists show, and turns
 * them into display rows. seleccionar walks each woman once. It sends each appointment either to
 * the waiting list or to the coming window, and gathers grants, court orders and ATENPRO that
 * expire within diasVentana days. The filas functions then turn that selection into filaInicio
 * rows, each list sorted by ordenarFilas on a numeric key. diasHasta and dentroDeVentana hold the
 * day arithmetic they all share, and pestannaVencimiento maps an expiry row's type text back to a
 * tab.
 */
#include "shell/reglas/listasInicio.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

namespace listasInicio {

// These three texts are shown in column 3 of the expiry list and are also compared by
// pestannaVencimiento, so changing one changes both uses.
QString tipoAyudas()
{
    return QStringLiteral("Ayudas Economicas");
}
QString tipoOrden()
{
    return QStringLiteral("Fin Orden Judicial");
}
QString tipoAtenpro()
{
    return QStringLiteral("ATENPRO");
}

qint64 diasHasta(const QDate &hoy, const QDate &fecha)
{
    // An invalid date on either side yields 0, which dentroDeVentana treats as today and so as
    // inside any window.
    if (!fecha.isValid() || !hoy.isValid())
        return 0;
    return hoy.daysTo(fecha);
}

bool dentroDeVentana(const QDate &hoy, const QDate &fecha, int dias)
{
    const qint64 cuenta = diasHasta(hoy, fecha);
    // Example with dias 29: hoy 10 March and fecha 8 April gives 29, inside; 9 April gives 30,
    // out; yesterday gives -1, out.
    return cuenta >= 0 && cuenta <= dias;
}

seleccionInicio seleccionar(const QMap<quint64, objetoAuxiliar::datosMujer> &mujeres,
                            const QDate &hoy, const filtroProfesional &filtroCitas,
                            const filtroProfesional &filtroEspera)
{
    seleccionInicio s;
    // QMap iterates in ascending key order, so every list in s comes grouped by woman in id order,
    // and by record order within each woman.
    for (auto it = mujeres.cbegin(); it != mujeres.cend(); ++it) {
        const objetoAuxiliar::datosMujer &mujer = it.value();
        for (const objetoAuxiliar::datosCita &cita : mujer.citas) {
            // Waiting-list appointments ignore the date window and are filtered only by the
            // waiting-list professional filter; the continue keeps them out of proximasCitas
            // whether or not the filter admits them.
            if (cita.listaEspera) {
                if (filtroEspera.admite(cita.profesional))
                    s.listaEspera.append(cita);
                continue;
            }
            const QDate dia = cita.fechaCita.date();
            // Only the date part counts, so an appointment earlier today (count 0) is still
            // listed.
            if (!dia.isValid() || !dentroDeVentana(hoy, dia, diasVentana))
                continue;
            if (filtroCitas.admite(cita.profesional))
                s.proximasCitas.append(cita);
        }
        for (const objetoAuxiliar::ayudasEconomicas &ayuda : mujer.ayudas) {
            // Only grants in progress or granted are listed; any other state is dropped whatever
            // its expiry.
            const bool vigente = ayuda.estadoAyuda == objetoAuxiliar::En_Tramite
                || ayuda.estadoAyuda == objetoAuxiliar::Se_Concede;
            if (vigente && dentroDeVentana(hoy, ayuda.fechaVencimiento, diasVentana))
                s.ayudas.append(ayuda);
        }
        for (const objetoAuxiliar::datosOrdenJudicial &orden : mujer.ordenesJudiciales) {
            if (dentroDeVentana(hoy, orden.finOrden, diasVentana))
                s.ordenes.append(orden);
        }
        // The explicit isValid check matters here because an invalid date would give a count of 0
        // and pass the window.
        if (mujer.atenpro.fechaVencimiento.isValid()
            && dentroDeVentana(hoy, mujer.atenpro.fechaVencimiento, diasVentana)) {
            // The copy gets the owning woman's id because filasVencimientos builds the ATENPRO row
            // from idMujer.
            objetoAuxiliar::datosAtenpro copia = mujer.atenpro;
            copia.idMujer = mujer.id;
            s.atenpro.append(copia);
        }
    }
    return s;
}

QString nombreMujer(const QMap<quint64, objetoAuxiliar::datosMujer> &mujeres, quint64 id)
{
    // QMap::value returns a default-constructed datosMujer for an unknown id, so the name is then
    // built from its default fields.
    const objetoAuxiliar::datosMujer mujer = mujeres.value(id);
    return mujer.nombre + QLatin1Char(' ') + mujer.apellido1;
}

namespace {

// Taken by value so it can be sorted in place; stable_sort keeps insertion order among equal keys,
// which is how grants stay before orders before ATENPRO at the same day count.
template <typename Clave> QList<filaInicio> ordenarFilas(QList<QPair<Clave, filaInicio>> filas)
{
    std::stable_sort(filas.begin(), filas.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<filaInicio> resultado;
    resultado.reserve(filas.size());
    for (const auto &par : filas)
        resultado.append(par.second);
    return resultado;
}

filaInicio filaCita(const objetoAuxiliar::datosCita &cita,
                    const QMap<quint64, objetoAuxiliar::datosMujer> &mujeres,
                    const QMap<int, QString> &profesionales)
{
    filaInicio fila;
    // The appointment's id field serves as the woman's id, both for the row and for the name
    // lookup.
    fila.idMujer = cita.id;
    fila.nombre = nombreMujer(mujeres, cita.id);
    // A professional code missing from the map leaves column 3 empty.
    fila.ultima = profesionales.value(cita.profesional);
    return fila;
}

filaInicio filaVencimiento(quint64 id, const QDate &fecha, const QString &tipo,
                           const QMap<quint64, objetoAuxiliar::datosMujer> &mujeres,
                           const QDate &hoy)
{
    filaInicio fila;
    fila.idMujer = id;
    fila.nombre = nombreMujer(mujeres, id);
    // dias is the sort key, and fecha shows the same count as text, e.g. 5 days gives "5".
    fila.dias = diasHasta(hoy, fecha);
    fila.fecha = QString::number(fila.dias);
    fila.ultima = tipo;
    return fila;
}

} // namespace

QList<filaInicio> filasProximasCitas(const QList<objetoAuxiliar::datosCita> &citas,
                                     const QMap<quint64, objetoAuxiliar::datosMujer> &mujeres,
                                     const QMap<int, QString> &profesionales)
{
    QList<QPair<qint64, filaInicio>> filas;
    for (const objetoAuxiliar::datosCita &cita : citas) {
        filaInicio fila = filaCita(cita, mujeres, profesionales);
        // Sorted on seconds since the epoch, so the order is chronological whatever the display
        // text; fromSecsSinceEpoch renders it in local time.
        const qint64 segundos = cita.fechaCita.toSecsSinceEpoch();
        fila.fecha = QDateTime::fromSecsSinceEpoch(segundos).toString(
            QStringLiteral("dd/MM/yyyy - HH:mm"));
        filas.append(qMakePair(segundos, fila));
    }
    return ordenarFilas(filas);
}

QList<filaInicio> filasListaEspera(const QList<objetoAuxiliar::datosCita> &citas,
                                   const QMap<quint64, objetoAuxiliar::datosMujer> &mujeres,
                                   const QMap<int, QString> &profesionales)
{
    // Ordered by the date itself: the day-first text would put 02/03/2024
    // before 15/01/2023.
    QList<QPair<qint64, filaInicio>> filas;
    for (const objetoAuxiliar::datosCita &cita : citas) {
        filaInicio fila = filaCita(cita, mujeres, profesionales);
        fila.fecha = cita.fechaCreacion.toString(QStringLiteral("dd/MM/yyyy"));
        // An invalid creation date gets the smallest key, so such rows come first, ahead of the
        // oldest dated one, and their date text is empty.
        const qint64 clave = cita.fechaCreacion.isValid() ? cita.fechaCreacion.toJulianDay()
                                                          : std::numeric_limits<qint64>::min();
        filas.append(qMakePair(clave, fila));
    }
    return ordenarFilas(filas);
}

QList<filaInicio> filasVencimientos(const seleccionInicio &seleccion,
                                    const QMap<quint64, objetoAuxiliar::datosMujer> &mujeres,
                                    const QDate &hoy)
{
    QList<QPair<qint64, filaInicio>> filas;
    // The key is the dias value that filaVencimiento stored in the row.
    auto agregar = [&filas](const filaInicio &fila) { filas.append(qMakePair(fila.dias, fila)); };
    for (const objetoAuxiliar::ayudasEconomicas &ayuda : seleccion.ayudas)
        agregar(filaVencimiento(ayuda.id, ayuda.fechaVencimiento, tipoAyudas(), mujeres, hoy));
    for (const objetoAuxiliar::datosOrdenJudicial &orden : seleccion.ordenes)
        agregar(filaVencimiento(orden.id, orden.finOrden, tipoOrden(), mujeres, hoy));
    for (const objetoAuxiliar::datosAtenpro &atenpro : seleccion.atenpro)
        agregar(filaVencimiento(atenpro.idMujer, atenpro.fechaVencimiento, tipoAtenpro(), mujeres,
                                hoy));
    return ordenarFilas(filas);
}

QList<objetoAuxiliar::datosPlanIndividualizado>
revisionesProximas(const QMap<quint64, objetoAuxiliar::datosMujer> &mujeres, const QDate &hoy)
{
    QList<objetoAuxiliar::datosPlanIndividualizado> lista;
    auto revisar = [&](const QList<objetoAuxiliar::datosPlanIndividualizado> &plan) {
        for (const objetoAuxiliar::datosPlanIndividualizado &item : plan) {
            // Keeps reviews from today to 14 days ahead; as elsewhere, an invalid proxima_revision
            // counts as 0 days and is kept.
            if (dentroDeVentana(hoy, item.proxima_revision, diasRevisiones))
                lista.append(item);
        }
    };
    for (auto it = mujeres.cbegin(); it != mujeres.cend(); ++it) {
        // For each woman the adult plan is scanned before the minors' plan, and that order is kept
        // in lista.
        revisar(it.value().planIndividualizado);
        revisar(it.value().planIndividualizadoMenor);
    }
    return lista;
}

int pestannaVencimiento(const QString &tipo)
{
    // Court orders go to tab 5, ATENPRO and grants to tab 7, and any other text, an empty one
    // included, gives 0.
    if (tipo == tipoOrden())
        return 5;
    if (tipo == tipoAtenpro() || tipo == tipoAyudas())
        return 7;
    return 0;
}

} // namespace listasInicio
