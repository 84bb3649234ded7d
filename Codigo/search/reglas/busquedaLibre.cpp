/*
 * Decides whether a free-text query finds a woman's record, and builds the texts the search dialog
 * logs and shows. The query is split into words at single blanks. coincideBusqueda then needs
 * every word to occur, ignoring case, in at least one searchable text. Stored texts are tried
 * first; numbers and dates are turned into text only when a word gets past them, and are kept for
 * the rest of that woman's words. camposBuscables lists the same eighteen texts in the same order,
 * and textoFecha writes the two dates for both.
 */
#include "search/reglas/busquedaLibre.h"

namespace busquedaLibre {

namespace {

using M = objetoAuxiliar::datosMujer;

// "dd/MM/yyyy" as QDate::toString writes it, without parsing the format for
// every woman of every search.
QString textoFecha(const QDate &fecha)
{
    // Fast path for years 0 to 9999. For example, 5 March 2021 gives dia 5, mes 3 and anno 2021,
    // so the characters are 0 5 / 0 3 / 2 0 2 1, that is "05/03/2021". Invalid dates and other
    // years go to the general formatter.
    int anno = 0, mes = 0, dia = 0;
    fecha.getDate(&anno, &mes, &dia);
    if (!fecha.isValid() || anno < 0 || anno > 9999)
        return fecha.toString(QStringLiteral("dd/MM/yyyy"));
    // Called only with 0 to 9, one decimal digit taken by division and remainder.
    const auto cifra = [](int n) { return QChar(ushort('0' + n)); };
    const QChar c[10]
        = {cifra(dia / 10),       cifra(dia % 10),  QLatin1Char('/'),   cifra(mes / 10),
           cifra(mes % 10),       QLatin1Char('/'), cifra(anno / 1000), cifra(anno / 100 % 10),
           cifra(anno / 10 % 10), cifra(anno % 10)};
    return QString(c, 10);
}

// The searchable texts that are not stored as text, made only when a word
// reaches them.
struct textosCalculados
{
    // Set by the first preparar, so the four conversions run at most once per woman, however many
    // words reach them. One instance lives for one coincideBusqueda call.
    bool hechos = false;
    QString id, anno, nacimiento, primeraAtencion;

    void preparar(const M &m)
    {
        if (hechos)
            return;
        hechos = true;
        id = QString::number(m.id);
        anno = QString::number(m.annoAtencion);
        nacimiento = textoFecha(m.fechaNacimiento);
        primeraAtencion = textoFecha(m.fechaPrimeraAtencion);
    }
};

bool palabraEnMujer(const QString &palabra, const M &m, textosCalculados &calculados)
{
    // Splitting at single blanks yields empty words, for example "ana  lopez" gives "ana", "" and
    // "lopez". They must not exclude anyone.
    if (palabra.isEmpty())
        return true;
    const auto en
        = [&palabra](const QString &texto) { return texto.contains(palabra, Qt::CaseInsensitive); };
    if (en(m.nombre) || en(m.apellido1) || en(m.apellido2) || en(m.numeroExpedienteMunicipal)
        || en(m.dni) || en(m.direccion) || en(m.observaciones) || en(m.email)
        || en(m.discapacidadDescripcion) || en(m.motivosSociales))
        return true;
    // Reached only when no text above holds the word. The remaining tests keep the order of
    // camposBuscables, which puts the telephones and the ATENPRO number here even though they are
    // stored text.
    calculados.preparar(m);
    return en(calculados.id) || en(calculados.anno) || en(m.telefonoCasa) || en(m.telefonoMovil)
        || en(m.telefonoTrabajo) || en(m.atenpro.numero) || en(calculados.nacimiento)
        || en(calculados.primeraAtencion);
}

} // namespace

QStringList camposBuscables(const objetoAuxiliar::datosMujer &m)
{
    return {m.nombre,
            m.apellido1,
            m.apellido2,
            m.numeroExpedienteMunicipal,
            m.dni,
            m.direccion,
            m.observaciones,
            m.email,
            m.discapacidadDescripcion,
            m.motivosSociales,
            QString::number(m.id),
            QString::number(m.annoAtencion),
            m.telefonoCasa,
            m.telefonoMovil,
            m.telefonoTrabajo,
            m.atenpro.numero,
            textoFecha(m.fechaNacimiento),
            textoFecha(m.fechaPrimeraAtencion)};
}

QStringList palabras(const QString &consulta)
{
    return consulta.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

bool coincideBusqueda(const QStringList &palabras, const objetoAuxiliar::datosMujer &mujer)
{
    // Shared by all words for this woman, so a later word that reaches the numbers and dates
    // reuses the texts made for an earlier one.
    textosCalculados calculados;
    for (const QString &palabra : palabras) {
        // The first word found nowhere ends the test, and later words are not tried.
        if (!palabraEnMujer(palabra, mujer, calculados))
            return false;
    }
    return true;
}

bool coincideBusqueda(const QString &consulta, const objetoAuxiliar::datosMujer &mujer)
{
    return coincideBusqueda(palabras(consulta), mujer);
}

QString textoLog(const QString &consulta, int resultados)
{
    // Only a truly empty query is logged as a search of all records. A query of blanks also finds
    // everyone but is logged as free text.
    const QString tipo = consulta.isEmpty() ? QStringLiteral("Buscando de todos los registros")
                                            : QStringLiteral("Buscando por: texto libre");
    return tipo + QStringLiteral(" - ") + QString::number(resultados)
        + QStringLiteral(" resultados");
}

QString textoSinResultados()
{
    return QStringLiteral("No hay resultados a la busqueda, puede buscar por:");
}

QString camposSinResultados()
{
    // As the users know it, though it names "Apellidos" for both surnames and
    // "Trabajadora Social", which is searched nowhere.
    static const char *const nombres[] = {"Id",
                                          "Nombre",
                                          "Apellidos",
                                          "Numero de expediente municipal",
                                          "DNI",
                                          "Fecha Nacimiento",
                                          "Fecha de 1º Atencion",
                                          "Año de Antencion",
                                          "Telefono Casa",
                                          "Telefono Movil",
                                          "Telefono Trabajo",
                                          "Email",
                                          "Direccion",
                                          "Observaciones",
                                          "Descripcion de Discapacidad",
                                          "Trabajadora Social",
                                          "Motivos Sociales",
                                          "Numero Atenpro"};
    QString texto;
    // Each name goes on its own line, after four blanks and a dash. The literals are decoded as
    // UTF-8 so the non-ASCII letters in them come through.
    for (const char *nombre : nombres)
        texto += QStringLiteral("    - ") + QString::fromUtf8(nombre) + QLatin1Char('\n');
    return texto;
}

} // namespace busquedaLibre
