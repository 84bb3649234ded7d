/*
 * Serves the risk scale from one static table of indicator texts, with captions, hints and level
 * choices built around them, and fixed lists of count bands and sections that give each band and
 * section its first and last indicator. bandaRiesgo maps an indicator number to its band by
 * walking escalas() in order. contarRiesgos uses that to tally levels 1 and 2 per band.
 * recogerRiesgos merges what the questionnaire holds with the records it was loaded with into the
 * rows to save, each marked new, edited or for deletion. The lists are built on first call, and
 * references to them are handed out.
 */
#include "ExportarWord/itemsEscalaRiesgo.h"

#include <QMap>

#include "core/estadoFila.h"

namespace escalaRiesgoItems {

namespace {

struct indicador
{
    int numero;
    const char *texto;
};

// One line per indicator, blanks as the form has always shown them; kept one
// per line because the template generator reads them from here.
// clang-format off
const indicador indicadores[] = {
    {1, "Escalada de Violencia:"},
    {2, "Episodios de Violencia Graves han tenido lugar fuera del Domicilio:"},
    {3, "Amenazas de Muerte:"},
    {4, "Amenazas con Objetos Peligrosos, con Armas Blancas o de Fuego:"},
    {5, "Amenazas de Suicidio por parte del Agresor:"},
    {6, "Amenazas de Agresión a las/os Menores:"},
    {7, "Amenazas de Agresión a Familiares:"},
    {8, "Amenazas de Agresión a Terceras/os vinculadas/os con la Mujer:"},
    {9, "Amenazas (Otros Tipos)"},
    {10, "Amenazas en presencia de las/os Menores:"},
    {11, "Amenazas en presencia de Familiares u otras Personas:"},
    {12, "Agresiones Fisicas Graves:"},
    {13, "Agresiones con Objetos Peligrosos, con Armas Blancas o de Fuego"},
    {14, "Agresiones  Físicas a las/os Menores:"},
    {15, "Agresiones Físicas a Familiares "},
    {16, "Agresiones Físicas a Terceras/os vinculadas/os con la Mujer:"},
    {17, "Agresiones Físicas en presencia de las/os Menores:"},
    {18, "Agresiones Físicas en presencia de Familiares u otras Personas vinculadas con la Mujer:"},
    {19, "Conductas de Control de alta intensidad, gravedad y frecuencia:"},
    {20, "Agresiones Sexuales:"},
    {21, "Aumento de la frecuencia, gravedad e intensidad de las Agresiones:"},
    {22, "Episodios de Violencia Graves han tenido lugar fuera del Domicilio:"},
    {23, "Amenazas de Muerte:"},
    {24, "Amenazas con Objetos Peligrosos, con Armas Blancas o de Fuego:"},
    {25, "Amenazas de Suicidio por parte del Agresor:"},
    {26, "Amenazas de Agresión a las/os Menores:"},
    {27, "Amenazas de Agresión a Familiares:"},
    {28, "Amenazas de Agresión a Terceras/os vinculadas/os con la Mujer:"},
    {29, "Amenazas (Otros Tipos)"},
    {30, "Amenazas en presencia de las/os Menores:"},
    {31, "Amenazas en presencia de Familiares u otras Personas:"},
    {32, "Agresiones Fisicas Graves:"},
    {33, "Agresiones con Objetos Peligrosos, con Armas Blancas o de Fuego"},
    {34, "Agresiones  Físicas a las/os Menores:"},
    {35, "Agresiones Físicas a Familiares "},
    {36, "Agresiones Físicas a Terceras/os vinculadas/os con la Mujer:"},
    {37, "Agresiones Físicas en presencia de las/os Menores:"},
    {38, "Agresiones Físicas en presencia de Familiares u otras Personas vinculadas con la Mujer:"},
    {39, "Conductas de Control de alta intensidad, gravedad y frecuencia:"},
    {40, "Acoso en caso de Separación:"},
    {41, "Agresiones Sexuales:"},
    {42, "Separacion:"},
    {43, "La mujer ha planteado verbalmente la Separación:"},
    {44, "La mujer ha iniciado los Trámites de Separación:"},
    {45, "La mujer ya ha denunciado con anterioridad Lesiones Graves:"},
    {46, "La mujer ha interpuesto Denuncia:"},
    {47, "Él conoce que la mujer ha recurrido a Ayuda Exterior para poner fin a la Violencia:"},
    {48, "Han retomado la Relación/ Convivencia tras una Ruptura:"},
    {49, "Conflictividad alta en relación con la guarda y custodia de las/os Hijas/os y/o con el Régimen de Visitas:"},
    {50, "Separación sin Medidas Cautelares de Protección:"},
    {51, "Quebrantamiento de Prohibición de Comunicación:"},
    {52, "Quebrantamiento de Medida de Alejamiento:"},
    {53, "Finalización Inmediata de las Medidas de Protección:"},
    {54, "Salida Próxima o Reciente de Prisión por Delito de Violencia de Género:"},
    {55, "Profesion:"},
    {56, "Situación de Desempleo:"},
    {57, "En caso de Separación, ¿Cuenta con Apoyo Familiar?:"},
    {58, "En caso de Separación, ¿Cuenta con Apoyo Social?:"},
    {59, "En caso de Separación, ¿Se encuentra en una situación de dificultad económica?:"},
    {60, "Consumo/ Abuso de Alcohol y/o Sustancias:"},
    {61, "Trastorno Mental Diagnosticado:"},
    {62, "Tratamientos Psicológicos y/o Psiquiátricos Anteriores o Actuales:"},
    {63, "Antecedentes de Abandono de Tratamientos Psiquiátricos y/ o Psicológicos:"},
    {64, "Uso o Tenencia de Armas Blancas o de Fuego:"},
    {65, "Facilidad para el Acceso a Armas:"},
    {66, "Historia de Conductas Violentas con Parejas Anteriores:"},
    {67, "Historia de Conductas Violentas con otras Personas:"},
    {68, "Conducta amenazante y/o agresiva  en presencia de la Policía, Agentes Judiciales u otras figuras de autoridad:"},
    {69, "Antecedentes Penales por Violencia de Género:"},
    {70, "Antecedes Penales por Delitos Violentos:"},
    {71, "Otro Tipo de Antecedentes Penales:"},
    {72, "Dificultades en la Identificación de la Violencia:"},
    {73, "Errores Atribucionales y Justificación de las Conductas del Agresor:"},
    {74, "En caso de separación, presenta Dificultades para el Mantenimiento de la Toma de Decisiones:"},
    {75, "Minimización/ Negación del Riesgo por parte de la Mujer:"},
    {76, "Siente Miedo:"},
    {77, "Se ha sentido en Peligro de Muerte:"},
    {78, "En caso de separación, accede a los intentos de Contacto del Agresor:"},
    {79, "No adopta Medidas de Autoprotección:"},
    {80, "Convive con Hijas/os de Relaciones Anteriores:"},
    {81, "Ha iniciado una nueva Relación de Pareja:"},
    {82, "Déficit de Apoyo Familiar:"},
    {83, "Déficit de Apoyo Social:"},
    {84, "Déficit de Autonomía Económica:"},
    {85, "Consumo/ Abuso de Sustancias:"},
    {86, "Relaciones/ Situaciones de Violencia de Género Previas:"},
    {87, "Factores de Vulnerabilidad relacionados con Edad, Enfermedad u otras Variables:"},
};
// clang-format on

} // namespace

QString texto(int n)
{
    // Out-of-range numbers (0, negatives, 88 and above) give an empty string instead of reading
    // past the table; rotulo still prefixes the number, so rotulo(0) is "0.- ".
    if (n < primerIndicador || n > ultimoIndicador)
        return QString();
    // The lookup is by position, not by the numero field: indicator 12 reads indicadores[11], so
    // the table must run from 1 to 87 in order with no gaps. The texts are UTF-8 literals, hence
    // fromUtf8 for the accented ones.
    return QString::fromUtf8(indicadores[n - 1].texto);
}

QString rotulo(int n)
{
    // For example, rotulo(3) gives "3.- Amenazas de Muerte:".
    return QString::number(n) + QStringLiteral(".- ") + texto(n);
}

QString pista(int n)
{
    // Only indicators 1, 21, 40 and 55 have hints of their own; the map is built once, on the
    // first call.
    static const QMap<int, QString> propias{
        {1,
         QStringLiteral("(Describir); (Marcar como Indicador de Riesgo cuando se valore que la "
                        "Escalada de Violencia presenta niveles altos en los parámetros de "
                        "gravedad, intensidad y frecuencia).")},
        {21, QStringLiteral(" (Físicas, Psicológicas, de Control Social, Económicas, Sexualeles)")},
        {40, QStringLiteral("(Espeficicar)")},
        {55, QStringLiteral("(Marcar como Indicador si se considera Profesión de riesgo) ")}};
    // Every other number, out-of-range ones included, gets the generic hint.
    return propias.value(n, QStringLiteral("(Especificar)"));
}

QStringList nivelesCombo(int n)
{
    // The two suicide-threat indicators have always read this way.
    const bool riego = n == 5 || n == 25;
    // The position in this list is the level stored for the indicator: "-" at 0 means no level, 1
    // is risk and 2 is serious risk, the same numbering textoNivel and contarRiesgos read.
    return {QStringLiteral("-"), riego ? QStringLiteral("Riego") : QStringLiteral("Riesgo"),
            QStringLiteral("Riesgo Grave")};
}

QString textoNivel(int nivel)
{
    // Only levels 1 and 2 print; 0 and any other value give an empty string, so an indicator
    // without a level leaves its place blank.
    switch (nivel) {
    case 1: return QStringLiteral("Riesgo");
    case 2: return QStringLiteral("Riesgo Grave");
    default: return QString();
    }
}

const QList<escala> &escalas()
{
    // Each entry is band, tab, subtab, heading, first and last indicator. The ranges run
    // consecutively in band order (1-20, 21-41, 42-49, 50-54, 55-71, 72-87), which bandaRiesgo
    // relies on. The list is static, so the returned reference stays valid.
    static const QList<escala> lista{
        {0, QStringLiteral("ESCALA 1"), QStringLiteral("Escala 1.1"),
         QStringLiteral("TIPOLOGÍA DE VIOLENCIA EN LA HISTORIA DE LA RELACIÓN"), 1, 20},
        {1, QStringLiteral("ESCALA 1"), QStringLiteral("Escala 1.2"),
         QStringLiteral("TIPOLOGÍA DE VIOLENCIA EN EL ÚLTIMO MES"), 21, 41},
        {2, QStringLiteral("ESCALA 2"), QString(),
         QStringLiteral("SITUACION ACTUAL DE LA RELACION"), 42, 49},
        {3, QStringLiteral("ESCALA 3"), QString(), QStringLiteral("MEDIDAS PENALES DE PROTECCIÓN"),
         50, 54},
        {4, QStringLiteral("ESCALA 4"), QString(),
         QStringLiteral("CARACTERÍSTICAS DEL PRESUNTO AGRESOR"), 55, 71},
        {5, QStringLiteral("ESCALA 5"), QString(), QStringLiteral("SITUACIÓN DE LA MUJER"), 72,
         87}};
    return lista;
}

const QList<seccion> &secciones()
{
    // These shared names are rebuilt on every call but read only at the first, when the static
    // list below is initialised.
    const QString tipologia = QStringLiteral("Tipologia Violencia");
    const QString amenazas = QStringLiteral("Amenazas");
    const QString agresiones = QStringLiteral("Agresiones");
    const QString control = QStringLiteral("Estrategias de Control de Alta Intensidad");
    const QString sexual = QStringLiteral("Violencia Sexual");
    const QString tituloTipologia = QStringLiteral("Tipologia de Violencia");
    // Each entry is band, position in the band, chooser name, page title, first and last
    // indicator. Bands 2 and 3 have no sections. Within each sectioned band the ranges cover its
    // indicators in order; for example, band 1 runs 21-22, 23-31, 32-38, 39-40 and 41.
    static const QList<seccion> lista{
        {0, 0, tipologia, tituloTipologia, 1, 2},
        {0, 1, amenazas, amenazas, 3, 11},
        {0, 2, agresiones, agresiones, 12, 18},
        {0, 3, control, control, 19, 19},
        {0, 4, sexual, sexual, 20, 20},
        {1, 0, tipologia, tituloTipologia, 21, 22},
        {1, 1, amenazas, amenazas, 23, 31},
        {1, 2, agresiones, agresiones, 32, 38},
        {1, 3, control, control, 39, 40},
        {1, 4, sexual, sexual, 41, 41},
        {4, 0, QStringLiteral("Situación Socioeconómica"), QString(), 55, 59},
        {4, 1, QStringLiteral("Problemática Psicológica/ Psiquiátrica"), QString(), 60, 63},
        {4, 2, QStringLiteral("Armas"), QString(), 64, 65},
        {4, 3, QStringLiteral("Historia de Conductas Violentas"), QString(), 66, 68},
        {4, 4, QStringLiteral("Antecedentes Penales"), QString(), 69, 71},
        {5, 0, QStringLiteral("Identificación y Conceptualización de la Violencia"), QString(), 72,
         73},
        {5, 1, QStringLiteral("Toma de Decisiones"), QString(), 74, 74},
        {5, 2, QStringLiteral("Percepción de Riesgo "), QString(), 75, 77},
        {5, 3, QStringLiteral("Medidas de Autoprotección"), QString(), 78, 79},
        {5, 4, QStringLiteral("Factores de Vulnerabilidad"), QString(), 80, 87}};
    return lista;
}

int bandaRiesgo(int indiceEscala)
{
    // Zero and negatives belong to no band, and contarRiesgos skips a record on that -1.
    if (indiceEscala <= 0)
        return -1;
    // The first band whose last indicator is at or above the number wins, because the bands are
    // listed in ascending order. For 45, the check passes 20 and 41 and stops at 49, giving band
    // 2.
    for (const escala &e : escalas())
        if (indiceEscala <= e.ultimo)
            return e.banda;
    // Numbers above 87 fall into the last band (5), so they are counted rather than rejected.
    return escalas().constLast().banda;
}

resumenRiesgos contarRiesgos(const QList<objetoAuxiliar::tipoEscalaRiesgo> &lista)
{
    resumenRiesgos resumen;
    for (const objetoAuxiliar::tipoEscalaRiesgo &r : lista) {
        // Records with no band, or marked for deletion, are skipped before their level is read, so
        // a deleted serious indicator adds to no count.
        const int banda = bandaRiesgo(r.indiceEscala);
        if (banda < 0 || r.estadoEnBaseDatos == estadoFila::Eliminar)
            continue;
        // Levels 1 and 2 exclude each other per record, and any other level counts nowhere. For
        // example, indicator 3 at level 1 and indicator 25 at level 2 give riesgos[0] = 1,
        // graves[1] = 1 and both totals 1.
        if (r.indiceRiesgo == 1) {
            ++resumen.riesgos[banda];
            ++resumen.totalRiesgos;
        } else if (r.indiceRiesgo == 2) {
            ++resumen.graves[banda];
            ++resumen.totalGraves;
        }
    }
    return resumen;
}

QList<objetoAuxiliar::tipoEscalaRiesgo>
recogerRiesgos(const QHash<int, objetoAuxiliar::tipoEscalaRiesgo> &guardados,
               const QMap<int, respuestaRiesgo> &respuestas, quint64 idMujer)
{
    QList<objetoAuxiliar::tipoEscalaRiesgo> lista;
    // The loop walks every indicator number rather than the maps, so the output is in ascending
    // order and map entries outside 1-87 are ignored. respuestas.value(n) yields an empty
    // description and level 0 for an indicator the questionnaire lacks.
    for (int n = primerIndicador; n <= ultimoIndicador; ++n) {
        const respuestaRiesgo respuesta = respuestas.value(n);
        const auto guardado = guardados.constFind(n);
        const bool hayGuardado = guardado != guardados.constEnd();
        // An indicator is empty only when both the description is empty and the level is 0; a
        // description alone or a level alone keeps it.
        if (respuesta.descripcion.isEmpty() && respuesta.nivel == 0) {
            // Cleared: a stored row is deleted at the save, a new one forgotten.
            if (hayGuardado && guardado->indexDB != 0) {
                objetoAuxiliar::tipoEscalaRiesgo borrado = *guardado;
                borrado.estadoEnBaseDatos = estadoFila::Eliminar;
                lista << borrado;
            }
            continue;
        }
        // For a new record, indexDB 0 marks it as not yet stored, and the indicator number and the
        // questionnaire's values are copied in.
        if (!hayGuardado) {
            objetoAuxiliar::tipoEscalaRiesgo nuevo;
            nuevo.indexDB = 0;
            nuevo.estadoEnBaseDatos = estadoFila::Nueva;
            nuevo.id = idMujer;
            nuevo.indiceEscala = n;
            nuevo.indiceRiesgo = respuesta.nivel;
            nuevo.descripcion = respuesta.descripcion;
            lista << nuevo;
            continue;
        }
        objetoAuxiliar::tipoEscalaRiesgo registro = *guardado;
        // The description is compared exactly, so case and spaces count. A loaded row marked for
        // deletion is turned back into an edit so the save keeps it. A row with no change keeps
        // whatever state it was loaded with.
        if (registro.descripcion != respuesta.descripcion
            || registro.indiceRiesgo != respuesta.nivel
            || registro.estadoEnBaseDatos == estadoFila::Eliminar) {
            registro.estadoEnBaseDatos = estadoFila::Editada;
            registro.descripcion = respuesta.descripcion;
            registro.indiceRiesgo = respuesta.nivel;
        }
        lista << registro;
    }
    return lista;
}

} // namespace escalaRiesgoItems
