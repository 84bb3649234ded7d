/*
 * Builds what both searches show for their results: the fixed column titles, one row of cells per
 * woman in the same column order, and a blind-copy mail link.
 */
#include "search/reglas/listaResultados.h"

#include "core/enlaceCorreo.h"

namespace listaResultados {

QStringList cabeceras()
{
    return {QStringLiteral("Id"),
            QStringLiteral("Expediente Municipal"),
            QStringLiteral("Nombre"),
            QStringLiteral("Apellidos"),
            QStringLiteral("DNI"),
            QStringLiteral("Año Atencion"),
            QStringLiteral("Telefono Movil"),
            QStringLiteral("Fecha Primera Atencion")};
}

// Apellidos joins both surnames with one space even when the second is empty. The date is written
// dd/MM/yyyy.
QStringList fila(const objetoAuxiliar::datosMujer &m)
{
    return {QString::number(m.id),
            m.numeroExpedienteMunicipal,
            m.nombre,
            m.apellido1 + QLatin1Char(' ') + m.apellido2,
            m.dni,
            QString::number(m.annoAtencion),
            m.telefonoMovil,
            m.fechaPrimeraAtencion.toString(QStringLiteral("dd/MM/yyyy"))};
}

// Passes every woman's address in list order, empty ones too, leaving the link itself to
// textoEnlaceCorreo.
QString textoCorreo(const QList<objetoAuxiliar::datosMujer> &mujeres)
{
    QStringList direcciones;
    for (const objetoAuxiliar::datosMujer &m : mujeres)
        direcciones << m.email;
    return textoEnlaceCorreo(QStringLiteral("bcc"), direcciones);
}

} // namespace listaResultados
