// The controller's calendar operations: event saves and deletes, and the
// calendar query of the appointment dialog.

#include "settings.h"

#include "store/consultasCalendario.h"
#include "store/guardarBaseDatos.h"
#include "shell/esperaOtroPuesto.h"
#include "shell/processImport.h"
#include "core/registroLog.h"

#include <QSqlError>

// Runs one event write: checks the user may save events, opens the connection, hands the operation
// a writer that lives under the other-workstation wait, and records in eventosOcupados whether a
// failure came from a busy database.
bool Settings::escribirEventos(const std::function<bool(guardarBaseDatos &)> &operacion)
{
    // Cleared first, so a refused permission or failed open never leaves the flag from an earlier
    // call.
    eventosOcupados = false;
    if (!permitido(OperacionDatos::GuardarEvento) || !abrirParaEscribir())
        return false;
    bool correcto = false;
    {
        guardarBaseDatos escritor(baseDatos, datosInstalacion, pathLog, QString());
        const esperaOtroPuesto espera(escritor);
        correcto = operacion(escritor);
        // Set only on failure: a write that succeeded is never reported busy.
        eventosOcupados = !correcto && escritor.baseDatosOcupada();
    }
    // The writer's scope has ended by here, so its work is done before the connection closes.
    baseDatos.close();
    return correcto;
}

bool Settings::guardarEventos(QList<objetoAuxiliar::datosEventos> eventos,
                              QMap<int, objetoAuxiliar::datosEventos> *cargados,
                              objetoAuxiliar::tipoErrorBaseDatos *resultado)
{
    // Stays Error_Base_Datos when permission or opening fails, because the lambda then never runs.
    objetoAuxiliar::tipoErrorBaseDatos codigo = objetoAuxiliar::Error_Base_Datos;
    const bool guardado = escribirEventos([&](guardarBaseDatos &escritor) {
        const bool correcto = escritor.guardarEventosRecurrentes(eventos, cargados);
        // Checked in this order: a row changed elsewhere wins over one deleted, and both win over
        // a busy database; anything else is a query error.
        codigo = correcto                  ? objetoAuxiliar::Mujer_Guardada_Correctamente
            : escritor.filaCambiadaFuera() ? objetoAuxiliar::Fila_Modificada
            : escritor.filaEliminada()     ? objetoAuxiliar::Fila_Eliminada
            : escritor.baseDatosOcupada()  ? objetoAuxiliar::Base_Datos_Ocupada
                                           : objetoAuxiliar::Error_Ejecutar_Query;
        return correcto;
    });
    if (resultado)
        *resultado = codigo;
    return guardado;
}

bool Settings::eliminarSerieEventos(quint64 id)
{
    return escribirEventos(
        [&](guardarBaseDatos &escritor) { return escritor.eliminarEventosRecurrentes(id); });
}

bool Settings::guardarEvento(objetoAuxiliar::datosEventos evento)
{
    return escribirEventos(
        [&](guardarBaseDatos &escritor) { return escritor.guardarEvento(evento); });
}

QList<QVariant> Settings::consultaCalendario(int tipo, int profesional, QDate desde)
{
    // Any other type returns an empty list without showing the wait dialog or opening the
    // database.
    if (tipo != CitasProfesional && tipo != EventosProfesional)
        return {};

    // The animated wait window is shown without blocking and is closed on both exits below.
    processImport espera;
    espera.iniciarAnimacion();
    espera.show();

    QList<QVariant> resultado;
    if (!baseDatos.open()) {
        escribirLog(tipoLog::Errores,
                    QStringLiteral("Error al abrir la Base de Datos: ")
                        + baseDatos.lastError().text(),
                    pathLog);
        espera.close();
        return resultado;
    }

    const int modo = datosInstalacion.tipoInstalacion;
    // An invalid start date means the query runs from today.
    const QDate hoy = desde.isValid() ? desde : QDate::currentDate();
    QString error;
    bool correcto = false;
    if (tipo == EventosProfesional) {
        QList<objetoAuxiliar::datosEventos> eventos;
        correcto
            = consultasCalendario::eventosDesde(baseDatos, modo, profesional, hoy, eventos, &error);
        for (const objetoAuxiliar::datosEventos &e : qAsConst(eventos))
            resultado.append(QVariant::fromValue(e));
    } else {
        QList<objetoAuxiliar::datosCita> citas;
        correcto
            = consultasCalendario::citasDesde(baseDatos, modo, profesional, hoy, citas, &error);
        for (const objetoAuxiliar::datosCita &c : qAsConst(citas))
            resultado.append(QVariant::fromValue(c));
    }
    // The query's own error text is logged when it gave one, otherwise the connection's last
    // error.
    if (!correcto)
        escribirLog(tipoLog::Errores,
                    QStringLiteral("Error al ejecutar la Query: ")
                        + (error.isEmpty() ? baseDatos.lastError().text() : error),
                    pathLog);
    // The query's statements have ended before the connection closes (an ODBC
    // driver refuses to disconnect while one is open).
    baseDatos.close();
    espera.close();
    return resultado;
}
