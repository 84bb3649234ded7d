#ifndef PRUEBAS2022_H
#define PRUEBAS2022_H

// Small helpers of the 2022 statistics tests: records of the generic
// installation, a statistic run by name on them, and its placeholder values
// read back from the list and from a document text they were applied to.

#include <QDate>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <functional>
#include <string>

#include "core/objetoAuxiliar.h"
#include "instalacionPrueba.h"
#include "plantillasPrueba.h"
#include "pruebasOffice.h"
#include "registrosPrueba.h"
#include "reports/reglas/reglas2022.h"
#include "reports/reglas/tablaInforme.h"

namespace pruebas2022 {

using datosMujer = objetoAuxiliar::datosMujer;
using datosCita = objetoAuxiliar::datosCita;
using Valores = QList<QPair<QString, QString>>;
using Filas = QList<QStringList>;

// Professional codes of the generic installation's list.
inline namespace profesionales {
constexpr int sinArea = 0; // "Desconocido": in no area
constexpr int social = 1;
constexpr int psicologa = 3;
constexpr int abogada = 5;
constexpr int municipal = 6;  // child psychologist of the point
constexpr int itinerante = 7; // itinerant child psychologist
constexpr int coordinadora = 8;
constexpr int otros = 10;
constexpr int educadora = 11;
constexpr int noListado = 99; // a code the list lacks
} // namespace profesionales

inline const informes::tablaAreas &areas()
{
    static const informes::tablaAreas tabla = informes::tablaAreas::desdeLista(
        pruebas::listaParametros(QStringLiteral("TipoProfesional")));
    return tabla;
}

inline datosMujer persona(quint64 id, int expediente)
{
    datosMujer m = pruebas::mujer(id);
    m.expediente = quint8(expediente);
    return m;
}

// A case of that kind first attended on that day.
inline datosMujer caso(quint64 id, int expediente, const QDate &primeraAtencion)
{
    datosMujer m = persona(id, expediente);
    m.fechaPrimeraAtencion = primeraAtencion;
    return m;
}

// An appointment of the woman on the day at 9:30, booked on `creacion` (the
// same day when not given, so it is never on the waiting list by default).
inline datosCita citaDe(const datosMujer &m, const QDate &fecha, int profesional,
                        int tipo = objetoAuxiliar::Seguimiento, int acude = objetoAuxiliar::Si,
                        const QDate &creacion = QDate(), bool espera = false)
{
    datosCita c = pruebas::cita(m.id, QDateTime(fecha, QTime(9, 30)), profesional, espera,
                                creacion.isValid() ? creacion : fecha);
    c.tipoCita = tipo;
    c.acude = acude;
    return c;
}

// The statistic of that name of a year on the records.
inline informes::resultadoEstadistica ejecutar(const informes::reglasAnno &reglas,
                                               const QString &nombre,
                                               const QList<datosMujer> &mujeres,
                                               informes::periodoInforme periodo)
{
    const informes::construccionEstadistica construir = reglas.estadisticas.value(nombre);
    if (!construir)
        return {};
    return construir(informes::contextoInforme{mujeres, periodo, areas()});
}

// The 2022 statistic of that name on the records.
inline informes::resultadoEstadistica ejecutar(const QString &nombre,
                                               const QList<datosMujer> &mujeres,
                                               informes::periodoInforme periodo = {2022, 0})
{
    return ejecutar(informes::reglas2022(), nombre, mujeres, periodo);
}

inline QString valor(const informes::resultadoEstadistica &r, const QString &marcador)
{
    for (const auto &v : r.valores) {
        if (v.first == marcador)
            return v.second;
    }
    return QStringLiteral("<ausente>");
}

inline QStringList marcadores(const informes::resultadoEstadistica &r)
{
    QStringList lista;
    for (const auto &v : r.valores)
        lista << v.first;
    return lista;
}

// The placeholders `from`..`to` of a letter: "$B1$" .. "$B12$".
inline QStringList serie(const QString &letra, int desde, int hasta)
{
    QStringList lista;
    for (int n = desde; n <= hasta; ++n)
        lista << informes::marcador(letra, n);
    return lista;
}

// A document body holding each placeholder as a run of its own, filled with
// the statistic's values; returns the text of each placeholder's run after
// the call, in the order given.
inline QStringList textoTrasRelleno(const informes::resultadoEstadistica &r,
                                    const QStringList &marcadores)
{
    std::string texto = "<w:body>";
    for (const QString &m : marcadores)
        texto += "<w:r><w:t>" + m.toStdString() + "</w:t></w:r>";
    texto += "</w:body>";
    informes::aplicarValores(texto, r.valores);
    QStringList celdas;
    size_t desde = 0;
    for (int i = 0; i < marcadores.size(); ++i) {
        const size_t inicio = texto.find("<w:t>", desde) + 5;
        const size_t fin = texto.find("</w:t>", inicio);
        celdas << QString::fromStdString(texto.substr(inicio, fin - inicio));
        desde = fin;
    }
    return celdas;
}

// The document text of a year's packed template.
inline std::string documentoPlantilla(int anno, int periodo)
{
    QTemporaryDir dir;
    const QString copia = plantillasPrueba::copiaPlantilla(dir, anno, periodo);
    if (copia.isEmpty())
        return {};
    return pruebasOffice::entradaPaquete(copia, QStringLiteral("word/document.xml")).toStdString();
}

// A name or count cell of the nationality or origin ranking, which stays
// blank when fewer names are ranked.
inline bool esFilaDeRanking(const QString &marcador)
{
    static const QRegularExpression patron(QStringLiteral("^\\$B([0-9]+)\\$$"));
    const QRegularExpressionMatch m = patron.match(marcador);
    const int n = m.hasMatch() ? m.captured(1).toInt() : 0;
    return (n >= 371 && n <= 460) || (n >= 471 && n <= 560);
}

// Every placeholder a document text still holds, in order (a letter may end
// its number: "$B0218A$").
inline QStringList marcadoresDe(const std::string &texto)
{
    static const QRegularExpression patron(QStringLiteral("\\$[A-Z0-9]*[0-9][A-Z]?\\$"));
    QStringList lista;
    auto it = patron.globalMatch(QString::fromStdString(texto));
    while (it.hasNext())
        lista << it.next().captured();
    return lista;
}

// Fills the text with every statistic of a year over no records, in the
// annual run's order; returns the placeholders filled and adds to `errores`
// each whose value is not "0" (or, in a ranking row, blank).
inline QStringList
rellenarSinRegistros(const informes::reglasAnno &reglas, std::string &texto, QStringList &errores,
                     const std::function<bool(const QString &)> &esRanking = esFilaDeRanking)
{
    QStringList rellenados;
    for (const QString &nombre : reglas.nombres()) {
        const informes::resultadoEstadistica r = ejecutar(reglas, nombre, {}, {reglas.anno, 0});
        for (const QString &m : informes::aplicarValores(texto, r.valores)) {
            const QString esperado = esRanking(m) ? QString() : QStringLiteral("0");
            if (valor(r, m) != esperado)
                errores << nombre + QStringLiteral(": ") + m + QStringLiteral(" = ") + valor(r, m);
            rellenados << m;
        }
    }
    return rellenados;
}

// Why a document text is not well-formed XML; empty when it is.
inline QString errorXml(const std::string &texto)
{
    QXmlStreamReader xml(QByteArray::fromStdString(texto));
    while (!xml.atEnd())
        xml.readNext();
    return xml.hasError() ? xml.errorString() : QString();
}

} // namespace pruebas2022

#endif // PRUEBAS2022_H
