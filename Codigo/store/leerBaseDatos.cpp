/*
 * Serves each read the controller asks for on a connection cloned for that read, fills the women
 * and events it holds, and answers with one finishRead. startLectura opens the connection
 * (preparing the child indices once per reader) and picks the work by kind. That work is every
 * woman through leerTodasMujeres, the women newer by row key or by stamp through
 * leerMujeresCompletas, or one woman by key, followed for some kinds by the events around the
 * search date. lecturaFallida is reset when a read starts and set by logError. mujeresLeidas and
 * ultimoIndexDB carry over from one read to the next.
 */
#include "store/leerBaseDatos.h"
#include "store/tablasCampos.h"
#include "core/fechasTexto.h"
#include "core/registroLog.h"
#include "store/dialectoBaseDatos.h"

#include <QAtomicInteger>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <memory>

namespace {

// The counter is shared by every reader in the process and starts the names at 1
// ("bexilo_lector_1", then "bexilo_lector_2"), so no two reads register the same connection name;
// only uniqueness matters, hence the relaxed order.
QString nuevoNombreConexion()
{
    static QAtomicInteger<quint64> contador;
    return QStringLiteral("bexilo_lector_%1").arg(contador.fetchAndAddRelaxed(1) + 1);
}

} // namespace

leerBaseDatos::leerBaseDatos(QSqlDatabase db, int tipo, QString log)
    : QObject(nullptr)
    , baseDatos(db)
    , tipoInstalacion(tipo)
    , pathLog(log)
{
    // The static local runs these registrations once per process, when the first reader is built,
    // so the types can travel through queued signal and slot connections.
    static const bool registrados = [] {
        qRegisterMetaType<QList<objetoAuxiliar::datosMujer>>("QList<objetoAuxiliar::datosMujer>");
        qRegisterMetaType<QMap<quint64, objetoAuxiliar::datosMujer>>(
            "QMap<quint64,objetoAuxiliar::datosMujer>");
        qRegisterMetaType<QList<objetoAuxiliar::datosEventos>>(
            "QList<objetoAuxiliar::datosEventos>");
        qRegisterMetaType<objetoAuxiliar::tipoLecturaDatos>("objetoAuxiliar::tipoLecturaDatos");
        return true;
    }();
    Q_UNUSED(registrados)
}

leerBaseDatos::~leerBaseDatos() = default;

void leerBaseDatos::logError(const QString &texto)
{
    escribirLog(tipoLog::Errores, texto, pathLog);
    // Any logged error marks the whole read failed, even if later statements succeed.
    lecturaFallida = true;
}

bool leerBaseDatos::comprobarFin(const QSqlQuery &query, const QString &texto)
{
    // No error means the rows simply ran out.
    if (!query.lastError().isValid())
        return false;
    logError(texto + query.lastError().text());
    return true;
}

void leerBaseDatos::logEvento(const QString &texto)
{
    escribirLog(tipoLog::Eventos, texto, pathLog);
}

// Opens a connection of this thread's own, cloned from the definition the
// controller gave the reader.
bool leerBaseDatos::abrirConexion(QSqlDatabase &db)
{
    nombreConexion = nuevoNombreConexion();
    // Only the definition is cloned; the connection opens here, in the thread that runs the read.
    db = QSqlDatabase::cloneDatabase(baseDatos, nombreConexion);
    if (!db.open()) {
        logError(QStringLiteral("Error al abrir la base de datos ") + db.lastError().text());
        return false;
    }
    // Attempted once per reader, on the first connection that opens.
    if (!indicesPreparados) {
        // A database made before the child tables had their key indices gets
        // them here too, so one woman's rows are found without a table scan.
        dialectoBaseDatos::prepararIndices(db, tipoInstalacion);
        indicesPreparados = true;
    }
    return true;
}

void leerBaseDatos::cerrarConexion(QSqlDatabase &db)
{
    // The handle is dropped before removeDatabase, so no copy of the connection is still in use
    // when Qt removes it.
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(nombreConexion);
    nombreConexion.clear();
}

// Sends the whole map held, not only what this read changed, with the events flattened in
// ascending key order by values().
void leerBaseDatos::responder(bool error)
{
    // A read that lost a statement is a failed read, never an empty success.
    emit finishRead(mujeresLeidas, eventosLeidos.values(), error || lecturaFallida);
}

void leerBaseDatos::startLectura(objetoAuxiliar::tipoLecturaDatos lecura)
{
    // Without a date, the events window is centred on today.
    startLectura(lecura, QDate::currentDate());
}

void leerBaseDatos::startLectura(objetoAuxiliar::tipoLecturaDatos lecura, QDate fechaBusqueda)
{
    using L = objetoAuxiliar::tipoLecturaDatos;
    // Reset so that a failure of an earlier read does not mark this one.
    lecturaFallida = false;
    // The read's lines reach the log in one go, before the answer goes out.
    auto lote = std::make_unique<loteLog>(pathLog);
    const fechasTexto::MemoriaFechasHora fechasHora;
    QSqlDatabase db;
    if (!abrirConexion(db)) {
        // Even unopened, the clone is removed and the log batch written before the error answer
        // goes out with what was already held.
        cerrarConexion(db);
        lote.reset();
        responder(true);
        return;
    }

    // Set for the kinds whose answer also refreshes the events.
    bool conEventos = false;
    auto leerCompletas = [&](const QList<int> &indices) { leerMujeresCompletas(db, indices); };

    switch (lecura) {
    case L::Todo:
        logEvento(QStringLiteral("Buscando DB Todos ") + db.lastError().text());
        leerTodasMujeres(db, true);
        conEventos = true;
        break;
    case L::Eventos:
        logEvento(QStringLiteral("Buscando DB Eventos"));
        conEventos = true;
        break;
    case L::LastUpdate:
        logEvento(QStringLiteral("Buscando DB Ultima Actualizacion") + db.lastError().text());
        // Only the women stamped after the newest stamp held are re-read, each completely.
        leerCompletas(buscarMujeresActualizadas(db));
        break;
    case L::Inicio:
        logEvento(QStringLiteral("Buscando DB Inicio"));
        // The light start-up join; the women are marked partial.
        leerTodasMujeres(db, false);
        conEventos = true;
        break;
    case L::LastCitasYEventos:
        logEvento(QStringLiteral("Buscando DB Ultima Actualizacion Citas y Eventos")
                  + db.lastError().text());
        leerCompletas(buscarMujeresActualizadas(db));
        conEventos = true;
        break;
    case L::Mujeres:
    case L::Mujer:
    default:
        logEvento(QStringLiteral("Buscando DB Otros ") + QString::number(static_cast<int>(lecura)));
        // Reads the women whose row key is above the highest key seen so far.
        leerCompletas(buscarNuevasMujeres(db));
        break;
    }

    if (conEventos)
        leerEventos(db, fechaBusqueda.addMonths(-2), fechaBusqueda.addMonths(2));

    // The connection is removed and the batch written before the answer, so the read's log lines
    // precede it.
    cerrarConexion(db);
    lote.reset();
    responder(false);
}

// Only the Mujer kind reads anything; any other kind answers at once with what is held.
void leerBaseDatos::startLectura(objetoAuxiliar::tipoLecturaDatos lecura, int indexDB)
{
    lecturaFallida = false;
    auto lote = std::make_unique<loteLog>(pathLog);
    const fechasTexto::MemoriaFechasHora fechasHora;
    QSqlDatabase db;
    if (!abrirConexion(db)) {
        cerrarConexion(db);
        lote.reset();
        responder(true);
        return;
    }
    if (lecura == objetoAuxiliar::tipoLecturaDatos::Mujer) {
        logEvento(QStringLiteral("Buscando DB Mujer especifica: ") + QString::number(indexDB));
        leerMujerCompleta(db, indexDB);
    }
    cerrarConexion(db);
    lote.reset();
    responder(false);
}

QList<int> leerBaseDatos::buscarNuevasMujeres(QSqlDatabase db)
{
    QList<int> lista;
    if (!db.isOpen()) {
        logError(QStringLiteral("Base de datos no está abierta"));
        return lista;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT indexDB FROM Mujer WHERE indexDB > ? ORDER BY indexDB ASC"));
    // Starting from 0, the first call takes every woman with a positive key; with rows 1 to 42 and
    // the mark at 40, it returns 41 and 42 and raises the mark to 42.
    query.addBindValue(ultimoIndexDB);
    if (!query.exec()) {
        logError(QStringLiteral("Error en la consulta: ") + db.lastError().text());
        return lista;
    }
    while (query.next()) {
        const int indexDB = query.value(0).toInt();
        lista.append(indexDB);
        // Rows come in ascending order, and the guard keeps the mark from ever going down.
        if (indexDB > ultimoIndexDB)
            ultimoIndexDB = indexDB;
    }
    // After a failed step the keys already read are still returned; the read is marked failed.
    comprobarFin(query, QStringLiteral("Error en la consulta: "));
    if (lista.isEmpty())
        logEvento(QStringLiteral("No se encontraron nuevas mujeres"));
    return lista;
}

QList<int> leerBaseDatos::buscarMujeresActualizadas(QSqlDatabase db)
{
    QList<int> lista;
    // A woman deleted since she was read (here or at another workstation)
    // leaves no stamp to find: the keys still stored tell her apart, and she
    // goes, so that no check, export or editor takes her for a stored case
    // file. She goes before the newest stamp held is taken: a save is stamped
    // past the stamps still stored, not past hers, and the changes asked for
    // must include it.
    QSet<int> guardadas;
    {
        QSqlQuery claves(db);
        claves.setForwardOnly(true);
        if (!claves.exec(QStringLiteral("SELECT indexDB FROM Mujer"))) {
            logError(QStringLiteral("Error en la consula la base de datos: ")
                     + claves.lastError().text());
            return lista;
        }
        while (claves.next())
            guardadas.insert(claves.value(0).toInt());
        // A failed step returns before anything is dropped, since a partial key set would drop
        // women that are still stored.
        if (comprobarFin(claves, QStringLiteral("Error en la consula la base de datos: ")))
            return lista;
    }
    quint64 ultimaActualizacion = 0;
    for (auto it = mujeresLeidas.begin(); it != mujeresLeidas.end();) {
        if (!guardadas.contains(it->indexDB)) {
            logEvento(QStringLiteral("Mujer eliminada desde la ultima lectura: ")
                      + QString::number(it->indexDB));
            it = mujeresLeidas.erase(it);
            continue;
        }
        // With held stamps 5 and 9, the statement asks for lastUpdate > 9.
        ultimaActualizacion = std::max(ultimaActualizacion, it->lastUpdate);
        ++it;
    }
    // With no woman held, or none stamped, there is no stamp to compare, so no changes are asked
    // for.
    if (ultimaActualizacion == 0)
        return lista;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT indexDB FROM Mujer Where lastUpdate > ?"));
    // Bound as quint64 so that a stamp beyond int range stays whole.
    query.addBindValue(QVariant::fromValue<quint64>(ultimaActualizacion));
    if (!query.exec()) {
        logError(QStringLiteral("Error en la consula la base de datos: ") + db.lastError().text());
        return lista;
    }
    while (query.next())
        lista.append(query.value(0).toInt());
    comprobarFin(query, QStringLiteral("Error en la consula la base de datos: "));
    return lista;
}

objetoAuxiliar::datosMujer leerBaseDatos::leerFilaMujer(QSqlDatabase db, int indexDB, bool *leida)
{
    objetoAuxiliar::datosMujer mujer;
    if (leida)
        *leida = false;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT * FROM Mujer Where indexDB = ?"));
    query.addBindValue(indexDB);
    if (!query.exec()) {
        logError(QStringLiteral("Error en la consula la base de datos: ") + db.lastError().text());
        return mujer;
    }
    // Column positions are taken once from the result's record, not looked up again for each row.
    const tablasCampos::LectorFilas<objetoAuxiliar::datosMujer> lector(query.record(),
                                                                       tipoInstalacion);
    while (query.next()) {
        // Each row starts from a fresh record, so no field of an earlier row remains; the last row
        // read is the one returned.
        mujer = objetoAuxiliar::datosMujer();
        lector.leer(query, mujer);
        // Held at once, so a completion that later fails still leaves her bare row in memory.
        mujeresLeidas.insert(mujer.id, mujer);
        if (leida)
            *leida = true;
    }
    comprobarFin(query, QStringLiteral("Error en la consula la base de datos: "));
    return mujer;
}

void leerBaseDatos::leerMujerCompleta(QSqlDatabase db, int indexDB)
{
    bool leida = false;
    const objetoAuxiliar::datosMujer m = leerFilaMujer(db, indexDB, &leida);
    if (leida) {
        completarMujer(db, m);
        return;
    }
    // Deleted since the last read (here or at another workstation): it must not
    // stay in memory to be opened and saved again as if it were stored.
    if (!lecturaFallida) {
        for (auto it = mujeresLeidas.begin(); it != mujeresLeidas.end();) {
            if (it->indexDB == indexDB)
                it = mujeresLeidas.erase(it);
            else
                ++it;
        }
    }
}

// Taken by value: the one-to-one keys come from her row, and each decoder's result replaces the
// placeholder holding that key.
void leerBaseDatos::completarMujer(QSqlDatabase db, objetoAuxiliar::datosMujer mujer)
{
    // A decoder that fails leaves her without those rows: she stays partial.
    const bool fallidaAntes = lecturaFallida;
    // Cleared so that only this woman's failures mark her partial; earlier failures are folded
    // back in after her decoders have run.
    lecturaFallida = false;
    mujer.vivienda = leerDatosVivienda(db, mujer.vivienda.id);
    mujer.atenpro = leerDatosAtenpro(db, mujer.atenpro.id);
    mujer.asesoriaJuridica = leerAsistencia(db, mujer.asesoriaJuridica.id);
    mujer.asesoriaPsicologica = leerAsistencia(db, mujer.asesoriaPsicologica.id);
    mujer.asesoriaAtencionSocial = leerAsistencia(db, mujer.asesoriaAtencionSocial.id);
    mujer.asesoriaPsicologicaItinerante
        = leerAsistencia(db, mujer.asesoriaPsicologicaItinerante.id);
    mujer.asesoriaPsicologicaMunicipal = leerAsistencia(db, mujer.asesoriaPsicologicaMunicipal.id);
    mujer.baja = leerDatosBaja(db, mujer.baja.id);

    mujer.agresores = leerAgresores(db, mujer.id);
    mujer.citas = leerCitas(db, mujer.id);
    mujer.dependientes = leerDependientes(db, mujer.id);
    mujer.derivaciones = leerDerivaciones(db, mujer.id);
    mujer.ayudas = leerAyudas(db, mujer.id);
    mujer.incidenciasAtenpro = leerIncidenciasAtenpro(db, mujer.id);
    mujer.centrosEmergencia = leerCentrosEmergencia(db, mujer.id);
    mujer.ordenesJudiciales = leerOrdenesJudiciales(db, mujer.id);
    mujer.tipoViolencias = leerViolencias(db, mujer.id);
    mujer.ficheros = leerFicheros(db, mujer.id);
    mujer.escalaRiesgo = leerEscalaRiesgo(db, mujer.id);
    // Both plan lists are filled from one pass, split by indice_plan.
    leerPlanes(db, mujer.id, mujer.planIndividualizado, mujer.planIndividualizadoMenor);
    mujer.evaluacionInicial = leerEvaluacionInicial(db, mujer.id);
    mujer.lecturaParcial = lecturaFallida;
    lecturaFallida = lecturaFallida || fallidaAntes;

    // Replaces any earlier copy held under her id.
    mujeresLeidas.insert(mujer.id, mujer);
}

void leerBaseDatos::leerMujeresCompletas(QSqlDatabase db, const QList<int> &indices)
{
    // One by one each woman costs a score of keyed statements; past this many
    // (the first read of a session, a list saved elsewhere) reading each table
    // once and keeping only their rows is the faster way.
    constexpr int maximoUnaAUna = 64;
    // Sixty-four keys are read one by one; sixty-five switch to whole-table reads.
    if (indices.size() <= maximoUnaAUna) {
        for (int indexDB : indices)
            leerMujerCompleta(db, indexDB);
        return;
    }

    const QSet<int> claves(indices.cbegin(), indices.cend());
    // Reads the whole Mujer table but keeps only these keys, raising ultimoIndexDB to the largest
    // key kept.
    QMap<quint64, objetoAuxiliar::datosMujer> nuevas = leerFilasMujer(db, &claves);
    QSet<quint64> ids;
    QSet<int> enlaces;
    for (const objetoAuxiliar::datosMujer &m : qAsConst(nuevas)) {
        ids.insert(m.id);
        // Her one-to-one keys, so that the whole one-to-one tables keep only the rows these women
        // point to.
        for (int enlace :
             {m.vivienda.id, m.atenpro.id, m.asesoriaJuridica.id, m.asesoriaPsicologica.id,
              m.asesoriaAtencionSocial.id, m.asesoriaPsicologicaItinerante.id,
              m.asesoriaPsicologicaMunicipal.id, m.baja.id})
            enlaces.insert(enlace);
    }
    // Pointers to locals, picked up by the whole-table reads through the read context; they are
    // cleared right after the join, before the sets go out of scope.
    soloMujeres = &ids;
    soloClaves = &enlaces;
    unirDatos(db, true, nuevas);
    soloMujeres = nullptr;
    soloClaves = nullptr;
    // Merged only after the join, so each woman stored here holds her joined records; a woman
    // already held under the same id is replaced.
    for (auto it = nuevas.cbegin(); it != nuevas.cend(); ++it)
        mujeresLeidas.insert(it.key(), it.value());
}
