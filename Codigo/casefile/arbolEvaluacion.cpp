/*
 * Builds a QTreeWidgetItem tree from an XML stream. leerItemsXml turns each item element into a
 * node and recurses into its nested items. aplicarPropiedad gives a property element's text to the
 * enclosing node as its what's-this or tool-tip text. A node is attached only when it has a
 * parent; without one its subtree is read and then discarded.
 */
#include "casefile/arbolEvaluacion.h"

#include <QTreeWidgetItem>
#include <QXmlStreamReader>

namespace arbolEvaluacion {

namespace {

// A `property` element: its text as the node's answer key or tool tip.
void aplicarPropiedad(QXmlStreamReader *reader, QTreeWidgetItem *nodo)
{
    const QString nombre = reader->attributes().value(QLatin1String("name")).toString();
    // Reads the text before checking the node, so the reader always moves past the property's end,
    // even when there is no node to receive it.
    const QString texto = reader->readElementText(QXmlStreamReader::SkipChildElements);
    if (!nodo)
        return;
    if (nombre == QLatin1String("whatsThis"))
        nodo->setWhatsThis(0, texto);
    else if (nombre == QLatin1String("toolTip"))
        nodo->setToolTip(0, texto);
}

} // namespace

void leerItemsXml(QXmlStreamReader *reader, QTreeWidgetItem *padre)
{
    if (!reader)
        return;
    if (reader->name() == QLatin1String("property")) {
        aplicarPropiedad(reader, padre);
        return;
    }
    if (reader->name() != QLatin1String("item")) {
        reader->skipCurrentElement();
        return;
    }
    auto *nodo = new QTreeWidgetItem;
    nodo->setText(0, reader->attributes().value(QLatin1String("text")).toString());
    // Loops over the item's child start elements until its end element, or until a reader error
    // ends the loop early.
    while (reader->readNextStartElement()) {
        if (reader->name() == QLatin1String("property"))
            aplicarPropiedad(reader, nodo);
        else if (reader->name() == QLatin1String("item"))
            leerItemsXml(reader, nodo);
        else
            reader->skipCurrentElement();
    }
    // Without a parent the new node has no owner, so it is deleted together with everything read
    // into it.
    if (padre)
        padre->addChild(nodo);
    else
        delete nodo;
}

} // namespace arbolEvaluacion
