/*
 * Reads every stored woman's id, identity document and municipal case number with one statement.
 * Its column and table names come from the datosMujer field table. consulta builds that statement,
 * and leer runs it forward-only, deciphers the two texts with the given mode and fills the vector.
 * A statement that does not run and a step that fails both return false with the same Spanish
 * message.
 */
#include "store/identidadesMujeres.h"

#include "store/tablasCampos.h"

#include <QSqlError>
#include <QSqlQuery>

namespace identidadesMujeres {

namespace {

// The column the field table gives the member.
template <typename T> QString columna(T objetoAuxiliar::datosMujer::*miembro)
{
    // Looks for the entry whose member pointer has this exact type and points to this member; an
    // entry of another member type fails get_if and is passed over.
    for (const auto &campo : tablasCampos::tabla<objetoAuxiliar::datosMujer>().campos) {
        const auto *m = std::get_if<T objetoAuxiliar::datosMujer::*>(&campo.miembro);
        if (m && *m == miembro)
            return QString::fromLatin1(campo.columna);
    }
    // A member the field table does not list gives an empty name.
    return QString();
}

} // namespace

QString consulta()
{
    return QStringLiteral("SELECT %1, %2, %3 FROM %4")
        .arg(columna(&objetoAuxiliar::datosMujer::id), columna(&objetoAuxiliar::datosMujer::dni),
             columna(&objetoAuxiliar::datosMujer::numeroExpedienteMunicipal),
             QString::fromLatin1(tablasCampos::tabla<objetoAuxiliar::datosMujer>().nombre));
}

bool leer(QSqlDatabase db, int modoCifrado, QVector<identidad> *guardadas, QString *error)
{
    // Cleared first, so after a failed step the vector holds only the rows read before it.
    guardadas->clear();
    const auto fallo = [&](const QSqlQuery &q) {
        if (error)
            *error = QStringLiteral("Error al leer los DNI y números de expediente: ")
                + q.lastError().text();
        return false;
    };
    QSqlQuery lectura(db);
    lectura.setForwardOnly(true);
    if (!lectura.exec(consulta()))
        return fallo(lectura);
    while (lectura.next()) {
        identidad i;
        // The id is stored as decimal text.
        i.id = lectura.value(0).toString().toULongLong();
        i.dni = objetoAuxiliar::descifrarTexto(lectura.value(1).toString(), modoCifrado);
        i.numeroExpedienteMunicipal
            = objetoAuxiliar::descifrarTexto(lectura.value(2).toString(), modoCifrado);
        guardadas->append(i);
    }
    // A failed step ends next() just as the last row does; only the query's error tells them
    // apart.
    if (lectura.lastError().isValid())
        return fallo(lectura);
    return true;
}

} // namespace identidadesMujeres
