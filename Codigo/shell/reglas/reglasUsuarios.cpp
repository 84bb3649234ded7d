/*
 * Holds the user-account rules: name checks that ignore blanks around the name, and the
 * password-change schedule. In that schedule resetPassword is a day interval counted from
 * ultimoReseteo, and -1 means no change is ever asked.
 */
#include "shell/reglas/reglasUsuarios.h"

#include "core/tiposInstalacion.h"

namespace reglasUsuarios {

bool nombreVacio(const QString &nombre)
{
    return nombre.trimmed().isEmpty();
}

bool nombreRepetido(const QString &nombre, const QStringList &existentes)
{
    const QString buscado = nombre.trimmed();
    for (const QString &existente : existentes) {
        // Both sides are trimmed and compared without case, so " Ana" matches "ana".
        if (existente.trimmed().compare(buscado, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QDate fechaProximoCambio(const objetoAuxiliar::datosUsuario &usuario)
{
    return usuario.ultimoReseteo.addDays(usuario.resetPassword);
}

bool cambioDebido(const objetoAuxiliar::datosUsuario &usuario, const QDate &hoy)
{
    if (usuario.resetPassword == -1)
        return false;
    const QDate vence = fechaProximoCambio(usuario);
    // Example: last change 1 January with interval 90 gives a due day of 1 April, so the change is
    // asked from that day on.
    return !vence.isValid() || vence <= hoy || vence.year() <= 1999;
}

objetoAuxiliar::datosUsuario trasCambioForzado(objetoAuxiliar::datosUsuario usuario,
                                               int tipoInstalacion, const QDate &hoy)
{
    usuario.ultimoReseteo = hoy;
    // Only SQLite-file installations drop to -1; the others keep their interval, now counted from
    // today.
    if (tiposInstalacion::esFicheroSqlite(tipoInstalacion))
        usuario.resetPassword = -1;
    return usuario;
}

QString textoProximoCambio(const objetoAuxiliar::datosUsuario &usuario)
{
    if (usuario.resetPassword == -1)
        return QStringLiteral("No es necesario cambiar la contraseña");
    return fechaProximoCambio(usuario).toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace reglasUsuarios
