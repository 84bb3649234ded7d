/*
 * Gives the program one Spanish-of-Spain locale and a fixed list of month names, so date texts and
 * month labels never follow the system's language.
 */
#include "core/textosEspanol.h"

namespace textosEspanol {

QLocale locale()
{
    return QLocale(QLocale::Spanish, QLocale::Spain);
}

const QStringList &meses()
{
    // Built once on first call and shared after that; index 0 is January, so month number m reads
    // as meses()[m - 1].
    static const QStringList lista{
        QStringLiteral("Enero"),   QStringLiteral("Febrero"),   QStringLiteral("Marzo"),
        QStringLiteral("Abril"),   QStringLiteral("Mayo"),      QStringLiteral("Junio"),
        QStringLiteral("Julio"),   QStringLiteral("Agosto"),    QStringLiteral("Septiembre"),
        QStringLiteral("Octubre"), QStringLiteral("Noviembre"), QStringLiteral("Diciembre")};
    return lista;
}

} // namespace textosEspanol
