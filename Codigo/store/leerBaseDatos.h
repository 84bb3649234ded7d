#ifndef LEERBASEDATOS_H
#define LEERBASEDATOS_H

#include <QObject>
#include <QDate>
#include <QList>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include "core/objetoAuxiliar.h"

class QSqlQuery;

// Loads case files and calendar events into memory. Lives on the controller's
// worker thread and serves one read at a time; it keeps what it has read
// across reads and every answer carries all of it.
//
// Qt connections cannot be shared between threads, so each read works on a
// connection of its own: a clone of the handle it was given, opened in the
// worker thread and removed again when the read ends.
class leerBaseDatos : public QObject
{
    Q_OBJECT

public:
    leerBaseDatos(QSqlDatabase baseDatos, int tipoInstalacion, QString pathLog);
    ~leerBaseDatos() override;

public slots:
    void startLectura(objetoAuxiliar::tipoLecturaDatos lecura, QDate fechaBusqueda);
    void startLectura(objetoAuxiliar::tipoLecturaDatos lecura);
    void startLectura(objetoAuxiliar::tipoLecturaDatos lecura, int indexDB);
    // The calendar events dated from `desde` to `hasta`, both included; a null
    // date leaves that side open, so two null dates take every event stored
    // (an unreadable date too). The events held stay as they are: the answer
    // is finishReadEventos.
    void startLecturaEventos(QDate desde, QDate hasta);

signals:
    // Everything read so far, by woman id: the reader's own map, shared with
    // the receiver rather than copied (the next read that changes it copies it).
    void finishRead(QMap<quint64, objetoAuxiliar::datosMujer>, QList<objetoAuxiliar::datosEventos>,
                    bool);
    // The events of one startLecturaEventos in ascending indexDB, and whether
    // the read failed (then none is sent).
    void finishReadEventos(QList<objetoAuxiliar::datosEventos>, bool);

private:
    QMap<quint64, objetoAuxiliar::datosMujer> mujeresLeidas;
    QMap<quint64, objetoAuxiliar::datosEventos> eventosLeidos;
    QSqlDatabase baseDatos;
    int ultimoIndexDB = 0;
    int tipoInstalacion = 0;
    QString pathLog;

    // Connection of the read in progress (worker thread only).
    QString nombreConexion;
    // Set by any statement of the read in progress that failed: the answer
    // then carries the error flag, since what it holds may be incomplete.
    bool lecturaFallida = false;
    // While many women are read at once: the whole-table reads keep only the
    // rows of these women and of these one-to-one keys (every row when null).
    const QSet<quint64> *soloMujeres = nullptr;
    const QSet<int> *soloClaves = nullptr;
    // The child tables' key indices are made once per reader.
    bool indicesPreparados = false;

    bool abrirConexion(QSqlDatabase &db);
    void cerrarConexion(QSqlDatabase &db);
    void responder(bool error);
    // Logs a failure and marks the read in progress as failed.
    void logError(const QString &texto);
    // After the rows of a query: a failed step is a failure, not the end.
    // True (and logged) when the rows stopped on a failure.
    bool comprobarFin(const QSqlQuery &query, const QString &texto);
    void logEvento(const QString &texto);

    QList<int> buscarNuevasMujeres(QSqlDatabase db);
    // The keys of the women stamped after the newest stamp held; the women
    // held that are no longer stored are dropped first.
    QList<int> buscarMujeresActualizadas(QSqlDatabase db);
    objetoAuxiliar::datosMujer leerFilaMujer(QSqlDatabase db, int indexDB, bool *leida = nullptr);
    void completarMujer(QSqlDatabase db, objetoAuxiliar::datosMujer mujer);
    // Her row and every record of hers, when the row is there.
    void leerMujerCompleta(QSqlDatabase db, int indexDB);
    // The women with those row keys, each with every record of hers: a few
    // one by one through the key indices, many with each table read once.
    void leerMujeresCompletas(QSqlDatabase db, const QList<int> &indices);
    // Every woman's row, with every table joined to her (completo) or the
    // light start-up join (see unirDatos), the Mujer table read together with
    // the others. When its statement does not run, the women held are kept,
    // and joined anew.
    void leerTodasMujeres(QSqlDatabase db, bool completo);
    // The rows of Mujer (only those keys when given), decoded, by woman id;
    // `ejecutada` tells whether the statement ran at all.
    QMap<quint64, objetoAuxiliar::datosMujer>
    leerFilasMujer(QSqlDatabase db, const QSet<int> *indices, bool *ejecutada = nullptr);
    // Join the tables read whole to the women given: every child table
    // (completo), or the light start-up join, which takes the appointments'
    // summary columns, leaves the dependants, ATENPRO incidents and files as
    // they are and the risk scale, plans and initial evaluation empty. On a
    // SQLite file the tables are read by a few threads at once, each on a
    // connection of its own (see leerBaseDatos_decodificadores.cpp).
    void unirDatos(QSqlDatabase db, bool completo,
                   QMap<quint64, objetoAuxiliar::datosMujer> &mujeres);
    void leerEventos(QSqlDatabase db, QDate desde, QDate hasta);
    // The events dated from `desde` to `hasta` (null: that side open) into
    // `leidos`; false, logged, when a statement failed.
    bool leerEventosEntre(QSqlDatabase db, QDate desde, QDate hasta,
                          QMap<quint64, objetoAuxiliar::datosEventos> &leidos);
    void filtrarEventosPorFecha(QSqlQuery &query, QDate desde, QDate hasta, QList<int> &resultado);

    // One-to-one decoders (by the row's own id).
    objetoAuxiliar::datosAtenpro leerDatosAtenpro(QSqlDatabase db, int id);
    objetoAuxiliar::datosBaja leerDatosBaja(QSqlDatabase db, int id);
    objetoAuxiliar::datosVivienda leerDatosVivienda(QSqlDatabase db, int id);
    objetoAuxiliar::datosAsistencia leerAsistencia(QSqlDatabase db, int id);

    // Per-woman decoders (by the woman's id).
    QList<objetoAuxiliar::datosAgresor> leerAgresores(QSqlDatabase db, quint64 id);
    QList<objetoAuxiliar::datosCita> leerCitas(QSqlDatabase db, quint64 id);
    QList<objetoAuxiliar::datosDependiente> leerDependientes(QSqlDatabase db, quint64 id);
    QList<objetoAuxiliar::derivaciones> leerDerivaciones(QSqlDatabase db, quint64 id);
    QList<objetoAuxiliar::ayudasEconomicas> leerAyudas(QSqlDatabase db, quint64 id);
    QList<objetoAuxiliar::incidenciaAtenpro> leerIncidenciasAtenpro(QSqlDatabase db, quint64 id);
    QList<objetoAuxiliar::centroEmergencia> leerCentrosEmergencia(QSqlDatabase db, quint64 id);
    QList<objetoAuxiliar::datosOrdenJudicial> leerOrdenesJudiciales(QSqlDatabase db, quint64 id);
    QList<objetoAuxiliar::datosViolencia> leerViolencias(QSqlDatabase db, quint64 id);
    QList<objetoAuxiliar::ficheros> leerFicheros(QSqlDatabase db, quint64 id);
    QList<objetoAuxiliar::tipoEscalaRiesgo> leerEscalaRiesgo(QSqlDatabase db, quint64 id);
    // Her own plan and her children's, from one statement.
    void leerPlanes(QSqlDatabase db, quint64 id,
                    QList<objetoAuxiliar::datosPlanIndividualizado> &plan,
                    QList<objetoAuxiliar::datosPlanIndividualizado> &planMenor);
    QList<objetoAuxiliar::datosEvaluacionInicial> leerEvaluacionInicial(QSqlDatabase db,
                                                                        quint64 id);
};

#endif // LEERBASEDATOS_H
