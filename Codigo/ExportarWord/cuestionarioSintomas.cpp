/*
 * Reads the symptom questionnaire's sections and questions from an XML resource with QDom, and
 * turns the kept answer text into a map from question id to chosen index and comment. The two
 * parts are independent: the questionnaire gives the ids, and the answers are keyed by the same
 * ids. Both public answer readers share one parser and differ only in whether entries of the
 * earlier bare-number layout are taken.
 */
#include "ExportarWord/cuestionarioSintomas.h"

#include <QDomDocument>
#include <QFile>
#include <QStringList>

QString rutaCuestionarioSintomas()
{
    return QStringLiteral(":/datos/CuestionarioSintomas/cuestionarioSintomas.xml");
}

bool leerCuestionarioSintomas(QList<seccionCuestionario> &secciones, const QString &ruta)
{
    // Cleared first, so every early false return leaves the list empty.
    secciones.clear();
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly))
        return false;
    QDomDocument documento;
    if (!documento.setContent(&fichero))
        return false;
    const QDomElement raiz = documento.documentElement();
    // Only "seccion" children of the root are read, and within them only "item" children; other
    // elements are skipped.
    for (QDomElement s = raiz.firstChildElement(QStringLiteral("seccion")); !s.isNull();
         s = s.nextSiblingElement(QStringLiteral("seccion"))) {
        seccionCuestionario seccion;
        seccion.titulo = s.attribute(QStringLiteral("text"));
        for (QDomElement i = s.firstChildElement(QStringLiteral("item")); !i.isNull();
             i = i.nextSiblingElement(QStringLiteral("item"))) {
            // The id and question text come from the item's first child element, whatever its
            // name. With no child the element is null, so its attribute reads empty, giving id 0
            // and an empty question.
            const QDomElement valor = i.firstChildElement();
            preguntaCuestionario pregunta;
            pregunta.item = i.attribute(QStringLiteral("text"));
            pregunta.id = valor.attribute(QStringLiteral("id")).toInt();
            pregunta.pregunta = valor.text();
            seccion.preguntas << pregunta;
        }
        secciones << seccion;
    }
    return true;
}

namespace {

QMap<int, respuestaCuestionario> leerRespuestas(const QString &texto, bool admitirAntiguas)
{
    QMap<int, respuestaCuestionario> respuestas;
    // A text with no ";" gives no answers, even when it holds one entry that only lacks its final
    // ";".
    if (!texto.contains(QLatin1Char(';')))
        return respuestas;
    QStringList partes = texto.split(QLatin1Char(';'));
    // Safe because the text holds a ";", so the split gives at least two parts.
    partes.removeLast(); // what follows the final ";" is no entry
    // The position counts from 1 so that a bare entry stands for the question at that place. For
    // example, "1;0;3;" gives 1 to {1}, 2 to {0} (0 is not 2), and 3 to {3}.
    for (int posicion = 1; posicion <= partes.size(); ++posicion) {
        const QString &parte = partes.at(posicion - 1);
        const QStringList campos = parte.split(QStringLiteral("||"));
        bool idCorrecto = false;
        bool indiceCorrecto = false;
        // For example, "12||1||dolor" gives id 12 with index 1 and comment "dolor". A three-field
        // entry whose numbers fail is dropped and never read as the earlier layout.
        if (campos.size() == 3) {
            const int id = campos.at(0).trimmed().toInt(&idCorrecto);
            const int indice = campos.at(1).trimmed().toInt(&indiceCorrecto);
            if (idCorrecto && indiceCorrecto && id > 0)
                respuestas.insert(id, {indice, campos.at(2)});
            continue;
        }
        if (!admitirAntiguas)
            continue;
        const int numero = parte.trimmed().toInt(&indiceCorrecto);
        respuestas.insert(posicion,
                          {indiceCorrecto && numero == posicion ? posicion : 0, QString()});
    }
    return respuestas;
}

} // namespace

QMap<int, respuestaCuestionario> leerRespuestasCuestionario(const QString &texto)
{
    return leerRespuestas(texto, true);
}

QMap<int, respuestaCuestionario> leerRespuestasCuestionarioCompletas(const QString &texto)
{
    return leerRespuestas(texto, false);
}
