/*
 * Builds the placeholder values of the woman's and the minors' individual-plan templates from one
 * shared routine. Records marked for deletion are dropped first, so a record's row is its place
 * among the rest. Each row n has four "@" placeholders (individual tick, group tick, professional,
 * review date). Only the woman's free-text rows also carry a "$n$" indicator text. Rows the list
 * does not reach are blanked.
 */
#include "ExportarWord/documentoPlanIndividualizado.h"

#include "core/estadoFila.h"

namespace {

// The rows of the woman's plan whose indicator the professional writes
// ("Otros:"); only their indicator cell is a placeholder in the template.
const QList<int> filasTextoLibreMujer = {7, 16, 23, 33, 40, 45};

// Pads to two digits: 7 gives "07", and 120 stays "120".
QString numeroMarcador(int numero)
{
    return QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

mapaMarcadores valoresPlan(const QList<objetoAuxiliar::datosPlanIndividualizado> &plan,
                           const objetoAuxiliar::datosAyuntamiento &ayuntamiento,
                           const QList<int> &filasTextoLibre)
{
    // Dropping records here shifts every later record up a row.
    QList<objetoAuxiliar::datosPlanIndividualizado> filas;
    for (const auto &registro : plan)
        if (registro.estadoEnBaseDatos != estadoFila::Eliminar) // on its way out of the store
            filas << registro;

    mapaMarcadores valores;
    // At least all template rows are written. A longer list produces placeholders beyond them too.
    const int ultima = qMax(filasPlantillaPlan, filas.size());
    for (int n = 1; n <= ultima; ++n) {
        // For example, n = 3 gives "@09@" (d 3), "@10@", "@11@" and "@12@" (d 0).
        const auto marca = [n](int desplazamiento) {
            return QLatin1Char('@') + numeroMarcador(4 * n - desplazamiento) + QLatin1Char('@');
        };
        const QString texto = QLatin1Char('$') + numeroMarcador(n) + QLatin1Char('$');
        // A row past the list gets its four placeholders blanked; its "$n$" is blanked only when
        // it is a free-text row.
        if (n > filas.size()) {
            for (int d = 3; d >= 0; --d)
                valores.insert(marca(d), QString());
            if (filasTextoLibre.contains(n))
                valores.insert(texto, QString());
            continue;
        }
        const auto &fila = filas.at(n - 1);
        // Other rows print their indicator from the template, so their text is not written.
        if (filasTextoLibre.contains(n))
            valores.insert(texto, fila.metodologia_indicador);
        valores.insert(marca(3), textoMarcaX(fila.metodologia_individual));
        valores.insert(marca(2), textoMarcaX(fila.metodologia_grupal));
        valores.insert(marca(1),
                       objetoAuxiliar::nombreTipoProfesional(fila.profesional, ayuntamiento));
        valores.insert(marca(0), textoFecha(fila.proxima_revision));
    }
    return valores;
}

} // namespace

mapaMarcadores
valoresPlanIndividualizado(const QList<objetoAuxiliar::datosPlanIndividualizado> &plan,
                           const objetoAuxiliar::datosAyuntamiento &ayuntamiento)
{
    // The woman's plan passes its six free-text rows.
    return valoresPlan(plan, ayuntamiento, filasTextoLibreMujer);
}

mapaMarcadores
valoresPlanIndividualizadoMenor(const QList<objetoAuxiliar::datosPlanIndividualizado> &plan,
                                const objetoAuxiliar::datosAyuntamiento &ayuntamiento)
{
    // The minors' template prints its own indicator texts.
    return valoresPlan(plan, ayuntamiento, {});
}

codigoExportacion
crearDocumentoPlanIndividualizado(QList<objetoAuxiliar::datosPlanIndividualizado> plan,
                                  QString ruta, objetoAuxiliar::datosAyuntamiento ayuntamiento)
{
    return crearDocumentoWord(
        QStringLiteral(":/datos/PlanIndividualizado/planIndividualizado.docx"), ruta, ayuntamiento,
        valoresPlanIndividualizado(plan, ayuntamiento));
}

codigoExportacion
crearDocumentoPlanIndividualizadoMenor(QList<objetoAuxiliar::datosPlanIndividualizado> plan,
                                       QString ruta, objetoAuxiliar::datosAyuntamiento ayuntamiento)
{
    return crearDocumentoWord(
        QStringLiteral(":/datos/PlanIndividualizado/planIndividualizadoMenor.docx"), ruta,
        ayuntamiento, valoresPlanIndividualizadoMenor(plan, ayuntamiento));
}
