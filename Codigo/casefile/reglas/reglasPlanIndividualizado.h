#ifndef REGLASPLANINDIVIDUALIZADO_H
#define REGLASPLANINDIVIDUALIZADO_H

// The individual-plan tables of the case-file editor without their widgets:
// the rows of the two plan resources, the review date of a period choice and
// the gathering of the table rows into plan records at every save.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/objetoAuxiliar.h"

// The two plan resources.
QString rutaPlanIndividualizado();
QString rutaPlanIndividualizadoMenor();

// Item data role that marks the free-text indicator cells of the woman's plan
// (the rows whose resource text is "Otros:"): only those cells open on a
// double click and keep the "Otros: " prefix.
constexpr int rolCeldaTextoLibre = Qt::UserRole + 40;

// One cell of a resource row.
struct celdaPlan
{
    enum Tipo { Texto, CheckBox, Profesionales, ComboBox };
    Tipo tipo = Texto;
    QString texto;        // a text cell's text; for a typed cell, the text before its kind
    QStringList opciones; // the choices of a ComboBox

    // A check box starts ticked when its text is "true" or "1".
    bool marcada() const;
};
using filaRecursoPlan = QList<celdaPlan>;

// The rows of a plan resource. False, with no rows, when it cannot be opened;
// a resource that is not well-formed gives the rows read before the error.
// A kind other than "CheckBox", "Profesionales" and "ComboBox" is a text cell.
bool leerRecursoPlan(const QString &ruta, QList<filaRecursoPlan> &filas);

// What one row of a plan table holds when it is gathered.
struct filaPlan
{
    QString indicador;
    bool individual = false;
    bool grupal = false;
    int profesional = 0; // position in the professional list
    int periodo = 0; // review choice: 0 "No", 1 "1 Mes", 2 "3 Mes", 3 "6 Mes", 4 the stored date
};

// The next review of a period choice made on hoy: none (1900-01-01) for 0,
// hoy plus 1, 3 or 6 calendar months for 1 to 3 (a day the target month lacks
// becomes its last day), the stored date for 4 (or any other choice).
QDate fechaRevision(int periodo, const QDate &hoy, const QDate &guardada);

// The plan list after gathering the rows of its table on hoy. Row r has the
// indice_plan primerIndice + r (0 for the woman's plan, 100 for the minors').
// A list never gathered becomes one new record per row. Otherwise each row
// updates the record of its indice_plan, which is marked edited (2, or 1 while
// never stored) when anything differs, or gets a new record; records of no
// row stay as they were. Records marked for deletion (3) are left out of the
// rows' index and carried unchanged, so the store deletes them. A table
// without rows leaves the list as it was.
QList<objetoAuxiliar::datosPlanIndividualizado>
recogerPlan(const QList<objetoAuxiliar::datosPlanIndividualizado> &lista,
            const QList<filaPlan> &filas, quint64 idMujer, int primerIndice, const QDate &hoy);

#endif // REGLASPLANINDIVIDUALIZADO_H
