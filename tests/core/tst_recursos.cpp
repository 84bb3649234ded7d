#include <QtTest>
#include <QFile>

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
};

QTEST_MAIN(tst_recursos)
#include "tst_recursos.moc"
