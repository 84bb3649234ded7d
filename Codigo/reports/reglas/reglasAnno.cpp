#include "reports/reglas/reglasAnno.h"

namespace informes {

QStringList reglasAnno::nombres() const
{
    QStringList todos;
    for (const grupoInforme &g : grupos)
        todos += g.estadisticas;
    return todos;
}

const grupoInforme *reglasAnno::grupo(const QString &nombre) const
{
    for (const grupoInforme &g : grupos) {
        if (g.nombre == nombre)
            return &g;
    }
    return nullptr;
}

QString rutaPlantilla(int anno, int periodo)
{
    const int annoPlantilla = anno >= 2022 && anno <= 2025 ? anno : 2023;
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
    default: return QString();
    }
}

} // namespace informes
