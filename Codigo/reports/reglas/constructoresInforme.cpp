/*
 * Builds each family of report statistic from its rule and the report context. The families are
 * tallies by code, month series, rankings, service attentions by case status, children per
 * provider, leaving causes and free-text lists. Every builder walks contexto.mujeres once through
 * citasDeContexto, which supplies each record's case kind and prepared appointments. It first
 * filters records by the rule's seleccionExpedientes and then accumulates counts. The tables
 * (tablaInforme rows from crearFila) and the document values (resultado.poner with marker names)
 * are then derived from those counts. The helpers at the top generate rows and fill cells over
 * runs of codes so rules can list them compactly.
 */
#include "reports/reglas/constructoresInforme.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <vector>

namespace informes {

// An empty incluidos admits every case kind and a non-empty one admits only its members. excluidos
// then removes kinds in either case. Example: incluidos {1, 2} with excluidos {2} admits only 1.
bool seleccionExpedientes::admite(int expediente) const
{
    if (!incluidos.isEmpty() && !incluidos.contains(expediente))
        return false;
    return !excluidos.contains(expediente);
}

QList<int> rangoCodigos(int desde, int hasta)
{
    QList<int> codigos;
    for (int c = desde; c <= hasta; ++c)
        codigos << c;
    return codigos;
}

// ---- Tally by code ------------------------------------------------------------

QList<filaConteo> filasDeCodigos(int desde, int hasta)
{
    // Each row has an empty label, so construirConteo takes its label from the rule's enumeration
    // for that code.
    QList<filaConteo> filas;
    for (int c = desde; c <= hasta; ++c)
        filas << filaConteo{QString(), {c}};
    return filas;
}

QList<celdaConteo> celdasDeCodigos(const QString &prefijo, int base, int desde, int hasta,
                                   int columna, const QString &sufijo)
{
    // One cell per code, reading that code's count in the given column. Its marker number is base
    // + c, so base 10 with codes 1 to 3 fills the markers numbered 11, 12 and 13.
    QList<celdaConteo> celdas;
    for (int c = desde; c <= hasta; ++c)
        celdas << celdaConteo{marcador(prefijo, base + c, sufijo), {terminoConteo{columna, {c}}}};
    return celdas;
}

celdaConteo celdaSuma(const QString &marcador, const QList<int> &codigos, int columna)
{
    // A single term over the column, so the cell receives the summed counts of all the given
    // codes.
    return celdaConteo{marcador, {terminoConteo{columna, codigos}}};
}

namespace {

// The records of a persons figure: those of a column having a code of the
// set (any code when the set is empty).
struct consultaPersonas
{
    int columna = 0;
    QList<int> codigos;
    // Filled during contar: the number of admitted records that have at least one matching code in
    // the column.
    int cuenta = 0;

    // The count is left out of the comparison, so a lookup built with a zero count finds the
    // registered query.
    bool operator==(const consultaPersonas &o) const
    {
        return columna == o.columna && codigos == o.codigos;
    }
};

// The count of each code in one column: the small codes (every enumeration's)
// in a flat table, since a tally adds one per code per record over thousands
// of records; any other code in a hash.
class cuentaCodigos
{
public:
    void sumar(int codigo)
    {
        // Codes from 0 to 255 go to the vector, which grows only to the largest such code seen.
        // Negative codes and codes from 256 upward go to the hash.
        if (codigo >= 0 && codigo < cercanos) {
            if (size_t(codigo) >= pequenos.size())
                pequenos.resize(size_t(codigo) + 1, 0);
            ++pequenos[size_t(codigo)];
        } else {
            ++otros[codigo];
        }
    }

    int valor(int codigo) const
    {
        // A code never counted reads 0 from either store.
        if (codigo >= 0 && codigo < cercanos)
            return size_t(codigo) < pequenos.size() ? pequenos[size_t(codigo)] : 0;
        return otros.value(codigo, 0);
    }

    // Calls f(codigo, cuenta) for every code counted at least once.
    template <typename F> void recorrer(const F &f) const
    {
        // Small codes come first in ascending order, then the others in hash order. Vector slots
        // that stayed 0 are padding for never-seen codes and are skipped.
        for (size_t c = 0; c < pequenos.size(); ++c) {
            if (pequenos[c] != 0)
                f(int(c), pequenos[c]);
        }
        for (auto it = otros.cbegin(); it != otros.cend(); ++it)
            f(it.key(), it.value());
    }

private:
    static constexpr int cercanos = 256;
    std::vector<int> pequenos;
    QHash<int, int> otros;
};

class conteo
{
public:
    // The rule is held by reference and must outlive this object. listados gathers every code any
    // row names, which the ConResto rows use.
    conteo(const reglaConteo &r)
        : regla(r)
        , cuentas(r.columnas.size())
    {
        for (const filaConteo &fila : regla.filas) {
            for (const int c : fila.codigos)
                listados.insert(c);
        }
    }

    // The persons queries must all be known before the walk, because each is counted as the
    // records pass and cannot be asked afterwards.
    void contar(const contextoInforme &contexto)
    {
        // Every persons figure the rows and cells ask for, asked once.
        for (const filaConteo &fila : regla.filas) {
            if (fila.clase != claseFila::Personas)
                continue;
            for (int col = 0; col < regla.columnas.size(); ++col)
                indicePersonas(col, fila.codigos);
        }
        for (const celdaConteo &celda : regla.relleno) {
            for (const terminoConteo &t : celda.terminos) {
                if (t.clase == claseFila::Personas)
                    indicePersonas(t.columna, t.codigos);
            }
        }
        for (const QList<terminoConteo> &cifra : regla.filaUnica) {
            for (const terminoConteo &t : cifra) {
                if (t.clase == claseFila::Personas)
                    indicePersonas(t.columna, t.codigos);
            }
        }

        QVector<int> codigos;
        const citasDeContexto citas(contexto);
        for (int i = 0; i < contexto.mujeres.size(); ++i) {
            if (!regla.expedientes.admite(citas.expediente(i)))
                continue;
            const objetoAuxiliar::datosMujer &mujer = contexto.mujeres.at(i);
            for (int col = 0; col < regla.columnas.size(); ++col) {
                const columnaConteo &columna = regla.columnas.at(col);
                // A record refused by a column's filter adds nothing to that column, neither its
                // tally nor its persons queries.
                if (columna.filtro && !columna.filtro(mujer, contexto))
                    continue;
                // The buffer is reused across columns and records. A column without a codes
                // function therefore contributes no codes.
                codigos.clear();
                if (columna.codigos)
                    columna.codigos(mujer, contexto, codigos);
                cuentaCodigos &cuenta = cuentas[col];
                // A record's duplicate codes are each tallied. Codes {3, 3, 5} add 2 to code 3 but
                // only 1 to a persons query on {3, 5}.
                for (const int c : qAsConst(codigos))
                    cuenta.sumar(c);
                for (consultaPersonas &p : personas) {
                    if (p.columna == col && tieneCodigo(p, codigos))
                        ++p.cuenta;
                }
            }
        }
    }

    int valor(int columna, const QList<int> &codigos, claseFila clase) const
    {
        // An out-of-range column reads as 0 for every class of row.
        if (columna < 0 || columna >= cuentas.size())
            return 0;
        // Persons figures come only from the queries registered in contar. Any other combination
        // reads 0.
        if (clase == claseFila::Personas) {
            const consultaPersonas buscada{columna, codigos, 0};
            for (const consultaPersonas &p : personas) {
                if (p == buscada)
                    return p.cuenta;
            }
            return 0;
        }
        const cuentaCodigos &cuenta = cuentas.at(columna);
        int total = 0;
        for (const int c : codigos)
            total += cuenta.valor(c);
        // ConResto also adds every counted code that no row lists and that this row does not
        // already hold. Example: rows list {1, 2}, this row holds {2}, and code 7 was counted 4
        // times; the row gains 4.
        if (clase == claseFila::ConResto) {
            cuenta.recorrer([&](int codigo, int veces) {
                if (!listados.contains(codigo) && !codigos.contains(codigo))
                    total += veces;
            });
        }
        return total;
    }

private:
    void indicePersonas(int columna, const QList<int> &codigos)
    {
        const consultaPersonas nueva{columna, codigos, 0};
        if (!personas.contains(nueva))
            personas << nueva;
    }

    // An empty code set matches any record with at least one code in the column.
    bool tieneCodigo(const consultaPersonas &p, const QVector<int> &codigos) const
    {
        if (p.codigos.isEmpty())
            return !codigos.isEmpty();
        for (const int c : codigos) {
            if (p.codigos.contains(c))
                return true;
        }
        return false;
    }

    const reglaConteo &regla;
    QVector<cuentaCodigos> cuentas; // per column
    QList<consultaPersonas> personas;
    QSet<int> listados; // codes some row names
};

} // namespace

// Runs the counting pass once, then reads every row, total and cell from the same tallies.
resultadoEstadistica construirConteo(const reglaConteo &regla, const contextoInforme &contexto)
{
    conteo cuenta(regla);
    cuenta.contar(contexto);
    auto suma = [&cuenta](const QList<terminoConteo> &terminos) {
        int v = 0;
        for (const terminoConteo &t : terminos)
            v += cuenta.valor(t.columna, t.codigos, t.clase);
        return v;
    };

    resultadoEstadistica resultado;
    // A rule with filaUnica yields one unlabelled row, one value per entry, plus its cells. It
    // skips the per-code rows and the total.
    if (!regla.filaUnica.isEmpty()) {
        QList<int> cifras;
        for (const QList<terminoConteo> &cifra : regla.filaUnica)
            cifras << suma(cifra);
        resultado.tablas << tablaInforme{
            regla.titulo, regla.cabecera, {crearFilaValores(cifras)}, regla.sinCentrar};
        for (const celdaConteo &celda : regla.relleno)
            resultado.poner(celda.marcador, suma(celda.terminos));
        return resultado;
    }
    tablaInforme tabla{regla.titulo, regla.cabecera, {}, false};
    QList<int> totales;
    for (int col = 0; col < regla.columnas.size(); ++col)
        totales << 0;
    for (const filaConteo &fila : regla.filas) {
        QString etiqueta = fila.etiqueta;
        // A row without a label, with an enumeration and with codes, is labelled from its first
        // code with palabraQuitada dropped.
        if (etiqueta.isEmpty() && regla.enumeracion && !fila.codigos.isEmpty())
            etiqueta
                = etiquetaCodigo(regla.enumeracion, fila.codigos.first(), regla.palabraQuitada);
        QList<int> valores;
        for (int col = 0; col < regla.columnas.size(); ++col) {
            const int v = cuenta.valor(col, fila.codigos, fila.clase);
            valores << v;
            // Persons rows stay out of the total because a record can appear in several of them.
            if (fila.clase != claseFila::Personas)
                totales[col] += v;
        }
        tabla.filas << crearFila(etiqueta, valores);
    }
    if (regla.filaTotal)
        tabla.filas << crearFila(QStringLiteral("Total"), totales);
    resultado.tablas << tabla;

    // Cells may mix columns and classes through their terms, so a cell can differ from any one
    // table value.
    for (const celdaConteo &celda : regla.relleno)
        resultado.poner(celda.marcador, suma(celda.terminos));
    return resultado;
}

// ---- Month series ----------------------------------------------------------------

bool citaEnPeriodo(const objetoAuxiliar::datosMujer &, const citaInforme &cita,
                   const contextoInforme &)
{
    // The only test is the period flag prepared for the appointment.
    return cita.enPeriodo;
}

bool citaAtendidaEnPeriodo(const objetoAuxiliar::datosMujer &, const citaInforme &cita,
                           const contextoInforme &)
{
    // An appointment whose attendance is unknown is left out even when it lies in the period.
    return cita.acude != objetoAuxiliar::Desconocido && cita.enPeriodo;
}

resultadoEstadistica construirSerieMensual(const reglaSerieMensual &regla,
                                           const contextoInforme &contexto)
{
    const int nSeries = regla.series.size();
    // Per series and month, cuentas holds appointments. personas holds distinct ids, used when the
    // series counts persons.
    QVector<std::array<int, 12>> cuentas(nSeries);
    QVector<std::array<QSet<quint64>, 12>> personas(nSeries);
    for (auto &c : cuentas)
        c.fill(0);
    // The series each destination feeds.
    QVector<QList<int>> seriesDe(regla.destinos.size());
    for (int s = 0; s < nSeries; ++s) {
        const int d = regla.series.at(s).destino;
        if (d >= 0 && d < seriesDe.size())
            seriesDe[d] << s;
    }

    // The id last put in each set: a woman's appointments follow one another,
    // so most insertions repeat it.
    QVector<std::array<quint64, 12>> ultimoId(nSeries);
    QVector<std::array<bool, 12>> conId(nSeries);
    for (auto &c : conId)
        c.fill(false);
    const citasDeContexto citas(contexto);
    for (int i = 0; i < contexto.mujeres.size(); ++i) {
        if (!regla.expedientes.admite(citas.expediente(i)))
            continue;
        const objetoAuxiliar::datosMujer &mujer = contexto.mujeres.at(i);
        if (regla.registro && !regla.registro(mujer, contexto))
            continue;
        for (const citaInforme &cita : citas.de(i)) {
            if (regla.cita && !regla.cita(mujer, cita, contexto))
                continue;
            // The month indexes the twelve-slot arrays as 0 to 11.
            const int mes = cita.mes;
            for (int d = 0; d < regla.destinos.size(); ++d) {
                if (!regla.destinos.at(d)(mujer, cita, contexto))
                    continue;
                for (const int s : qAsConst(seriesDe.at(d))) {
                    if (regla.series.at(s).cifra == cifraCitas::Personas) {
                        // The set is touched only when the id differs from the one just inserted.
                        // The set itself still keeps ids distinct when a woman returns later in
                        // the walk.
                        if (!conId[s][mes] || ultimoId[s][mes] != cita.id) {
                            personas[s][mes].insert(cita.id);
                            ultimoId[s][mes] = cita.id;
                            conId[s][mes] = true;
                        }
                    } else {
                        ++cuentas[s][mes];
                    }
                }
                // With exclusivos, an appointment feeds only the first destination it matches.
                if (regla.exclusivos)
                    break;
            }
            // With soloPrimeraCita, the walk over a record ends at its first appointment that
            // passes the rule's cita test, whether or not any destination took it.
            if (regla.soloPrimeraCita)
                break;
        }
    }

    // Sums the listed series for one month; indices outside the series are skipped.
    auto valor = [&](const QList<int> &series, int mes) {
        int total = 0;
        for (const int s : series) {
            if (s < 0 || s >= nSeries)
                continue;
            total += regla.series.at(s).cifra == cifraCitas::Personas
                ? personas.at(s).at(mes).size()
                : cuentas.at(s).at(mes);
        }
        return total;
    };

    resultadoEstadistica resultado;
    for (const tablaSerie &t : regla.tablas) {
        tablaInforme tabla{t.titulo, t.cabecera, {}, false};
        QList<int> sumas;
        for (int c = 0; c < t.columnas.size(); ++c)
            sumas << 0;
        for (int mes = 0; mes < 12; ++mes) {
            QList<int> valores;
            for (int c = 0; c < t.columnas.size(); ++c) {
                const int v = valor(t.columnas.at(c), mes);
                valores << v;
                sumas[c] += v;
            }
            // Twelve rows, one per month, labelled from listaMeses; the sums gather the column
            // totals.
            tabla.filas << crearFila(listaMeses().at(mes), valores);
        }
        if (t.filaTotal)
            tabla.filas << crearFila(QStringLiteral("Total"), sumas);
        resultado.tablas << tabla;
    }
    // A cell's marker number is base + month, so base 1 fills markers 1 to 12 from January to
    // December.
    for (int mes = 0; mes < 12; ++mes) {
        for (const celdaMensual &celda : regla.relleno)
            resultado.poner(marcador(celda.prefijo, celda.base + mes, celda.sufijo),
                            valor(celda.series, mes));
    }
    // For a persons series the total adds the monthly distinct counts. A woman seen in 3 months
    // counts 3 times here.
    for (const celdaTotalMensual &celda : regla.totales) {
        int total = 0;
        for (int mes = 0; mes < 12; ++mes)
            total += valor(celda.series, mes);
        resultado.poner(celda.marcador, total);
    }
    return resultado;
}

// ---- Ranking ---------------------------------------------------------------------

resultadoEstadistica construirRanking(const reglaRanking &regla, const contextoInforme &contexto)
{
    // Without normalizar the raw text is the key, so texts differing only in spelling form
    // separate rows.
    auto clave = [&regla](const QString &texto) {
        return regla.normalizar ? regla.normalizar(texto) : texto;
    };
    // Per key: victims, aggressors, sons and daughters.
    QMap<QString, std::array<int, 3>> cuentas;
    // A key first seen is added with zeros in all three figures before the one asked is
    // incremented.
    auto contar = [&cuentas](const QString &c, size_t cual) {
        auto it = cuentas.find(c);
        if (it == cuentas.end())
            it = cuentas.insert(c, {0, 0, 0});
        ++(*it)[cual];
    };
    const bool conHijos = bool(regla.textoHijos);
    const citasDeContexto citas(contexto);
    for (int i = 0; i < contexto.mujeres.size(); ++i) {
        const int expediente = citas.expediente(i);
        // Women and children use separate case-kind selections. A record may feed only the
        // children's figure, leaving its victim and aggressor figures out.
        const bool deMujer = regla.expedientes.admite(expediente);
        const bool deHijos = conHijos && regla.expedientesHijos.admite(expediente);
        if (!deMujer && !deHijos)
            continue;
        const objetoAuxiliar::datosMujer &mujer = contexto.mujeres.at(i);
        if (deMujer) {
            if (regla.textoMujer)
                contar(clave(regla.textoMujer(mujer)), 0);
            if (regla.textoAgresor) {
                // Each aggressor of the woman counts once under its own key, so a woman with two
                // aggressors adds 2.
                for (const objetoAuxiliar::datosAgresor &agresor : mujer.agresores)
                    contar(clave(regla.textoAgresor(agresor)), 1);
            }
        }
        if (deHijos)
            contar(clave(regla.textoHijos(mujer)), 2);
    }
    const QStringList orden = objetoAuxiliar::ordenarPorValor(cuentas);
    // Without a children function the table has two figures per row and the children column is
    // left out.
    auto cifras = [conHijos](const std::array<int, 3> &c) {
        return conHijos ? QList<int>{c[0], c[1], c[2]} : QList<int>{c[0], c[1]};
    };

    resultadoEstadistica resultado;
    tablaInforme tabla{regla.titulo, regla.cabecera, {}, false};
    std::array<int, 3> total{0, 0, 0};
    for (const QString &c : orden) {
        const std::array<int, 3> cuenta = cuentas.value(c);
        tabla.filas << crearFila(c, cifras(cuenta));
        for (size_t i = 0; i < total.size(); ++i)
            total[i] += cuenta[i];
    }
    tabla.filas << crearFila(QStringLiteral("Total"), cifras(total));
    resultado.tablas << tabla;

    // Document rows follow the ranking order, the markers of row j being each base + j. Beyond the
    // ranked keys, the rows are either blanked or the filling stops and leaves those markers
    // untouched.
    for (int j = 0; j < regla.filasDocumento; ++j) {
        const QString nombre = marcador(regla.prefijo, regla.baseNombre + j);
        const QString mujeres = marcador(regla.prefijo, regla.baseMujeres + j, regla.sufijoMujeres);
        const QString agresores
            = marcador(regla.prefijo, regla.baseAgresores + j, regla.sufijoAgresores);
        const QString hijos = marcador(regla.prefijo, regla.baseHijos + j, regla.sufijoHijos);
        if (j < orden.size()) {
            const std::array<int, 3> cuenta = cuentas.value(orden.at(j));
            resultado.poner(nombre, orden.at(j));
            resultado.poner(mujeres, cuenta[0]);
            resultado.poner(agresores, cuenta[1]);
            if (conHijos)
                resultado.poner(hijos, cuenta[2]);
        } else if (regla.blanquearSobrantes) {
            resultado.poner(nombre, QString());
            resultado.poner(mujeres, QString());
            resultado.poner(agresores, QString());
            if (conHijos)
                resultado.poner(hijos, QString());
        } else {
            break;
        }
    }
    return resultado;
}

// ---- Attentions of a service by the status of the case ------------------------------

resultadoEstadistica construirCasosServicio(const reglaCasosServicio &regla,
                                            const contextoInforme &contexto)
{
    resultadoEstadistica resultado;
    if (!regla.lineaInicio.isEmpty())
        resultado.anotar(regla.lineaInicio);

    // Each column holds four slots, filled from the classification of clasificarCasoServicio.
    QVector<std::array<int, 4>> ranuras(regla.columnas.size());
    for (auto &r : ranuras)
        r.fill(0);
    QVector<bool> contada(regla.columnas.size());
    const citasDeContexto citas(contexto);
    for (int i = 0; i < contexto.mujeres.size(); ++i) {
        const objetoAuxiliar::datosMujer &mujer = contexto.mujeres.at(i);
        contada.fill(false);
        // The woman's slot depends on her case alone: worked out at her first
        // appointment that counts, then added for each.
        std::array<int, 4> ranuraMujer{};
        bool clasificada = false;
        // Her population and its columns (individual, group) depend on her
        // case kind alone: looked up at her first appointment of the service,
        // not at every one.
        bool vista = false;
        bool conPoblacion = false;
        std::array<int, 2> columnasMujer{-1, -1};
        for (const citaInforme &cita : citas.de(i)) {
            if (!citaAtendidaEnPeriodo(mujer, cita, contexto) || !cita.esDeArea(regla.area))
                continue;
            if (!vista) {
                vista = true;
                // A population is found by case kind. Its columns are the (population, group)
                // pairs in regla.columnas, and a pair missing from that list gives index -1.
                const auto poblacion = regla.poblaciones.constFind(mujer.expediente);
                conPoblacion = poblacion != regla.poblaciones.cend();
                if (conPoblacion)
                    columnasMujer = {regla.columnas.indexOf(qMakePair(*poblacion, false)),
                                     regla.columnas.indexOf(qMakePair(*poblacion, true))};
            }
            if (!conPoblacion) {
                // A case kind without a population is logged once per qualifying appointment, with
                // the appointment's id, unless sinAviso holds it.
                if (!regla.sinAviso.contains(mujer.expediente))
                    resultado.anotar(
                        QStringLiteral("Expediente que no entra en esta tabla del tipo: ")
                        + objetoAuxiliar::claveDeValor("tipoExpediente", mujer.expediente)
                        + QStringLiteral(" en el Expediente: ") + QString::number(cita.id));
                continue;
            }
            const int columna
                = columnasMujer[cita.tipoCita == objetoAuxiliar::Atencion_grupal ? 1 : 0];
            // A missing column skips the appointment. With unaVezPorRegistro, a woman counts at
            // most once per column.
            if (columna < 0 || (regla.unaVezPorRegistro && contada.at(columna)))
                continue;
            contada[columna] = true;
            if (!clasificada) {
                // The case counts as discharged when the rule names a service and that service's
                // leaving reason is non-zero.
                const bool conBaja = regla.servicio && (mujer.*regla.servicio).motivoBaja != 0;
                clasificarCasoServicio(mujer, contexto.periodo.anno, ranuraMujer, conBaja);
                clasificada = true;
            }
            // The woman's slots are added once per counted appointment. Without unaVezPorRegistro,
            // three individual appointments add her classification three times to that column.
            for (size_t r = 0; r < ranuraMujer.size(); ++r)
                ranuras[columna][r] += ranuraMujer[r];
        }
    }

    // Adds the chosen slots of one column. Slot indices outside 0 to 3 and columns out of range
    // add nothing.
    auto suma = [&ranuras](int columna, const QList<int> &cuales) {
        int total = 0;
        if (columna < 0 || columna >= ranuras.size())
            return 0;
        for (const int r : cuales) {
            if (r >= 0 && r < 4)
                total += ranuras.at(columna)[size_t(r)];
        }
        return total;
    };

    tablaInforme tabla{regla.titulo, regla.cabecera, {}, false};
    for (const filaCasos &fila : regla.filas) {
        QList<int> valores;
        for (int col = 0; col < regla.columnas.size(); ++col)
            valores << suma(col, fila.ranuras);
        tabla.filas << crearFila(fila.etiqueta, valores);
    }
    resultado.tablas << tabla;
    for (const celdaCasos &celda : regla.relleno)
        resultado.poner(celda.marcador, suma(celda.columna, celda.ranuras));
    return resultado;
}

// ---- Children of a service by provider ---------------------------------------------

resultadoEstadistica construirMenoresProveedor(const reglaMenoresProveedor &regla,
                                               const contextoInforme &contexto)
{
    // Row 0 holds children whose first attention lies in the period, row 1 the others, and row 2
    // children discharged in the period. Of row 2, only column 0 is ever filled.
    int cuentas[3][5] = {};
    const citasDeContexto citas(contexto);
    for (int i = 0; i < contexto.mujeres.size(); ++i) {
        if (!regla.expedientes.admite(citas.expediente(i)))
            continue;
        const objetoAuxiliar::datosMujer &mujer = contexto.mujeres.at(i);
        // Decides row 0 or 1 from the date of the first attention alone, before any appointment is
        // looked at.
        const int tipo = contexto.enPeriodo(mujer.fechaPrimeraAtencion) ? 0 : 1;
        auto califica = [&](const citaInforme &cita) {
            return citaAtendidaEnPeriodo(mujer, cita, contexto)
                && (cita.esDeArea(regla.areaSegunda) || cita.esDeArea(regla.areaPrimera));
        };
        bool alguna = false;
        for (const citaInforme &cita : citas.de(i))
            alguna = alguna || califica(cita);
        // Column 0 counts the child once when any attended appointment of either area lies in the
        // period.
        if (alguna)
            ++cuentas[tipo][0];
        // Group attentions count until the first individual one, which places
        // the child by its provider and ends the walk.
        for (const citaInforme &cita : citas.de(i)) {
            if (!califica(cita))
                continue;
            // An appointment of both areas is placed with the first provider.
            const bool primera = cita.esDeArea(regla.areaPrimera);
            if (cita.tipoCita == objetoAuxiliar::Atencion_grupal) {
                ++cuentas[tipo][primera ? 3 : 4];
                continue;
            }
            ++cuentas[tipo][primera ? 1 : 2];
            break;
        }
        // Each child counts at most once as discharged, at the first service whose leaving date
        // lies in the period.
        for (const auto servicio : regla.servicios) {
            if (contexto.enPeriodo((mujer.*servicio).bajaFecha)) {
                ++cuentas[2][0];
                break;
            }
        }
    }

    auto suma = [&cuentas](const QList<terminoMenores> &terminos) {
        int total = 0;
        for (const terminoMenores &t : terminos) {
            if (t.tipo >= 0 && t.tipo < 3 && t.columna >= 0 && t.columna < 5)
                total += cuentas[t.tipo][t.columna];
        }
        return total;
    };

    resultadoEstadistica resultado;
    // tablaDeSumas builds the rows and cells from the rule, reading each through this sum.
    tablaDeSumas(regla, &filaMenores::valores, suma, resultado);
    return resultado;
}

// ---- Causes of leaving ---------------------------------------------------------------

resultadoEstadistica construirCausasBaja(const reglaCausasBaja &regla,
                                         const contextoInforme &contexto)
{
    QHash<int, int> cuentas;
    const citasDeContexto citas(contexto);
    for (int i = 0; i < contexto.mujeres.size(); ++i) {
        if (!regla.expedientes.admite(citas.expediente(i)))
            continue;
        const objetoAuxiliar::datosMujer &mujer = contexto.mujeres.at(i);
        // Only the first service with a leaving date in the period gives its reason. A record
        // counts once even when several services closed.
        for (const auto servicio : regla.servicios) {
            const objetoAuxiliar::datosAsistencia &asistencia = mujer.*servicio;
            if (contexto.enPeriodo(asistencia.bajaFecha)) {
                ++cuentas[asistencia.motivoBaja];
                break;
            }
        }
    }

    resultadoEstadistica resultado;
    tablaInforme tabla{regla.titulo, regla.cabecera, {}, false};
    // Rows show only the listed reasons. A reason counted but not listed appears only where a fill
    // cell asks for it.
    for (const int codigo : regla.filas)
        tabla.filas << crearFila(etiquetaCodigo("tipoMotivoBaja", codigo),
                                 {cuentas.value(codigo, 0)});
    resultado.tablas << tabla;
    for (const QPair<QString, int> &celda : regla.relleno)
        resultado.poner(celda.first, cuentas.value(celda.second, 0));
    return resultado;
}

// ---- Free texts -----------------------------------------------------------------------

resultadoEstadistica construirListaTextos(const reglaListaTextos &regla,
                                          const contextoInforme &contexto)
{
    QMap<QString, int> cuentas;
    QStringList textos;
    const citasDeContexto citas(contexto);
    for (int i = 0; i < contexto.mujeres.size(); ++i) {
        // Without a texts function no record contributes and the result stays empty.
        if (!regla.expedientes.admite(citas.expediente(i)) || !regla.textos)
            continue;
        const objetoAuxiliar::datosMujer &mujer = contexto.mujeres.at(i);
        textos.clear();
        regla.textos(mujer, contexto, textos);
        for (const QString &t : qAsConst(textos)) {
            // Empty texts are skipped, so they never form a row.
            if (!t.isEmpty())
                ++cuentas[t];
        }
    }
    resultadoEstadistica resultado;
    // With no text counted there is no table at all, not an empty one.
    if (cuentas.isEmpty())
        return resultado;
    tablaInforme tabla{regla.titulo, regla.cabecera, {}, false};
    // Rows come in the map's ascending text order, each with its number of occurrences.
    for (auto it = cuentas.cbegin(); it != cuentas.cend(); ++it)
        tabla.filas << crearFila(it.key(), {it.value()});
    resultado.tablas << tabla;
    return resultado;
}

resultadoEstadistica construirConteoConLista(const reglaConteoConLista &regla,
                                             const contextoInforme &contexto)
{
    // The tally's tables and cells come first, and the text list's table is merged after them.
    resultadoEstadistica resultado = construirConteo(regla.conteo, contexto);
    resultado.unir(construirListaTextos(regla.lista, contexto));
    return resultado;
}

} // namespace informes
