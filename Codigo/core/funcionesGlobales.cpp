/*
 * Holds the program's fixed identity texts, the country and province lists read from the Qt
 * resources, and two small helpers for XML output and file suffixes. textoVersionPrograma joins
 * the major version to the build code that versionPrograma returns, and both lists are read
 * through leerListaRecurso.
 */
#include "core/funcionesGlobales.h"

#include <QFile>
#include <QXmlStreamWriter>

namespace {

const char *const kCodigoCompilacion = "261100";
const char *const kVersionMayor = "1.5";

// Reads a text list of the resources: UTF-8, one entry per line (CRLF).
QStringList leerListaRecurso(const QString &ruta)
{
    QStringList lista;
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly))
        return lista;
    while (!fichero.atEnd()) {
        QByteArray linea = fichero.readLine();
        if (linea.endsWith('\n'))
            linea.chop(1);
        if (linea.endsWith('\r'))
            linea.chop(1);
        QString entrada = QString::fromUtf8(linea);
        const int nulo = entrada.indexOf(QChar(0));
        if (nulo >= 0)
            entrada.truncate(nulo);
        lista.append(entrada);
    }
    return lista;
}

} // namespace

QString versionPrograma()
{
    return QString::fromLatin1(kCodigoCompilacion);
}

QString textoVersionPrograma()
{
    return QString::fromLatin1(kVersionMayor) + QLatin1Char('.') + versionPrograma();
}

QString tituloPrograma()
{
    return QStringLiteral("Zadorede vu Vareziz");
}

QStringList listaPaises()
{
    return leerListaRecurso(QStringLiteral(":/datos/ListaPaises.txt"));
}

QStringList listaProvincias()
{
    return leerListaRecurso(QStringLiteral(":/datos/ListaProvincias.txt"));
}

void escribirElementoXml(QXmlStreamWriter &escritor, const QString &nombre,
                         const QString &contenido)
{
    escritor.writeStartElement(nombre);
    escritor.writeCharacters(contenido);
    escritor.writeEndElement();
}

QString rutaConSufijo(const QString &ruta, const QString &sufijo)
{
    if (ruta.isEmpty() || sufijo.isEmpty())
        return ruta;
    const QString final = QLatin1Char('.') + sufijo;
    // The comparison ignores case, so "informe.DOCX" with "docx" comes back unchanged, with no
    // second suffix added.
    if (ruta.endsWith(final, Qt::CaseInsensitive))
        return ruta;
    return ruta + final;
}
