#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1");
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    QLabel ventana(QStringLiteral("Bexilo"));
    ventana.setWindowTitle(QStringLiteral("Bexilo"));
    ventana.show();
    return app.exec();
}
