#ifndef FUNCIONESGLOBALES_H
#define FUNCIONESGLOBALES_H

#include <QString>
#include <QStringList>

class QXmlStreamWriter;

// Código de compilación que la comprobación de actualizaciones compara como número.
QString versionPrograma();
// Texto de versión completo: "1.5." seguido del código de compilación.
QString textoVersionPrograma();
// Nombre del programa en la barra de título.
QString tituloPrograma();

// Listas de los recursos ":/datos/ListaPaises.txt" y ":/datos/ListaProvincias.txt",
// una entrada por línea y en el orden del fichero; vacías si el recurso no se abre.
QStringList listaPaises();
QStringList listaProvincias();

// Escribe <nombre>contenido</nombre> en el escritor (el contenido se escapa).
void escribirElementoXml(QXmlStreamWriter &escritor, const QString &nombre,
                         const QString &contenido);

#endif // FUNCIONESGLOBALES_H
