#include <QtTest>

#include <QTemporaryDir>

#include "office/paqueteZip.h"

// The zip wrapper: entries in order, whole reads, atomic replacement.
class tst_paqueteZip : public QObject
{
    Q_OBJECT

    static QByteArray leer(const QString &fichero)
    {
        QFile f(fichero);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void entradasEnOrdenYContenidoIntacto()
    {
        QTemporaryDir dir;
        QByteArray binario(70000, '\0');
        for (int i = 0; i < binario.size(); ++i)
            binario[i] = char((i * 7919) >> 3);
        const QList<QPair<QString, QByteArray>> entradas = {
            {"[Content_Types].xml", "<Types/>"},
            {"word/", QByteArray()},
            {"word/document.xml", QByteArray(5000, 'x')},
            {"zeta/año ñ.bin", binario},
            {"alfa/vacía.txt", QByteArray()},
        };
        escritorZip escritor(9);
        for (const auto &e : entradas)
            escritor.anadirEntrada(e.first, e.second);
        const QString fichero = dir.filePath("p.zip");
        QVERIFY2(escritor.guardar(fichero), qPrintable(escritor.error()));
        // Deflate really compresses.
        QVERIFY(QFileInfo(fichero).size() < 5000 + binario.size());

        paqueteZip paquete;
        QVERIFY(paquete.abrir(fichero));
        QStringList nombres;
        for (const auto &e : entradas)
            nombres << e.first;
        QCOMPARE(paquete.nombres(), nombres);
        for (int i = 0; i < entradas.size(); ++i) {
            QByteArray datos;
            QVERIFY(paquete.leerEntrada(i, datos));
            QCOMPARE(datos, entradas.at(i).second);
            QVERIFY(paquete.leerEntrada(entradas.at(i).first, datos));
            QCOMPARE(datos, entradas.at(i).second);
        }
        QByteArray datos("basura");
        QVERIFY(!paquete.leerEntrada(QStringLiteral("no/existe"), datos));
        QVERIFY(datos.isEmpty());
        QVERIFY(!paquete.leerEntrada(99, datos));
    }

    void abrirLoQueNoEsUnPaquete_data()
    {
        QTest::addColumn<QByteArray>("contenido"); // null: the file does not exist
        QTest::newRow("no existe") << QByteArray();
        QTest::newRow("vacío") << QByteArray("");
        QTest::newRow("texto") << QByteArray("hola, esto no es un zip");
        QTest::newRow("cabecera zip truncada") << QByteArray("PK\x03\x04\x14\x00\x00\x00", 8);
    }

    void abrirLoQueNoEsUnPaquete()
    {
        QFETCH(QByteArray, contenido);
        QTemporaryDir dir;
        const QString fichero = dir.filePath("x.zip");
        if (!contenido.isNull()) {
            QFile f(fichero);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contenido);
        }
        paqueteZip paquete;
        QVERIFY(!paquete.abrir(fichero));
        QVERIFY(!paquete.error().isEmpty());
        QCOMPARE(paquete.numeroEntradas(), 0);
    }

    void entradaDanadaSeDetecta()
    {
        QTemporaryDir dir;
        const QString fichero = dir.filePath("d.zip");
        escritorZip escritor(1);
        escritor.anadirEntrada("a.txt", QByteArray(20000, 'a') + QByteArray("fin"));
        QVERIFY(escritor.guardar(fichero));
        // Flip a byte inside the compressed data (after the 30-byte header and name).
        QByteArray bytes = leer(fichero);
        bytes[40] = char(bytes[40] ^ 0x55);
        {
            QFile f(fichero);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        paqueteZip paquete;
        QVERIFY(paquete.abrir(fichero));
        QByteArray datos;
        QVERIFY(!paquete.leerEntrada(0, datos));
        QVERIFY(datos.isEmpty());
    }

    // A failed write leaves the target as it was; a good one keeps its
    // permissions and leaves no other file behind.
    void guardadoAtomico()
    {
        QTemporaryDir dir;
        const QString fichero = dir.filePath("destino.xlsx");
        {
            QFile f(fichero);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("original");
        }
        QVERIFY(QFile::setPermissions(fichero, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

        escritorZip repetido;
        repetido.anadirEntrada("a.xml", "1");
        repetido.anadirEntrada("a.xml", "2");
        QVERIFY(!repetido.guardar(fichero));
        QVERIFY(!repetido.error().isEmpty());
        QCOMPARE(leer(fichero), QByteArray("original"));

        escritorZip bueno;
        bueno.anadirEntrada("a.xml", "1");
        QVERIFY(!bueno.guardar(dir.filePath("no/existe/destino.xlsx")));
        QVERIFY(bueno.guardar(fichero));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"destino.xlsx"});
        QCOMPARE(QFile::permissions(fichero)
                     & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                        | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        paqueteZip paquete;
        QVERIFY(paquete.abrir(fichero));
        QCOMPARE(paquete.nombres(), QStringList{"a.xml"});
    }
};

QTEST_MAIN(tst_paqueteZip)
#include "tst_paqueteZip.moc"
