/*
 * Lists the professional-type names of each attention area and tests a professional code against
 * them by looking each name up in the installation's code-to-name map.
 */
#include "core/areasAtencion.h"

#include "core/parametrosAyuntamiento.h"

namespace areasAtencion {

QStringList nombresDeArea(objetoAuxiliar::tipoAreasAtencion area)
{
    switch (area) {
    case objetoAuxiliar::Area_Social:
        return {"Trabajadora Social 1", "Trabajadora Social 2", "Trabajadora Social 3",
                "Trabajadora Social 4", "Trabajadora Social",   "Coordinadora"};
    case objetoAuxiliar::Area_Psicologia:
        return {"Psicologa 1", "Psicologa 2", "Psicologa 3", "Psicologa 4", "Psicologa"};
    case objetoAuxiliar::Area_Psicologia_Infantil_Municipal:
        return {"Psicologa Infantil XIBUNE", "Psicologa Infantil XIBUNE 2",
                "Psicologa Infantil Municipal"};
    case objetoAuxiliar::Area_Psicologia_Infantil_Itinerante:
        return {"Psicologa Infantil DGI", "Psicologa Infantil DGI 2",
                "Psicologa Infantil Itinerante"};
    case objetoAuxiliar::Area_Juridica: return {"Abogada", "Abogada 2"};
    case objetoAuxiliar::Area_Educadora_Social: return {"Educadora Social", "Educadora Social 2"};
    case objetoAuxiliar::Area_Otros_Profesionales: return {"Otros", "Todas", "Otro Profesional"};
    // Any other area has no names, so esProfesionalDeArea answers false for it.
    default: return {};
    }
}

bool esProfesionalDeArea(const QMap<int, QString> &tiposProfesional, int profesional,
                         objetoAuxiliar::tipoAreasAtencion area)
{
    const QStringList nombres = nombresDeArea(area);
    for (const QString &nombre : nombres) {
        // A name absent from the map yields -1, which never matches. Example: if Abogada has code
        // 5, professional 5 belongs to Area_Juridica.
        const int codigo = parametrosAyuntamiento::codigoDeTexto(tiposProfesional, nombre, -1);
        if (codigo >= 0 && codigo == profesional)
            return true;
    }
    return false;
}

} // namespace areasAtencion
