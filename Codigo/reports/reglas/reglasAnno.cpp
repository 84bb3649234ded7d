/*
 * Implements the year table's lookups, the derivation of one year from another, and the template
 * path and header texts a run fills in.
 */
#include "reports/reglas/reglasAnno.h"

namespace informes {

QStringList reglasAnno::nombres() const
{
    QStringList todos;
    // Semester statistics are left out; only the groups' lists are joined, in group order.
    for (const grupoInforme &g : grupos)
        todos += g.estadisticas;
    return todos;
}

const grupoInforme *reglasAnno::grupo(const QString &nombre) const
{
    for (const grupoInforme &g : grupos) {
        // The first group with the name wins; the pointer points into grupos and is null when no
        // group matches.
        if (g.nombre == nombre)
            return &g;
    }
    return nullptr;
}

namespace {

// A log line naming the base's year at its end names the new one.
void cambiarAnno(QString &linea, int desde, int hasta)
{
    const QString anterior = QString::number(desde);
    // A base year of 0 leaves the line alone; with 2024 to 2025, "Memoria 2024" becomes "Memoria
    // 2025".
    if (desde > 0 && linea.endsWith(anterior))
        linea = linea.left(linea.size() - anterior.size()) + QString::number(hasta);
}

} // namespace

reglasAnno derivarAnno(const reglasAnno &base, const diferenciasAnno &diferencias)
{
    reglasAnno anno = base;
    anno.anno = diferencias.anno;
    cambiarAnno(anno.anual.lineaInicio, base.anno, diferencias.anno);
    cambiarAnno(anno.semestral.lineaInicio, base.anno, diferencias.anno);
    for (auto it = diferencias.estadisticas.cbegin(); it != diferencias.estadisticas.cend(); ++it)
        anno.estadisticas.insert(it.key(), it.value());
    return anno;
}

QString rutaPlantilla(int anno, int periodo)
{
    const int annoPlantilla = anno >= 2022 && anno <= 2025 ? anno : 2023;
    // Any nonzero periodo picks the semester template.
    return QStringLiteral(":/datos/Memorias/Memoria")
        + (periodo != 0 ? QStringLiteral("Semestre") : QStringLiteral("Anual"))
        + QStringLiteral("ViolenciaTarsel") + QString::number(annoPlantilla)
        + QStringLiteral(".docx");
}

QString primeraLinea(const QString &municipio)
{
    return QStringLiteral("Ayuntamiento de ") + municipio;
}

QString textoSemestre(int periodo)
{
    switch (periodo) {
    case 1: return QStringLiteral("ENERO - JUNIO");
    case 2: return QStringLiteral("JULIO - DICIEMBRE");
    // Period 0, or any value other than 1 or 2, gives the empty text.
    default: return QString();
    }
}

} // namespace informes
