#ifndef DOCUMENTOEVALUACIONINICIAL_H
#define DOCUMENTOEVALUACIONINICIAL_H

// The initial-evaluation document of a case file: the woman's answers in
// placeholders of their own ("$R" + key in capitals + "$") and one section per
// child, made from the chunk templateHijo.txt and put in place of one of the
// template's eleven child slots ("$RH0$" to "$RH10$"), children in name order.

#include <QList>
#include <QString>
#include <QStringList>

#include "core/codigoExportacion.h"
#include "core/objetoAuxiliar.h"

QString rutaPlantillaHijo();

// The chunk of a child's section; empty when it cannot be read.
QString leerPlantillaHijo(const QString &ruta = rutaPlantillaHijo());

// A child's section: the chunk with "$H1$" the name, each answered
// "$H" + key + "$" the first answer of that key, and the placeholders of
// the entries left in claves emptied, all in one pass and escaped, so that
// typed text that reads like a placeholder prints as typed.
QString generarTextoHijo(QString nombre, QList<objetoAuxiliar::datosEvaluacionInicial> respuestas,
                         QStringList &claves);
QString generarTextoHijo(const QString &plantilla, const QString &nombre,
                         const QList<objetoAuxiliar::datosEvaluacionInicial> &respuestas,
                         QStringList &claves);

// claves: the keys of the questions on screen, the woman's in capitals ("1A")
// and "H" + key for each child tree ("H6D1"); an answer whose key is not
// there is left out, and so are answers marked for deletion. The slots of no
// child get a blank; with an unreadable chunk every slot does (and the log
// gets a line). A child beyond the eleventh slot is left out.
codigoExportacion crearDocumentoEvaluacionInicial(
    QList<objetoAuxiliar::datosEvaluacionInicial> respuestas, QStringList claves, QString ruta,
    objetoAuxiliar::datosAyuntamiento ayuntamiento, const QString &ficheroLog = QString(),
    const QString &plantillaHijo = rutaPlantillaHijo());

#endif // DOCUMENTOEVALUACIONINICIAL_H
