#ifndef MARCADORESMEMORIA_H
#define MARCADORESMEMORIA_H

// The placeholders each report template holds, written the way the years
// are: 2022 in full, each later year as the year before with its
// differences.

#include <QSet>
#include <QString>
#include <QStringList>

namespace marcadoresMemoria {

// "$" + letter + n + "$" for n from desde to hasta.
inline void rango(QSet<QString> &s, const QString &letra, int desde, int hasta)
{
    for (int n = desde; n <= hasta; ++n)
        s.insert(QStringLiteral("$%1%2$").arg(letra).arg(n));
}

// The cells of the 2022 annual template, section by section.
inline QSet<QString> anual2022()
{
    QSet<QString> s{QStringLiteral("$00$")};
    rango(s, "A", 1, 25);
    rango(s, "B", 1, 200);   // monthly demand and its totals
    rango(s, "B", 201, 215); // source
    rango(s, "B", 216, 229); // violence: partner, and codes 0 to 5 by age group
    rango(s, "B", 232, 241); // violence: codes 6 to 15
    rango(s, "B", 250, 254);
    rango(s, "B", 260, 269);
    rango(s, "B", 280, 281);
    rango(s, "B", 285, 298); // measures, legal stage and its total
    rango(s, "B", 300, 302);
    s.insert(QStringLiteral("$B304$"));
    rango(s, "B", 310, 316);
    rango(s, "B", 320, 326);
    rango(s, "B", 330, 332);
    rango(s, "B", 340, 355);
    rango(s, "B", 360, 365);
    rango(s, "B", 371, 460); // nationality ranking
    rango(s, "B", 471, 560); // origin ranking
    rango(s, "B", 601, 605);
    rango(s, "B", 611, 616);
    rango(s, "B", 650, 654);
    rango(s, "B", 661, 664);
    rango(s, "B", 671, 676);
    rango(s, "B", 681, 682);
    rango(s, "B", 701, 704);
    rango(s, "B", 711, 714);
    rango(s, "B", 721, 724);
    rango(s, "B", 726, 728);
    rango(s, "B", 751, 754);
    rango(s, "C", 1, 21);
    for (const int base : {51, 71, 91, 111})
        rango(s, "C", base, base + 11);
    rango(s, "C", 125, 127);
    rango(s, "D", 1, 12);
    rango(s, "D", 15, 28);
    for (const QString letra : {"E", "F", "G", "H"}) {
        for (const int base : {61, 76, 91, 111, 126})
            rango(s, letra, base, base + 11);
        rango(s, letra, 140, 141);
    }
    for (const int n : {1, 2, 3, 6, 7, 8, 11, 12, 13, 16, 17, 18, 20, 21, 22, 23})
        s.insert(QStringLiteral("$E%1$").arg(n));
    rango(s, "E", 51, 56);
    for (const int n : {1, 2, 3, 6, 7, 8, 11, 12, 13, 16, 17, 18, 21, 22, 23, 25, 26, 27, 28, 29})
        s.insert(QStringLiteral("$F%1$").arg(n));
    rango(s, "F", 51, 57);
    for (const QString letra : {"G", "H"}) {
        for (const int n : {1, 2, 3, 6, 7, 8, 10, 11})
            s.insert(QStringLiteral("$%1%2$").arg(letra).arg(n));
        rango(s, letra, 21, 25);
    }
    rango(s, "I", 1, 20);
    rango(s, "I", 50, 53);
    rango(s, "J", 1, 100);
    rango(s, "J", 110, 114);
    rango(s, "J", 120, 124);
    rango(s, QString(), 1240, 1247);
    return s;
}

inline void quitar(QSet<QString> &s, const QString &letra, int desde, int hasta)
{
    for (int n = desde; n <= hasta; ++n)
        s.remove(QStringLiteral("$%1%2$").arg(letra).arg(n));
}

// The 2023 annual template: the monthly demand of new cases only, the
// violence cells named "$B0..$" (without "$B0235$"), the legal stage without
// its total, the aggressors' youngest band and the victims with children of
// both ages, and rankings of 22 and 18 rows of their own (the origin table's
// rows 19 and 20 repeat rows 9 and 10).
inline QSet<QString> anual2023()
{
    QSet<QString> s = anual2022();
    quitar(s, "B", 27, 200);
    quitar(s, "B", 216, 241);
    rango(s, "B0", 216, 229);
    rango(s, "B0", 232, 241);
    s.remove(QStringLiteral("$B0235$"));
    s.remove(QStringLiteral("$B298$"));
    s.insert(QStringLiteral("$B319$"));
    s.insert(QStringLiteral("$B333$"));
    for (const int base : {371, 401, 431})
        quitar(s, "B", base + 22, base + 29);
    for (const int base : {471, 501, 531})
        quitar(s, "B", base + 18, base + 29);
    return s;
}

// The placeholders the 2023 annual template holds twice.
inline QStringList repetidos2023()
{
    return {"$B479$", "$B509$", "$B539$", "$B480$", "$B510$", "$B540$"};
}

// The 2023 semester template: the first line, the half year and the two
// tables of section A.
inline QSet<QString> semestre2023()
{
    QSet<QString> s{QStringLiteral("$00$"), QStringLiteral("$01$")};
    rango(s, "A", 1, 10);
    rango(s, "A", 16, 25);
    return s;
}

// The 2024 annual template: section A in six groups with reopened cases
// ("$111$" to "$156$"), the relatives of a fatal victim and the social
// educator; every source; the violence cells with an adults' and an
// adolescents' letter and codes 6 to 15 apart (without code 9's "$B0227$");
// the paternal visits; housing in every code; rankings of 30 and 29 rows with
// the sons' and daughters' column (the origin's counts with letters); work
// in every code, the third legal status, disability in four columns with the
// adult sons and daughters; no "$C9$" but "$C22$" and no waiting list in C;
// the cases of E to H with a row of reopened cases, F rebuilt, the causes
// with the partial achievement; referrals 1 to 25 but 9 and 18, the
// emergency centres; kinship from parents on; the transport grants.
inline QSet<QString> anual2024()
{
    QSet<QString> s = anual2023();
    quitar(s, "A", 1, 15);
    for (const int base : {111, 121, 131, 141, 151})
        rango(s, QString(), base, base + 5);
    rango(s, "A", 26, 27);
    rango(s, QString(), 180, 181);
    rango(s, "B", 216, 220);
    quitar(s, "B0", 218, 241);
    for (const QString letra : {"A", "B"}) {
        for (const int n : {218, 219, 220, 221, 222, 223, 234, 235})
            s.insert(QStringLiteral("$B0%1%2$").arg(n).arg(letra));
    }
    rango(s, "B0", 224, 233);
    s.remove(QStringLiteral("$B0227$"));
    rango(s, "B", 305, 308);
    rango(s, "B", 356, 359);
    quitar(s, "B", 371, 560);
    rango(s, "B", 371, 490);
    rango(s, "B", 501, 529);
    rango(s, "B", 531, 559);
    for (int n = 531; n <= 559; ++n) {
        s.insert(QStringLiteral("$B%1A$").arg(n));
        s.insert(QStringLiteral("$B%1H$").arg(n));
    }
    rango(s, "B", 655, 656);
    rango(s, "B", 665, 666);
    s.insert(QStringLiteral("$B683$"));
    quitar(s, "B", 726, 728);
    for (const int base : {700, 710, 720, 730})
        rango(s, "B", base + 1, base + 5);
    rango(s, "B", 740, 743);
    s.remove(QStringLiteral("$C9$"));
    s.insert(QStringLiteral("$C22$"));
    quitar(s, "C", 111, 122);
    quitar(s, "E", 1, 56);
    for (const int base : {1, 6, 11, 16})
        rango(s, "E", base, base + 3);
    rango(s, "E", 25, 28);
    rango(s, "E", 51, 57);
    quitar(s, "F", 1, 57);
    rango(s, "F", 1, 31);
    rango(s, "F", 50, 57);
    for (const QString letra : {"G", "H"}) {
        quitar(s, letra, 1, 25);
        rango(s, letra, 20, 25);
        rango(s, letra, 10, 11);
    }
    rango(s, "G", 1, 4);
    rango(s, "G", 6, 9);
    rango(s, "H", 0, 3);
    rango(s, "H", 5, 8);
    rango(s, "I", 21, 25);
    s.remove(QStringLiteral("$I9$"));
    s.remove(QStringLiteral("$I18$"));
    rango(s, "I", 40, 41);
    s.remove(QStringLiteral("$J110$"));
    s.remove(QStringLiteral("$J120$"));
    s.insert(QStringLiteral("$1248$"));
    return s;
}

// The 2024 semester template: the first line, the half year, the persons and
// services of section A as in the annual one, and the grants.
inline QSet<QString> semestre2024()
{
    QSet<QString> s{QStringLiteral("$00$"), QStringLiteral("$01$")};
    for (const int base : {111, 121, 131, 141, 151})
        rango(s, QString(), base, base + 5);
    rango(s, "A", 16, 27);
    rango(s, QString(), 1240, 1248);
    return s;
}

// The 2025 annual template: the 2024 one without the ranking cells (those
// tables are filled by hand).
inline QSet<QString> anual2025()
{
    QSet<QString> s = anual2024();
    quitar(s, "B", 371, 490);
    quitar(s, "B", 501, 559);
    for (int n = 531; n <= 559; ++n) {
        s.remove(QStringLiteral("$B%1A$").arg(n));
        s.remove(QStringLiteral("$B%1H$").arg(n));
    }
    return s;
}

// The 2025 semester template holds what 2024's does.
inline QSet<QString> semestre2025()
{
    return semestre2024();
}

// "sobra" each placeholder seen that is not expected, "falta" each expected
// one not seen; empty when both agree.
inline QStringList diferencias(const QStringList &vistos, const QSet<QString> &esperados)
{
    const QSet<QString> conjunto(vistos.cbegin(), vistos.cend());
    QStringList sobran = (conjunto - esperados).values();
    QStringList faltan = (esperados - conjunto).values();
    sobran.sort();
    faltan.sort();
    QStringList lista;
    for (const QString &m : sobran)
        lista << QStringLiteral("sobra ") + m;
    for (const QString &m : faltan)
        lista << QStringLiteral("falta ") + m;
    return lista;
}

} // namespace marcadoresMemoria

#endif // MARCADORESMEMORIA_H
