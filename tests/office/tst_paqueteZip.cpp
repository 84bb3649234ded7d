/*
 * Tests a zip package writer (escritorZip) and reader (paqueteZip) by building packages with the
 * writer, sometimes altering their bytes afterwards, and checking what the reader accepts, lists
 * and returns. The helpers make data that compresses poorly, rewrite the sizes in an entry's
 * central directory record, and read files whole. Most cases open each package both from its file
 * and from its bytes in memory, and expect the same result either way. The last test checks that
 * saving over an existing file either leaves it untouched or replaces it whole, keeping its
 * permissions.
 */
#include <QtTest>

#include <QTemporaryDir>
#include <QtEndian>

#include "office/paqueteZip.h"

using Entradas = QList<QPair<QString, QByteArray>>;
// Registering the list type lets it serve as a QTest data column read back with QFETCH.
Q_DECLARE_METATYPE(Entradas)

// The zip wrapper: entries in order, whole reads, atomic replacement, and
// hostile packages refused before anything is unpacked.
class tst_paqueteZip : public QObject
{
    Q_OBJECT

    static constexpr qint64 MiB = 1024 * 1024;

    // Text that deflate compresses only a little (about 2:1).
    static QByteArray pocoComprimible(int tamano)
    {
        QByteArray datos(tamano, '\0');
        quint32 x = 12345;
        for (int i = 0; i < tamano; ++i) {
            // A linear congruential step that wraps modulo 2^32 through unsigned arithmetic; the
            // fixed seed makes equal sizes give equal bytes on every run.
            x = x * 1103515245u + 12345u;
            datos[i] = char('a' + (x >> 16) % 26);
        }
        return datos;
    }

    // Makes the central directory record of one entry declare other sizes:
    // what a package opened for reading is judged by.
    static bool declararTamanos(QByteArray &zip, const QByteArray &nombre, quint32 comprimido,
                                quint32 real)
    {
        // Each central directory record starts with this signature; searching again from pos + 4
        // moves past the current match.
        for (int pos = zip.indexOf("PK\x01\x02"); pos >= 0;
             pos = zip.indexOf("PK\x01\x02", pos + 4)) {
            // The file name length sits at offset 28 of a central directory record, and the name
            // itself starts at offset 46.
            const int largo = qFromLittleEndian<quint16>(zip.constData() + pos + 28);
            if (zip.mid(pos + 46, largo) == nombre) {
                // Compressed size at offset 20 and uncompressed size at offset 24; only the first
                // record with that name is changed, and the local header keeps the true sizes.
                qToLittleEndian<quint32>(comprimido, zip.data() + pos + 20);
                qToLittleEndian<quint32>(real, zip.data() + pos + 24);
                return true;
            }
        }
        return false;
    }

    static QByteArray leer(const QString &fichero)
    {
        QFile f(fichero);
        // A file that cannot be opened reads as an empty array, the same as an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    // Deflated (level 9) or stored (level 0), read back from the file or from
    // its bytes in memory.
    void entradasEnOrdenYContenidoIntacto_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<bool>("enMemoria");
        // Four rows: levels 9 and 0, each read from a file and from memory.
        for (const int nivel : {9, 0})
            for (const bool memoria : {false, true})
                QTest::addRow("nivel %d, %s", nivel, memoria ? "en memoria" : "fichero")
                    << nivel << memoria;
    }
    void entradasEnOrdenYContenidoIntacto()
    {
        QFETCH(int, nivel);
        QFETCH(bool, enMemoria);
        QTemporaryDir dir;
        QByteArray binario(70000, '\0');
        // Each byte is the low byte of (i * 7919) >> 3; for i = 1 that is 989, whose low byte is
        // 221.
        for (int i = 0; i < binario.size(); ++i)
            binario[i] = char((i * 7919) >> 3);
        // The names are not in sorted order and include a directory, an empty file and non-ASCII
        // characters, so nombres() must keep insertion order exactly.
        const QList<QPair<QString, QByteArray>> entradas = {
            {"[Content_Types].xml", "<Types/>"},
            {"word/", QByteArray()},
            {"word/document.xml", QByteArray(5000, 'x')},
            {"zeta/año ñ.bin", binario},
            {"alfa/vacía.txt", QByteArray()},
        };
        escritorZip escritor(nivel);
        for (const auto &e : entradas)
            escritor.anadirEntrada(e.first, e.second);
        const QString fichero = dir.filePath("p.zip");
        QVERIFY2(escritor.guardar(fichero), qPrintable(escritor.error()));
        // Deflate really compresses; a stored package holds the bytes as they are.
        if (nivel > 0)
            QVERIFY(QFileInfo(fichero).size() < 5000 + binario.size());
        else
            QVERIFY(leer(fichero).contains(binario));

        paqueteZip paquete;
        QVERIFY(enMemoria ? paquete.abrirDatos(leer(fichero)) : paquete.abrir(fichero));
        QStringList nombres;
        for (const auto &e : entradas)
            nombres << e.first;
        QCOMPARE(paquete.nombres(), nombres);
        for (int i = 0; i < entradas.size(); ++i) {
            QByteArray datos;
            QVERIFY(paquete.leerEntrada(i, datos));
            QCOMPARE(datos, entradas.at(i).second);
            // Each entry must also be found by name, with the same bytes as by index.
            QVERIFY(paquete.leerEntrada(entradas.at(i).first, datos));
            QCOMPARE(datos, entradas.at(i).second);
        }
        // The buffer starts non-empty so the check below shows that a failed lookup clears it.
        QByteArray datos("basura");
        QVERIFY(!paquete.leerEntrada(QStringLiteral("no/existe"), datos));
        QVERIFY(datos.isEmpty());
        // Only five entries exist, so index 99 is out of range.
        QVERIFY(!paquete.leerEntrada(99, datos));
    }

    void abrirLoQueNoEsUnPaquete_data()
    {
        QTest::addColumn<QByteArray>("contenido"); // null: the file does not exist
        QTest::newRow("no existe") << QByteArray();
        QTest::newRow("vacío") << QByteArray("");
        QTest::newRow("texto") << QByteArray("hola, esto no es un zip");
        // Eight bytes: a local header signature followed by a header cut short.
        QTest::newRow("cabecera zip truncada") << QByteArray("PK\x03\x04\x14\x00\x00\x00", 8);
    }

    void abrirLoQueNoEsUnPaquete()
    {
        QFETCH(QByteArray, contenido);
        QTemporaryDir dir;
        const QString fichero = dir.filePath("x.zip");
        // QByteArray() is null while "" is empty but not null, so only the first row leaves no
        // file on disk.
        if (!contenido.isNull()) {
            QFile f(fichero);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contenido);
        }
        paqueteZip paquete;
        QVERIFY(!paquete.abrir(fichero));
        QVERIFY(!paquete.error().isEmpty());
        QCOMPARE(paquete.numeroEntradas(), 0);
        // The same object, after a failed abrir, must also refuse the same bytes given in memory.
        QVERIFY(!paquete.abrirDatos(contenido));
        QVERIFY(!paquete.error().isEmpty());
        QCOMPARE(paquete.numeroEntradas(), 0);
        QVERIFY(!paquete.abierto());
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
        // The 30-byte local header plus the 5-byte name "a.txt" end at offset 35, so byte 40 lies
        // inside the deflated stream.
        bytes[40] = char(bytes[40] ^ 0x55);
        {
            QFile f(fichero);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        paqueteZip paquete;
        // The directory is untouched, so opening succeeds; the damage only shows when the entry is
        // read.
        QVERIFY(paquete.abrir(fichero));
        QByteArray datos;
        QVERIFY(!paquete.leerEntrada(0, datos));
        QVERIFY(datos.isEmpty());
    }

    // Sizes, ratios, counts and names a package may not have. Each refused
    // package is refused as a whole at opening, with the one message the
    // user sees, and nothing of it is unpacked; the accepted ones read whole.
    void paquetesHostiles_data()
    {
        QTest::addColumn<Entradas>("entradas");
        // Sizes written over the central directory of the entry named there:
        // "nombre:comprimido:real" (empty: as written).
        QTest::addColumn<QStringList>("declarados");
        // A name written over another in the finished file, "antes:después"
        // (escritorZip itself refuses repeated names).
        QTest::addColumn<QString>("renombrar");
        QTest::addColumn<bool>("aceptado");

        // Two MiB of zeros deflate to a few KB, an extreme ratio the reader must refuse.
        const QByteArray ceros2M(int(2 * MiB), '\0');
        QTest::newRow("bomba: 2 MiB de ceros en unos KB")
            << Entradas{{"xl/worksheets/sheet1.xml", ceros2M}} << QStringList() << "" << false;
        // Just under one MiB of spaces also compresses extremely well, yet this row expects
        // acceptance.
        QTest::newRow("bajo el umbral la proporción no cuenta")
            << Entradas{{"word/document.xml", QByteArray(int(MiB) - 1, ' ')}} << QStringList() << ""
            << true;
        QTest::newRow("grande y poco comprimible")
            << Entradas{{"word/media/image1.png", pocoComprimible(int(3 * MiB))}} << QStringList()
            << "" << true;
        // The declared compressed size is half the real one, a modest ratio, so only the per-entry
        // maximum can refuse it.
        QTest::newRow("entrada que declara más del máximo")
            << Entradas{{"a.xml", pocoComprimible(1000)}}
            << QStringList{QStringLiteral("a.xml:%1:%2")
                               .arg(paqueteZip::tamanoMaximoEntrada / 2)
                               .arg(paqueteZip::tamanoMaximoEntrada + 1)}
            << "" << false;
        // Each entry declares 100 MiB real and 60 MiB compressed: three make 300 MiB and are
        // refused, while two make 200 MiB and are accepted.
        const QString cien = QStringLiteral(":%1:%2").arg(60 * MiB).arg(100 * MiB);
        QTest::newRow("tres entradas que suman más del total")
            << Entradas{{"a.xml", "a"}, {"b.xml", "b"}, {"c.xml", "c"}}
            << QStringList{"a.xml" + cien, "b.xml" + cien, "c.xml" + cien} << "" << false;
        QTest::newRow("dos entradas bajo el total")
            << Entradas{{"a.xml", "a"}, {"b.xml", "b"}}
            << QStringList{"a.xml" + cien, "b.xml" + cien} << "" << true;
        Entradas muchas;
        // The loop runs maximoEntradas + 1 times, one entry over the limit.
        for (int i = 0; i <= paqueteZip::maximoEntradas; ++i)
            muchas.append({QStringLiteral("e/%1").arg(i), QByteArray()});
        QTest::newRow("más entradas de las permitidas") << muchas << QStringList() << "" << false;
        // "documenX" and "document" have the same length, so the byte replacement keeps every
        // offset and size in the file valid.
        QTest::newRow("nombre repetido")
            << Entradas{{"word/document.xml", "<a/>"}, {"word/documenX.xml", "<b/>"}}
            << QStringList() << "word/documenX.xml:word/document.xml" << false;

        // Names that climb out of the root, are absolute, use a backslash or a drive letter,
        // contain "." or empty segments, or are "..".
        const QStringList malos
            = {"../fuera.xml", "word/../../fuera.xml", "/etc/passwd", "word\\a.xml",
               "C:fuera.xml",  "word/./a.xml",         "word//a.xml", ".."};
        for (const QString &nombre : malos)
            QTest::newRow(qPrintable("nombre " + nombre))
                << Entradas{{"[Content_Types].xml", "<Types/>"}, {nombre, "x"}} << QStringList()
                << "" << false;
        // Accepted names include a file starting with a dot, a directory entry, and ".." inside a
        // name rather than as a segment.
        QTest::newRow("nombres corrientes") << Entradas{{"[Content_Types].xml", "<Types/>"},
                                                        {"_rels/.rels", "<R/>"},
                                                        {"word/", QByteArray()},
                                                        {"word/media/año ñ..png", "x"}}
                                            << QStringList() << "" << true;
    }

    void paquetesHostiles()
    {
        QFETCH(Entradas, entradas);
        QFETCH(QStringList, declarados);
        QFETCH(QString, renombrar);
        QFETCH(bool, aceptado);

        QTemporaryDir dir;
        const QString fichero = dir.filePath("p.zip");
        escritorZip escritor(6);
        for (const auto &e : entradas)
            escritor.anadirEntrada(e.first, e.second);
        QByteArray bytes;
        // construir builds the package in memory, so the bytes can be altered before they are
        // written out.
        QVERIFY2(escritor.construir(bytes), qPrintable(escritor.error()));
        for (const QString &d : declarados) {
            const QStringList trozos = d.split(':');
            QVERIFY(declararTamanos(bytes, trozos.at(0).toUtf8(), trozos.at(1).toUInt(),
                                    trozos.at(2).toUInt()));
        }
        if (!renombrar.isEmpty()) {
            const QStringList par = renombrar.split(':');
            // The old name must appear exactly twice, so replace() changes both records and
            // nothing else.
            QCOMPARE(bytes.count(par.at(0).toUtf8()), 2); // local header and directory
            bytes.replace(par.at(0).toUtf8(), par.at(1).toUtf8());
        }
        {
            QFile f(fichero);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(bytes), qint64(bytes.size()));
        }

        // The same from the file and from its bytes in memory.
        for (const bool enMemoria : {false, true}) {
            paqueteZip paquete;
            QCOMPARE(enMemoria ? paquete.abrirDatos(bytes) : paquete.abrir(fichero), aceptado);
            // rechazado() must be true exactly when the package was refused, in both modes.
            QCOMPARE(paquete.rechazado(), !aceptado);
            if (!aceptado) {
                QCOMPARE(paquete.error(),
                         QStringLiteral("El fichero está dañado o es demasiado grande"));
                QCOMPARE(paquete.numeroEntradas(), 0);
                QByteArray datos;
                QVERIFY(!paquete.leerEntrada(0, datos));
                // A refused package offers nothing to read, so the rest of this pass is skipped.
                continue;
            }
            QCOMPARE(paquete.numeroEntradas(), entradas.size());
            if (declarados.isEmpty()) {
                for (int i = 0; i < entradas.size(); ++i) {
                    QByteArray datos;
                    QVERIFY2(paquete.leerEntrada(i, datos), qPrintable(paquete.error()));
                    QCOMPARE(datos, entradas.at(i).second);
                }
            } else {
                // A size the archive declares but its data does not hold is a
                // damaged entry, never more bytes than declared.
                QByteArray datos;
                // The declared sizes are far larger than the one byte each entry really holds.
                QVERIFY(!paquete.leerEntrada(0, datos));
                QVERIFY(datos.isEmpty());
            }
        }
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
        // Owner-only permissions, so the check after saving shows that group and other bits were
        // not added.
        QVERIFY(QFile::setPermissions(fichero, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

        escritorZip repetido;
        repetido.anadirEntrada("a.xml", "1");
        repetido.anadirEntrada("a.xml", "2");
        // The writer refuses repeated names when saving, and the existing file keeps its old
        // contents.
        QVERIFY(!repetido.guardar(fichero));
        QVERIFY(!repetido.error().isEmpty());
        QCOMPARE(leer(fichero), QByteArray("original"));

        escritorZip bueno;
        bueno.anadirEntrada("a.xml", "1");
        // A save into a directory that does not exist fails and creates nothing.
        QVERIFY(!bueno.guardar(dir.filePath("no/existe/destino.xlsx")));
        QVERIFY(bueno.guardar(fichero));
        // QDir::Hidden also lists hidden files, so a temporary file left behind would show up
        // here.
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
