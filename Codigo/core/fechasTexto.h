#ifndef FECHASTEXTO_H
#define FECHASTEXTO_H

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// Lectura de las formas fijas en que se guardan fechas y horas. Cada función da
// exactamente lo mismo que QDate/QTime/QDateTime::fromString con su formato,
// para cualquier texto: la forma guardada (cifras ASCII en sus posiciones) y el
// texto vacío se leen a mano, sin el analizador de formatos de Qt, que relee la
// zona horaria del sistema en cada llamada; cualquier otro texto pasa a Qt tal
// cual, porque Qt admite también, según el idioma por defecto, cifras de otras
// escrituras.
namespace fechasTexto {

// "dd/MM/yyyy"
QDate fecha(const QString &texto);
// "dd/MM/yyyy - HH:mm", en hora local
QDateTime fechaHora(const QString &texto);
// "HH:mm"
QTime hora(const QString &texto);
// "yyyy-MM-dd"
QDate fechaPlana(const QString &texto);

} // namespace fechasTexto

#endif // FECHASTEXTO_H
