/*
 * Gives office-format tests tools that are independent of the code under test. ejecutarPython runs
 * a script under the system Python with a cleaned environment and a time limit. crearPaquete
 * builds a ZIP from given entries with the program's zip writer; crearDocx builds on it to make a
 * minimal Word package, whose document.xml documentoWord can produce. entradaPaquete reads one
 * entry back through the program's zip reader. libreOffice finds LibreOffice, and
 * convertirConLibreOffice drives a headless conversion with it.
 */
#include "pruebasOffice.h"

#include "office/paqueteZip.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace pruebasOffice {

QString python()
{
    // A fixed path rather than a PATH search, so a python3 that comes first on PATH is never used.
    return QStringLiteral("/usr/bin/python3");
}

bool ejecutarPython(const QString &script, const QStringList &argumentos, QByteArray *salida,
                    QString *error, int esperaMs)
{
    QProcess proceso;
    proceso.setProgram(python());
    // The script path comes first, then its arguments.
    proceso.setArguments(QStringList{script} + argumentos);
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // Only Debian's own modules: nothing from a virtual environment on PATH.
    entorno.remove(QStringLiteral("PYTHONPATH"));
    entorno.remove(QStringLiteral("PYTHONHOME"));
    // Forces UTF-8 on the script's standard streams, so the error text decoded with fromUtf8 below
    // reads correctly under any locale.
    entorno.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    proceso.setProcessEnvironment(entorno);
    proceso.start();
    // waitForFinished also returns false when the program cannot start, so that case lands here
    // too. The error text is taken before the kill, and the process is killed and waited for so
    // that no child outlives the call.
    if (!proceso.waitForFinished(esperaMs)) {
        if (error)
            *error = QStringLiteral("%1 no termina: %2").arg(script, proceso.errorString());
        proceso.kill();
        proceso.waitForFinished();
        return false;
    }
    if (salida)
        *salida = proceso.readAllStandardOutput();
    // A crash counts as a failure even when its exit code reads 0.
    const bool correcto = proceso.exitStatus() == QProcess::NormalExit && proceso.exitCode() == 0;
    if (!correcto && error)
        *error = QString::fromUtf8(proceso.readAllStandardError());
    return correcto;
}

bool crearPaquete(const QString &ruta, const QList<QPair<QString, QByteArray>> &entradas)
{
    escritorZip escritor(6);
    for (const auto &e : entradas)
        escritor.anadirEntrada(e.first, e.second);
    return escritor.guardar(ruta);
}

QByteArray documentoWord(const QByteArray &cuerpo)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<w:document "
                      "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                      "<w:body>")
        + cuerpo + QByteArray("<w:sectPr/></w:body></w:document>");
}

QByteArray entradaPaquete(const QString &paquete, const QString &nombre)
{
    paqueteZip zip;
    QByteArray datos;
    // If the package cannot be opened, no entry is read and the result stays empty.
    if (zip.abrir(paquete))
        zip.leerEntrada(nombre, datos);
    return datos;
}

bool crearDocx(const QString &ruta, const QByteArray &documentoXml,
               const QList<QPair<QString, QByteArray>> &extra)
{
    QList<QPair<QString, QByteArray>> entradas;
    // [Content_Types].xml gives default types for .rels, .xml and .png parts plus an override for
    // the main part, so an extra PNG image needs no entry of its own. _rels/.rels points the
    // package at word/document.xml.
    entradas << qMakePair(
        QStringLiteral("[Content_Types].xml"),
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                   "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                   "<Default Extension=\"rels\" "
                   "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                   "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                   "<Default Extension=\"png\" ContentType=\"image/png\"/>"
                   "<Override PartName=\"/word/document.xml\" "
                   "ContentType=\"application/"
                   "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
                   "</Types>"))
             << qMakePair(
                    QStringLiteral("_rels/.rels"),
                    QByteArray(
                        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                        "<Relationships "
                        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" "
                        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                        "relationships/officeDocument\" Target=\"word/document.xml\"/>"
                        "</Relationships>"))
             << qMakePair(QStringLiteral("word/document.xml"), documentoXml);
    // Extra entries follow the three fixed ones, in their given order.
    entradas << extra;
    return crearPaquete(ruta, entradas);
}

QString libreOffice()
{
    // soffice is tried before libreoffice; the first one found on PATH is used.
    for (const char *nombre : {"soffice", "libreoffice"}) {
        const QString ruta = QStandardPaths::findExecutable(QString::fromLatin1(nombre));
        if (!ruta.isEmpty())
            return ruta;
    }
    return QString();
}

bool convertirConLibreOffice(const QString &fichero, const QString &formato, const QString &carpeta,
                             QString *error)
{
    const QString soffice = libreOffice();
    if (soffice.isEmpty()) {
        if (error)
            *error = QStringLiteral("LibreOffice no está instalado");
        return false;
    }
    // A profile of its own, so that a running LibreOffice is never disturbed.
    const QString perfil = QDir(carpeta).filePath(QStringLiteral("perfil-lo"));
    QProcess proceso;
    proceso.start(soffice,
                  {QStringLiteral("-env:UserInstallation=file://") + perfil,
                   QStringLiteral("--headless"), QStringLiteral("--convert-to"), formato,
                   QStringLiteral("--outdir"), carpeta, fichero});
    // After 180 seconds the process is killed and waited for, and the call fails.
    if (!proceso.waitForFinished(180000)) {
        proceso.kill();
        proceso.waitForFinished();
        if (error)
            *error = QStringLiteral("LibreOffice no termina");
        return false;
    }
    // The output name is derived the way LibreOffice names it: the input's complete base name plus
    // the part of the format before ':'. For example, "pdf:writer_pdf_Export" on a.b.docx expects
    // a.b.pdf in carpeta.
    const QString extension = formato.section(QLatin1Char(':'), 0, 0);
    const QString salida = QDir(carpeta).filePath(QFileInfo(fichero).completeBaseName()
                                                  + QLatin1Char('.') + extension);
    // Standard error is handed back even when the call succeeds, so *error may hold messages
    // alongside a true result.
    if (error)
        *error = QString::fromUtf8(proceso.readAllStandardError());
    // Success needs both a zero exit code and a non-empty output file at the derived path.
    return proceso.exitCode() == 0 && QFileInfo(salida).size() > 0;
}

} // namespace pruebasOffice
