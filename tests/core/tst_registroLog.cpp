/*
 * Tests the session log. escribirLog formats a line as "stamp - [ CATEGORY ] - text". With no path
 * it returns the line; with a path it appends the line to that file and returns an empty string.
 * crearFicheroLog makes a file under Log/yyyy/MM in a base folder and writes a given header into
 * it. leerFicheroLog splits each line back into date, type and text. loteLog holds a batch on one
 * file for as long as it lives, and escribirLineasLog writes several lines in one call.
 * archivarLog copies a log into another folder's Log tree and records the folders it creates, or
 * its failures, in the log being copied.
 */
#include <QtTest>
#include <QRegularExpression>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QThread>

#include "core/registroLog.h"

#include <csignal>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

// "dd-MM-yyyy HH:mm:ss,zzz - [ CATEGORIA ] - "
static const QString patronCabeza
    = QStringLiteral("^\\d{2}-\\d{2}-\\d{4} \\d{2}:\\d{2}:\\d{2},\\d{3} - \\[ ");

// An empty array comes back when the file cannot be opened, so a missing file reads as empty.
static QByteArray leerTodo(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

class tst_registroLog : public QObject
{
    Q_OBJECT

private slots:
    void lineaSinFicheroSeDevuelve()
    {
        const QDateTime antes = QDateTime::currentDateTime();
        const QString linea
            = escribirLog(Inicializacion, QStringLiteral("Arranque del programa"), QString());
        QVERIFY(linea.endsWith(QLatin1Char('\n')));
        QVERIFY(QRegularExpression(
                    patronCabeza + QStringLiteral("INICIALIZACION \\] - Arranque del programa\\n$"))
                    .match(linea)
                    .hasMatch());
        // left(23) is exactly the stamp, which must parse with the same format and lie within 5
        // seconds of the time taken before the call.
        const QDateTime marca
            = QDateTime::fromString(linea.left(23), QStringLiteral("dd-MM-yyyy HH:mm:ss,zzz"));
        QVERIFY(marca.isValid());
        QVERIFY(qAbs(marca.msecsTo(antes)) < 5000);
    }

    // Codes 0 to 8 each have their own name. Code 9, and any code past the end such as 255, give
    // "OTROS".
    void categorias_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("0") << 0 << "LOGUEO";
        QTest::newRow("1") << 1 << "MODIFICACION DATOS";
        QTest::newRow("2") << 2 << "EXPORTADO DATOS";
        QTest::newRow("3") << 3 << "CONSULTA EXPEDIENTE";
        QTest::newRow("4") << 4 << "ERRORES";
        QTest::newRow("5") << 5 << "EVENTOS";
        QTest::newRow("6") << 6 << "INICIALIZACION";
        QTest::newRow("7") << 7 << "DESCONOCIDOS";
        QTest::newRow("8") << 8 << "MEMORIA ANUAL";
        QTest::newRow("9") << 9 << "OTROS";
        QTest::newRow("255") << 255 << "OTROS";
    }

    void categorias()
    {
        QFETCH(int, codigo);
        QFETCH(QString, texto);
        const QString linea
            = escribirLog(static_cast<tipoLog>(codigo), QStringLiteral("x"), QString());
        // Dropping the 23-character stamp leaves the fixed tail. Errors, code 4, get "[::0] "
        // before the text even when no position is given.
        QCOMPARE(linea.mid(23),
                 QStringLiteral(" - [ ") + texto + QStringLiteral(" ] - ")
                     + (codigo == 4 ? QStringLiteral("[::0] x") : QStringLiteral("x"))
                     + QStringLiteral("\n"));
    }

    void posicionSoloEnErrores_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QByteArray>("fichero");
        QTest::addColumn<QByteArray>("funcion");
        QTest::addColumn<int>("linea");
        QTest::addColumn<QString>("pieza");
        QTest::newRow("error sin posicion")
            << 4 << QByteArray() << QByteArray() << 0 << "[::0] fallo";
        QTest::newRow("error con posicion")
            << 4 << QByteArray("leerBaseDatos.cpp") << QByteArray("leerMujer") << 120
            << "[leerBaseDatos.cpp:leerMujer:120] fallo";
        QTest::newRow("error solo linea")
            << 4 << QByteArray() << QByteArray() << 7 << "[::7] fallo";
        QTest::newRow("inicializacion con posicion")
            << 6 << QByteArray("main.cpp") << QByteArray("main") << 12 << "fallo";
        QTest::newRow("eventos con posicion")
            << 5 << QByteArray("a.cpp") << QByteArray("f") << 1 << "fallo";
    }

    void posicionSoloEnErrores()
    {
        QFETCH(int, codigo);
        QFETCH(QByteArray, fichero);
        QFETCH(QByteArray, funcion);
        QFETCH(int, linea);
        QFETCH(QString, pieza);
        // A null QByteArray stands for no file or function and is passed on as nullptr.
        const QString resultado
            = escribirLog(static_cast<tipoLog>(codigo), QStringLiteral("fallo"), QString(),
                          fichero.isNull() ? nullptr : fichero.constData(),
                          funcion.isNull() ? nullptr : funcion.constData(), linea);
        QVERIFY2(resultado.endsWith(QStringLiteral(" ] - ") + pieza + QStringLiteral("\n")),
                 qPrintable(resultado));
    }

    void crearYEscribir()
    {
        QTemporaryDir dir;
        const QDateTime antes = QDateTime::currentDateTime();
        // With no path, escribirLog returns the formatted line, and the two lines are joined into
        // the header that crearFicheroLog writes verbatim.
        const QString cabecera
            = escribirLog(Inicializacion, QStringLiteral("línea previa"), QString())
            + escribirLog(Inicializacion, QStringLiteral("Equipo: PC-1"), QString());
        const QString ruta = crearFicheroLog(cabecera, dir.path());

        const QFileInfo info(ruta);
        QVERIFY(info.isFile());
        QCOMPARE(info.suffix(), QStringLiteral("txt"));
        // The name is the date as ddMMyyyy, an underscore and nine digits, with the suffix .txt.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{8}_\\d{9}$"))
                    .match(info.completeBaseName())
                    .hasMatch());
        const QDate hoy = antes.date();
        // Both paths go through canonicalPath, so a temporary folder reached through a symbolic
        // link still compares equal.
        QCOMPARE(info.dir().canonicalPath(),
                 QDir(dir.path() + QStringLiteral("/Log/") + hoy.toString(QStringLiteral("yyyy"))
                      + QLatin1Char('/') + hoy.toString(QStringLiteral("MM")))
                     .canonicalPath());
        QCOMPARE(info.completeBaseName().left(8), hoy.toString(QStringLiteral("ddMMyyyy")));
        QCOMPARE(QString::fromUtf8(leerTodo(ruta)), cabecera);

        // When writing to a file, escribirLog returns an empty string.
        QCOMPARE(escribirLog(Logueo, QStringLiteral("Usuaria ana entra"), ruta), QString());
        QCOMPARE(escribirLog(Errores, QStringLiteral("No abre la base de datos"), ruta), QString());
        const QList<datosLog> lineas = leerFicheroLog(ruta);
        // The four lines are the two header lines and the two written after. The date-less part of
        // the header, if any, is not counted.
        QCOMPARE(lineas.size(), 4);
        QCOMPARE(lineas.at(0).texto, QStringLiteral("línea previa"));
        QCOMPARE(lineas.at(2).tipo, QStringLiteral("[ LOGUEO ]"));
        QCOMPARE(lineas.at(2).texto, QStringLiteral("Usuaria ana entra"));
        QCOMPARE(lineas.at(3).tipo, QStringLiteral("[ ERRORES ]"));
        QCOMPARE(lineas.at(3).texto, QStringLiteral("[::0] No abre la base de datos"));
        QVERIFY(qAbs(lineas.at(3).fecha.msecsTo(QDateTime::currentDateTime())) < 5000);

        // Every creation makes a new file.
        QThread::msleep(2);
        // Even an empty header gives a new file, distinct from the first and empty.
        const QString otra = crearFicheroLog(QString(), dir.path());
        QVERIFY(otra != ruta);
        QCOMPARE(QFileInfo(otra).size(), 0);
    }

    // A folder that cannot be made never sends the log anywhere else.
    // Session logs hold user names, failed logins and machine addresses: the
    // log, its folders and the archive folders made for it have no access
    // for the group or others; a log folder an older copy left open is closed up.
    void soloParaSuPropietario()
    {
        // The mask covers the group and other bits of QFileDevice::Permissions, so any access
        // granted to them shows up as non-zero.
        constexpr QFileDevice::Permissions otros(0x0077);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Log")));
        // The Log folder is created beforehand with group and other access, so crearFicheroLog has
        // to take that access away from a folder that already exists.
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("Log")),
                                      QFileDevice::Permissions(0x7755)));
        const QString log = crearFicheroLog(QStringLiteral("cabecera\n"), dir.path());
        QVERIFY(QFile::exists(log));
        QCOMPARE(QFile::permissions(log) & otros, QFileDevice::Permissions());
        const QString mes = QFileInfo(log).path();
        const QString anno = QFileInfo(mes).path();
        // The three folders are the month, the year and Log. Each must have no group or other
        // access while keeping owner execute, so the owner can still enter it.
        for (const QString &carpeta : {mes, anno, QFileInfo(anno).path()}) {
            QCOMPARE(QFile::permissions(carpeta) & otros, QFileDevice::Permissions());
            QVERIFY(QFile::permissions(carpeta) & QFileDevice::ExeOwner);
        }

        QTemporaryDir archivo;
        QVERIFY(archivarLog(log, archivo.path()));
        QDirIterator recorrido(archivo.path(), QDir::AllEntries | QDir::NoDotAndDotDot,
                               QDirIterator::Subdirectories);
        int entradas = 0;
        while (recorrido.hasNext()) {
            const QString ruta = recorrido.next();
            ++entradas;
            QCOMPARE(QFile::permissions(ruta) & otros, QFileDevice::Permissions());
        }
        QCOMPARE(entradas, 4); // Log, year, month and the copy
    }

    void carpetaQueNoSePuedeCrear()
    {
        QTemporaryDir dir;
        const QString inexistente = dir.path() + QStringLiteral("/no/existe");
        // The path is returned even though its folder could not be made.
        const QString ruta = crearFicheroLog(QStringLiteral("cabecera\n"), inexistente);
        QVERIFY(ruta.startsWith(inexistente + QStringLiteral("/Log/")));
        QVERIFY(!QFileInfo::exists(ruta));
        // Writing to that path returns empty and still creates nothing.
        QCOMPARE(escribirLog(Eventos, QStringLiteral("se pierde"), ruta), QString());
        QVERIFY(!QFileInfo::exists(ruta));
    }

    void lecturaDeLineas()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("sesion.txt"));
        // The second physical line has no separators, so it is dropped when the file is read.
        escribirLog(Eventos, QStringLiteral("primera\nsegunda física"), ruta);
        // The text itself holds " - ", and only the piece before it is read back as the text.
        escribirLog(Eventos, QStringLiteral("antes - despues"), ruta);
        escribirLog(Modificacion_Datos, QStringLiteral("uno\na - b - c"), ruta);
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::Append));
        // Adds a CRLF line ending, an empty line, and a line with separators but an unparsable
        // date.
        f.write("\r\nfecha mala - [ EVENTOS ] - texto\r\n\n");
        f.close();

        const QList<datosLog> lineas = leerFicheroLog(ruta);
        // The five lines are the three written, the continuation line "a - b - c", and the line
        // with a bad date. The empty lines and the separator-free line are skipped.
        QCOMPARE(lineas.size(), 5);
        QCOMPARE(lineas.at(0).texto, QStringLiteral("primera"));
        QCOMPARE(lineas.at(1).texto, QStringLiteral("antes"));
        QCOMPARE(lineas.at(2).texto, QStringLiteral("uno"));
        // A continuation line that itself holds two separators reads as a line.
        QVERIFY(!lineas.at(3).fecha.isValid());
        QCOMPARE(lineas.at(3).tipo, QStringLiteral("b"));
        QCOMPARE(lineas.at(3).texto, QStringLiteral("c"));
        QVERIFY(!lineas.at(4).fecha.isValid());
        QCOMPARE(lineas.at(4).tipo, QStringLiteral("[ EVENTOS ]"));
        QCOMPARE(lineas.at(4).texto, QStringLiteral("texto"));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(lineas.at(i).fecha.isValid());
            QCOMPARE(lineas.at(i).tipo,
                     i == 2 ? QStringLiteral("[ MODIFICACION DATOS ]")
                            : QStringLiteral("[ EVENTOS ]"));
        }

        // A missing file gives an empty list.
        QVERIFY(leerFicheroLog(dir.filePath(QStringLiteral("no-existe.txt"))).isEmpty());
    }

    // The GUI thread and the reader's worker thread log at the same time.
    void dosHilosSoloLineasEnteras()
    {
        QTemporaryDir dir;
        const QString ruta = crearFicheroLog(QString(), dir.path());
        const int porHilo = 4000;
        // Each line carries 150 characters that take two bytes each in UTF-8, so a line broken by
        // the other thread's write stops matching the pattern.
        const QString relleno = QStringLiteral("ñ").repeated(150);
        auto escribir = [&](QChar hilo) {
            for (int i = 0; i < porHilo; ++i)
                escribirLog(Eventos, QStringLiteral("%1 %2 %3").arg(hilo).arg(i).arg(relleno),
                            ruta);
        };
        // The second thread runs the same loop, tagged 'B', while this thread writes with 'A'.
        QThread *otro = QThread::create(escribir, QChar('B'));
        otro->start();
        escribir(QChar('A'));
        QVERIFY(otro->wait(120000));
        delete otro;

        const QList<QByteArray> lineas = leerTodo(ruta).split('\n');
        // 8000 lines, plus the empty piece after the final newline, give 8001 pieces.
        QCOMPARE(lineas.size(), 2 * porHilo + 1);
        QVERIFY(lineas.last().isEmpty());
        const QRegularExpression patron(patronCabeza
                                        + QStringLiteral("EVENTOS \\] - ([AB]) (\\d+) ") + relleno
                                        + QLatin1Char('$'));
        // One counter per thread checks that each thread's numbers appear in order, 0 to 3999,
        // with none lost or repeated.
        int siguiente[2] = {0, 0};
        for (int i = 0; i < lineas.size() - 1; ++i) {
            const QRegularExpressionMatch m = patron.match(QString::fromUtf8(lineas.at(i)));
            QVERIFY2(m.hasMatch(), qPrintable(QStringLiteral("línea %1 rota").arg(i + 1)));
            const int hilo = m.captured(1) == QLatin1String("A") ? 0 : 1;
            QCOMPARE(m.captured(2).toInt(), siguiente[hilo]);
            ++siguiente[hilo];
        }
        QCOMPARE(siguiente[0], porHilo);
        QCOMPARE(siguiente[1], porHilo);
    }

    // While a batch of the file lives (nested, and from two threads, as a save
    // and a read at once), the lines are the same ones in the same order, and
    // the archive and the log window see every line written so far.
    void loteDeLineas()
    {
        QTemporaryDir datos, ficheros;
        const QString ruta = crearFicheroLog(QStringLiteral("cabecera\n"), datos.path());
        const QString otra = datos.filePath(QStringLiteral("otra.txt"));
        const int porHilo = 500;
        QString destino;
        {
            // The outer batch stays open until the end of this block. The nested batch and the
            // other thread's batch are on the same file.
            loteLog lote(ruta);
            escribirLog(Eventos, QStringLiteral("A inicio"), ruta);
            {
                loteLog anidado(ruta);
                escribirLog(Errores, QStringLiteral("A error"), ruta, "f.cpp", "g", 7);
            }
            // Another file is not held back by this one's batch.
            escribirLog(Eventos, QStringLiteral("fuera"), otra);
            // The other file holds its line at once, despite the batch open on ruta.
            QCOMPARE(leerFicheroLog(otra).size(), 1);

            // The thread opens its own batch on the same file while the outer one is still alive.
            QThread *hilo = QThread::create([&] {
                loteLog suyo(ruta);
                for (int i = 0; i < porHilo; ++i)
                    escribirLog(Eventos, QStringLiteral("B %1").arg(i), ruta);
            });
            hilo->start();
            for (int i = 0; i < porHilo; ++i)
                escribirLog(Eventos, QStringLiteral("A %1").arg(i), ruta);
            QVERIFY(hilo->wait(120000));
            delete hilo;

            // Reading inside the batch already sees 2 + 1000 = 1002 lines. The header has no
            // separators and is not counted.
            QCOMPARE(leerFicheroLog(ruta).size(), 2 + 2 * porHilo);
            // Archiving runs inside the batch and must still copy everything written so far.
            QVERIFY(archivarLog(ruta, ficheros.path()));
            destino = QDir(ficheros.path()).canonicalPath() + QStringLiteral("/Log/")
                + QDate::currentDate().toString(QStringLiteral("yyyy/MM/"))
                + QFileInfo(ruta).fileName();
            // The copy holds every line before it, the folder lines included.
            QCOMPARE(leerFicheroLog(destino).size(), 2 + 2 * porHilo + 3);
            // This last line is written inside the outer batch, after the copy, so the copy does
            // not have it.
            escribirLog(Eventos, QStringLiteral("A final"), ruta);
        }

        const QByteArray todo = leerTodo(ruta);
        QVERIFY(todo.startsWith("cabecera\n"));
        const QList<datosLog> lineas = leerFicheroLog(ruta);
        // The total is 1002 lines, plus the 3 folder lines logged while archiving, plus "A final",
        // which makes 1006.
        QCOMPARE(lineas.size(), 2 + 2 * porHilo + 3 + 1);
        QCOMPARE(lineas.at(0).texto, QStringLiteral("A inicio"));
        // The error's position appears only inside the text field.
        QCOMPARE(lineas.at(1).texto, QStringLiteral("[f.cpp:g:7] A error"));
        QCOMPARE(lineas.last().texto, QStringLiteral("A final"));
        int siguiente[2] = {0, 0};
        // The 1000 thread lines follow the first two. Each text is a thread letter and a number.
        for (const datosLog &l : lineas.mid(2, 2 * porHilo)) {
            QVERIFY(l.fecha.isValid());
            const QStringList partes = l.texto.split(QLatin1Char(' '));
            QCOMPARE(partes.size(), 2);
            const int hilo = partes.at(0) == QLatin1String("A") ? 0 : 1;
            QCOMPARE(partes.at(1).toInt(), siguiente[hilo]++);
        }
        QCOMPARE(siguiente[0], porHilo);
        QCOMPARE(siguiente[1], porHilo);

        // After the batch each line reaches the file at once again.
        escribirLog(Eventos, QStringLiteral("sin lote"), ruta);
        // With no batch left, the line is at the end of the file straight away.
        QVERIFY(leerTodo(ruta).endsWith("sin lote\n"));
        // A batch of no file does nothing.
        {
            // A batch built on an empty path is created and destroyed with no effect.
            loteLog vacio{QString()};
        }
    }

    // Lines written together read back as the same lines written one by one,
    // in order, inside a batch and outside one.
    void lineasJuntas()
    {
        QTemporaryDir datos;
        const QString ruta = crearFicheroLog(QString(), datos.path());
        // tipoLog(42) is outside the named codes.
        const QList<QPair<tipoLog, QString>> lineas{{Memoria_Anual, QStringLiteral("uno")},
                                                    {Errores, QStringLiteral("dos")},
                                                    {tipoLog(42), QStringLiteral("tres")}};
        // The same three lines are written four ways: together outside a batch, together inside
        // one, as an empty list that writes nothing, and one at a time.
        escribirLineasLog(lineas, ruta);
        {
            loteLog lote(ruta);
            escribirLineasLog(lineas, ruta);
        }
        escribirLineasLog({}, ruta);
        for (const auto &l : lineas)
            escribirLog(l.first, l.second, ruta);
        const QList<QByteArray> escritas = leerTodo(ruta).split('\n');
        // 9 lines plus the empty piece after the last newline.
        QCOMPARE(escritas.size(), 10);
        for (int i = 0; i < 9; ++i) {
            const QString linea = QString::fromUtf8(escritas.at(i));
            QVERIFY2(QRegularExpression(patronCabeza).match(linea).hasMatch(), qPrintable(linea));
            QCOMPARE(linea.mid(23), QString::fromUtf8(escritas.at(6 + i % 3)).mid(23));
        }
        QCOMPARE(QString::fromUtf8(escritas.at(7)).mid(23),
                 QStringLiteral(" - [ ERRORES ] - [::0] dos"));
    }

    // Lines written together are the bytes the locale's codec gives for the
    // whole batch as one text, whatever their characters: accents, pairs,
    // lone surrogates (at either end of a text, before the next line), control
    // characters and the edges of the ASCII range; under a UTF-8 locale and
    // under another one, inside a batch and outside.
    void lineasJuntasCodificadas()
    {
        // High and low halves of one surrogate pair, also used alone and in reverse order.
        const QChar alto(ushort(0xD83D)), bajo(ushort(0xDE00));
        const QString textos[] = {
            QStringLiteral("solo ASCII ~ \x7f y \x01"),
            QStringLiteral("Año, señora, atención: ñ Ñ ü"),
            QStringLiteral("en euros: 12 €"),
            QString(alto) + bajo + QStringLiteral(" par completo"),
            QStringLiteral("alto suelto al final ") + alto,
            QString(bajo) + QStringLiteral(" bajo suelto al principio"),
            QStringLiteral("alto ") + alto + QStringLiteral(" suelto en medio"),
            QString(bajo) + alto,
            QString(QChar(ushort(0x80))) + QChar(ushort(0x7FF)) + QChar(ushort(0x800))
                + QChar(ushort(0xFFFF)) + QChar(ushort(0xFEFF)),
            QString(),
            QStringLiteral("tab\tretorno\r fin"),
            QString(QChar(ushort(0))) + QStringLiteral("nulo"),
            QStringLiteral("漢字 y кириллица"),
        };
        QList<QPair<tipoLog, QString>> lineas;
        QString esperado;
        for (const QString &t : textos) {
            // 13 texts times 3 types make 39 lines. tipoLog(200) is out of range.
            for (const tipoLog tipo : {Eventos, Errores, tipoLog(200)}) {
                lineas.append({tipo, t});
                // The category name comes from textoTipoLog itself, so the test does not fix the
                // name for 200.
                esperado += QStringLiteral(" - [ ") + textoTipoLog(tipo) + QStringLiteral(" ] - ")
                    + (tipo == Errores ? QStringLiteral("[::0] ") : QString()) + t
                    + QLatin1Char('\n');
            }
        }

        // The locale codec is changed for the test and restored at the end.
        QTextCodec *const antes = QTextCodec::codecForLocale();
        for (const char *nombre : {"UTF-8", "ISO-8859-1"}) {
            QTextCodec *const codec = QTextCodec::codecForName(nombre);
            QTextCodec::setCodecForLocale(codec);
            QByteArray colaEsperada;
            // Every line has at least its " - [ " prefix, so skipping empty parts drops only the
            // piece after the last newline, even for the empty text.
            for (const QString &linea : esperado.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                colaEsperada += codec->fromUnicode(linea + QLatin1Char('\n'));
            // The expected bytes are those of the whole text at once.
            QCOMPARE(colaEsperada, codec->fromUnicode(esperado));
            for (const bool conLote : {false, true}) {
                QTemporaryDir datos;
                const QString ruta = crearFicheroLog(QString(), datos.path());
                {
                    // A null pointer means no batch. The batch, if any, ends with this block,
                    // before the file is read.
                    QScopedPointer<loteLog> lote(conLote ? new loteLog(ruta) : nullptr);
                    escribirLineasLog(lineas, ruta);
                }
                QByteArray colas;
                const QList<QByteArray> escritas = leerTodo(ruta).split('\n');
                // No text contains a newline, so the 39 lines split into 40 pieces.
                QCOMPARE(escritas.size(), lineas.size() + 1);
                for (int i = 0; i < lineas.size(); ++i) {
                    // The first 28 bytes are ASCII under both codecs, so they can be read as
                    // Latin-1.
                    QVERIFY2(QRegularExpression(patronCabeza)
                                 .match(QString::fromLatin1(escritas.at(i).left(28)))
                                 .hasMatch(),
                             escritas.at(i).constData());
                    // Each tail is taken from byte 23 onward with its newline restored, so it
                    // compares directly with colaEsperada.
                    colas += escritas.at(i).mid(23) + '\n';
                }
                QVERIFY2(colas == colaEsperada, nombre);
            }
        }
        QTextCodec::setCodecForLocale(antes);
    }

    // A batch's lines reach the file as they are written: a process killed in
    // the middle of one (no destructor run, nothing flushed) leaves every line
    // written before it, whole, stamped with the local time of its zone.
    void loteResisteUnaCaida()
    {
        // The test needs the zone data for the time zone it sets below.
        if (!QFile::exists(QStringLiteral("/usr/share/zoneinfo/Asia/Kolkata")))
            QSKIP("No están instaladas las zonas horarias (tzdata)");
        QTemporaryDir datos;
        const QString ruta = crearFicheroLog(QStringLiteral("cabecera\n"), datos.path());
        const int lineas = 300;
        const QByteArray zonaAntes = qgetenv("TZ");
        qputenv("TZ", "Asia/Kolkata"); // five hours and a half from UTC: a zone error shows
        // tzset makes the C library re-read TZ. The child made by fork inherits that zone.
        tzset();
        const QDateTime antes = QDateTime::currentDateTime();
        // The child writes 300 lines inside a batch and then kills itself, so no destructor runs.
        // _exit is reached only if raise returns.
        const pid_t hijo = fork();
        if (hijo == 0) {
            loteLog lote(ruta);
            for (int i = 0; i < lineas; ++i)
                escribirLog(Eventos, QStringLiteral("linea %1").arg(i), ruta);
            raise(SIGKILL);
            _exit(1);
        }
        int estado = 0;
        // A failed fork returns -1, which leaves esperado false.
        const bool esperado = hijo > 0 && waitpid(hijo, &estado, 0) == hijo;
        // TZ is restored before any check, so a failed check does not leave the process in the
        // test's zone.
        if (zonaAntes.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zonaAntes);
        tzset();
        QVERIFY(esperado);
        // The child must have died from a signal, not exited.
        QVERIFY(WIFSIGNALED(estado));

        QVERIFY(leerTodo(ruta).startsWith("cabecera\n"));
        const QList<datosLog> leidas = leerFicheroLog(ruta);
        QCOMPARE(leidas.size(), lineas);
        // Both times are re-read as UTC, so only their wall-clock fields are compared. A stamp
        // written in UTC rather than the zone's local time would be off by 5.5 hours, or
        // 19,800,000 ms, which is far over the 120,000 ms allowed.
        const QDateTime reloj(antes.date(), antes.time(), Qt::UTC);
        for (int i = 0; i < lineas; ++i) {
            QCOMPARE(leidas.at(i).texto, QStringLiteral("linea %1").arg(i));
            QCOMPARE(leidas.at(i).tipo, QStringLiteral("[ EVENTOS ]"));
            const QDateTime marca(leidas.at(i).fecha.date(), leidas.at(i).fecha.time(), Qt::UTC);
            QVERIFY2(qAbs(reloj.msecsTo(marca)) < 120000,
                     qPrintable(leidas.at(i).fecha.toString(Qt::ISODate)));
        }
    }

    void archivarDosVecesEnUnMes()
    {
        QTemporaryDir datos, ficheros;
        const QString ruta = crearFicheroLog(QString(), datos.path());
        escribirLog(Logueo, QStringLiteral("entra ana"), ruta);

        QVERIFY(archivarLog(ruta, ficheros.path()));
        const QDate hoy = QDate::currentDate();
        // The month folder is built from the canonical path, which is the form the archive's
        // folder line must show (see the third folder line below).
        const QString carpetaMes = QDir(ficheros.path()).canonicalPath() + QStringLiteral("/Log/")
            + hoy.toString(QStringLiteral("yyyy")) + QLatin1Char('/')
            + hoy.toString(QStringLiteral("MM")) + QLatin1Char('/');
        const QString destino = carpetaMes + QFileInfo(ruta).fileName();
        QVERIFY(QFileInfo(destino).isFile());
        // Of all nine permission bits, only owner read may remain on the copy.
        QCOMPARE(QFile::permissions(destino)
                     & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                        | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
                 QFileDevice::ReadOwner);

        // The folder lines were logged before the copy, so the archive holds them.
        const QList<datosLog> archivadas = leerFicheroLog(destino);
        // The copy has 4 lines: the login line and one for each folder made (Log, year and month).
        QCOMPARE(archivadas.size(), 4);
        QCOMPARE(archivadas.at(1).tipo, QStringLiteral("[ EVENTOS ]"));
        QVERIFY(archivadas.at(1).texto.startsWith(QStringLiteral("Se crea la carpeta Log: ")));
        QVERIFY(
            archivadas.at(2).texto.startsWith(QStringLiteral("Se crea la carpeta Log del Año: ")));
        QCOMPARE(archivadas.at(3).texto,
                 QStringLiteral("Se crea la carpeta Log del Mes: ") + carpetaMes);
        const QByteArray copiaAntes = leerTodo(destino);

        // A second archive in the same month finds the copy already there and fails.
        QVERIFY(!archivarLog(ruta, ficheros.path()));
        const QList<datosLog> sesion = leerFicheroLog(ruta);
        // The failure is logged in the session file as an error naming the destination.
        QCOMPARE(sesion.last().tipo, QStringLiteral("[ ERRORES ]"));
        QCOMPARE(sesion.last().texto,
                 QStringLiteral("[::0] Error al copiar el fichero en: ") + destino);
        QCOMPARE(leerTodo(destino), copiaAntes); // never overwritten
    }

    void archivarSinPoderCrearCarpeta()
    {
        QTemporaryDir datos;
        const QString ruta = crearFicheroLog(QString(), datos.path());
        // The user's files folder is a plain file: no folder can be made inside it.
        const QString noCarpeta = datos.filePath(QStringLiteral("fichero"));
        QFile f(noCarpeta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();

        // The folder cannot be made, so archiving fails.
        QVERIFY(!archivarLog(ruta, noCarpeta));
        const QList<datosLog> sesion = leerFicheroLog(ruta);
        // The session ends up with two lines, and the second one is the error. That error names
        // the path with "/Log/" added.
        QCOMPARE(sesion.size(), 2);
        QCOMPARE(sesion.at(1).texto,
                 QStringLiteral("[::0] Error al crear la carpeta Log en el path: ") + noCarpeta
                     + QStringLiteral("/Log/"));
    }
};

QTEST_MAIN(tst_registroLog)
#include "tst_registroLog.moc"
