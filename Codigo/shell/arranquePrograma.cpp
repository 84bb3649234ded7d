#include "shell/arranquePrograma.h"

#include "core/textosEspanol.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace arranquePrograma {

namespace {

// Where Qt's catalogues are looked for: beside the program first (an
// installation carries its own), then where this Qt keeps them.
QStringList carpetasTraducciones()
{
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QLibraryInfo::location(QLibraryInfo::TranslationsPath)};
}

bool instalarTraducciones()
{
    // qt_es names the catalogues of every Qt module; qtbase_es alone covers the
    // widgets when the meta catalogue is missing.
    for (const QString &carpeta : carpetasTraducciones()) {
        for (const char *catalogo : {"qt_es", "qtbase_es"}) {
            auto *traductor = new QTranslator(QCoreApplication::instance());
            if (traductor->load(QLatin1String(catalogo), carpeta)) {
                QCoreApplication::installTranslator(traductor);
                return true;
            }
            delete traductor;
        }
    }
    return false;
}

} // namespace

bool prepararAplicacion()
{
    static const bool traducido = [] {
        // Every text of the program is Spanish, whatever the system's
        // language: the date pickers' month and day names follow this too.
        QLocale::setDefault(textosEspanol::locale());
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/Imagenes/logo.ico")));
        return instalarTraducciones();
    }();
    return traducido;
}

} // namespace arranquePrograma
