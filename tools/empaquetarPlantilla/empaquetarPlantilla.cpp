// Build-time tool: packs an Office template kept as text into its package.
//
//   bexilo_empaquetarPlantilla <folder> <out.docx|out.xlsx> [--imagenes <dir>]
//       Every file under <folder> becomes an entry under its relative path,
//       "[Content_Types].xml" and "_rels/.rels" first, the rest in name
//       order. XML parts must be well-formed; a .docx must pass the
//       placeholder check. Nothing is written when anything fails.
//       Pictures are not kept in the folder: its file "imagenes.lista" names,
//       one a line, a package entry and a picture under <dir> (the pictures
//       that tools/imagenes draws), e.g. "word/media/image1.png
//       Desarrollo/logoInicio.png"; blank lines and lines starting with "#"
//       are skipped. Its file "repetidos.lista" names, one a line, the
//       placeholders a Word template holds twice on purpose.
//   bexilo_empaquetarPlantilla --revisar <file.docx> [--repetidos <lista>]
//       Lists the placeholders of a built Word document and fails when one is
//       split across runs, mixed with other text or repeated (but for those
//       the list names, which must stand exactly twice).

#include "office/paqueteZip.h"
#include "ExportarWord/revisionPlantillaWord.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>

#include <pugixml.hpp>

#include <algorithm>

namespace {

QTextStream &salida()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &errores()
{
    static QTextStream s(stderr);
    return s;
}

int informar(const revisionPlantillaWord &r, const QString &nombre)
{
    for (const QString &m : r.marcadores)
        salida() << nombre << ": " << m << "\n";
    for (const QString &p : r.problemas)
        errores() << nombre << ": " << p << "\n";
    salida().flush();
    errores().flush();
    return r.correcta() ? 0 : 1;
}

const char *const listaImagenes = "imagenes.lista";
const char *const listaRepetidos = "repetidos.lista";

// The lines of a list file that are neither blank nor comments; none when the
// file does not exist. False when it cannot be read.
bool leerLineas(const QString &fichero, QStringList &lineas)
{
    QFile lista(fichero);
    if (!lista.exists())
        return true;
    if (!lista.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errores() << "No se puede leer " << fichero << "\n";
        return false;
    }
    while (!lista.atEnd()) {
        const QString linea = QString::fromUtf8(lista.readLine()).trimmed();
        if (!linea.isEmpty() && !linea.startsWith(QLatin1Char('#')))
            lineas << linea;
    }
    return true;
}

// The entries that imagenes.lista adds: entry name -> picture file. False,
// with the reason written, when the list is malformed or a picture is missing.
bool leerListaImagenes(const QDir &raiz, const QString &carpetaImagenes,
                       QMap<QString, QString> &imagenes)
{
    QFile lista(raiz.filePath(QLatin1String(listaImagenes)));
    if (!lista.exists())
        return true;
    if (!lista.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errores() << "No se puede leer " << lista.fileName() << "\n";
        return false;
    }
    if (carpetaImagenes.isEmpty()) {
        errores() << lista.fileName() << ": falta --imagenes <carpeta>\n";
        return false;
    }
    int numero = 0;
    while (!lista.atEnd()) {
        ++numero;
        const QString linea = QString::fromUtf8(lista.readLine()).trimmed();
        if (linea.isEmpty() || linea.startsWith(QLatin1Char('#')))
            continue;
        const QStringList partes = linea.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString fichero = QDir(carpetaImagenes).filePath(partes.value(1));
        if (partes.size() != 2 || imagenes.contains(partes.at(0))) {
            errores() << lista.fileName() << ":" << numero
                      << ": se espera \"<entrada> <imagen>\", una vez por entrada\n";
            return false;
        }
        if (!QFileInfo(fichero).isFile()) {
            errores() << lista.fileName() << ":" << numero << ": no existe " << fichero << "\n";
            return false;
        }
        imagenes.insert(partes.at(0), fichero);
    }
    return true;
}

int empaquetar(const QString &carpeta, const QString &destino, const QString &carpetaImagenes)
{
    const QDir raiz(carpeta);
    if (!raiz.exists()) {
        errores() << "No existe la carpeta " << carpeta << "\n";
        return 1;
    }
    QMap<QString, QString> imagenes;
    if (!leerListaImagenes(raiz, carpetaImagenes, imagenes))
        return 1;
    QStringList repetidos;
    if (!leerLineas(raiz.filePath(QLatin1String(listaRepetidos)), repetidos))
        return 1;
    QStringList nombres;
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString nombre = raiz.relativeFilePath(it.next());
        if (nombre != QLatin1String(listaImagenes) && nombre != QLatin1String(listaRepetidos))
            nombres << nombre;
    }
    for (auto i = imagenes.constBegin(); i != imagenes.constEnd(); ++i) {
        if (nombres.contains(i.key())) {
            errores() << carpeta << ": " << i.key() << " está en la carpeta y en " << listaImagenes
                      << "\n";
            return 1;
        }
        nombres << i.key();
    }
    auto rango = [](const QString &n) {
        if (n == QLatin1String("[Content_Types].xml"))
            return 0;
        if (n == QLatin1String("_rels/.rels"))
            return 1;
        return 2;
    };
    std::sort(nombres.begin(), nombres.end(), [&](const QString &a, const QString &b) {
        return rango(a) != rango(b) ? rango(a) < rango(b) : a < b;
    });
    if (!nombres.contains(QStringLiteral("[Content_Types].xml"))) {
        errores() << carpeta << ": falta [Content_Types].xml\n";
        return 1;
    }

    escritorZip paquete(6);
    for (const QString &nombre : qAsConst(nombres)) {
        QFile f(imagenes.value(nombre, raiz.filePath(nombre)));
        if (!f.open(QIODevice::ReadOnly)) {
            errores() << "No se puede leer " << f.fileName() << "\n";
            return 1;
        }
        const QByteArray datos = f.readAll();
        if (nombre.endsWith(QLatin1String(".xml")) || nombre.endsWith(QLatin1String(".rels"))) {
            pugi::xml_document doc;
            const pugi::xml_parse_result r
                = doc.load_buffer(datos.constData(), size_t(datos.size()));
            if (!r) {
                errores() << nombre << ": XML no válido (" << r.description() << ", posición "
                          << r.offset << ")\n";
                return 1;
            }
        }
        paquete.anadirEntrada(nombre, datos);
    }
    if (destino.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive)) {
        QFile documento(raiz.filePath(QStringLiteral("word/document.xml")));
        if (!documento.open(QIODevice::ReadOnly)) {
            errores() << carpeta << ": falta word/document.xml\n";
            return 1;
        }
        if (informar(revisionPlantillaWord::revisarDocumento(documento.readAll(), repetidos),
                     QFileInfo(destino).fileName())
            != 0)
            return 1;
    }
    QDir().mkpath(QFileInfo(destino).absolutePath());
    if (!paquete.guardar(destino)) {
        errores() << paquete.error() << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if ((args.size() == 2 || (args.size() == 4 && args.at(2) == QLatin1String("--repetidos")))
        && args.at(0) == QLatin1String("--revisar")) {
        QStringList repetidos;
        if (args.size() == 4 && !leerLineas(args.at(3), repetidos))
            return 1;
        return informar(revisionPlantillaWord::revisar(args.at(1), repetidos),
                        QFileInfo(args.at(1)).fileName());
    }
    if (args.size() == 2)
        return empaquetar(args.at(0), args.at(1), QString());
    if (args.size() == 4 && args.at(2) == QLatin1String("--imagenes"))
        return empaquetar(args.at(0), args.at(1), args.at(3));
    errores() << "Uso: bexilo_empaquetarPlantilla <carpeta> <salida.docx|.xlsx> [--imagenes "
                 "<carpeta>]\n"
                 "     bexilo_empaquetarPlantilla --revisar <fichero.docx> [--repetidos "
                 "<lista>]\n";
    return 2;
}
