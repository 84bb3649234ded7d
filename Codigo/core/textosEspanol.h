#ifndef TEXTOSESPANOL_H
#define TEXTOSESPANOL_H

// The program speaks Spanish wherever it runs: the locale of its date texts,
// month and day names, and the month names as its lists and reports write them.

#include <QLocale>
#include <QStringList>

namespace textosEspanol {

// Spanish of Spain, whatever the system's language.
QLocale locale();

// The twelve month names, "Enero" to "Diciembre".
const QStringList &meses();

} // namespace textosEspanol

#endif // TEXTOSESPANOL_H
