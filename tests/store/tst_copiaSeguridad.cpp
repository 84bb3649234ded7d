#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "store/copiaSeguridad.h"

class tst_copiaSeguridad : public QObject
{
    Q_OBJECT

private:
    static void escribir(const QString &fichero, const QByteArray &contenido)
    {
        QFile f(fichero);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    }
    static QByteArray leer(const QString &fichero)
    {
        QFile f(fichero);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void debida_data()
    {
        QTest::addColumn<int>("diasDesdeCopia"); // -1000 stands for no date
        QTest::addColumn<QString>("intervalo");
        QTest::addColumn<bool>("debida");
        QTest::newRow("5: hace 4 dias") << 4 << "5" << false;
        QTest::newRow("5: hace 5 dias") << 5 << "5" << true;
        QTest::newRow("5: hace 6 dias") << 6 << "5" << true;
        QTest::newRow("5: hoy") << 0 << "5" << false;
        QTest::newRow("0: hoy") << 0 << "0" << true;
        QTest::newRow("vacio: hoy") << 0 << "" << true;
        QTest::newRow("no numero: hoy") << 0 << "ab" << true;
        QTest::newRow("negativo cuenta 0") << 0 << "-3" << true;
        QTest::newRow("99: hace 98") << 98 << "99" << false;
        QTest::newRow("copia en el futuro") << -1 << "5" << true;
        QTest::newRow("copia muy en el futuro") << -400 << "99" << true;
        QTest::newRow("sin fecha, 5") << -1000 << "5" << false;
        QTest::newRow("sin fecha, 0") << -1000 << "0" << true;
    }
    void debida()
    {
        QFETCH(int, diasDesdeCopia);
        QFETCH(QString, intervalo);
        QFETCH(bool, debida);
        const QDate hoy(2026, 12, 11);
        const QDate ultima = diasDesdeCopia == -1000 ? QDate() : hoy.addDays(-diasDesdeCopia);
        QCOMPARE(copiasSeguridad::esDebida(ultima, hoy, intervalo), debida);
    }

    void nombres_data()
    {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QString>("copia");
        QTest::newRow("normal") << "dbMujer.sqlite"
                                << "dbMujer_11122026.sqlite";
        QTest::newRow("varios puntos") << "casos.2024.sqlite"
                                       << "casos_11122026.sqlite";
        QTest::newRow("sin punto") << "datos"
                                   << "datos_11122026.";
    }
    void nombres()
    {
        QFETCH(QString, fichero);
        QFETCH(QString, copia);
        QTemporaryDir dir;
        const QString db = dir.filePath(fichero);
        escribir(db, "x");
        const QString canonica = QFileInfo(dir.path()).canonicalFilePath();
        QCOMPARE(copiasSeguridad::nombreCopia(db, QDate(2026, 12, 11)),
                 canonica + "/BackUp/" + copia);
    }

    void copiaPrivadaSinReemplazar()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath("dbMujer.sqlite");
        escribir(db, QByteArray(200000, 'a'));
        QFile::setPermissions(db,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        const QDate dia(2026, 12, 11);

        QString destino;
        QVERIFY(copiasSeguridad::hacerCopia(db, dia, &destino));
        QCOMPARE(destino,
                 QFileInfo(dir.path()).canonicalFilePath() + "/BackUp/dbMujer_11122026.sqlite");
        QCOMPARE(leer(destino), QByteArray(200000, 'a'));
        QCOMPARE(QFile::permissions(destino) & 0x7077,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(QFile::permissions(dir.filePath("BackUp")) & 0x7077,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        // Same day again: the day's copy stays as it was.
        escribir(db, "cambiada");
        QString otra;
        QVERIFY(!copiasSeguridad::hacerCopia(db, dia, &otra));
        QCOMPARE(otra, destino);
        QCOMPARE(leer(destino), QByteArray(200000, 'a'));

        // Another day makes another file.
        QVERIFY(copiasSeguridad::hacerCopia(db, dia.addDays(1), &otra));
        QCOMPARE(leer(otra), QByteArray("cambiada"));
        QCOMPARE(QDir(dir.filePath("BackUp")).entryList(QDir::Files).size(), 2);
    }

    void enlaceResuelto()
    {
        QTemporaryDir real, enlaces;
        const QString db = real.filePath("dbMujer.sqlite");
        escribir(db, "datos");
        const QString enlace = enlaces.filePath("enlace.sqlite");
        QVERIFY(QFile::link(db, enlace));
        QString destino;
        QVERIFY(copiasSeguridad::hacerCopia(enlace, QDate(2026, 1, 2), &destino));
        // The copy goes beside the real file, named after the name in use.
        QCOMPARE(destino,
                 QFileInfo(real.path()).canonicalFilePath() + "/BackUp/enlace_02012026.sqlite");
        QVERIFY(!QDir(enlaces.filePath("BackUp")).exists());
    }

    void baseDatosInexistente()
    {
        QTemporaryDir dir, trabajo;
        const QString anterior = QDir::currentPath();
        QDir::setCurrent(trabajo.path());
        QString destino;
        QVERIFY(
            !copiasSeguridad::hacerCopia(dir.filePath("no.sqlite"), QDate(2026, 1, 2), &destino));
        QVERIFY(destino.endsWith("/BackUp/no_02012026.sqlite"));
        QVERIFY(!QDir(dir.filePath("BackUp")).exists());
        QVERIFY(!QDir(trabajo.filePath("BackUp")).exists());
        QVERIFY(copiasSeguridad::carpetaCopias(QString()).isEmpty());
        QDir::setCurrent(anterior);
    }

    void copiarPrivadoNoSobrescribe()
    {
        QTemporaryDir dir;
        escribir(dir.filePath("a"), "nuevo");
        escribir(dir.filePath("b"), "viejo");
        QVERIFY(!copiasSeguridad::copiarPrivado(dir.filePath("a"), dir.filePath("b")));
        QCOMPARE(leer(dir.filePath("b")), QByteArray("viejo"));
        QVERIFY(!copiasSeguridad::copiarPrivado(dir.filePath("falta"), dir.filePath("c")));
        QVERIFY(!QFile::exists(dir.filePath("c")));
    }
};

QTEST_GUILESS_MAIN(tst_copiaSeguridad)
#include "tst_copiaSeguridad.moc"
