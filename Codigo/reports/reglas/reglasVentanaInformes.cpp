/*
 * Implements the report window's rules as free functions over the map of women's records and plain
 * selection values. annosDeRegistros and filtrarRegistros narrow the records to the offered years
 * and to a chosen year and period. claseDeAnno and decidirBoton choose the report class, and
 * whether a button calls or warns first. The monthly follow-up path runs decidirSeguimiento first,
 * then tablaSeguimientoMensual. That function uses fechaEnMesSeleccionado, muestraCoordinadora and
 * tituloSeguimiento to count unique cases, new cases and attentions per professional group, and
 * builds three rows from those counts.
 */
#include "reports/reglas/reglasVentanaInformes.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace ventanaInformes {

QStringList annosDeRegistros(const mapaMujeres &registros, int annoActual)
{
    // A QSet keeps each year once; its iteration order is unspecified, so the values are sorted
    // afterwards.
    QSet<int> annos;
    for (const objetoAuxiliar::datosMujer &mujer : registros) {
        // Years 1900 and below (including an unset 0) and years after annoActual are dropped, so
        // with annoActual 2024 a record of 2025 offers no year.
        if (mujer.annoAtencion > 1900 && mujer.annoAtencion <= annoActual)
            annos.insert(mujer.annoAtencion);
    }
    QList<int> ordenados = annos.values();
    std::sort(ordenados.begin(), ordenados.end());
    QStringList textos;
    for (const int anno : qAsConst(ordenados))
        textos << QString::number(anno);
    return textos;
}

mapaMujeres filtrarRegistros(const mapaMujeres &registros, int anno, int periodo,
                             int tipoInstalacion)
{
    mapaMujeres filtrados;
    for (auto it = registros.cbegin(); it != registros.cend(); ++it) {
        // The original key is kept, so the result is a sub-map of registros with the same keys.
        if (it.value().atendidaEnPeriodo(anno, periodo, tipoInstalacion, false))
            filtrados.insert(it.key(), it.value());
    }
    return filtrados;
}

claseInforme claseDeAnno(int anno)
{
    switch (anno) {
    case 2022: return claseInforme::Memoria2022;
    case 2023: return claseInforme::Memoria2023;
    case 2024: return claseInforme::Memoria2024;
    default: return claseInforme::Memoria2025;
    }
}

decisionBoton decidirBoton(reglaBoton regla, int anno)
{
    switch (regla) {
    case reglaBoton::AnnoElegido:
        return anno == 0 ? decisionBoton::AvisoAnnoNoSeleccionado : decisionBoton::Llamar;
    case reglaBoton::Desde2024:
        return anno >= 1 && anno <= 2023 ? decisionBoton::AvisoTablaNoDisponible
                                         : decisionBoton::Llamar;
    // Breaks out to the shared Llamar return below, which also catches any value outside the three
    // listed.
    case reglaBoton::CualquierAnno: break;
    }
    return decisionBoton::Llamar;
}

bool fechaEnMesSeleccionado(const QDate &fecha, int indiceMes, const QDate &desde,
                            const QDate &hasta)
{
    if (indiceMes == mesTodos)
        return true;
    if (indiceMes == mesPersonalizado)
        return fecha >= desde && fecha <= hasta;
    // Only the month is compared, so with indiceMes 3 a March date of any year passes; the year is
    // restricted separately by fechaEnPeriodo in tablaSeguimientoMensual.
    return fecha.month() == indiceMes;
}

accionSeguimiento decidirSeguimiento(int anno, int indiceMes, int profesional, int codigoTodas)
{
    if (anno == 0)
        return accionSeguimiento::AvisoAnnoNoSeleccionado;
    // The year check comes first, so year 0 warns even for a custom range with one professional
    // chosen.
    if (indiceMes == mesPersonalizado && profesional != codigoTodas)
        return accionSeguimiento::LibroProfesional;
    return accionSeguimiento::Tabla;
}

bool muestraCoordinadora(int tipoInstalacion)
{
    return tipoInstalacion == 0 || tipoInstalacion == 3;
}

QString tituloSeguimiento(const seleccionSeguimiento &s)
{
    const QString inicio = QStringLiteral("Tabla Recogida Datos de Atencion ");
    if (s.indiceMes == mesPersonalizado)
        return inicio + QStringLiteral("en el rango ") + s.textoMes + QLatin1Char(' ')
            + s.desde.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ")
            + s.hasta.toString(QStringLiteral("dd/MM/yyyy"));
    return inicio + QStringLiteral("en el mes de ") + s.textoMes;
}

namespace {

// The attention columns, in the order the groups are tried.
enum grupo { Juridica, Psicologa, Social, InfantilMunicipal, InfantilItinerante, Coordinadora, N };

} // namespace

informes::tablaInforme tablaSeguimientoMensual(const mapaMujeres &registros,
                                               const seleccionSeguimiento &s,
                                               const informes::tablaAreas &areas)
{
    const bool conCoordinadora = muestraCoordinadora(s.tipoInstalacion);
    int unicos = 0;
    int nuevosPresencial = 0;
    int nuevosTelematica = 0;
    // [group][0 face-to-face, 1 remote]
    std::array<std::array<int, 2>, N> atenciones{};

    // A date counts only if it passes both the month chooser and the year and period.
    auto enSeleccion = [&s](const QDate &fecha) {
        return fechaEnMesSeleccionado(fecha, s.indiceMes, s.desde, s.hasta)
            && objetoAuxiliar::fechaEnPeriodo(fecha, s.anno, s.periodo);
    };
    // Groups are tried in a fixed order, so a professional listed in several areas goes to the
    // first match. A professional in no area yields -1: the appointment still makes the woman a
    // unique case but adds to no column.
    auto grupoDe = [&](int profesional) -> int {
        // Where the coordinator has her own column she is looked for first,
        // or her attentions would go to social work, which names her too.
        if (conCoordinadora && s.codigoCoordinadora >= 0 && profesional == s.codigoCoordinadora)
            return Coordinadora;
        if (areas.esDeArea(profesional, objetoAuxiliar::Area_Juridica))
            return Juridica;
        if (areas.esDeArea(profesional, objetoAuxiliar::Area_Psicologia))
            return Psicologa;
        if (areas.esDeArea(profesional, objetoAuxiliar::Area_Social))
            return Social;
        if (areas.esDeArea(profesional, objetoAuxiliar::Area_Psicologia_Infantil_Municipal))
            return InfantilMunicipal;
        if (areas.esDeArea(profesional, objetoAuxiliar::Area_Psicologia_Infantil_Itinerante))
            return InfantilItinerante;
        return -1;
    };

    for (const objetoAuxiliar::datosMujer &mujer : registros) {
        // Counts each woman once in unicos however many selected appointments she has; three March
        // appointments add 1 to unicos and 3 to the group counts.
        bool contada = false;
        for (const objetoAuxiliar::datosCita &cita : mujer.citas) {
            if (!enSeleccion(cita.fechaCita.date()))
                continue;
            if (!contada) {
                ++unicos;
                contada = true;
            }
            const int g = grupoDe(cita.profesional);
            if (g >= 0)
                ++atenciones[size_t(g)][cita.modalidadCita == objetoAuxiliar::Telematica ? 1 : 0];
        }
        // A woman is new only if her first-attention date is in the selection. The first
        // appointment of type Primera_Atencion decides the modality, and the break stops there. If
        // she has no such appointment, she is not counted as new.
        if (enSeleccion(mujer.fechaPrimeraAtencion) && !mujer.citas.isEmpty()) {
            for (const objetoAuxiliar::datosCita &cita : mujer.citas) {
                if (cita.tipoCita != objetoAuxiliar::Primera_Atencion)
                    continue;
                if (cita.modalidadCita == objetoAuxiliar::Telematica)
                    ++nuevosTelematica;
                else
                    ++nuevosPresencial;
                break;
            }
        }
    }

    informes::tablaInforme tabla;
    tabla.titulo = tituloSeguimiento(s);
    tabla.cabecera = QStringList{QStringLiteral("Tipo Atencion"),
                                 QStringLiteral("Nº Total casos Unicos Atendidos en el punto"),
                                 QStringLiteral("Nº Total casos nuevos atendidos"),
                                 QStringLiteral("Nº atenciones Trabajadoras Sociales"),
                                 QStringLiteral("Nº atenciones Psicologa"),
                                 QStringLiteral("Nº atenciones Juridicas"),
                                 QStringLiteral("Nº atenciones Psicologa Infantil"),
                                 QStringLiteral("Nº atenciones Psicologa Infantil Municipal"),
                                 QStringLiteral("Nº atenciones Psicologa Infantil Itinerante")};
    if (conCoordinadora)
        tabla.cabecera << QStringLiteral("Nº atencioens Coordinadora");

    // m picks the modality: 0 face-to-face, 1 remote, 2 both added.
    auto fila = [&](const QString &etiqueta, const QString &casos, int nuevos, int m) {
        auto v = [&](int g) {
            // With 4 face-to-face and 2 remote social attentions, rows 0, 1 and 2 show 4, 2 and 6.
            return m < 2 ? atenciones[size_t(g)][size_t(m)]
                         : atenciones[size_t(g)][0] + atenciones[size_t(g)][1];
        };
        QStringList celdas{etiqueta,
                           casos,
                           QString::number(nuevos),
                           QString::number(v(Social)),
                           QString::number(v(Psicologa)),
                           QString::number(v(Juridica)),
                           QString::number(v(InfantilMunicipal) + v(InfantilItinerante)),
                           QString::number(v(InfantilMunicipal)),
                           QString::number(v(InfantilItinerante))};
        if (conCoordinadora)
            celdas << QString::number(v(Coordinadora));
        return celdas;
    };
    // Unique cases are not split by modality, so only the Total row fills that cell. New cases add
    // up: 3 face-to-face and 1 remote give a Total of 4.
    tabla.filas << fila(QStringLiteral("Atencion Presencial"), QString(), nuevosPresencial, 0)
                << fila(QStringLiteral("Atencion Telematica"), QString(), nuevosTelematica, 1)
                << fila(QStringLiteral("Total"), QString::number(unicos),
                        nuevosPresencial + nuevosTelematica, 2);
    return tabla;
}

} // namespace ventanaInformes
