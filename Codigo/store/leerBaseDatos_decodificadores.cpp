// The reader's reads of the case tables in their three forms (one row by its
// own key, one woman's rows, the whole table); every row is decoded from its
// record's field table.

#include "store/leerBaseDatos.h"
#include "store/tablasCampos.h"
#include "core/registroLog.h"

#include <QSqlError>
#include <QSet>
#include <QSqlQuery>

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

    void fallo(const char *mensaje) const
    {
        escribirLog(tipoLog::Errores, QString::fromUtf8(mensaje) + db.lastError().text(), pathLog);
        *fallida = true;
    }

    // A step that fails (a damaged page, say) ends next() like the end of
    // the rows: only the query's error tells them apart.
    void comprobarFin(const QSqlQuery &query, const char *mensaje) const
    {
        if (!query.lastError().isValid())
            return;
        escribirLog(tipoLog::Errores, QString::fromUtf8(mensaje) + query.lastError().text(),
                    pathLog);
        *fallida = true;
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
    // the index on the column can serve it.
    if (!ejecutar(query, c, consultaTabla<T>(" WHERE id = ?"), mensaje,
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
        ? consultaTabla<T>()
        : QStringLiteral("SELECT %1 FROM %2")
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

QMap<int, objetoAuxiliar::datosBaja> leerBaseDatos::leerTodosDatosBaja(QSqlDatabase db)
{
    return leerTablaPorId<OA::datosBaja>(CONTEXTO, "Error en la consula la base de datos Baja: ");
}

QMap<int, objetoAuxiliar::datosAsistencia> leerBaseDatos::leerTodasAsistencias(QSqlDatabase db)
{
    return leerTablaPorId<OA::datosAsistencia>(CONTEXTO,
                                               "Error en la consula la base de datos Asistencia: ");
}

QMap<int, objetoAuxiliar::datosVivienda> leerBaseDatos::leerTodasViviendas(QSqlDatabase db)
{
    return leerTablaPorId<OA::datosVivienda>(CONTEXTO,
                                             "Error en la consula de todas las Viviendas: ");
}

QMap<int, objetoAuxiliar::datosAtenpro> leerBaseDatos::leerTodosDatosAtenpro(QSqlDatabase db)
{
    return leerTablaPorId<OA::datosAtenpro>(CONTEXTO,
                                            "Error en la consula de todas los datos Atenpro: ");
}

QMap<quint64, QList<objetoAuxiliar::datosAgresor>>
leerBaseDatos::leerTodosAgresores(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::datosAgresor>(CONTEXTO,
                                               "Error en la consula de todos los Agresores: ");
}

QMap<quint64, QList<objetoAuxiliar::datosCita>> leerBaseDatos::leerTodasCitas(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::datosCita>(CONTEXTO, "Error en la consula de todas las Citas: ");
}

QMap<quint64, QList<objetoAuxiliar::datosCita>>
leerBaseDatos::leerTodasCitasResumen(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::datosCita>(
        CONTEXTO, "Error en la consula de todas las Citas: ", columnasResumenCita);
}

QMap<quint64, QList<objetoAuxiliar::datosDependiente>>
leerBaseDatos::leerTodosDependientes(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::datosDependiente>(
        CONTEXTO, "Error en la consula de todos los Dependientes: ");
}

QMap<quint64, QList<objetoAuxiliar::derivaciones>>
leerBaseDatos::leerTodasDerivaciones(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::derivaciones>(CONTEXTO,
                                               "Error en la consula de todas las Derivaciones: ");
}

QMap<quint64, QList<objetoAuxiliar::ayudasEconomicas>>
leerBaseDatos::leerTodasAyudas(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::ayudasEconomicas>(CONTEXTO,
                                                   "Error en la consula de todas las Ayudas: ");
}

QMap<quint64, QList<objetoAuxiliar::incidenciaAtenpro>>
leerBaseDatos::leerTodasIncidenciasAtenpro(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::incidenciaAtenpro>(
        CONTEXTO, "Error en la consula de todas las Incidencias Atenpro: ");
}

QMap<quint64, QList<objetoAuxiliar::centroEmergencia>>
leerBaseDatos::leerTodosCentrosEmergencia(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::centroEmergencia>(
        CONTEXTO, "Error en la consula de todas las Solicitudes de Centro de Emergencia: ");
}

QMap<quint64, QList<objetoAuxiliar::datosOrdenJudicial>>
leerBaseDatos::leerTodasOrdenesJudiciales(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::datosOrdenJudicial>(
        CONTEXTO, "Error en la consula de todas las Ordenes Judiciales: ");
}

QMap<quint64, QList<objetoAuxiliar::datosViolencia>>
leerBaseDatos::leerTodasViolencias(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::datosViolencia>(CONTEXTO,
                                                 "Error en la consula de todas las Violencias: ");
}

QMap<quint64, QList<objetoAuxiliar::ficheros>> leerBaseDatos::leerTodosFicheros(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::ficheros>(CONTEXTO, "Error en la consula de todos los Ficheros: ");
}

QMap<quint64, QList<objetoAuxiliar::tipoEscalaRiesgo>>
leerBaseDatos::leerTodasEscalasRiesgo(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::tipoEscalaRiesgo>(
        CONTEXTO, "Error en la consula de todas las Escalas de Riesgos: ");
}

void leerBaseDatos::leerTodosPlanes(
    QSqlDatabase db, QMap<quint64, QList<objetoAuxiliar::datosPlanIndividualizado>> &planes,
    QMap<quint64, QList<objetoAuxiliar::datosPlanIndividualizado>> &planesMenor)
{
    using P = OA::datosPlanIndividualizado;
    // One pass over the table: each row goes to the woman's plan or her children's.
    ListasPorMujer<P> propios(planes), menores(planesMenor);
    int posicionIndice = -2; // found at the first row
    recorrerTabla<P>(
        CONTEXTO, "Error en la consula de todos los Planes Individuales: ", {},
        [&](const QSqlQuery &query, const tablasCampos::LectorFilas<P> &lector, quint64 mujer) {
            if (posicionIndice == -2)
                posicionIndice = lector.posicion("indice_plan");
            lector.leer(query,
                        (esPlanMenor(query, posicionIndice) ? menores : propios).nuevo(mujer));
        });
}

QMap<quint64, QList<objetoAuxiliar::datosEvaluacionInicial>>
leerBaseDatos::leerTodasEvaluacionesIniciales(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::datosEvaluacionInicial>(
        CONTEXTO, "Error en la consula de todas las Evaluaciones Individuales: ");
}

#undef CONTEXTO
