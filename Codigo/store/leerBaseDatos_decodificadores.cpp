// The reader's reads of the case tables in their three forms (one row by its
// own key, one woman's rows, the whole table); every row is decoded from its
// record's field table.

#include "store/leerBaseDatos.h"
#include "store/tablasCampos.h"
#include "core/fechasTexto.h"
#include "core/registroLog.h"
#include "core/tiposInstalacion.h"

#include <QSqlError>
#include <QSet>
#include <QSqlQuery>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

using OA = objetoAuxiliar;

// The list columns of an appointment, the only ones the start-up read takes.
const QStringList columnasResumenCita
    = {QStringLiteral("indexDB"),        QStringLiteral("id"),
       QStringLiteral("fechaCreacion"),  QStringLiteral("fechaCita"),
       QStringLiteral("profesional"),    QStringLiteral("tipoCita"),
       QStringLiteral("tipoCitaGrupal"), QStringLiteral("tipoCitaOtra"),
       QStringLiteral("acude"),          QStringLiteral("modalidadCita"),
       QStringLiteral("listaEspera")};

// A plan row belongs to the woman's own plan (indice_plan up to 99) or to
// her children's (from 100 on); one table holds both.
// `posicion` is the column's place in the result (-1 without it).
bool esPlanMenor(const QSqlQuery &query, int posicion)
{
    return posicion >= 0 && query.value(posicion).toInt() >= 100;
}

// A woman's child rows are handed over in the order they were stored, which
// is the order of their row keys: the first and the last court order, the
// first appointment of a year and every other "first" or "last" the reports
// take depend on it. Without the clause a database may return them in any
// order (a server's plan, another index), so it is asked for in every
// installation kind.
#define ORDEN_DE_GUARDADO " ORDER BY indexDB"

template <typename T> QString consultaTabla(const char *resto = "")
{
    return QStringLiteral("SELECT * FROM %1%2")
        .arg(QLatin1String(tablasCampos::tabla<T>().nombre), QLatin1String(resto));
}

} // namespace

// ---- The three forms -------------------------------------------------------

namespace {

struct ContextoLectura
{
    QSqlDatabase db;
    int modo;
    QString pathLog;
    bool *fallida; // the reader's flag: this read has lost rows
    // Whole-table reads keep only the rows of these women (child tables) and
    // of these keys (one-to-one tables); every row when null.
    const QSet<quint64> *soloMujeres = nullptr;
    const QSet<int> *soloClaves = nullptr;
    // When given, the failures' log lines are kept here, in order, for the
    // caller to write; else they are written at once.
    QStringList *errores = nullptr;

    void anotar(const QString &texto) const
    {
        if (errores)
            errores->append(texto);
        else
            escribirLog(tipoLog::Errores, texto, pathLog);
        *fallida = true;
    }

    void fallo(const char *mensaje) const
    {
        anotar(QString::fromUtf8(mensaje) + db.lastError().text());
    }

    // A step that fails (a damaged page, say) ends next() like the end of
    // the rows: only the query's error tells them apart.
    void comprobarFin(const QSqlQuery &query, const char *mensaje) const
    {
        if (query.lastError().isValid())
            anotar(QString::fromUtf8(mensaje) + query.lastError().text());
    }
};

bool ejecutar(QSqlQuery &query, const ContextoLectura &c, const QString &sql, const char *mensaje,
              const QVariant &valor = QVariant())
{
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        c.fallo(mensaje);
        return false;
    }
    if (valor.isValid())
        query.addBindValue(valor);
    if (!query.exec()) {
        c.fallo(mensaje);
        return false;
    }
    return true;
}

// One one-to-one row by its own key.
template <typename T> T leerUno(const ContextoLectura &c, int id, const char *mensaje)
{
    T registro;
    QSqlQuery query(c.db);
    if (!ejecutar(query, c, consultaTabla<T>(" WHERE id = ?"), mensaje, QVariant(id)))
        return T();
    const tablasCampos::LectorFilas<T> lector(query.record(), c.modo);
    while (query.next())
        lector.leer(query, registro);
    c.comprobarFin(query, mensaje);
    return registro;
}

// One woman's rows of a child table, each handed to `tomar(query, lector)`,
// which decodes it where it belongs.
template <typename T, typename Tomar>
void recorrerDeMujer(const ContextoLectura &c, quint64 id, const char *mensaje, Tomar tomar)
{
    QSqlQuery query(c.db);
    // The stored key text, compared whole: the rows a LIKE without wildcards
    // matched (a column of integer affinity converts the text as it did), but
    // the index on the column can serve it. Her rows come in the order they
    // were stored (ORDEN_DE_GUARDADO).
    if (!ejecutar(query, c, consultaTabla<T>(" WHERE id = ?" ORDEN_DE_GUARDADO), mensaje,
                  QVariant(QString::number(id))))
        return;
    const tablasCampos::LectorFilas<T> lector(query.record(), c.modo);
    while (query.next())
        tomar(query, lector);
    c.comprobarFin(query, mensaje);
}

template <typename T>
QList<T> leerDeMujer(const ContextoLectura &c, quint64 id, const char *mensaje)
{
    QList<T> lista;
    recorrerDeMujer<T>(c, id, mensaje,
                       [&](const QSqlQuery &query, const tablasCampos::LectorFilas<T> &lector) {
                           lista.append(T());
                           lector.leer(query, lista.last());
                       });
    return lista;
}

// A whole one-to-one table, by row key.
template <typename T> QMap<int, T> leerTablaPorId(const ContextoLectura &c, const char *mensaje)
{
    QMap<int, T> mapa;
    QSqlQuery query(c.db);
    if (!ejecutar(query, c, consultaTabla<T>(), mensaje))
        return mapa;
    const tablasCampos::LectorFilas<T> lector(query.record(), c.modo);
    const int posicionClave = lector.posicion("id");
    while (query.next()) {
        // The row's key, as the record's own key reads it.
        const int clave = posicionClave < 0 ? 0 : query.value(posicionClave).toInt();
        if (c.soloClaves && !c.soloClaves->contains(clave))
            continue;
        // Decoded in its place in the map rather than copied there.
        T &registro = mapa[clave];
        registro = T();
        lector.leer(query, registro);
    }
    c.comprobarFin(query, mensaje);
    return mapa;
}

// A whole child table, each row of the women kept handed to `tomar(query,
// lector, woman's id)`; with `soloEstas` only those columns are read.
template <typename T, typename Tomar>
void recorrerTabla(const ContextoLectura &c, const char *mensaje, const QStringList &soloEstas,
                   Tomar tomar)
{
    QSqlQuery query(c.db);
    const QString sql = soloEstas.isEmpty()
        ? consultaTabla<T>(ORDEN_DE_GUARDADO)
        : QStringLiteral("SELECT %1 FROM %2" ORDEN_DE_GUARDADO)
              .arg(tablasCampos::listaColumnas<T>(soloEstas),
                   QLatin1String(tablasCampos::tabla<T>().nombre));
    if (!ejecutar(query, c, sql, mensaje))
        return;
    const tablasCampos::LectorFilas<T> lector(query.record(), c.modo, soloEstas);
    const int posicionMujer = lector.posicion("id");
    while (query.next()) {
        // The id the record's own field reads (0 without the column).
        const quint64 mujer = tablasCampos::identificador(
            posicionMujer < 0 ? QVariant() : query.value(posicionMujer));
        // Rows of other women are skipped before anything is deciphered.
        if (c.soloMujeres && !c.soloMujeres->contains(mujer))
            continue;
        tomar(query, lector, mujer);
    }
    c.comprobarFin(query, mensaje);
}

// The lists of a map by woman, for rows that come one woman after another (as
// each save writes them): her list is looked up once per run of her rows, and
// each row is decoded in its place at the list's end instead of copied there.
template <typename T> class ListasPorMujer
{
public:
    explicit ListasPorMujer(QMap<quint64, QList<T>> &destino)
        : mapa(destino)
    { }

    T &nuevo(quint64 mujer)
    {
        if (!lista || mujer != ultima) {
            lista = &mapa[mujer];
            ultima = mujer;
        }
        lista->append(T());
        return lista->last();
    }

private:
    QMap<quint64, QList<T>> &mapa;
    QList<T> *lista = nullptr; // the nodes of a QMap stay where they are
    quint64 ultima = 0;
};

template <typename T>
QMap<quint64, QList<T>> leerTablaPorMujer(const ContextoLectura &c, const char *mensaje,
                                          const QStringList &soloEstas = QStringList())
{
    QMap<quint64, QList<T>> mapa;
    ListasPorMujer<T> listas(mapa);
    recorrerTabla<T>(c, mensaje, soloEstas,
                     [&](const QSqlQuery &query, const tablasCampos::LectorFilas<T> &lector,
                         quint64 mujer) { lector.leer(query, listas.nuevo(mujer)); });
    return mapa;
}

} // namespace

#define CONTEXTO                                                                                   \
    ContextoLectura                                                                                \
    {                                                                                              \
        db, tipoInstalacion, pathLog, &lecturaFallida, soloMujeres, soloClaves                     \
    }

objetoAuxiliar::datosAtenpro leerBaseDatos::leerDatosAtenpro(QSqlDatabase db, int id)
{
    return leerUno<OA::datosAtenpro>(CONTEXTO, id, "Error en la consula de los Datos de Atenpro: ");
}

objetoAuxiliar::datosBaja leerBaseDatos::leerDatosBaja(QSqlDatabase db, int id)
{
    return leerUno<OA::datosBaja>(CONTEXTO, id, "Error en la consula de los Datos de Baja: ");
}

objetoAuxiliar::datosVivienda leerBaseDatos::leerDatosVivienda(QSqlDatabase db, int id)
{
    return leerUno<OA::datosVivienda>(CONTEXTO, id,
                                      "Error en la consula de los datos de Vivienda: ");
}

objetoAuxiliar::datosAsistencia leerBaseDatos::leerAsistencia(QSqlDatabase db, int id)
{
    return leerUno<OA::datosAsistencia>(CONTEXTO, id,
                                        "Error en la consula de los Datos de Asistencia: ");
}

QList<objetoAuxiliar::datosAgresor> leerBaseDatos::leerAgresores(QSqlDatabase db, quint64 id)
{
    return leerDeMujer<OA::datosAgresor>(CONTEXTO, id, "Error en la consula de los Agresores: ");
}

QList<objetoAuxiliar::datosCita> leerBaseDatos::leerCitas(QSqlDatabase db, quint64 id)
{
    return leerDeMujer<OA::datosCita>(CONTEXTO, id, "Error en la consula de las Citas: ");
}

QList<objetoAuxiliar::datosDependiente> leerBaseDatos::leerDependientes(QSqlDatabase db, quint64 id)
{
    return leerDeMujer<OA::datosDependiente>(CONTEXTO, id, "Error en la consula de Dependientes: ");
}

QList<objetoAuxiliar::derivaciones> leerBaseDatos::leerDerivaciones(QSqlDatabase db, quint64 id)
{
    return leerDeMujer<OA::derivaciones>(CONTEXTO, id, "Error en la consula de las Derivaciones: ");
}

QList<objetoAuxiliar::ayudasEconomicas> leerBaseDatos::leerAyudas(QSqlDatabase db, quint64 id)
{
    return leerDeMujer<OA::ayudasEconomicas>(CONTEXTO, id, "Error en la consula de las Ayudas: ");
}

QList<objetoAuxiliar::incidenciaAtenpro> leerBaseDatos::leerIncidenciasAtenpro(QSqlDatabase db,
                                                                               quint64 id)
{
    return leerDeMujer<OA::incidenciaAtenpro>(CONTEXTO, id,
                                              "Error en la consula de las Incidencias Atenpro: ");
}

QList<objetoAuxiliar::centroEmergencia> leerBaseDatos::leerCentrosEmergencia(QSqlDatabase db,
                                                                             quint64 id)
{
    return leerDeMujer<OA::centroEmergencia>(
        CONTEXTO, id, "Error en la consula de las Solicitudes de Centro de Emergencia: ");
}

QList<objetoAuxiliar::datosOrdenJudicial> leerBaseDatos::leerOrdenesJudiciales(QSqlDatabase db,
                                                                               quint64 id)
{
    return leerDeMujer<OA::datosOrdenJudicial>(CONTEXTO, id,
                                               "Error en la consula de la Orden Judical: ");
}

QList<objetoAuxiliar::datosViolencia> leerBaseDatos::leerViolencias(QSqlDatabase db, quint64 id)
{
    return leerDeMujer<OA::datosViolencia>(CONTEXTO, id, "Error en la consula de las Violencias: ");
}

QList<objetoAuxiliar::ficheros> leerBaseDatos::leerFicheros(QSqlDatabase db, quint64 id)
{
    return leerDeMujer<OA::ficheros>(CONTEXTO, id, "Error en la consula de los Ficheros: ");
}

QList<objetoAuxiliar::tipoEscalaRiesgo> leerBaseDatos::leerEscalaRiesgo(QSqlDatabase db, quint64 id)
{
    return leerDeMujer<OA::tipoEscalaRiesgo>(CONTEXTO, id,
                                             "Error en la consula de la Escala Riesgo: ");
}

void leerBaseDatos::leerPlanes(QSqlDatabase db, quint64 id,
                               QList<objetoAuxiliar::datosPlanIndividualizado> &plan,
                               QList<objetoAuxiliar::datosPlanIndividualizado> &planMenor)
{
    using P = OA::datosPlanIndividualizado;
    recorrerDeMujer<P>(CONTEXTO, id, "Error en la consula de la Plan Individual: ",
                       [&](const QSqlQuery &query, const tablasCampos::LectorFilas<P> &lector) {
                           QList<P> &destino = esPlanMenor(query, lector.posicion("indice_plan"))
                               ? planMenor
                               : plan;
                           destino.append(P());
                           lector.leer(query, destino.last());
                       });
}

QList<objetoAuxiliar::datosEvaluacionInicial> leerBaseDatos::leerEvaluacionInicial(QSqlDatabase db,
                                                                                   quint64 id)
{
    return leerDeMujer<OA::datosEvaluacionInicial>(
        CONTEXTO, id, "Error en la consula de la Evaluacion Inicial: ");
}

// ---- Whole tables -------------------------------------------------------------

namespace {

// A read of a whole table, run by one of the reading threads with the context
// of that thread's connection; `coste` is about what one case file costs it,
// so that the longest are started first and the threads end together.
struct LecturaTabla
{
    int coste;
    std::function<void(const ContextoLectura &)> leer;
};

// SQLite keeps, by default, a count of all the memory it takes, under one lock
// of the whole process; every value a row hands over takes it twice. Threads
// reading at once then spend more time waiting for that lock than reading. The
// program never asks SQLite for those counts, so they are switched off, which
// SQLite allows only before its first connection: while the program loads,
// before anything runs. (Where Qt carries a SQLite of its own, this reaches
// another copy and changes nothing.)
const bool sinCuentasDeMemoria = [] {
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return true;
}();

// How many threads read the whole tables of one read. On a SQLite file each
// but the reader's own opens a connection of its own, which costs next to
// nothing; a server installation reads them one after another on the
// reader's connection, since there each connection more is a login more.
int hilosLectura(int tipoInstalacion)
{
    if (!tiposInstalacion::esFicheroSqlite(tipoInstalacion))
        return 1;
    return qBound(1, QThread::idealThreadCount(), 4);
}

// Runs each read once. Threads beyond the caller's take reads, costliest first,
// until none is left, each on a connection of its own cloned from the reader's
// by name (a Qt connection serves only the thread that made it); a thread
// whose connection does not open takes none, and the others do its share. Each
// read writes only what it alone owns. What failed is logged once all have
// ended, in the list's order, so that neither the records nor the log depend
// on which thread ran what.
void leerEnParalelo(const ContextoLectura &c, const QString &conexion, int hilos,
                    const std::vector<LecturaTabla> &lecturas)
{
    const int n = int(lecturas.size());
    std::vector<int> orden(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        orden[size_t(i)] = i;
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        return lecturas[size_t(a)].coste > lecturas[size_t(b)].coste;
    });
    std::vector<QStringList> errores(static_cast<size_t>(n));
    const std::unique_ptr<bool[]> fallidas(new bool[size_t(n)]());
    std::atomic<int> siguiente{0};
    const auto trabajar = [&](const ContextoLectura &propio) {
        for (int k = siguiente.fetch_add(1); k < n; k = siguiente.fetch_add(1)) {
            const size_t i = size_t(orden[size_t(k)]);
            ContextoLectura tarea = propio;
            tarea.fallida = &fallidas[i];
            tarea.errores = &errores[i];
            lecturas[i].leer(tarea);
        }
    };

    // The other threads take only the plain values of the caller's context,
    // and its connection's name to clone it by (which Qt allows from any
    // thread), never the connection itself.
    const int modo = c.modo;
    const QString pathLog = c.pathLog;
    const QSet<quint64> *const soloMujeres = c.soloMujeres;
    const QSet<int> *const soloClaves = c.soloClaves;
    std::vector<std::thread> otros;
    for (int h = 1; h < qMin(hilos, n); ++h)
        otros.emplace_back([&, h] {
            const QString nombre = QStringLiteral("%1_hilo%2").arg(conexion).arg(h);
            {
                bool sinUso = false;
                const ContextoLectura propio{QSqlDatabase::cloneDatabase(conexion, nombre),
                                             modo,
                                             pathLog,
                                             &sinUso,
                                             soloMujeres,
                                             soloClaves};
                QSqlDatabase db = propio.db;
                if (db.open()) {
                    const fechasTexto::MemoriaFechasHora fechasHora;
                    trabajar(propio);
                }
                db.close();
            }
            QSqlDatabase::removeDatabase(nombre);
        });
    trabajar(c);
    for (std::thread &t : otros)
        t.join();
    for (int i = 0; i < n; ++i)
        for (const QString &texto : qAsConst(errores[size_t(i)]))
            c.anotar(texto);
}

// Attaches the one-to-one rows read as whole tables to one woman.
template <typename T> T buscar(const QMap<int, T> &mapa, int clave)
{
    return mapa.value(clave, T());
}

void unirUnoAUno(OA::datosMujer &m, const QMap<int, OA::datosVivienda> &viviendas,
                 const QMap<int, OA::datosAtenpro> &atenpro,
                 const QMap<int, OA::datosAsistencia> &asistencias,
                 const QMap<int, OA::datosBaja> &bajas)
{
    m.vivienda = buscar(viviendas, m.vivienda.id);
    m.atenpro = buscar(atenpro, m.atenpro.id);
    m.asesoriaJuridica = buscar(asistencias, m.asesoriaJuridica.id);
    m.asesoriaPsicologica = buscar(asistencias, m.asesoriaPsicologica.id);
    m.asesoriaAtencionSocial = buscar(asistencias, m.asesoriaAtencionSocial.id);
    m.asesoriaPsicologicaItinerante = buscar(asistencias, m.asesoriaPsicologicaItinerante.id);
    m.asesoriaPsicologicaMunicipal = buscar(asistencias, m.asesoriaPsicologicaMunicipal.id);
    m.baja = buscar(bajas, m.baja.id);
}

// The whole child table into its map by woman.
template <typename T>
LecturaTabla porMujer(int coste, QMap<quint64, QList<T>> &mapa, const char *mensaje,
                      const QStringList &soloEstas = QStringList())
{
    return {coste, [&mapa, mensaje, soloEstas](const ContextoLectura &c) {
                mapa = leerTablaPorMujer<T>(c, mensaje, soloEstas);
            }};
}

// The whole one-to-one table into its map by row key.
template <typename T> LecturaTabla porId(int coste, QMap<int, T> &mapa, const char *mensaje)
{
    return {coste,
            [&mapa, mensaje](const ContextoLectura &c) { mapa = leerTablaPorId<T>(c, mensaje); }};
}

// The plan table, in one pass: each row goes to the woman's plan or her
// children's.
void leerTodosPlanes(const ContextoLectura &c,
                     QMap<quint64, QList<OA::datosPlanIndividualizado>> &planes,
                     QMap<quint64, QList<OA::datosPlanIndividualizado>> &planesMenor)
{
    using P = OA::datosPlanIndividualizado;
    ListasPorMujer<P> propios(planes), menores(planesMenor);
    int posicionIndice = -2; // found at the first row
    recorrerTabla<P>(
        c, "Error en la consula de todos los Planes Individuales: ", {},
        [&](const QSqlQuery &query, const tablasCampos::LectorFilas<P> &lector, quint64 mujer) {
            if (posicionIndice == -2)
                posicionIndice = lector.posicion("indice_plan");
            lector.leer(query,
                        (esPlanMenor(query, posicionIndice) ? menores : propios).nuevo(mujer));
        });
}

// The rows of Mujer (only those keys when given), decoded, by woman id;
// `ejecutada` tells whether the statement ran at all, `mayorIndexDB` grows to
// the largest row key read.
QMap<quint64, OA::datosMujer> leerTablaMujer(const ContextoLectura &c, const QSet<int> *indices,
                                             bool *ejecutada, int *mayorIndexDB)
{
    const char *const mensaje = "Error en la consula la base de datos Mujer: ";
    QMap<quint64, OA::datosMujer> mujeres;
    QSqlQuery query(c.db);
    query.setForwardOnly(true);
    *ejecutada = false;
    if (!query.exec(QStringLiteral("SELECT * FROM Mujer"))) {
        c.fallo(mensaje);
        return mujeres;
    }
    *ejecutada = true;
    const tablasCampos::LectorFilas<OA::datosMujer> lector(query.record(), c.modo);
    const int posicionClave = lector.posicion("indexDB");
    const int posicionId = lector.posicion("id");
    while (query.next()) {
        if (indices && !indices->contains(query.value(posicionClave).toInt()))
            continue;
        // Decoded in its place in the map (her id as her own field reads it),
        // not copied there.
        OA::datosMujer &m = mujeres[tablasCampos::identificador(
            posicionId < 0 ? QVariant() : query.value(posicionId))];
        m = OA::datosMujer();
        lector.leer(query, m);
        if (m.indexDB > *mayorIndexDB)
            *mayorIndexDB = m.indexDB;
    }
    c.comprobarFin(query, mensaje);
    return mujeres;
}

// The tables joined to the women, each read whole into its own map.
struct TablasUnidas
{
    QMap<int, OA::datosVivienda> viviendas;
    QMap<int, OA::datosAtenpro> atenpro;
    QMap<int, OA::datosAsistencia> asistencias;
    QMap<int, OA::datosBaja> bajas;
    QMap<quint64, QList<OA::datosAgresor>> agresores;
    QMap<quint64, QList<OA::datosCita>> citas;
    QMap<quint64, QList<OA::datosDependiente>> dependientes;
    QMap<quint64, QList<OA::derivaciones>> derivaciones;
    QMap<quint64, QList<OA::ayudasEconomicas>> ayudas;
    QMap<quint64, QList<OA::incidenciaAtenpro>> incidencias;
    QMap<quint64, QList<OA::centroEmergencia>> centros;
    QMap<quint64, QList<OA::datosOrdenJudicial>> ordenes;
    QMap<quint64, QList<OA::datosViolencia>> violencias;
    QMap<quint64, QList<OA::ficheros>> ficheros;
    QMap<quint64, QList<OA::tipoEscalaRiesgo>> escalas;
    QMap<quint64, QList<OA::datosPlanIndividualizado>> planes;
    QMap<quint64, QList<OA::datosPlanIndividualizado>> planesMenor;
    QMap<quint64, QList<OA::datosEvaluacionInicial>> evaluaciones;

    // The read of each table once, in this order; the start-up read skips
    // the tables only the case-file editor shows. The costs are what a
    // complete case file costs each read, in hundredths of a whole read, as
    // measured.
    void anadirLecturas(std::vector<LecturaTabla> &lecturas, bool completo)
    {
        lecturas.push_back(porId(1, viviendas, "Error en la consula de todas las Viviendas: "));
        lecturas.push_back(porId(1, atenpro, "Error en la consula de todas los datos Atenpro: "));
        lecturas.push_back(
            porId(4, asistencias, "Error en la consula la base de datos Asistencia: "));
        lecturas.push_back(porId(1, bajas, "Error en la consula la base de datos Baja: "));
        lecturas.push_back(porMujer(7, agresores, "Error en la consula de todos los Agresores: "));
        if (completo)
            lecturas.push_back(porMujer(15, citas, "Error en la consula de todas las Citas: "));
        else
            lecturas.push_back(porMujer(
                15, citas, "Error en la consula de todas las Citas: ", columnasResumenCita));
        if (completo)
            lecturas.push_back(
                porMujer(4, dependientes, "Error en la consula de todos los Dependientes: "));
        lecturas.push_back(
            porMujer(2, derivaciones, "Error en la consula de todas las Derivaciones: "));
        lecturas.push_back(porMujer(2, ayudas, "Error en la consula de todas las Ayudas: "));
        if (completo)
            lecturas.push_back(
                porMujer(1, incidencias, "Error en la consula de todas las Incidencias Atenpro: "));
        lecturas.push_back(porMujer(
            1, centros, "Error en la consula de todas las Solicitudes de Centro de Emergencia: "));
        lecturas.push_back(
            porMujer(3, ordenes, "Error en la consula de todas las Ordenes Judiciales: "));
        lecturas.push_back(
            porMujer(3, violencias, "Error en la consula de todas las Violencias: "));
        if (completo) {
            lecturas.push_back(
                porMujer(4, ficheros, "Error en la consula de todos los Ficheros: "));
            lecturas.push_back(
                porMujer(9, escalas, "Error en la consula de todas las Escalas de Riesgos: "));
            lecturas.push_back({28, [this](const ContextoLectura &c) {
                                    leerTodosPlanes(c, planes, planesMenor);
                                }});
            lecturas.push_back(porMujer(
                9, evaluaciones, "Error en la consula de todas las Evaluaciones Individuales: "));
        }
    }

    // `parcial` marks the women joined as not read whole: the light join, or
    // a read that lost rows of some table.
    void unir(QMap<quint64, OA::datosMujer> &mujeres, bool completo, bool parcial) const
    {
        for (auto it = mujeres.begin(); it != mujeres.end(); ++it) {
            OA::datosMujer &m = it.value();
            m.lecturaParcial = parcial;
            unirUnoAUno(m, viviendas, atenpro, asistencias, bajas);
            m.agresores = agresores.value(m.id);
            m.citas = citas.value(m.id);
            m.derivaciones = derivaciones.value(m.id);
            m.ayudas = ayudas.value(m.id);
            m.centrosEmergencia = centros.value(m.id);
            m.ordenesJudiciales = ordenes.value(m.id);
            m.tipoViolencias = violencias.value(m.id);
            // Not read at start-up: what she holds stays.
            if (completo) {
                m.dependientes = dependientes.value(m.id);
                m.incidenciasAtenpro = incidencias.value(m.id);
                m.ficheros = ficheros.value(m.id);
            }
            // Read at start-up neither: left empty until she is opened in the editor.
            m.escalaRiesgo = escalas.value(m.id);
            m.planIndividualizado = planes.value(m.id);
            m.planIndividualizadoMenor = planesMenor.value(m.id);
            m.evaluacionInicial = evaluaciones.value(m.id);
        }
    }
};

} // namespace

QMap<quint64, objetoAuxiliar::datosMujer>
leerBaseDatos::leerFilasMujer(QSqlDatabase db, const QSet<int> *indices, bool *ejecutada)
{
    bool leida = false;
    return leerTablaMujer(CONTEXTO, indices, ejecutada ? ejecutada : &leida, &ultimoIndexDB);
}

void leerBaseDatos::leerTodasMujeres(QSqlDatabase db, bool completo)
{
    QMap<quint64, objetoAuxiliar::datosMujer> todas;
    bool ejecutada = false;
    int mayorIndexDB = ultimoIndexDB;
    TablasUnidas tablas;
    // The women's own table first in the list (its failure is logged first),
    // read at the same time as the others.
    std::vector<LecturaTabla> lecturas{{7, [&](const ContextoLectura &c) {
                                            todas = leerTablaMujer(c, nullptr, &ejecutada,
                                                                   &mayorIndexDB);
                                        }}};
    tablas.anadirLecturas(lecturas, completo);
    leerEnParalelo(CONTEXTO, nombreConexion, hilosLectura(tipoInstalacion), lecturas);
    ultimoIndexDB = mayorIndexDB;
    // A statement that did not run keeps what was held.
    if (ejecutada)
        mujeresLeidas = todas;
    todas.clear();
    tablas.unir(mujeresLeidas, completo, !completo || lecturaFallida);
}

void leerBaseDatos::unirDatos(QSqlDatabase db, bool completo,
                              QMap<quint64, objetoAuxiliar::datosMujer> &mujeres)
{
    TablasUnidas tablas;
    std::vector<LecturaTabla> lecturas;
    tablas.anadirLecturas(lecturas, completo);
    const bool fallidaAntes = lecturaFallida;
    lecturaFallida = false;
    leerEnParalelo(CONTEXTO, nombreConexion, hilosLectura(tipoInstalacion), lecturas);
    tablas.unir(mujeres, completo, !completo || lecturaFallida);
    lecturaFallida = lecturaFallida || fallidaAntes;
}

#undef CONTEXTO
