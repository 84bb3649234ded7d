/*
 * Shared helpers of the case-file dialogs: filling a professional list, logging through the
 * controller, enabling an other-choice text field, and valoresCargados. That class remembers the
 * code set in each list and, for each loaded date field, the stored value plus a flag raised on
 * any later change. fijarFecha or fijarFechaHora must run before fecha or fechaHora for a field to
 * be read through that record.
 */
#include "casefile/dialogs/protocoloDialogos.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLineEdit>

#include "settings.h"

namespace protocoloDialogos {

void llenarProfesionales(QComboBox *lista, const QMap<int, QString> &mapaTipoProfesional)
{
    lista->clear();
    lista->addItems(reglasDialogos::listaProfesionales(mapaTipoProfesional));
    // Selects the first professional, or -1 when the list is empty.
    lista->setCurrentIndex(lista->count() > 0 ? 0 : -1);
}

void registrar(Settings *data, tipoLog tipo, const QString &texto)
{
    // With no Settings nothing is logged and escribirLog is not reached.
    if (!data)
        return;
    escribirLog(tipo, texto, data->pathLog);
}

void reglaOtroTexto(QLineEdit *campo, int indice, int indiceOtro, bool limpiar)
{
    // Example: indice 3 with indiceOtro 5 disables the field, and clears it only when limpiar is
    // true.
    const bool otro = indice == indiceOtro;
    if (!otro && limpiar)
        campo->clear();
    campo->setEnabled(otro);
}

void ponerHoy(QDateEdit *fecha)
{
    fecha->setDate(QDate::currentDate());
}

void valoresCargados::fijarCodigo(QComboBox *lista, int codigo)
{
    codigos.insert(lista, codigo);
    // The code is used as the list index, so the list order must match the codes.
    lista->setCurrentIndex(codigo);
}

void valoresCargados::fijarFecha(QDateEdit *campo, const QDate &fecha)
{
    // The date goes in before vigilar connects, so loading it does not raise the change flag.
    campo->setDate(fecha);
    // A null date read back is kept as null, not as a date at midnight.
    vigilar(campo, fecha.isValid() ? QDateTime(fecha, QTime(0, 0)) : QDateTime());
}

void valoresCargados::fijarFechaHora(QDateTimeEdit *campo, const QDateTime &fechaHora)
{
    campo->setDateTime(fechaHora);
    vigilar(campo, fechaHora);
}

void valoresCargados::vigilar(QDateTimeEdit *campo, const QDateTime &valor)
{
    // The map entry and the lambda share the flag, so every copy of the entry sees a change; the
    // connection's context is the field, so it ends with the field.
    fechaGuardada guardada{valor, std::make_shared<bool>(false)};
    std::shared_ptr<bool> cambiada = guardada.cambiada;
    QObject::connect(campo, &QDateTimeEdit::dateTimeChanged, campo,
                     [cambiada](const QDateTime &) { *cambiada = true; });
    fechas.insert(campo, guardada);
}

QDate valoresCargados::fecha(const QDateEdit *campo) const
{
    const auto it = fechas.constFind(campo);
    if (it == fechas.constEnd())
        return campo->date();
    return reglasDialogos::fechaConservada(campo->date(), it->valor.date(), *it->cambiada);
}

QDateTime valoresCargados::fechaHora(const QDateTimeEdit *campo) const
{
    const auto it = fechas.constFind(campo);
    if (it == fechas.constEnd())
        return campo->dateTime();
    return reglasDialogos::fechaHoraConservada(campo->dateTime(), it->valor, *it->cambiada);
}

} // namespace protocoloDialogos
