/*
 * Converts calendar events to and from their stored text: dates as dd/MM/yyyy and times as HH:mm,
 * and the comment, colour, group flag, other text and priority packed into one JSON object, which
 * textoComentarios writes and leerComentarios unpacks. Dates and times are parsed through
 * fechasTexto.
 */
#include "store/eventosCalendario.h"

#include "core/fechasTexto.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace eventosCalendario {

namespace {
const QString formatoFecha = QStringLiteral("dd/MM/yyyy");
const QString formatoHora = QStringLiteral("HH:mm");
} // namespace

QString textoFecha(const QDate &fecha)
{
    // An invalid date or time is stored as empty text.
    return fecha.isValid() ? fecha.toString(formatoFecha) : QString();
}

QString textoHora(const QTime &hora)
{
    return hora.isValid() ? hora.toString(formatoHora) : QString();
}

QDate fechaDeTexto(const QString &texto)
{
    return fechasTexto::fecha(texto);
}

QTime horaDeTexto(const QString &texto)
{
    return fechasTexto::hora(texto);
}

QString textoComentarios(const objetoAuxiliar::datosEventos &evento)
{
    QJsonObject objeto;
    objeto.insert(QStringLiteral("comentario"), evento.comentario);
    objeto.insert(QStringLiteral("color"), evento.color.name());
    // Numbers go in as decimal strings and are read back with toString().toInt(), so a member that
    // is missing or not a number reads as 0.
    objeto.insert(QStringLiteral("eventoGrupal"), QString::number(evento.eventoGrupal));
    objeto.insert(QStringLiteral("eventoOtro"), evento.eventoOtro);
    objeto.insert(QStringLiteral("prioridad"), QString::number(evento.prioridad));
    return QString::fromUtf8(QJsonDocument(objeto).toJson(QJsonDocument::Indented));
}

void leerComentarios(const QString &texto, objetoAuxiliar::datosEventos &evento, bool completo)
{
    const QJsonDocument json = QJsonDocument::fromJson(texto.toUtf8());
    if (!json.isObject()) {
        evento.comentario = texto;
        return;
    }
    const QJsonObject o = json.object();
    // A missing key reads as empty, so comentario becomes empty and the colour invalid, since a
    // QColor made from an empty name is invalid.
    evento.comentario = o.value(QStringLiteral("comentario")).toString();
    evento.color = QColor(o.value(QStringLiteral("color")).toString());
    if (!completo)
        return;
    evento.eventoGrupal = o.value(QStringLiteral("eventoGrupal")).toString().toInt();
    evento.eventoOtro = o.value(QStringLiteral("eventoOtro")).toString();
    evento.prioridad = o.value(QStringLiteral("prioridad")).toString().toInt();
}

} // namespace eventosCalendario
