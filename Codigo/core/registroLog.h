#ifndef REGISTROLOG_H
#define REGISTROLOG_H

// Session log: one plain text file per session, one line per event.
// escribirLog may be called from the GUI thread and from the reader's worker
// thread at the same time; every line reaches the file whole.

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

// Category of a log line. Any code from 9 to 255 is written as "OTROS".
enum tipoLog : quint8 {
    Logueo = 0,
    Modificacion_Datos = 1,
    Exportado_Datos = 2,
    Consulta_Expediente = 3,
    Errores = 4,
    Eventos = 5,
    Inicializacion = 6,
    Desconocidos = 7,
    Memoria_Anual = 8
};

// One line of a session log as parsed back by leerFicheroLog.
struct datosLog
{
    QDateTime fecha; // invalid when the time stamp does not parse
    QString tipo;    // the category piece as written, e.g. "[ EVENTOS ]"
    QString texto;   // the text piece (up to the first " - " it holds)
};

// The category text written for a code ("LOGUEO" ... "MEMORIA ANUAL", else "OTROS").
QString textoTipoLog(tipoLog tipo);

// Creates <directorio>/Log/<yyyy>/<MM>/<ddMMyyyy_HHmmsszzz>.txt, writes cabecera into
// it as it stands and returns its full path (also when the file could not be written).
QString crearFicheroLog(const QString &cabecera, const QString &directorio);

// Builds one line "dd-MM-yyyy HH:mm:ss,zzz - [ CATEGORIA ] - texto\n" and appends it
// to ficheroLog, returning "". With an empty ficheroLog nothing is written and the
// whole line (line feed included) is returned so the caller can keep it.
// Only category Errores carries the source position, as "[fichero:funcion:linea] texto".
QString escribirLog(tipoLog tipo, const QString &texto, const QString &ficheroLog,
                    const char *fichero = nullptr, const char *funcion = nullptr, int linea = 0);

// Lines a step produced together (a report statistic's notes), each written
// as escribirLog writes it, in this order, and reaching the file in one write.
void escribirLineasLog(const QList<QPair<tipoLog, QString>> &lineas, const QString &ficheroLog);

// One operation's lines (a save, a read, a report run, an import): while one
// lives, the lines written to ficheroLog go through the file kept open for it,
// with the time zone taken once, instead of opening the file and looking the
// zone up for every line (a save or a read writes a line per row, a report a
// line per case it could not place). Each line still reaches the system as it
// is written, so a crash leaves every line written before it. The lines are
// the same as without it, in the order they were written, from any thread;
// archivarLog and leerFicheroLog see every line written so far. Objects of one
// file may nest.
class loteLog
{
public:
    explicit loteLog(const QString &ficheroLog);
    ~loteLog();
    loteLog(const loteLog &) = delete;
    loteLog &operator=(const loteLog &) = delete;

private:
    QString fichero;
};

// Copies ficheroLog into <directorio>/Log/<yyyy>/<MM>/ (year and month of now), never
// overwriting; the copy is left read-only for its owner. Each step is logged into
// ficheroLog itself. True when the copy was made.
bool archivarLog(const QString &ficheroLog, const QString &directorio);

// Parses a session log back, in file order. A missing file gives an empty list;
// lines without two " - " separators (blank or continuation lines) are skipped.
QList<datosLog> leerFicheroLog(const QString &ficheroLog);

#endif // REGISTROLOG_H
