/*
 * Turns a woman's risk-scale records into placeholder values. The records not marked for deletion
 * are keyed by indicator number, so each number from first to last indicator gets its description
 * and level text, or blanks. The count placeholders come from contarRiesgos, six bands of serious
 * and plain counts followed by the two totals.
 */
#include "ExportarWord/documentoEscalaRiesgo.h"

#include <QMap>

#include "ExportarWord/itemsEscalaRiesgo.h"
#include "core/estadoFila.h"

namespace {

// For example, marca('D', 7) gives "$D07$". Numbers above 99 print in full.
QString marca(char letra, int numero)
{
    return QStringLiteral("$%1%2$").arg(QLatin1Char(letra)).arg(numero, 2, 10, QLatin1Char('0'));
}

} // namespace

mapaMarcadores valoresEscalaRiesgo(const QList<objetoAuxiliar::tipoEscalaRiesgo> &riesgos)
{
    // QMap::insert replaces, so the later record of the same indicator wins.
    QMap<int, objetoAuxiliar::tipoEscalaRiesgo> porIndicador;
    for (const auto &r : riesgos)
        if (r.estadoEnBaseDatos != estadoFila::Eliminar) // on its way out of the store
            porIndicador.insert(r.indiceEscala, r);

    mapaMarcadores valores;
    for (int n = escalaRiesgoItems::primerIndicador; n <= escalaRiesgoItems::ultimoIndicador; ++n) {
        const auto r = porIndicador.constFind(n);
        const bool hay = r != porIndicador.constEnd();
        valores.insert(marca('D', n), hay ? r->descripcion : QString());
        valores.insert(marca('R', n),
                       hay ? escalaRiesgoItems::textoNivel(r->indiceRiesgo) : QString());
    }
    const escalaRiesgoItems::resumenRiesgos cuentas = escalaRiesgoItems::contarRiesgos(riesgos);
    // Band b fills T(2b+1) with its serious count and T(2b+2) with its plain count; for example,
    // band 0 gives T01 and T02, and band 5 gives T11 and T12.
    for (int banda = 0; banda < 6; ++banda) {
        valores.insert(marca('T', 2 * banda + 1), QString::number(cuentas.graves[banda]));
        valores.insert(marca('T', 2 * banda + 2), QString::number(cuentas.riesgos[banda]));
    }
    // The totals follow the twelve band placeholders.
    valores.insert(marca('T', 13), QString::number(cuentas.totalGraves));
    valores.insert(marca('T', 14), QString::number(cuentas.totalRiesgos));
    return valores;
}

codigoExportacion crearDocumentoEscalaRiesgo(QList<objetoAuxiliar::tipoEscalaRiesgo> riesgos,
                                             QString ruta,
                                             objetoAuxiliar::datosAyuntamiento datosInstalacion)
{
    return crearDocumentoWord(QStringLiteral(":/datos/EscalaRiesgo/EscalaDeRiesgo.docx"), ruta,
                              datosInstalacion, valoresEscalaRiesgo(riesgos));
}
