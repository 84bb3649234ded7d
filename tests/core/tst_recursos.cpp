#include <QtTest>
#include <QFile>
#include <QImage>

// The program's resources are linked into every test and the executable.
class tst_recursos : public QObject
{
    Q_OBJECT
private slots:
    void iconoDelProgramaEnRecursos()
    {
        QFile f(QStringLiteral(":/Imagenes/bexilo.svg"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("<svg"));
    }

    // Images drawn at build time must be real pictures, the start logo included
    // (the main window and every document header show it).
    void imagenesGeneradasSonValidas()
    {
        for (const char *nombre :
             {"logo.png", "Desarrollo/logoInicio.png", "Settings.png", "logo.ico"}) {
            const QString ruta = QStringLiteral(":/Imagenes/") + QLatin1String(nombre);
            QImage img(ruta);
            QVERIFY2(!img.isNull(), qPrintable(ruta));
            QVERIFY(img.width() >= 16);
        }
    }
};

QTEST_MAIN(tst_recursos)
#include "tst_recursos.moc"
