#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "bloqueoEscritura.h"
#include "store/copiaSeguridad.h"

using pruebas::BloqueoEscritura;

Q_DECLARE_METATYPE(BloqueoEscritura::Espera)

namespace {

// What the copy taken during another workstation's write must hold.
enum class Copia {
    Ninguna,   // not made: nothing left in the folder
    Anterior,  // the state before that write
    Confirmada // the state once that write has ended (committed or not)
};

// The day of the copies these tests make.
const QDate diaCopia(2026, 12, 11);

// Runs `sql` on the SQLite file; false with a warning when it fails.
bool ejecutarSql(const QString &ruta, const char *sql)
{
    sqlite3 *db = nullptr;
    bool correcto = sqlite3_open_v2(ruta.toUtf8().constData(), &db,
                                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        == SQLITE_OK;
    char *error = nullptr;
    if (correcto && sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        qWarning() << (error ? error : sqlite3_errmsg(db));
        correcto = false;
    }
    sqlite3_free(error);
    sqlite3_close(db);
    return correcto;
}

// Page size of the databases these tests make.
constexpr qint64 pagina = 4096;

// A database of `filas` rows of 400 bytes each (about ten rows a page).
bool crearBaseDatos(const QString &ruta, int filas)
{
    return ejecutarSql(ruta,
                       QByteArray("PRAGMA page_size = 4096; PRAGMA journal_mode = DELETE;"
                                  "CREATE TABLE t(id INTEGER PRIMARY KEY, dato BLOB);"
                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                  "WHERE i < "
                                  + QByteArray::number(filas)
                                  + ") INSERT INTO t(dato) SELECT randomblob(400) FROM n")
                           .constData());
}

// SQLite's integrity check of the file, then its rows: what a restore of it
// would give. Empty when it does not open as a database.
QStringList contenido(const QString &ruta)
{
    QStringList lineas;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(ruta.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        == SQLITE_OK) {
        for (const char *sql :
             {"PRAGMA integrity_check", "SELECT id, hex(dato) FROM t ORDER BY id"}) {
            sqlite3_stmt *consulta = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &consulta, nullptr) != SQLITE_OK) {
                lineas << QString::fromUtf8(sqlite3_errmsg(db));
                continue;
            }
            while (sqlite3_step(consulta) == SQLITE_ROW) {
                QStringList celdas;
                for (int i = 0; i < sqlite3_column_count(consulta); ++i)
                    celdas << QString::fromUtf8(
                        reinterpret_cast<const char *>(sqlite3_column_text(consulta, i)));
                lineas << celdas.join(QLatin1Char('|'));
            }
            sqlite3_finalize(consulta);
        }
    }
    sqlite3_close(db);
    return lineas;
}

// The entries of the backup folder named as a finished copy would be.
QStringList nombradasComoCopia(const QString &carpeta)
{
    const QRegularExpression nombreCopia(QStringLiteral("^dbMujer_[0-9]{8}\\.sqlite$"));
    QStringList encontradas;
    for (const QString &nombre : QDir(carpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot
                                                         | QDir::Hidden | QDir::System))
        if (nombreCopia.match(nombre).hasMatch())
            encontradas << nombre;
    return encontradas;
}

// The child process: makes the copy of the day of `ruta` with files limited to
// `limite` bytes. A write past that limit ends the process there, as a crash
// or a forced end would, or with `discoLleno` fails as on a full disk. Exit
// code 0 when the copy was made, 1 when it was not.
int copiarEnHijo(const QString &ruta, rlim_t limite, bool discoLleno)
{
    const struct rlimit sinVolcado = {0, 0};
    setrlimit(RLIMIT_CORE, &sinVolcado);
    if (discoLleno)
        std::signal(SIGXFSZ, SIG_IGN);
    else
        std::signal(SIGXFSZ, [](int) { ::kill(::getpid(), SIGKILL); });
    const struct rlimit tamano = {limite, limite};
    if (setrlimit(RLIMIT_FSIZE, &tamano) != 0)
        return 2;
    return copiasSeguridad::hacerCopia(ruta, diaCopia) ? 0 : 1;
}

} // namespace

Q_DECLARE_METATYPE(Copia)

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
        QTemporaryDir dir, fuera;
        const QString db = dir.filePath("dbMujer.sqlite");
        QVERIFY(crearBaseDatos(db, 200));
        QFile::setPermissions(db,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        const QStringList original = contenido(db);
        QCOMPARE(original.size(), 201);
        QCOMPARE(original.first(), QString("ok"));
        const QDate dia(2026, 12, 11);
        const QString carpeta = dir.filePath("BackUp");
        const auto entradas = [&] {
            return QDir(carpeta).entryList(
                QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
        };

        QString destino;
        QVERIFY(copiasSeguridad::hacerCopia(db, dia, &destino));
        QCOMPARE(destino,
                 QFileInfo(dir.path()).canonicalFilePath() + "/BackUp/dbMujer_11122026.sqlite");
        QCOMPARE(contenido(destino), original);
        QCOMPARE(QFile::permissions(destino) & 0x7077,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(QFile::permissions(carpeta) & 0x7077,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        // Same day again: the day's copy stays as it was.
        QVERIFY(ejecutarSql(db, "DELETE FROM t WHERE id > 10"));
        QString otra;
        QVERIFY(!copiasSeguridad::hacerCopia(db, dia, &otra));
        QCOMPARE(otra, destino);
        QCOMPARE(contenido(destino), original);

        // Another day makes another file.
        QVERIFY(copiasSeguridad::hacerCopia(db, dia.addDays(1), &otra));
        QCOMPARE(contenido(otra).size(), 11);
        QCOMPARE(contenido(otra), contenido(db));
        QCOMPARE(QFile::permissions(otra) & 0x7077,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(entradas(), QStringList({"dbMujer_11122026.sqlite", "dbMujer_12122026.sqlite"}));

        // A link under the day's name, even one that leads nowhere, is an
        // existing entry too: nothing is written through it.
        const QString apuntado = fuera.filePath("apuntado.sqlite");
        QVERIFY(QFile::link(apuntado, copiasSeguridad::nombreCopia(db, dia.addDays(2))));
        QVERIFY(!copiasSeguridad::hacerCopia(db, dia.addDays(2)));
        QVERIFY(!QFileInfo::exists(apuntado));
        QCOMPARE(entradas(),
                 QStringList({"dbMujer_11122026.sqlite", "dbMujer_12122026.sqlite",
                              "dbMujer_13122026.sqlite"}));
        QVERIFY(QFileInfo(copiasSeguridad::nombreCopia(db, dia.addDays(2))).isSymLink());
    }

    void enlaceResuelto()
    {
        QTemporaryDir real, enlaces;
        const QString db = real.filePath("dbMujer.sqlite");
        QVERIFY(crearBaseDatos(db, 3));
        const QString enlace = enlaces.filePath("enlace.sqlite");
        QVERIFY(QFile::link(db, enlace));
        QString destino;
        QVERIFY(copiasSeguridad::hacerCopia(enlace, QDate(2026, 1, 2), &destino));
        // The copy goes beside the real file, named after the name in use.
        QCOMPARE(destino,
                 QFileInfo(real.path()).canonicalFilePath() + "/BackUp/enlace_02012026.sqlite");
        QCOMPARE(contenido(destino), contenido(db));
        QVERIFY(!QDir(enlaces.filePath("BackUp")).exists());
    }

    // Another workstation in the middle of a write to the file while the copy
    // is taken. With rows of 400 bytes and a cache of one page SQLite puts the
    // changed pages into the file before the commit, as a large save does; a
    // small change stays in that workstation's memory until its commit.
    void copiaDuranteOtraEscritura_data()
    {
        QTest::addColumn<bool>("enFichero");
        QTest::addColumn<BloqueoEscritura::Espera>("espera");
        QTest::addColumn<Copia>("copia");
        using E = BloqueoEscritura::Espera;
        QTest::newRow("paginas en el fichero, deshecha") << true << E::Deshace << Copia::Anterior;
        QTest::newRow("paginas en el fichero, confirmada")
            << true << E::Suelta << Copia::Confirmada;
        QTest::newRow("paginas en el fichero, pasada la espera")
            << true << E::NoSuelta << Copia::Ninguna;
        QTest::newRow("cambio en memoria") << false << E::NoSuelta << Copia::Anterior;
    }
    void copiaDuranteOtraEscritura()
    {
        QFETCH(bool, enFichero);
        QFETCH(BloqueoEscritura::Espera, espera);
        QFETCH(Copia, copia);
        QTemporaryDir dir;
        const QString db = dir.filePath("dbMujer.sqlite");
        QVERIFY(crearBaseDatos(db, 200));
        const QStringList anterior = contenido(db);
        const qint64 tamano = QFileInfo(db).size();
        const QString escritura = enFichero
            ? QStringLiteral("PRAGMA cache_size = 1; UPDATE t SET dato = "
                             "randomblob(400); INSERT INTO t(dato) SELECT "
                             "randomblob(400) FROM t")
            : QStringLiteral("UPDATE t SET dato = randomblob(400) WHERE id = 1");

        QString destino;
        bool hecha = false;
        int esperas = 0;
        {
            BloqueoEscritura otra(db, escritura, espera);
            QVERIFY2(otra.bloqueando(), qPrintable(otra.error()));
            // Only its size is looked at: opening and closing the file here
            // would let go the locks this process holds on it.
            QCOMPARE(QFileInfo(db).size() > tamano, enFichero);
            hecha = copiasSeguridad::hacerCopia(db, diaCopia, &destino);
            esperas = otra.esperas();
            QVERIFY(otra.soltar());
        }
        const QStringList final = contenido(db);
        QCOMPARE(final.value(0), QString("ok"));
        if (espera == BloqueoEscritura::Espera::Deshace)
            QCOMPARE(final, anterior);
        else
            QCOMPARE(final.size(), enFichero ? 401 : 201);

        QCOMPARE(hecha, copia != Copia::Ninguna);
        const QStringList entradas
            = QDir(dir.filePath("BackUp"))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        if (hecha) {
            QCOMPARE(contenido(destino), copia == Copia::Anterior ? anterior : final);
            QCOMPARE(entradas, QStringList{"dbMujer_11122026.sqlite"});
            QCOMPARE(QFile::permissions(destino) & 0x7077,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        } else {
            QCOMPARE(entradas, QStringList());
        }
        // The copy waits for a write that has reached the file, and only then.
        QCOMPARE(esperas > 0, enFichero);
    }

    // A copy cut short never stands under the copy's name: on a full disk it
    // is not made and leaves nothing, and a program ended at any page the copy
    // writes leaves no file of that name; the next try makes the whole copy.
    void copiaInterrumpida()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath("dbMujer.sqlite");
        QVERIFY(crearBaseDatos(db, 200));
        const QStringList original = contenido(db);
        const qint64 tamano = QFileInfo(db).size();
        const QString carpeta = dir.filePath("BackUp");
        // The child's exit code, or -1 when it was ended.
        const auto copiar = [&](qint64 limite, bool discoLleno) {
            QProcess hijo;
            hijo.setProgram(QCoreApplication::applicationFilePath());
            hijo.setArguments({"--copiar", db, QString::number(limite),
                               discoLleno ? QStringLiteral("lleno") : QStringLiteral("corte")});
            hijo.setProcessChannelMode(QProcess::ForwardedChannels);
            hijo.start();
            if (!hijo.waitForFinished(120000)) {
                hijo.kill();
                hijo.waitForFinished();
                return -2;
            }
            return hijo.exitStatus() == QProcess::NormalExit ? hijo.exitCode() : -1;
        };

        QCOMPARE(copiar(tamano / 2, true), 1);
        QCOMPARE(QDir(carpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                         | QDir::System),
                 QStringList());

        // Ended halfway through each page it writes in turn, until the copy fits.
        int cortadas = 0;
        for (qint64 limite = pagina / 2;; limite += pagina) {
            const int resultado = copiar(limite, false);
            if (resultado == 0)
                break;
            QCOMPARE(resultado, -1);
            ++cortadas;
            QCOMPARE(nombradasComoCopia(carpeta), QStringList());
            QVERIFY2(limite < tamano, "la copia no termina aunque cabe");
        }
        QVERIFY(cortadas >= tamano / pagina);
        // What the cut copies left behind holds case data too: owner-only.
        for (const QFileInfo &resto : QDir(carpeta).entryInfoList(QDir::Files | QDir::Hidden))
            QCOMPARE(resto.permissions() & 0x7077,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(nombradasComoCopia(carpeta), QStringList{"dbMujer_11122026.sqlite"});
        QCOMPARE(contenido(copiasSeguridad::nombreCopia(db, diaCopia)), original);
        QCOMPARE(contenido(db), original);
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

int main(int argc, char **argv)
{
    if (argc == 5 && qstrcmp(argv[1], "--copiar") == 0) {
        QCoreApplication app(argc, argv);
        return copiarEnHijo(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toULongLong(),
                            qstrcmp(argv[4], "lleno") == 0);
    }
    QCoreApplication app(argc, argv);
    tst_copiaSeguridad prueba;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prueba, argc, argv);
}
#include "tst_copiaSeguridad.moc"
