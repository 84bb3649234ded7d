// The controller's calendar operations: event saves and deletes, and the
// calendar query of the appointment dialog.

#include "settings.h"

#include "store/eventosCalendario.h"
#include "store/filaLeida.h"
#include "store/guardarBaseDatos.h"
#include "shell/processImport.h"
#include "core/registroLog.h"

#include <QSqlError>
#include <QSqlQuery>

bool Settings::escribirEventos(const std::function<bool(guardarBaseDatos &)> &operacion)
{
    if (!permitido(OperacionDatos::GuardarEvento) || !abrirParaEscribir())
        return false;
    bool correcto = false;
    {
        guardarBaseDatos escritor(baseDatos, datosInstalacion, pathLog, QString());
        correcto = operacion(escritor);
    }
    baseDatos.close();
    return correcto;
}

bool Settings::guardarEventos(QList<objetoAuxiliar::datosEventos> eventos)
{
    return escribirEventos(
        [&](guardarBaseDatos &escritor) { return escritor.guardarEventosRecurrentes(eventos); });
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
    // The statements are fixed; only bound values come from the caller.
    QString sql;
    if (tipo == CitasProfesional)
        sql = QStringLiteral("SELECT * FROM Citas WHERE profesional = :profesional");
    else if (tipo == EventosProfesional)
        sql = QStringLiteral("SELECT * FROM EventosCalendario WHERE profesional = :profesional");
    else
        return {};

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
    {
        QSqlQuery consulta(baseDatos);
        consulta.setForwardOnly(true);
        bool correcto = consulta.prepare(sql);
        if (correcto) {
            consulta.bindValue(QStringLiteral(":profesional"), profesional);
            correcto = consulta.exec();
        }
        if (!correcto) {
            const QString error = consulta.lastError().isValid() ? consulta.lastError().text()
                                                                 : baseDatos.lastError().text();
            escribirLog(tipoLog::Errores, QStringLiteral("Error al ejecutar la Query: ") + error,
                        pathLog);
        }
        while (correcto && consulta.next()) {
            const QDate hoy = desde.isValid() ? desde : QDate::currentDate();
            const FilaLeida fila(consulta, modo);
            if (tipo == EventosProfesional) {
                const QDate fecha = eventosCalendario::fechaDeTexto(fila.texto("fecha"));
                if (!fecha.isValid() || fecha < hoy)
                    continue;
                objetoAuxiliar::datosEventos e;
                e.indexDB = fila.entero("indexDB");
                e.id = fila.id64("id");
                e.fecha = fecha;
                e.horaInicio = eventosCalendario::horaDeTexto(fila.texto("horaInicio"));
                e.horaFin = eventosCalendario::horaDeTexto(fila.texto("horaFin"));
                e.profesional = fila.entero("profesional");
                eventosCalendario::leerComentarios(fila.texto("comentarios"), e, false);
                resultado.append(QVariant::fromValue(e));
            } else {
                const QDateTime fechaCita = fila.fechaHora("fechaCita");
                if (!fechaCita.isValid() || fechaCita.date() < hoy)
                    continue;
                objetoAuxiliar::datosCita c;
                c.indexDB = fila.entero("indexDB");
                c.id = fila.id64("id");
                c.fechaCreacion = fila.fecha("fechaCreacion");
                c.fechaCita = fechaCita;
                c.profesional = fila.entero("profesional");
                c.tipoCita = fila.entero("tipoCita");
                c.tipoCitaGrupal = fila.entero("tipoCitaGrupal");
                c.tipoCitaOtra = fila.texto("tipoCitaOtra");
                c.acude = fila.entero("acude");
                c.modalidadCita = fila.entero("modalidadCita");
                c.listaEspera = fila.booleano("listaEspera");
                c.seguimiento = fila.texto("seguimiento");
                c.emergenciaVG = fila.entero("emergenciaVG");
                c.valoracionRiesgo = fila.entero("valoracionRiesgo");
                c.comentarioEmergencia = fila.texto("comentarioEmergencia");
                resultado.append(QVariant::fromValue(c));
            }
        }
    }
    // Statements end before the connection closes (an ODBC driver refuses to
    // disconnect while one is open).
    baseDatos.close();
    espera.close();
    return resultado;
}
