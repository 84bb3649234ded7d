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

// A file path that ends in "." + sufijo, compared without regard to case: the
// path itself when it already does, else the path with it appended, whatever
// dots the name holds ("1.7_MEMORIA ANUAL" and "docx" give
// "1.7_MEMORIA ANUAL.docx"). An empty path stays empty.
QString rutaConSufijo(const QString &ruta, const QString &sufijo);

// Writes <nombre>contenido</nombre> to the writer (the content escaped).
void escribirElementoXml(QXmlStreamWriter &escritor, const QString &nombre,
                         const QString &contenido);

#endif // FUNCIONESGLOBALES_H
