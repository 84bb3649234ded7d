#ifndef ARBOLEVALUACION_H
#define ARBOLEVALUACION_H

// The reader of the initial-evaluation tree resources: a root element holding
// `item` elements, each with a `text` attribute and, in any order, `property`
// elements (name "whatsThis": the answer key; name "toolTip": a hint) and
// further `item` elements, its child nodes. Anything else is skipped whole.

class QTreeWidgetItem;
class QXmlStreamReader;

namespace arbolEvaluacion {

// Reads the element the reader stands on (a start element): an `item` becomes
// the last child of `padre`, with its nodes below it; a `property` applies to
// `padre` itself; any other element is skipped. Names are compared exactly. A
// document that breaks off keeps what was read before the error.
void leerItemsXml(QXmlStreamReader *reader, QTreeWidgetItem *padre);

} // namespace arbolEvaluacion

#endif // ARBOLEVALUACION_H
