/*
 * Builds minimal records for tests, setting only the members named in the arguments. mujer and
 * cita mark their record as a new row with estadoEnBaseDatos 1, while itemPlan leaves that member
 * at its type's default.
 */
#include "registrosPrueba.h"

namespace pruebas {

objetoAuxiliar::datosMujer mujer(quint64 id, const QString &nombre, const QString &apellido, int n)
{
    objetoAuxiliar::datosMujer m;
    m.estadoEnBaseDatos = 1;
    m.id = id;
    m.nombre = nombre;
    m.apellido1 = apellido;
    // n below 0, the default, leaves the DNI and the case number untouched; for example n 7 gives
    // "DNI-7" and "EXP-7".
    if (n >= 0) {
        m.dni = QStringLiteral("DNI-%1").arg(n);
        m.numeroExpedienteMunicipal = QStringLiteral("EXP-%1").arg(n);
    }
    return m;
}

objetoAuxiliar::datosCita cita(quint64 id, const QDateTime &fecha, int profesional, bool espera,
                               const QDate &creacion)
{
    objetoAuxiliar::datosCita c;
    c.estadoEnBaseDatos = 1;
    c.id = id;
    c.fechaCita = fecha;
    c.profesional = profesional;
    c.listaEspera = espera;
    // An invalid creacion, which is the default, becomes today's date at the moment of the call.
    c.fechaCreacion = creacion.isValid() ? creacion : QDate::currentDate();
    return c;
}

objetoAuxiliar::datosPlanIndividualizado itemPlan(quint64 id, int indice, const QString &texto,
                                                  int profesional, const QDate &revision)
{
    objetoAuxiliar::datosPlanIndividualizado p;
    p.id = id;
    p.indice_plan = indice;
    p.metodologia_indicador = texto;
    p.profesional = profesional;
    p.proxima_revision = revision;
    return p;
}

} // namespace pruebas
