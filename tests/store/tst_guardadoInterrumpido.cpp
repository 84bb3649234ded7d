// A save cut short. By the end of the process: a child process saves complete
// case files through the controller and is killed before its N-th write to the
// database or its journal, for many N. By a power cut: the disk is left with
// only what had been synced (or any mix of that and what was written since),
// at every sync and deletion of the saves and after the last one. Afterwards
// the file must pass SQLite's integrity check, every case file confirmed saved
// must be there whole, and any other must be whole or absent: no woman without
// her rows, no rows without their woman. And a read that meets a damaged page
// says so.
#include <QtTest>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <map>
#include <memory>
#include <unistd.h>

#include "entornoPruebas.h"
#include "settings.h"
#include "store/leerBaseDatos.h"
#include "store/tablasCampos.h"

using OA = objetoAuxiliar;
using L = objetoAuxiliar::tipoLecturaDatos;

namespace {

constexpr quint64 idBase = 1700000000000ULL;

// ---- Fault hooks: a VFS over the default one that either kills the process
// just before its N-th write, as a crash or a forced end would, or keeps what
// a power cut would leave on disk at each moment (see apagon below).

sqlite3_vfs *vfsReal = nullptr;
sqlite3_vfs vfsCorte;
long escrituras = 0;
long matarEnEscritura = 0; // 0: never

struct nodoApagon;

struct ficheroCorte
{
    sqlite3_file base;
    nodoApagon *nodo;       // watched by the power-cut model, or null
    bool sincronizaCarpeta; // its first sync also syncs its folder
    sqlite3_file *real;     // follows this struct in the same allocation
};

// ---- The power-cut model. A file's content is durable once the file is
// synced; its name (created or deleted) once its folder is synced. The
// default Unix VFS syncs the folder when it deletes a file with dirSync set
// and at the first sync of a journal it created; this model mirrors that.
// At a cut the disk holds the durable names, and each file either its durable
// content or everything written to it (the system may have written it back
// on its own), and the names as they stand may have reached the disk as well.

struct nodoApagon
{
    QByteArray actual, duradero;
};

struct imagenApagon
{
    QMap<QString, QByteArray> ficheros; // name in the folder -> content
    QSet<quint64> confirmadas;          // saves confirmed before the cut
    QString momento;
};

namespace apagon {
QMutex cerrojo; // the reader's thread opens the files too
QString carpeta;
std::map<QString, std::shared_ptr<nodoApagon>> nombres, nombresDuraderos;
QList<imagenApagon> imagenes;
QSet<QByteArray> vistas;
QSet<quint64> confirmadas;

// Every image a cut could leave now, each kept once.
void tomarImagenes(const QString &momento)
{
    for (const auto *carpetaImagen : {&nombresDuraderos, &nombres}) {
        QList<QPair<QString, nodoApagon *>> ficheros;
        for (const auto &n : *carpetaImagen)
            ficheros << qMakePair(n.first, n.second.get());
        const int combinaciones = ficheros.size() <= 3 ? 1 << ficheros.size() : 2;
        for (int mascara = 0; mascara < combinaciones; ++mascara) {
            const int escritos = combinaciones == 2 && mascara == 1 ? -1 : mascara;
            imagenApagon imagen;
            QCryptographicHash huella(QCryptographicHash::Sha1);
            for (int i = 0; i < ficheros.size(); ++i) {
                const nodoApagon *nodo = ficheros.at(i).second;
                const QByteArray &contenido = escritos & (1 << i) ? nodo->actual : nodo->duradero;
                imagen.ficheros.insert(ficheros.at(i).first, contenido);
                huella.addData(ficheros.at(i).first.toUtf8() + '\0');
                huella.addData(QByteArray::number(contenido.size()) + '\0');
                huella.addData(contenido);
            }
            huella.addData(QByteArray::number(confirmadas.size()));
            if (vistas.contains(huella.result()))
                continue;
            vistas << huella.result();
            imagen.confirmadas = confirmadas;
            imagen.momento = momento;
            imagenes << imagen;
        }
    }
}

nodoApagon *abrir(const QString &ruta, int flags, bool *sincronizaCarpeta)
{
    *sincronizaCarpeta = false;
    if (carpeta.isEmpty() || QFileInfo(ruta).absolutePath() != carpeta)
        return nullptr;
    const QString nombre = QFileInfo(ruta).fileName();
    QMutexLocker bloqueo(&cerrojo);
    auto n = nombres.find(nombre);
    if (n == nombres.end()) {
        auto nodo = std::make_shared<nodoApagon>();
        QFile previo(ruta);
        if (previo.open(QIODevice::ReadOnly)) {
            // There before the model started: all of it on disk.
            nodo->actual = nodo->duradero = previo.readAll();
            nombresDuraderos[nombre] = nodo;
        } else if (!(flags & SQLITE_OPEN_CREATE)) {
            return nullptr;
        }
        n = nombres.emplace(nombre, nodo).first;
    }
    *sincronizaCarpeta = (flags & SQLITE_OPEN_CREATE)
        && (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL));
    return n->second.get();
}

void escribir(nodoApagon *nodo, const void *b, int n, sqlite3_int64 o)
{
    QMutexLocker bloqueo(&cerrojo);
    if (nodo->actual.size() < o + n)
        nodo->actual.resize(int(o + n));
    memcpy(nodo->actual.data() + o, b, size_t(n));
}

void truncar(nodoApagon *nodo, sqlite3_int64 s)
{
    QMutexLocker bloqueo(&cerrojo);
    nodo->actual.resize(int(s));
}

// Called before the sync runs: a cut now may or may not find the unsynced
// writes on disk.
void sincronizar(nodoApagon *nodo, bool carpetaTambien)
{
    QMutexLocker bloqueo(&cerrojo);
    tomarImagenes(QStringLiteral("antes de sincronizar"));
    nodo->duradero = nodo->actual;
    if (carpetaTambien)
        nombresDuraderos = nombres;
}

void borrar(const QString &ruta, bool sincronizaCarpeta)
{
    if (carpeta.isEmpty() || QFileInfo(ruta).absolutePath() != carpeta)
        return;
    QMutexLocker bloqueo(&cerrojo);
    tomarImagenes(QStringLiteral("antes de borrar %1").arg(QFileInfo(ruta).fileName()));
    nombres.erase(QFileInfo(ruta).fileName());
    if (sincronizaCarpeta)
        nombresDuraderos = nombres;
}

void confirmar(quint64 id)
{
    QMutexLocker bloqueo(&cerrojo);
    confirmadas << id;
    tomarImagenes(QStringLiteral("tras confirmar %1").arg(id));
}

} // namespace apagon

sqlite3_file *real(sqlite3_file *f)
{
    return reinterpret_cast<ficheroCorte *>(f)->real;
}
nodoApagon *nodo(sqlite3_file *f)
{
    return reinterpret_cast<ficheroCorte *>(f)->nodo;
}

int cClose(sqlite3_file *f)
{
    sqlite3_file *r = real(f);
    const int rc = r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
    return rc;
}
int cRead(sqlite3_file *f, void *b, int n, sqlite3_int64 o)
{
    return real(f)->pMethods->xRead(real(f), b, n, o);
}
int cWrite(sqlite3_file *f, const void *b, int n, sqlite3_int64 o)
{
    if (++escrituras == matarEnEscritura)
        ::kill(::getpid(), SIGKILL);
    const int rc = real(f)->pMethods->xWrite(real(f), b, n, o);
    if (rc == SQLITE_OK && nodo(f))
        apagon::escribir(nodo(f), b, n, o);
    return rc;
}
int cTruncate(sqlite3_file *f, sqlite3_int64 s)
{
    const int rc = real(f)->pMethods->xTruncate(real(f), s);
    if (rc == SQLITE_OK && nodo(f))
        apagon::truncar(nodo(f), s);
    return rc;
}
int cSync(sqlite3_file *f, int fl)
{
    auto *c = reinterpret_cast<ficheroCorte *>(f);
    if (c->nodo) {
        apagon::sincronizar(c->nodo, c->sincronizaCarpeta);
        c->sincronizaCarpeta = false;
    }
    return real(f)->pMethods->xSync(real(f), fl);
}
int cFileSize(sqlite3_file *f, sqlite3_int64 *s)
{
    return real(f)->pMethods->xFileSize(real(f), s);
}
int cLock(sqlite3_file *f, int l)
{
    return real(f)->pMethods->xLock(real(f), l);
}
int cUnlock(sqlite3_file *f, int l)
{
    return real(f)->pMethods->xUnlock(real(f), l);
}
int cCheckReserved(sqlite3_file *f, int *r)
{
    return real(f)->pMethods->xCheckReservedLock(real(f), r);
}
int cFileControl(sqlite3_file *f, int op, void *a)
{
    return real(f)->pMethods->xFileControl(real(f), op, a);
}
int cSectorSize(sqlite3_file *f)
{
    return real(f)->pMethods->xSectorSize(real(f));
}
int cDevice(sqlite3_file *f)
{
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}

// Version 1 methods only: no shared memory (rollback journal) and no memory
// map, so every change goes through cWrite.
const sqlite3_io_methods metodosCorte
    = {1,       cClose,  cRead,          cWrite,       cTruncate,   cSync,   cFileSize,
       cLock,   cUnlock, cCheckReserved, cFileControl, cSectorSize, cDevice, nullptr,
       nullptr, nullptr, nullptr,        nullptr,      nullptr};

int cOpen(sqlite3_vfs *, sqlite3_filename nombre, sqlite3_file *f, int flags, int *salida)
{
    auto *c = reinterpret_cast<ficheroCorte *>(f);
    c->real = reinterpret_cast<sqlite3_file *>(c + 1);
    c->base.pMethods = nullptr;
    c->nodo = nullptr;
    c->sincronizaCarpeta = false;
    // The model reads a file it has not seen yet before SQLite opens (and locks) it.
    nodoApagon *n
        = nombre ? apagon::abrir(QString::fromUtf8(nombre), flags, &c->sincronizaCarpeta) : nullptr;
    const int rc = vfsReal->xOpen(vfsReal, nombre, c->real, flags, salida);
    if (c->real->pMethods) {
        c->base.pMethods = &metodosCorte;
        c->nodo = n;
    }
    return rc;
}

int cDelete(sqlite3_vfs *, const char *nombre, int sincronizaCarpeta)
{
    apagon::borrar(QString::fromUtf8(nombre), sincronizaCarpeta & 1);
    return vfsReal->xDelete(vfsReal, nombre, sincronizaCarpeta);
}

void instalarCorte(long enEscritura)
{
    matarEnEscritura = enEscritura;
    vfsReal = sqlite3_vfs_find(nullptr);
    vfsCorte = *vfsReal;
    vfsCorte.zName = "bexilo_corte";
    vfsCorte.szOsFile = int(sizeof(ficheroCorte)) + vfsReal->szOsFile;
    vfsCorte.xOpen = cOpen;
    vfsCorte.xDelete = cDelete;
    sqlite3_vfs_register(&vfsCorte, 1);
}

// The child: saves `cuantas` new complete case files through the controller,
// telling the parent of each save as soon as the controller has answered.
int hijo(const QString &rutaDb, quint64 primerId, int cuantas, long enEscritura)
{
    pruebas::prepararEntorno();
    instalarCorte(enEscritura);
    pruebas::EntornoSettings e(OA::Admin, 1, 1, rutaDb);
    for (int i = 0; i < cuantas; ++i) {
        const quint64 id = primerId + quint64(i);
        if (e->guardarMujer(pruebas::mujerCompleta(id, int(id - idBase)))
            != OA::Mujer_Guardada_Correctamente)
            return 2;
        const QByteArray linea = "guardada " + QByteArray::number(id) + '\n';
        if (::write(1, linea.constData(), size_t(linea.size())) != linea.size())
            return 3;
    }
    const QByteArray fin = "escrituras " + QByteArray::number(qint64(escrituras)) + '\n';
    return ::write(1, fin.constData(), size_t(fin.size())) == fin.size() ? 0 : 3;
}

} // namespace

class tst_guardadoInterrumpido : public QObject
{
    Q_OBJECT

    struct resultadoHijo
    {
        bool terminado = false; // ended by itself (no kill point reached)
        QList<quint64> guardadas;
        long escrituras = 0;
    };

    static resultadoHijo lanzarHijo(const QString &rutaDb, quint64 primerId, int cuantas,
                                    long enEscritura)
    {
        resultadoHijo r;
        QProcess p;
        p.setProgram(QCoreApplication::applicationFilePath());
        p.setArguments({QStringLiteral("--hijo"), rutaDb, QString::number(primerId),
                        QString::number(cuantas), QString::number(enEscritura)});
        p.start();
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            return r;
        }
        for (const QByteArray &l : p.readAllStandardOutput().split('\n')) {
            if (l.startsWith("guardada "))
                r.guardadas << l.mid(9).toULongLong();
            else if (l.startsWith("escrituras "))
                r.escrituras = l.mid(11).toLong();
        }
        r.terminado = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        // Only a child that ended by itself without finishing has something to say.
        if (p.exitStatus() == QProcess::NormalExit && p.exitCode() != 0)
            qWarning().noquote() << p.readAllStandardError();
        return r;
    }

    static QString integridad(const QString &rutaDb)
    {
        QString resultado;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                        QStringLiteral("integridad"));
            db.setDatabaseName(rutaDb);
            if (!db.open())
                return db.lastError().text();
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("PRAGMA integrity_check")))
                resultado = q.lastError().text();
            while (q.next())
                resultado += q.value(0).toString();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("integridad"));
        return resultado;
    }

    // Rows of a table that belong to no woman (a child table by the woman id,
    // a one-to-one table by the woman's link to it).
    static QStringList filasHuerfanas(const QString &rutaDb)
    {
        static const char *const unoAUno[][2] = {
            {"datosVivienda", "SELECT datosVivienda FROM Mujer"},
            {"datosAtenpro", "SELECT datosAtenpro FROM Mujer"},
            {"datosBaja", "SELECT datosBaja FROM Mujer"},
            {"tipoAsistencia",
             "SELECT asesoriaJuridica FROM Mujer UNION SELECT asesoriaPsicologica FROM Mujer "
             "UNION SELECT asesoriaAtencionSocial FROM Mujer UNION SELECT "
             "asesoriaPsicologicaItinerante FROM Mujer UNION SELECT asesoriaPsicologicaMunicipal "
             "FROM Mujer"}};
        QStringList huerfanas;
        {
            QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("huerfanas"));
            db.setDatabaseName(rutaDb);
            db.open();
            auto contar = [&](const QString &sql, const QString &tabla) {
                QSqlQuery q(db);
                if (!q.exec(sql) || !q.next())
                    huerfanas << tabla + QStringLiteral(": ") + q.lastError().text();
                else if (q.value(0).toInt() != 0)
                    huerfanas << tabla + QStringLiteral(": ") + q.value(0).toString();
            };
            for (const char *t : tablasCampos::tablasHijas())
                contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CAST(id AS TEXT) NOT IN "
                                      "(SELECT CAST(id AS TEXT) FROM Mujer)")
                           .arg(QLatin1String(t)),
                       QLatin1String(t));
            for (const auto &t : unoAUno)
                contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id NOT IN (%2)")
                           .arg(QLatin1String(t[0]), QLatin1String(t[1])),
                       QLatin1String(t[0]));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("huerfanas"));
        return huerfanas;
    }

    // Every woman of the file read by a reader of its own, with the read's error flag.
    static QList<OA::datosMujer> leerTodas(const QString &rutaDb, const QString &rutaLog,
                                           bool *error)
    {
        QList<OA::datosMujer> mujeres;
        *error = true;
        {
            QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lectura"));
            db.setDatabaseName(rutaDb);
            leerBaseDatos lector(db, 1, rutaLog);
            QObject::connect(&lector, &leerBaseDatos::finishRead,
                             [&](QMap<quint64, OA::datosMujer> m, QList<OA::datosEventos>, bool e) {
                                 mujeres = m.values();
                                 *error = e;
                             });
            lector.startLectura(L::Todo, QDate::currentDate());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("lectura"));
        return mujeres;
    }

    // What is wrong with the file after a cut: not intact, rows without their
    // woman, a read that fails, a woman never saved or not whole, a confirmed
    // one missing. Empty when all holds.
    static QString fallosDelFichero(const QString &rutaDb, const QString &rutaLog,
                                    const QSet<quint64> &intentadas,
                                    const QSet<quint64> &confirmadas)
    {
        const QString estado = integridad(rutaDb);
        if (estado != QLatin1String("ok"))
            return QStringLiteral("integridad: ") + estado;
        const QStringList huerfanas = filasHuerfanas(rutaDb);
        if (!huerfanas.isEmpty())
            return QStringLiteral("filas huérfanas: ") + huerfanas.join(QStringLiteral(", "));
        bool error = true;
        const QList<OA::datosMujer> leidas = leerTodas(rutaDb, rutaLog, &error);
        if (error)
            return QStringLiteral("la lectura falla");
        QSet<quint64> presentes;
        for (const OA::datosMujer &m : leidas) {
            if (!intentadas.contains(m.id))
                return QStringLiteral("mujer %1 nunca guardada").arg(m.id);
            const QStringList diferencias
                = pruebas::diferenciasMujer(pruebas::mujerCompleta(m.id, int(m.id - idBase)), m);
            if (!diferencias.isEmpty())
                return QStringLiteral("mujer %1: ").arg(m.id)
                    + diferencias.join(QStringLiteral(", "));
            presentes << m.id;
        }
        for (quint64 id : confirmadas)
            if (!presentes.contains(id))
                return QStringLiteral("falta la mujer %1, confirmada").arg(id);
        return QString();
    }

private slots:
    void initTestCase() { QVERIFY(pruebas::prepararEntorno()); }

    void muerteEnMitadDeUnGuardado()
    {
        QTemporaryDir dir;
        const QString rutaDb = pruebas::copiarBaseDatosPlantilla(dir.path());
        QVERIFY(!rutaDb.isEmpty());
        const QString rutaLog = dir.filePath(QStringLiteral("lectura.log"));

        // A first child that is not killed: how many writes three saves take.
        quint64 siguiente = idBase;
        resultadoHijo medida = lanzarHijo(rutaDb, siguiente, 3, 0);
        QVERIFY(medida.terminado);
        QCOMPARE(medida.guardadas.size(), 3);
        QSet<quint64> confirmadas(medida.guardadas.cbegin(), medida.guardadas.cend());
        QSet<quint64> intentadas = confirmadas;
        siguiente += 3;
        const long porGuardado = medida.escrituras / 3;
        QVERIFY2(porGuardado > 2, qPrintable(QString::number(medida.escrituras)));

        // Every write of the first save of a child is a kill point, then a few
        // across the second and third, each child on the file the last one left.
        QList<long> puntos;
        for (long n = 1; n <= porGuardado + 1; ++n)
            puntos << n;
        for (long n = porGuardado + 2; n <= 3 * porGuardado; n += qMax(1L, porGuardado / 3))
            puntos << n;

        int muertos = 0;
        for (long punto : qAsConst(puntos)) {
            const resultadoHijo r = lanzarHijo(rutaDb, siguiente, 3, punto);
            for (int i = 0; i < 3; ++i)
                intentadas << siguiente + quint64(i);
            siguiente += 3;
            if (!r.terminado)
                ++muertos;
            for (quint64 id : r.guardadas)
                confirmadas << id;

            const QString fallo = fallosDelFichero(rutaDb, rutaLog, intentadas, confirmadas);
            QVERIFY2(fallo.isEmpty(),
                     qPrintable(QStringLiteral("muerte en la escritura %1: ").arg(punto) + fallo));
        }
        // The kill points really cut saves short.
        QVERIFY(muertos >= puntos.size() - 1);
    }

    // A power cut at any moment of three saves, and after each: every image
    // the cut could leave on disk opens whole, and every save the user was
    // told had succeeded is in it. With the journal deleted but its folder not
    // synced, a cut after the save brings the journal back, and the next open
    // undoes the save.
    void corteDeCorriente()
    {
        QTemporaryDir dir;
        const QString rutaDb = pruebas::copiarBaseDatosPlantilla(dir.path());
        QVERIFY(!rutaDb.isEmpty());
        apagon::carpeta = QFileInfo(rutaDb).absolutePath();
        instalarCorte(0);
        QSet<quint64> intentadas;
        {
            pruebas::EntornoSettings e(OA::Admin, 1, 1, rutaDb);
            for (int i = 0; i < 3; ++i) {
                const quint64 id = idBase + quint64(i);
                intentadas << id;
                QCOMPARE(e->guardarMujer(pruebas::mujerCompleta(id, i)),
                         OA::Mujer_Guardada_Correctamente);
                apagon::confirmar(id);
            }
        }
        sqlite3_vfs_unregister(&vfsCorte);
        apagon::carpeta.clear();
        QVERIFY(apagon::imagenes.size() > 10);

        int n = 0;
        for (const imagenApagon &imagen : qAsConst(apagon::imagenes)) {
            QTemporaryDir disco;
            for (auto f = imagen.ficheros.cbegin(); f != imagen.ficheros.cend(); ++f) {
                QFile salida(disco.filePath(f.key()));
                QVERIFY(salida.open(QIODevice::WriteOnly) && salida.write(f.value()) == f->size());
            }
            const QString fallo = fallosDelFichero(disco.filePath(QFileInfo(rutaDb).fileName()),
                                                   dir.filePath(QStringLiteral("lectura.log")),
                                                   intentadas, imagen.confirmadas);
            ++n;
            QVERIFY2(fallo.isEmpty(),
                     qPrintable(QStringLiteral("imagen %1 de %2 (%3, con %4): ")
                                    .arg(n)
                                    .arg(apagon::imagenes.size())
                                    .arg(imagen.momento)
                                    .arg(QStringList(imagen.ficheros.keys()).join(", "))
                                + fallo));
        }
        qInfo("%d imágenes de un corte de corriente comprobadas", n);
    }

    // A page of the women's table damaged on disk: the read stops at it and
    // reports a failed read, never the rows before it as the whole store.
    void paginaDanadaEsLecturaFallida()
    {
        QTemporaryDir dir;
        const QString rutaDb = pruebas::copiarBaseDatosPlantilla(dir.path());
        {
            pruebas::EntornoSettings e(OA::Admin, 1, 1, rutaDb);
            QVERIFY(pruebas::sembrarMujeres(e, pruebas::mujeresCompletas(40, idBase)));
        }
        // The table's root is an interior page once it holds 40 women; its
        // right-most child is a leaf holding the last of them.
        int tamanoPagina = 0, raiz = 0;
        {
            QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("paginas"));
            db.setDatabaseName(rutaDb);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("PRAGMA page_size")) && q.next());
            tamanoPagina = q.value(0).toInt();
            QVERIFY(q.exec(QStringLiteral(
                        "SELECT rootpage FROM sqlite_master WHERE type='table' AND name='Mujer'"))
                    && q.next());
            raiz = q.value(0).toInt();
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("paginas"));
        QFile f(rutaDb);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(qint64(raiz - 1) * tamanoPagina));
        const QByteArray pagina = f.read(tamanoPagina);
        QCOMPARE(quint8(pagina.at(0)), quint8(0x05)); // interior table page
        const quint32 hoja = (quint32(quint8(pagina.at(8))) << 24)
            | (quint32(quint8(pagina.at(9))) << 16) | (quint32(quint8(pagina.at(10))) << 8)
            | quint32(quint8(pagina.at(11)));
        QVERIFY(f.seek(qint64(hoja - 1) * tamanoPagina));
        QVERIFY(f.write(QByteArray(tamanoPagina, char(0x7f))) == tamanoPagina);
        f.close();

        bool error = false;
        const QList<OA::datosMujer> leidas
            = leerTodas(rutaDb, dir.filePath(QStringLiteral("lectura.log")), &error);
        QVERIFY(error);
        QVERIFY(leidas.size() < 40);
    }
};

int main(int argc, char **argv)
{
    if (argc == 6 && qstrcmp(argv[1], "--hijo") == 0) {
        QApplication app(argc, argv);
        return hijo(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toULongLong(),
                    QByteArray(argv[4]).toInt(), QByteArray(argv[5]).toLong());
    }
    QApplication app(argc, argv);
    tst_guardadoInterrumpido prueba;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prueba, argc, argv);
}

#include "tst_guardadoInterrumpido.moc"
