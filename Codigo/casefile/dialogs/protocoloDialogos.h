#ifndef PROTOCOLODIALOGOS_H
#define PROTOCOLODIALOGOS_H

// What the dialogs that edit one child record of a case file share: the
// professional list, their log lines, the rule of a free-text field beside a
// list with an "other" choice, the today buttons, and the codes and dates a
// dialog keeps from the record it was loaded with when its widgets cannot show
// them. The rules themselves are widget-free (casefile/reglas/reglasDialogos.h);
// this binds them to widgets.

#include <QComboBox>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QString>

#include <memory>

#include "casefile/reglas/reglasDialogos.h"
#include "core/registroLog.h"

class QDateEdit;
class QDateTimeEdit;
class QLineEdit;
class Settings;

namespace protocoloDialogos {

// Fills the combo box with the professional list of the map (item index =
// professional code, empty items for gaps) and leaves it at index 0.
void llenarProfesionales(QComboBox *lista, const QMap<int, QString> &mapaTipoProfesional);

// One line of the session log of `data` (no source position). A line that
// cannot be written is lost without notice; a missing controller writes nothing.
void registrar(Settings *data, tipoLog tipo, const QString &texto);

// The free-text field beside a list: enabled while the list shows its "other"
// choice, disabled for any other index (no item included). `limpiar` also
// empties it when it is disabled; otherwise its text stays.
void reglaOtroTexto(QLineEdit *campo, int indice, int indiceOtro, bool limpiar);

// A today button: its date field becomes today's date.
void ponerHoy(QDateEdit *fecha);

// The values a dialog was loaded with, for the widgets that may not be able to
// show them. A combo box set to a code its list lacks shows no item; the dialog
// then hands back the loaded code until the user picks an item. A date field
// set to a null date or one outside its range keeps showing something else;
// the dialog hands back the loaded date until the field changes.
class valoresCargados
{
public:
    // Sets the list to the code (its item index) and keeps the code.
    void fijarCodigo(QComboBox *lista, int codigo);
    // The code to hand back: the current index, else the kept code (0 for a
    // list never loaded: the records' default).
    int codigo(const QComboBox *lista) const
    {
        return reglasDialogos::codigoConservado(lista->currentIndex(), codigos.value(lista, 0));
    }

    // Sets the field to the loaded date (or date and time) and keeps it; any
    // later change of the field, by the user or by a rule, ends the keeping.
    void fijarFecha(QDateEdit *campo, const QDate &fecha);
    void fijarFechaHora(QDateTimeEdit *campo, const QDateTime &fechaHora);
    // The date (or date and time) to hand back.
    QDate fecha(const QDateEdit *campo) const;
    QDateTime fechaHora(const QDateTimeEdit *campo) const;

private:
    struct fechaGuardada
    {
        QDateTime valor;
        std::shared_ptr<bool> cambiada;
    };
    void vigilar(QDateTimeEdit *campo, const QDateTime &valor);

    QHash<const QComboBox *, int> codigos;
    QHash<const QDateTimeEdit *, fechaGuardada> fechas;
};

} // namespace protocoloDialogos

#endif // PROTOCOLODIALOGOS_H
