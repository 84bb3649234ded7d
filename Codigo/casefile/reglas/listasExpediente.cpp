/*
 * Widget-free helpers behind the case file's child lists: editing and ordering the appointment
 * list, header and cell texts for the child tables, new row keys, individual-plan row handling,
 * the initial-evaluation lookup, and the checks made before an attached file is opened. The list
 * functions edit the QList they receive in place. Deletion there is mostly done by setting
 * estadoEnBaseDatos to Eliminar; quitarCita instead erases entries outright. The only shared state
 * is the static suffix set and the magic-byte array, each built on first use.
 */
#include "casefile/reglas/listasExpediente.h"

#include "core/parametrosAyuntamiento.h"
#include "core/derechosUsuario.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

using OA = objetoAuxiliar;

namespace listasExpediente {

namespace {

// Each enum label is looked up by the enum's name as a string. Renaming an enumeration must
// therefore be matched in these calls by hand; the compiler will not flag it.
QString etiqueta(const char *enumeracion, int valor)
{
    return OA::etiquetaDeValor(enumeracion, valor);
}

QString siNo(bool valor)
{
    return valor ? QStringLiteral("Si") : QStringLiteral("No");
}

} // namespace

// ---- Appointments ------------------------------------------------------------------

void fusionarCita(QList<OA::datosCita> &lista, int editValue, const OA::datosCita &datos)
{
    // editValue -1 marks a new appointment, which is appended without any key search. Any other
    // value replaces the first appointment whose indexDB matches. If none matches, the list is
    // left as it was and datos is dropped.
    if (editValue == -1) {
        lista.append(datos);
        return;
    }
    for (OA::datosCita &cita : lista) {
        if (cita.indexDB == editValue) {
            cita = datos;
            return;
        }
    }
}

void quitarCita(QList<OA::datosCita> &lista, int clave)
{
    if (clave <= 0)
        return; // never stored: no row of the store can be gone
    // Erases every appointment carrying the key, not just the first, and keeps the order of the
    // rest.
    lista.erase(std::remove_if(lista.begin(), lista.end(),
                               [clave](const OA::datosCita &c) { return c.indexDB == clave; }),
                lista.end());
}

marcaCita marcarCita(QList<OA::datosCita> &lista, int clave, bool verSeguimiento)
{
    // Walks from the end, so when several appointments share the key, the last one is the one
    // judged. Restringida leaves the appointment untouched.
    for (int i = lista.size() - 1; i >= 0; --i) {
        if (lista.at(i).indexDB != clave)
            continue;
        if (!lista.at(i).seguimiento.isEmpty() && !verSeguimiento)
            return marcaCita::Restringida;
        lista[i].estadoEnBaseDatos = estadoFila::Eliminar;
        return marcaCita::Marcada;
    }
    return marcaCita::SinCita;
}

// Two gates. The user type must hold the VerSeguimiento right, and the professional type must
// differ from the code codigoDeTexto returns for the text "Otros".
bool puedeVerSeguimiento(int tipoUsuario, int tipoProfesional,
                         const QMap<int, QString> &profesionales)
{
    if (!derechosUsuario::puede(tipoUsuario, derechosUsuario::accion::VerSeguimiento))
        return false;
    return tipoProfesional
        != parametrosAyuntamiento::codigoDeTexto(profesionales, QStringLiteral("Otros"), 0);
}

// Returns indices into lista rather than copies, so the caller can map table rows back to
// appointments. "Todas" keeps every appointment; any other filter text keeps only those whose
// profesional equals indiceFiltro.
QList<int> citasVisibles(const QList<OA::datosCita> &lista, int indiceFiltro,
                         const QString &textoFiltro)
{
    const bool todas = textoFiltro == QLatin1String("Todas");
    QList<int> visibles;
    for (int i = 0; i < lista.size(); ++i)
        if (todas || lista.at(i).profesional == indiceFiltro)
            visibles << i;
    std::stable_sort(visibles.begin(), visibles.end(), [&lista](int a, int b) {
        const OA::datosCita &x = lista.at(a);
        const OA::datosCita &y = lista.at(b);
        if (x.listaEspera != y.listaEspera)
            return y.listaEspera; // dated appointments first
        if (x.listaEspera)
            return false; // the waiting list keeps its list order
        // Dated appointments sort newest first. stable_sort keeps list order among equal dates and
        // across the whole waiting list.
        return x.fechaCita > y.fechaCita;
    });
    return visibles;
}

// A non-group appointment shows its tipoCita label. A group appointment with subtype 0 shows the
// plain group label. The "Otro Grupo" subtype shows the user's free text after the prefix. Any
// other subtype shows its text from the map, which is empty for a code the map lacks.
QString textoTipoCita(const OA::datosCita &cita, const QMap<int, QString> &tiposCitaGrupal)
{
    if (cita.tipoCita != OA::Atencion_grupal)
        return etiqueta("tipoCita", cita.tipoCita);
    if (cita.tipoCitaGrupal == 0)
        return QStringLiteral("Atención Grupal");
    const QString prefijo = QStringLiteral("A. Grupal - ");
    if (cita.tipoCitaGrupal
        == parametrosAyuntamiento::codigoDeTexto(tiposCitaGrupal, QStringLiteral("Otro Grupo"), 0))
        return prefijo + cita.tipoCitaOtra;
    return prefijo + tiposCitaGrupal.value(cita.tipoCitaGrupal);
}

filaCita celdasCita(const OA::datosCita &cita, const QMap<int, QString> &profesionales,
                    const QMap<int, QString> &tiposCitaGrupal, bool verSeguimiento)
{
    filaCita fila;
    // A dated row carries the date value itself, while a waiting-list row carries text instead.
    fila.fecha
        = cita.listaEspera ? QVariant(QStringLiteral("Lista de Espera")) : QVariant(cita.fechaCita);
    fila.clave = cita.indexDB;
    fila.tachada = cita.estadoEnBaseDatos == estadoFila::Eliminar;
    // Cell order: professional, type, attendance, follow-up. Unknown attendance shows "-".
    // Attendance uses claveDeValor instead of the label lookup. Follow-up text is blanked for
    // users not allowed to see it.
    fila.textos << textoProfesional(cita.profesional, profesionales)
                << textoTipoCita(cita, tiposCitaGrupal)
                << (cita.acude == OA::Desconocido ? QStringLiteral("-")
                                                  : OA::claveDeValor("tipoAcude", cita.acude))
                << (verSeguimiento ? cita.seguimiento : QString());
    return fila;
}

// ---- Cells of the nine child tables ----------------------------------------------------

QString textoFecha(const QDate &fecha)
{
    // An invalid date gives an empty cell.
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString textoProfesional(int codigo, const QMap<int, QString> &profesionales)
{
    // A code missing from the map gives an empty string, the default of QMap::value.
    return profesionales.value(codigo);
}

QString nombreFichero(const QString &ruta)
{
    // With no '/', lastIndexOf gives -1 and mid(0) returns the whole path. Only '/' separates, so
    // a path using backslashes comes back whole.
    return ruta.mid(ruta.lastIndexOf(QLatin1Char('/')) + 1);
}

// Each header list must match, in count and order, the celdas overload for the same row type.
template <> QStringList cabeceras<OA::datosDependiente>()
{
    return {QStringLiteral("Nombre"),
            QStringLiteral("Apellido 1º"),
            QStringLiteral("Apellido 2º"),
            QStringLiteral("Cuestionario de Sintomas"),
            QStringLiteral("Parentesco"),
            QStringLiteral("Ocupacion"),
            QStringLiteral("Fecha de Nacimiento")};
}

template <> QStringList cabeceras<OA::datosAgresor>()
{
    return {QStringLiteral("Nombre"),       QStringLiteral("Apellido 1º"),
            QStringLiteral("Apellido 2º"),  QStringLiteral("Relacion"),
            QStringLiteral("Nacionalidad"), QStringLiteral("Fecha de Nacimiento")};
}

template <> QStringList cabeceras<OA::datosOrdenJudicial>()
{
    return {QStringLiteral("Tipo de Orden"),
            QStringLiteral("Orden de Proteccion"),
            QStringLiteral("Juzgado"),
            QStringLiteral("Momento Juridico"),
            QStringLiteral("Inicio Orden Judicial"),
            QStringLiteral("Fin Orden Judicial")};
}

template <> QStringList cabeceras<OA::derivaciones>()
{
    return {QStringLiteral("Fecha Cita"), QStringLiteral("Profesional"),
            QStringLiteral("Derivacion"), QStringLiteral("Derivacion Otro")};
}

template <> QStringList cabeceras<OA::datosViolencia>()
{
    return {QStringLiteral("Violencia Sufrida"), QStringLiteral("Violencia Sufrida Otro")};
}

template <> QStringList cabeceras<OA::ayudasEconomicas>()
{
    return {QStringLiteral("Tipo de Ayuda"), QStringLiteral("Cuantia"), QStringLiteral("Estado"),
            QStringLiteral("Fecha Vencimiento")};
}

template <> QStringList cabeceras<OA::ficheros>()
{
    return {QStringLiteral("Acciones"), QStringLiteral("Nombre Fichero"),
            QStringLiteral("Fecha Subida"), QStringLiteral("Profesional"),
            QStringLiteral("Comentarios")};
}

template <> QStringList cabeceras<OA::incidenciaAtenpro>()
{
    return {QStringLiteral("Fecha Incidencia"), QStringLiteral("Comentario")};
}

template <> QStringList cabeceras<OA::centroEmergencia>()
{
    return {QStringLiteral("Fecha Solicitud"), QStringLiteral("Estado Solicitud"),
            QStringLiteral("Comentario")};
}

QStringList celdas(const OA::datosDependiente &r, const QMap<int, QString> &)
{
    // The symptom-questionnaire cell shows "Si" for any nonzero value.
    return {r.nombre,
            r.apellido1,
            r.apellido2,
            siNo(r.cuestionarioSintomas != 0),
            etiqueta("tipoParentesco", r.parentesco),
            r.ocupacion,
            textoFecha(r.fechaNacimiento)};
}

QStringList celdas(const OA::datosAgresor &r, const QMap<int, QString> &)
{
    return {r.nombre,     r.apellido1,
            r.apellido2,  etiqueta("tipoRelacionAgresor", r.relacionAgresor),
            r.paisOrigen, textoFecha(r.fechaNacimiento)};
}

QStringList celdas(const OA::datosOrdenJudicial &r, const QMap<int, QString> &)
{
    return {etiqueta("tipoOrdenProteccion", r.tipoOrden),
            siNo(r.ordenDeProteccion),
            r.juzgado,
            etiqueta("tipoMomentoJuridico", r.momentoJuridico),
            textoFecha(r.inicioOrden),
            textoFecha(r.finOrden)};
}

QStringList celdas(const OA::derivaciones &r, const QMap<int, QString> &profesionales)
{
    return {textoFecha(r.fechaCita), textoProfesional(r.profesional, profesionales),
            etiqueta("tipoDestinoDerivacion", r.destino), r.destinoOtro};
}

QStringList celdas(const OA::datosViolencia &r, const QMap<int, QString> &)
{
    return {etiqueta("tipoViolencia", r.violenciaSufrida), r.violenciaSufridaOtro};
}

QStringList celdas(const OA::ayudasEconomicas &r, const QMap<int, QString> &)
{
    return {etiqueta("tipoAyudasEconomicas", r.tipoAyuda), r.cuantia,
            etiqueta("tipoEstadoAyuda", r.estadoAyuda), textoFecha(r.fechaVencimiento)};
}

QStringList celdas(const OA::ficheros &r, const QMap<int, QString> &profesionales)
{
    // The first cell is an empty string under the "Acciones" header.
    return {QString(), nombreFichero(r.pathFichero), textoFecha(r.fechaSubida),
            textoProfesional(r.profesional, profesionales), r.comentarios};
}

QStringList celdas(const OA::incidenciaAtenpro &r, const QMap<int, QString> &)
{
    // Shows the date with hours and minutes, unlike the day-only format of the other tables.
    return {r.fechaIncidencia.isValid()
                ? r.fechaIncidencia.toString(QStringLiteral("dd/MM/yyyy - HH:mm"))
                : QString(),
            r.comentarioIncidencia};
}

QStringList celdas(const OA::centroEmergencia &r, const QMap<int, QString> &)
{
    return {textoFecha(r.fechaSolicitud),
            etiqueta("tipoSolicitudCentroEmergencia", r.estadoSolicitud), r.comentario};
}

qint64 siguienteClaveFila(qint64 ahoraMs, qint64 anterior)
{
    // Keeps keys strictly increasing even when two rows are created in the same millisecond or the
    // clock goes back. Example: now 1000 after 1000 gives 1001; now 1005 after 1001 gives 1005.
    return std::max(ahoraMs, anterior + 1);
}

// ---- Individual plans ------------------------------------------------------------------

bool tienePrefijoOtros(const QString &texto)
{
    // The test looks for "Otros:" with no space, while conPrefijoOtros adds "Otros: " with one, so
    // text already starting "Otros:" is left as it is.
    return texto.startsWith(QLatin1String("Otros:"));
}

QString conPrefijoOtros(const QString &texto)
{
    return tienePrefijoOtros(texto) ? texto : QStringLiteral("Otros: ") + texto;
}

bool migrarPlanAntiguo(QList<OA::datosPlanIndividualizado> &lista, int filasTabla)
{
    // Runs only when the table has rows and the live items outnumber them by exactly one. Example:
    // 11 live items against 10 rows migrates; 10 against 10 returns false and changes nothing.
    const int vigentes = int(std::count_if(lista.cbegin(), lista.cend(), [](const auto &item) {
        return item.estadoEnBaseDatos != estadoFila::Eliminar;
    }));
    if (filasTabla <= 0 || vigentes != filasTabla + 1)
        return false;

    // If several live items hold the retired index, the last one is marked. If none does, retirada
    // stays -1 and only the shift below happens.
    int retirada = -1;
    for (int i = 0; i < lista.size(); ++i)
        if (lista.at(i).estadoEnBaseDatos != estadoFila::Eliminar
            && lista.at(i).indice_plan == filaPlanRetirada)
            retirada = i;
    for (int i = 0; i < lista.size(); ++i) {
        OA::datosPlanIndividualizado &item = lista[i];
        if (item.estadoEnBaseDatos == estadoFila::Eliminar)
            continue;
        if (i == retirada) {
            item.estadoEnBaseDatos = estadoFila::Eliminar;
        } else if (item.indice_plan > filaPlanRetirada) {
            // Every live item past the retired row moves up one place and is marked edited through
            // trasEditar, so the save step rewrites it.
            --item.indice_plan;
            item.estadoEnBaseDatos = estadoFila::trasEditar(item.estadoEnBaseDatos);
        }
    }
    return true;
}

int filaPlan(const OA::datosPlanIndividualizado &item, int base, int filasTabla)
{
    if (item.estadoEnBaseDatos == estadoFila::Eliminar || item.indice_plan < 0)
        return -1;
    // The row is the plan index minus base, kept only within 0..filasTabla-1. Example: base 5,
    // index 7, 4 rows gives row 2; index 9 gives -1.
    const int fila = item.indice_plan - base;
    return fila >= 0 && fila < filasTabla ? fila : -1;
}

QString textoRevisionPlan(const QDate &proximaRevision)
{
    // 1 January 1900 is treated like an invalid date: no revision is shown.
    if (!proximaRevision.isValid() || proximaRevision == QDate(1900, 1, 1))
        return QString();
    return textoFecha(proximaRevision);
}

// ---- Initial evaluation ----------------------------------------------------------------

QString valorEvaluacionInicial(const QList<OA::datosEvaluacionInicial> &lista, const QString &clave,
                               const QString &hijo)
{
    // Scans the whole list and keeps the last match, so a later entry with the same key and child
    // wins. No match gives an empty QString.
    QString valor;
    for (const OA::datosEvaluacionInicial &e : lista)
        if (e.indice_plan == clave && e.nombre_hijo == hijo)
            valor = e.valor;
    return valor;
}

// ---- Opening attached files ------------------------------------------------------------

namespace {

// Suffixes the desktop runs or hands to an interpreter rather than shows.
const QSet<QString> &sufijosPrograma()
{
    // Matched against QFileInfo::suffix, lower-cased: only the text after the last dot, so "EXE"
    // matches and "a.tar.gz" is judged by "gz".
    static const QSet<QString> sufijos
        = {// Windows programs, installers, scripts and shortcuts
           "exe", "com", "bat", "cmd", "msi", "msp", "mst", "scr", "pif", "cpl", "lnk", "url",
           "reg", "hta", "vb", "vbs", "vbe", "js", "jse", "wsf", "wsc", "wsh", "ps1", "psm1",
           "psd1", "msc", "inf", "scf", "application", "appref-ms", "gadget", "settingcontent-ms",
           "dll", "sys", "ocx",
           // Java and cross-platform interpreters
           "jar", "jnlp", "py", "pyw", "pyc", "pl", "rb", "php", "lua", "tcl",
           // Unix shells, launchers and packages
           "sh", "bash", "zsh", "csh", "ksh", "fish", "command", "tool", "run", "bin", "out", "elf",
           "appimage", "desktop", "deb", "rpm", "flatpakref", "snap",
           // macOS bundles and packages
           "app", "pkg", "mpkg", "dmg", "workflow", "scpt", "applescript"};
    return sufijos;
}

bool contenidoDePrograma(const QString &ruta)
{
    QFile fichero(ruta);
    // A file that cannot be opened counts as not a program here. Only its first 4096 bytes are
    // inspected.
    if (!fichero.open(QIODevice::ReadOnly))
        return false;
    const QByteArray inicio = fichero.read(4096);
    static const QByteArray magicos[] = {
        QByteArrayLiteral("#!"), // script with an interpreter line
        QByteArrayLiteral("MZ"), // Windows executable
        QByteArrayLiteral("\x7f"
                          "ELF"),              // Unix executable
        QByteArrayLiteral("\xfe\xed\xfa\xce"), // Mach-O, both word sizes and orders
        QByteArrayLiteral("\xfe\xed\xfa\xcf"),
        QByteArrayLiteral("\xce\xfa\xed\xfe"),
        QByteArrayLiteral("\xcf\xfa\xed\xfe"),
        QByteArrayLiteral("\xca\xfe\xba\xbe"),              // universal binary or Java class
        QByteArrayLiteral("L\x00\x00\x00\x01\x14\x02\x00"), // Windows shortcut
    };
    // Each entry must match at the very start of the block read.
    for (const QByteArray &magico : magicos)
        if (inicio.startsWith(magico))
            return true;
    // Launchers are text whose group header may follow comments or blank lines.
    for (const QByteArray &linea : inicio.split('\n')) {
        const QByteArray limpia = linea.trimmed();
        if (limpia == "[Desktop Entry]"
            || limpia.compare("[InternetShortcut]", Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool dentroDe(const QString &ruta, const QString &carpeta)
{
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity caso = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity caso = Qt::CaseSensitive;
#endif
    // Adding '/' before comparing stops a sibling folder that shares the name as a prefix from
    // counting as inside the folder.
    const QString prefijo
        = carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/');
    return ruta.startsWith(prefijo, caso);
}

} // namespace

// Checks the suffix first, which needs no file access, and reads the content only when the suffix
// is not listed.
bool esPrograma(const QString &ruta)
{
    const QFileInfo info(ruta);
    if (sufijosPrograma().contains(info.suffix().toLower()))
        return true;
    return contenidoDePrograma(ruta);
}

// Checks run in order: empty path, unresolvable path, not a regular file, outside the root's
// Ficheros folder (skipped when the file was chosen here), then program. The first failing check
// decides.
motivoFichero comprobarFichero(const QString &ruta, const QString &raiz, bool elegidoAqui)
{
    if (ruta.isEmpty())
        return motivoFichero::NoExiste;
    const QFileInfo info(ruta);
    // The real place, every link resolved: what the desktop would open.
    const QString real = info.canonicalFilePath();
    if (real.isEmpty())
        return motivoFichero::NoExiste;
    const QFileInfo destino(real);
    if (!destino.isFile())
        return motivoFichero::NoRegular;
    if (!elegidoAqui) {
        // An empty root, or a Ficheros folder that does not exist, leaves carpeta empty, so every
        // file not chosen here is Fuera.
        const QString carpeta = raiz.isEmpty()
            ? QString()
            : QFileInfo(raiz + QStringLiteral("/Ficheros")).canonicalFilePath();
        if (carpeta.isEmpty() || !dentroDe(real, carpeta))
            return motivoFichero::Fuera;
    }
    // Both the name as stored and the name it leads to: either may tell the
    // desktop how to run it.
    if (esPrograma(real) || sufijosPrograma().contains(info.suffix().toLower()))
        return motivoFichero::Programa;
    return motivoFichero::Abrible;
}

} // namespace listasExpediente
