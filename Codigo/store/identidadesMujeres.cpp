#include "store/identidadesMujeres.h"

#include "store/tablasCampos.h"

#include <QSqlError>
#include <QSqlQuery>

namespace identidadesMujeres {

namespace {

// The column the field table gives the member.
template <typename T> QString columna(T objetoAuxiliar::datosMujer::*miembro)
{
    for (const auto &campo : tablasCampos::tabla<objetoAuxiliar::datosMujer>().campos) {
        const auto *m = std::get_if<T objetoAuxiliar::datosMujer::*>(&campo.miembro);
        if (m && *m == miembro)
            return QString::fromLatin1(campo.columna);
    }
    return QString();
}

} // namespace

bool leer(QSqlDatabase db, int modoCifrado, QMap<quint64, identidad> *guardadas, QString *error)
{
    guardadas->clear();
    const QString id = columna(&objetoAuxiliar::datosMujer::id);
    const QString dni = columna(&objetoAuxiliar::datosMujer::dni);
    const QString numero = columna(&objetoAuxiliar::datosMujer::numeroExpedienteMunicipal);
    QSqlQuery consulta(db);
    consulta.setForwardOnly(true);
    if (!consulta.exec(QStringLiteral("SELECT %1, %2, %3 FROM %4")
                           .arg(id, dni, numero,
                                QString::fromLatin1(
                                    tablasCampos::tabla<objetoAuxiliar::datosMujer>().nombre)))) {
        if (error)
            *error = QStringLiteral("Error al leer los DNI y números de expediente: ")
                + consulta.lastError().text();
        return false;
    }
    while (consulta.next()) {
        identidad i;
        i.dni = objetoAuxiliar::descifrarTexto(consulta.value(1).toString(), modoCifrado);
        i.numeroExpedienteMunicipal
            = objetoAuxiliar::descifrarTexto(consulta.value(2).toString(), modoCifrado);
        // The id is stored as decimal text.
        guardadas->insert(consulta.value(0).toString().toULongLong(), i);
    }
    if (consulta.lastError().isValid()) {
        if (error)
            *error = QStringLiteral("Error al leer los DNI y números de expediente: ")
                + consulta.lastError().text();
        return false;
    }
    return true;
}

} // namespace identidadesMujeres
