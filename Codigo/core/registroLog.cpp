#include "core/registroLog.h"

#include "core/textosEspanol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>

namespace {

// Dates in the log are numeric, but a system locale could still change the
// digits: they are written with the program's own locale, Spanish wherever it runs.
const QString formatoMarcaTiempo = QStringLiteral("dd-MM-yyyy HH:mm:ss,zzz");
const QString separadorCampos = QStringLiteral(" - ");

// The two threads that log share only the file: one process-wide lock held from
// opening the file to closing it keeps every line whole.
QMutex &cerrojoLog()
{
    static QMutex cerrojo;
    return cerrojo;
}

// The files kept open by a loteLog, with how many of them are alive; guarded
// by cerrojoLog.
struct LoteAbierto
{
    int vivos = 0;
    QFile *fichero = nullptr; // null when the file could not be opened
    // Local time minus UTC when the first one began: the time zone is looked
    // up once per batch, not once per line.
    qint64 desfaseMs = 0;
};

QHash<QString, LoteAbierto> &lotesAbiertos()
{
    static QHash<QString, LoteAbierto> lotes;
    return lotes;
}

void dosCifras(char *&p, int n)
{
    *p++ = char('0' + n / 10 % 10);
    *p++ = char('0' + n % 10);
}

// "dd-MM-yyyy HH:mm:ss,zzz" of a local time given as milliseconds since the
// epoch, as the Spanish locale writes it (its digits are the ASCII ones).
QString marcaTiempo(qint64 msLocal)
{
    const QDateTime momento = QDateTime::fromMSecsSinceEpoch(msLocal, Qt::UTC);
    const QDate d = momento.date();
    const QTime t = momento.time();
    if (d.year() < 1000 || d.year() > 9999) // no such clock: the general path
        return textosEspanol::locale().toString(QDateTime(d, t), formatoMarcaTiempo);
    char texto[24];
    char *p = texto;
    dosCifras(p, d.day());
    *p++ = '-';
    dosCifras(p, d.month());
    *p++ = '-';
    dosCifras(p, d.year() / 100);
    dosCifras(p, d.year());
    *p++ = ' ';
    dosCifras(p, t.hour());
    *p++ = ':';
    dosCifras(p, t.minute());
    *p++ = ':';
    dosCifras(p, t.second());
    *p++ = ',';
    *p++ = char('0' + t.msec() / 100);
    dosCifras(p, t.msec());
    return QString::fromLatin1(texto, int(p - texto));
}

// Path of a folder named nombre inside base, built on base's canonical path. When
// base does not exist its canonical path is empty; the clean path is kept instead
// so that nothing is ever attempted at the file-system root.
QString carpetaDentro(const QString &base, const QString &nombre)
{
    QString raiz = QFileInfo(base).canonicalFilePath();
    if (raiz.isEmpty())
        raiz = QDir::cleanPath(base);
    return raiz + QLatin1Char('/') + nombre + QLatin1Char('/');
}

bool existeCarpeta(const QString &ruta)
{
    return QFileInfo(ruta).isDir();
}

// Session logs hold user names, failed logins and machine addresses: their
// folders and files are for their owner only, like settings.xml.
constexpr QFileDevice::Permissions carpetaPrivada
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions ficheroPrivado
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Makes the folder (one level) closed to others while it is still empty; a
// folder of the session-log tree made by an older copy is closed up too.
bool carpetaPropia(const QString &ruta)
{
    if (!existeCarpeta(ruta) && !QDir().mkdir(ruta))
        return false;
    QFile::setPermissions(ruta, carpetaPrivada);
    return true;
}

} // namespace

QString textoTipoLog(tipoLog tipo)
{
    switch (static_cast<quint8>(tipo)) {
    case Logueo: return QStringLiteral("LOGUEO");
    case Modificacion_Datos: return QStringLiteral("MODIFICACION DATOS");
    case Exportado_Datos: return QStringLiteral("EXPORTADO DATOS");
    case Consulta_Expediente: return QStringLiteral("CONSULTA EXPEDIENTE");
    case Errores: return QStringLiteral("ERRORES");
    case Eventos: return QStringLiteral("EVENTOS");
    case Inicializacion: return QStringLiteral("INICIALIZACION");
    case Desconocidos: return QStringLiteral("DESCONOCIDOS");
    case Memoria_Anual: return QStringLiteral("MEMORIA ANUAL");
    default: return QStringLiteral("OTROS");
    }
}

QString crearFicheroLog(const QString &cabecera, const QString &directorio)
{
    const QDateTime ahora = QDateTime::currentDateTime();
    const QLocale es = textosEspanol::locale();

    const QString carpetaLog = directorio + QStringLiteral("/Log/");
    carpetaPropia(carpetaLog);
    const QString carpetaAnno
        = carpetaDentro(carpetaLog, es.toString(ahora, QStringLiteral("yyyy")));
    carpetaPropia(carpetaAnno);
    const QString carpetaMes = carpetaDentro(carpetaAnno, es.toString(ahora, QStringLiteral("MM")));
    carpetaPropia(carpetaMes);

    const QString ruta = carpetaMes + es.toString(ahora, QStringLiteral("ddMMyyyy_HHmmsszzz"))
        + QStringLiteral(".txt");

    QMutexLocker bloqueo(&cerrojoLog());
    QFile fichero(ruta);
    if (fichero.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        // Closed to others before the first line is in it.
        fichero.setPermissions(ficheroPrivado);
        QTextStream salida(&fichero);
        salida << cabecera;
        salida.flush();
        fichero.close();
    }
    return ruta;
}

namespace {

// Appends a line after its time stamp: " - [ CATEGORIA ] - texto\n".
void anadirCola(QString &destino, tipoLog tipo, const QString &texto, const char *fichero = nullptr,
                const char *funcion = nullptr, int linea = 0)
{
    destino += QLatin1String(" - [ ");
    destino += textoTipoLog(tipo);
    destino += QLatin1String(" ] - ");
    if (tipo == Errores)
        destino
            += QStringLiteral("[%1:%2:%3] %4")
                   .arg(QString::fromUtf8(fichero ? fichero : ""),
                        QString::fromUtf8(funcion ? funcion : ""), QString::number(linea), texto);
    else
        destino += texto;
    destino += QLatin1Char('\n');
}

QString colaLinea(tipoLog tipo, const QString &texto, const char *fichero = nullptr,
                  const char *funcion = nullptr, int linea = 0)
{
    QString cola;
    anadirCola(cola, tipo, texto, fichero, funcion, linea);
    return cola;
}

} // namespace

void escribirLineasLog(const QList<QPair<tipoLog, QString>> &lineas, const QString &ficheroLog)
{
    if (lineas.isEmpty() || ficheroLog.isEmpty())
        return;
    QTextCodec *const codec = QTextCodec::codecForLocale();
    QMutexLocker bloqueo(&cerrojoLog());
    const auto lote = lotesAbiertos().constFind(ficheroLog);
    const bool conLote = lote != lotesAbiertos().constEnd() && lote->fichero;
    const qint64 desfase
        = conLote ? lote->desfaseMs : QDateTime::currentDateTime().offsetFromUtc() * 1000LL;
    // Room for every line at once: a report statistic can note thousands.
    qint64 tamano = 0;
    for (const auto &linea : lineas)
        tamano += linea.second.size() + 64;
    QString todas;
    todas.reserve(int(std::min<qint64>(tamano, 1 << 28)));
    QString marca;
    qint64 msMarca = -1;
    for (const auto &linea : lineas) {
        const qint64 ahora = QDateTime::currentMSecsSinceEpoch() + desfase;
        if (ahora != msMarca) {
            marca = marcaTiempo(ahora);
            msMarca = ahora;
        }
        todas += marca;
        anadirCola(todas, linea.first, linea.second);
    }
    const QByteArray bytes = codec->fromUnicode(todas);
    if (conLote) {
        lote->fichero->write(bytes);
        return;
    }
    QFile destino(ficheroLog);
    if (destino.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        destino.write(bytes);
        destino.close();
    }
}

QString escribirLog(tipoLog tipo, const QString &texto, const QString &ficheroLog,
                    const char *fichero, const char *funcion, int linea)
{
    const QString cola = colaLinea(tipo, texto, fichero, funcion, linea);

    if (ficheroLog.isEmpty())
        return textosEspanol::locale().toString(QDateTime::currentDateTime(), formatoMarcaTiempo)
            + cola;

    // Same encoding a text stream without a codec would use; one write per line.
    QTextCodec *const codec = QTextCodec::codecForLocale();

    QMutexLocker bloqueo(&cerrojoLog());
    const auto lote = lotesAbiertos().constFind(ficheroLog);
    if (lote != lotesAbiertos().constEnd() && lote->fichero) {
        // Stamped under the lock, so the lines of a batch keep their order in time.
        lote->fichero->write(codec->fromUnicode(
            marcaTiempo(QDateTime::currentMSecsSinceEpoch() + lote->desfaseMs) + cola));
        return QString();
    }
    const QByteArray bytes = codec->fromUnicode(
        textosEspanol::locale().toString(QDateTime::currentDateTime(), formatoMarcaTiempo) + cola);
    QFile destino(ficheroLog);
    if (destino.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        destino.write(bytes);
        destino.close();
    }
    return QString();
}

loteLog::loteLog(const QString &ficheroLog)
    : fichero(ficheroLog)
{
    if (fichero.isEmpty())
        return;
    QMutexLocker bloqueo(&cerrojoLog());
    LoteAbierto &lote = lotesAbiertos()[fichero];
    if (lote.vivos++ > 0)
        return;
    lote.desfaseMs = QDateTime::currentDateTime().offsetFromUtc() * 1000LL;
    // Unbuffered: each line reaches the system as it is written, so a crash
    // leaves every line written before it.
    auto *abierto = new QFile(fichero);
    if (abierto->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text
                      | QIODevice::Unbuffered))
        lote.fichero = abierto;
    else
        delete abierto; // lines then open the file each, as without a batch
}

loteLog::~loteLog()
{
    if (fichero.isEmpty())
        return;
    QMutexLocker bloqueo(&cerrojoLog());
    const auto it = lotesAbiertos().find(fichero);
    if (it == lotesAbiertos().end() || --it->vivos > 0)
        return;
    if (it->fichero) {
        it->fichero->close();
        delete it->fichero;
    }
    lotesAbiertos().erase(it);
}

bool archivarLog(const QString &ficheroLog, const QString &directorio)
{
    const QDateTime ahora = QDateTime::currentDateTime();
    const QLocale es = textosEspanol::locale();

    const QString carpetaLog = directorio + QStringLiteral("/Log/");
    if (!existeCarpeta(carpetaLog)) {
        escribirLog(Eventos, QStringLiteral("Se crea la carpeta Log: ") + carpetaLog, ficheroLog);
        if (!carpetaPropia(carpetaLog)) {
            escribirLog(Errores,
                        QStringLiteral("Error al crear la carpeta Log en el path: ") + carpetaLog,
                        ficheroLog);
            return false;
        }
    }

    const QString carpetaAnno
        = carpetaDentro(carpetaLog, es.toString(ahora, QStringLiteral("yyyy")));
    if (!existeCarpeta(carpetaAnno)) {
        escribirLog(Eventos, QStringLiteral("Se crea la carpeta Log del Año: ") + carpetaAnno,
                    ficheroLog);
        if (!carpetaPropia(carpetaAnno)) {
            escribirLog(Errores,
                        QStringLiteral("Error al crear la carpeta Log del Año: ") + carpetaAnno,
                        ficheroLog);
            return false;
        }
    }

    const QString carpetaMes = carpetaDentro(carpetaAnno, es.toString(ahora, QStringLiteral("MM")));
    if (!existeCarpeta(carpetaMes)) {
        escribirLog(Eventos, QStringLiteral("Se crea la carpeta Log del Mes: ") + carpetaMes,
                    ficheroLog);
        if (!carpetaPropia(carpetaMes)) {
            escribirLog(Errores,
                        QStringLiteral("Error al crear la carpeta Log del MEs: ") + carpetaMes,
                        ficheroLog);
            return false;
        }
    }

    const QString destino = carpetaMes + QFileInfo(ficheroLog).fileName();
    bool copiado;
    {
        // A line appended half-way through the copy must not be torn in the archive.
        QMutexLocker bloqueo(&cerrojoLog());
        copiado = QFile::copy(ficheroLog, destino);
    }
    if (!copiado) {
        escribirLog(Errores, QStringLiteral("Error al copiar el fichero en: ") + destino,
                    ficheroLog);
        return false;
    }
    QFile::setPermissions(destino, QFileDevice::ReadOwner);
    return true;
}

QList<datosLog> leerFicheroLog(const QString &ficheroLog)
{
    QList<datosLog> lista;
    QFile fichero(ficheroLog);
    if (!fichero.open(QIODevice::ReadOnly | QIODevice::Text))
        return lista;

    const QLocale es = textosEspanol::locale();
    QTextStream entrada(&fichero);
    QString linea;
    while (entrada.readLineInto(&linea)) {
        const QStringList partes
            = linea.split(separadorCampos, Qt::KeepEmptyParts, Qt::CaseSensitive);
        if (partes.size() < 3)
            continue;
        datosLog dato;
        dato.fecha = es.toDateTime(partes.at(0), formatoMarcaTiempo);
        dato.tipo = partes.at(1);
        dato.texto = partes.at(2);
        lista.append(dato);
    }
    return lista;
}
