#include <QApplication>

#include "shell/MainWindow.h"
#include "shell/arranquePrograma.h"

int main(int argc, char *argv[])
{
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1");
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    arranquePrograma::prepararAplicacion();

    MainWindow ventana;
    ventana.show();
    ventana.iniciarPrograma();
    // The start-up chain may already have ended the program (bad config.xml,
    // wizard or login cancelled); its event loops have returned by now.
    if (ventana.programaTerminado())
        return 0;
    return app.exec();
}
