#ifndef FUNCIONESGLOBALES_H
#define FUNCIONESGLOBALES_H

#include <QString>
#include <QStringList>

class QXmlStreamWriter;

// The build code the update check compares as a number.
QString versionPrograma();
// The whole version text: "1.5." followed by the build code.
QString textoVersionPrograma();
// The program's name in the title bar.
QString tituloPrograma();

// The lists of the resources ":/datos/ListaPaises.txt" and ":/datos/ListaProvincias.txt",
// one entry per line in the file's order; empty when the resource does not open.
QStringList listaPaises();
QStringList listaProvincias();

// Writes <nombre>contenido</nombre> to the writer (the content escaped).
void escribirElementoXml(QXmlStreamWriter &escritor, const QString &nombre,
                         const QString &contenido);

#endif // FUNCIONESGLOBALES_H
