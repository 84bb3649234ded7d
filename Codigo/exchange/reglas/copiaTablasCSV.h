#ifndef COPIATABLASCSV_H
#define COPIATABLASCSV_H

// The unencrypted backup of the records held in memory as fifteen text files
// of ";"-separated values, one per stored table (the emergency-centre requests,
// risk scales, plans and evaluations are not part of it).
//
// The format of every file is fixed: UTF-8 with a byte-order mark at its start,
// CR LF line ends, ";" between values, a header line first. A value holding
// ";", a double quote, CR or LF is written in double quotes with its inner
// quotes doubled; every other value goes out exactly as the record holds it,
// with no prefix: the files are the exact copy of what is stored. Some files
// end their header or their data lines with one more ";", as they always have
// (see the file tables), and the events file names one column less than its
// lines carry: its end time stands under "Profesional".
//
// Files are made for their owner only from their creation and are never
// created over an existing entry. Each file is opened once, with its header
// and its lines going out through that one opening, and stays open until the
// writer ends. A file that cannot be created or written is remembered by
// name, so that the backup can be reported incomplete.

#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

#include "core/objetoAuxiliar.h"
#include "exchange/reglas/columnasIntercambio.h"

namespace copiaCsv {

// One file: its name, its columns (header and value of each) and whether its
// header line and its data lines end with one more ";".
template <typename R> struct FicheroCsv
{
    QString nombre;
    intercambio::Columnas<R> columnas;
    bool cabeceraConPuntoYComa;
    bool lineaConPuntoYComa;
};

// A value as it goes into a line: quoted where it holds ";", '"', CR or LF.
QString valorCsv(const QString &valor);
// One line as bytes: the values joined by ";" (one more ";" at the end when
// asked), UTF-8, with CR LF.
QByteArray lineaCsv(const QStringList &valores, bool puntoYComaFinal);

// The byte-order mark that starts every file.
extern const QByteArray marcaOrden;

// The files, by their record.
const FicheroCsv<objetoAuxiliar::datosMujer> &ficheroMujeres();
const FicheroCsv<objetoAuxiliar::datosVivienda> &ficheroVivienda();
// Her ATENPRO sub-record with her own id ("ID_Mujer"): the record is the woman.
const FicheroCsv<objetoAuxiliar::datosMujer> &ficheroAtenpro();
const FicheroCsv<objetoAuxiliar::datosBaja> &ficheroBaja();
const FicheroCsv<objetoAuxiliar::datosAsistencia> &ficheroAsistencia();
const FicheroCsv<objetoAuxiliar::datosAgresor> &ficheroAgresores();
const FicheroCsv<objetoAuxiliar::ayudasEconomicas> &ficheroAyudas();
const FicheroCsv<objetoAuxiliar::datosCita> &ficheroCitas();
const FicheroCsv<objetoAuxiliar::datosDependiente> &ficheroDependientes();
const FicheroCsv<objetoAuxiliar::derivaciones> &ficheroDerivaciones();
const FicheroCsv<objetoAuxiliar::ficheros> &ficheroFicheros();
const FicheroCsv<objetoAuxiliar::datosOrdenJudicial> &ficheroOrdenes();
const FicheroCsv<objetoAuxiliar::incidenciaAtenpro> &ficheroIncidencias();
const FicheroCsv<objetoAuxiliar::datosViolencia> &ficheroViolencias();
const FicheroCsv<objetoAuxiliar::datosEventos> &ficheroEventos();

} // namespace copiaCsv

// The writer of one backup. The writers take the file's full path, as the
// walk of exportarTablasCSV gives them (folder + file name).
class copiaTablasCSV
{
public:
    // Professional and group-appointment names by code.
    explicit copiaTablasCSV(const intercambio::Listas &listas);
    ~copiaTablasCSV(); // closes what is open
    copiaTablasCSV(const copiaTablasCSV &) = delete;
    copiaTablasCSV &operator=(const copiaTablasCSV &) = delete;

    // The whole backup into carpeta (ending in "/"): for each woman in list
    // order her fourteen files in a fixed order, then the events; with no
    // women only the events file is made. Closes every file at its end.
    void exportarTablasCSV(const QString &carpeta, const QList<objetoAuxiliar::datosMujer> &mujeres,
                           const QList<objetoAuxiliar::datosEventos> &eventos);

    void exportarAgresoresCSV(const QString &ruta, const QList<objetoAuxiliar::datosAgresor> &l);
    void exportarAyudasCSV(const QString &ruta, const QList<objetoAuxiliar::ayudasEconomicas> &l);
    void exportarCitasCSV(const QString &ruta, const QList<objetoAuxiliar::datosCita> &l);
    void exportarDependientesCSV(const QString &ruta,
                                 const QList<objetoAuxiliar::datosDependiente> &l);
    void exportarDerivacionesCSV(const QString &ruta, const QList<objetoAuxiliar::derivaciones> &l);
    void exportarFicherosCSV(const QString &ruta, const QList<objetoAuxiliar::ficheros> &l);
    void exportarOrdenJudicialCSV(const QString &ruta,
                                  const QList<objetoAuxiliar::datosOrdenJudicial> &l);
    void exportarIncidenciasAtenproCSV(const QString &ruta,
                                       const QList<objetoAuxiliar::incidenciaAtenpro> &l);
    void exportarDatosViolenciaCSV(const QString &ruta,
                                   const QList<objetoAuxiliar::datosViolencia> &l);
    void exportarEventosCalendarioCSV(const QString &ruta,
                                      const QList<objetoAuxiliar::datosEventos> &l);
    void exportarMujeresCSV(const QString &ruta, const objetoAuxiliar::datosMujer &mujer);
    void exportarDatosViviendaCSV(const QString &ruta, const objetoAuxiliar::datosVivienda &v);
    void exportarDatosBajaCSV(const QString &ruta, const objetoAuxiliar::datosBaja &b);
    void exportarDatosAsistenciaCSV(const QString &ruta, const objetoAuxiliar::datosAsistencia &a);
    void exportarDatosAtenproCSV(const QString &ruta, const objetoAuxiliar::datosAtenpro &a,
                                 quint64 idMujer);

    // Flushes and closes every open file; a file whose last bytes could not
    // be written joins the failed ones.
    void cerrar();
    // The names of the files that could not be created or written completely,
    // in the order they failed.
    QStringList ficherosFallidos() const { return fallidos; }

private:
    // The open file of that path, made with its header on first use; null
    // once it has failed.
    QFile *fichero(const QString &ruta, const QStringList &cabeceras, bool puntoYComa);
    void anotarFallo(const QString &ruta);
    template <typename R>
    void escribir(const QString &ruta, const copiaCsv::FicheroCsv<R> &f, const QList<R> &lista);

    intercambio::Listas listas;
    QMap<QString, std::shared_ptr<QFile>> abiertos; // by path; null after a failure
    QStringList fallidos;
};

#endif // COPIATABLASCSV_H
