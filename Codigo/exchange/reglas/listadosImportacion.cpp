/*
 * Reads two list workbooks, the yearly attention list and the closures list, into women ready to
 * store. leerVistaPrevia first turns the tab named by a tipoListado into a preview table: column 0
 * is an added index column headed by cabeceraIndice, and column c is the sheet's column c.
 * leerListadoMujeres and leerBajas then read that table row by row. Each row passes through
 * identificar, which picks a stored woman by index or by case number or else takes a new id from
 * the generator. It then passes through guardarEnResultado, which files the record under its id
 * and adds warnings to the same resultadoLectura, so repeats are only found within one list.
 */
#include "exchange/reglas/listadosImportacion.h"

#include "core/estadoFila.h"
#include "core/parametrosAyuntamiento.h"
#include "exchange/reglas/mapeoImportacion.h"
#include "office/libroExcel.h"

namespace listadosImportacion {

namespace {

using OA = objetoAuxiliar;
using C = celdasImportacion::Conversion;
using P = celdasImportacion::Parte;
using celdasImportacion::Columna;
using resultadoImportacion::filaInforme;
using resultadoImportacion::resultadoLectura;
using resultadoImportacion::tablaTextos;

// Yearly list: the preview columns that fill one field each by a plain conversion.
struct columnaListado
{
    // Preview column read, numbered as leerVistaPrevia lays them out: 0 is the added index and c
    // is sheet column c.
    int columna;
    Columna destino;
};

// Built once, on the first call. The columns not listed here (date, case number, name, violence
// kinds, cohabitation, children) are read by hand in leerListadoMujeres.
const QVector<columnaListado> &columnasListadoMujeres()
{
    static const QVector<columnaListado> c{
        {6, {"Tipo de usuaria", P::Registro, "expediente", C::Etiqueta, "tipoExpediente"}},
        {7, {"Sexo", P::Registro, "sexo", C::Etiqueta, "tipoSexo"}},
        {8, {"Parentesco", P::Registro, "parentesco", C::Clave, "tipoParentesco"}},
        {9,
         {"Procedencia", P::Registro, "procedenciaVictima", C::Etiqueta, "tipoProcedenciaVictima"}},
        {10, {"Discapacidad fisica", P::Registro, "discapacidadFisica", C::SiNo}},
        {11, {"Discapacidad psiquica", P::Registro, "discapacidadPsiquica", C::SiNo}},
        {12, {"Discapacidad sensorial", P::Registro, "discapacidadSensorial", C::SiNo}},
        {13, {"Edad", P::Registro, "rangoEdad", C::Etiqueta, "tipoRangoEdad"}},
        {14, {"Edad del agresor", P::Agresor, "rangoEdad", C::Etiqueta, "tipoRangoEdad"}},
        {31,
         {"Dificultades", P::Registro, "problematicaNecesidades", C::Etiqueta, "tipoProblematica"}},
        {32, {"Estado civil", P::Registro, "estadoCivil", C::Etiqueta, "tipoEstadoCivil"}},
        {33, {"Relacion", P::Agresor, "relacionAgresor", C::Clave, "tipoRelacionAgresor"}},
        {35, {"Medidas judiciales", P::Orden, "tipoOrden", C::Etiqueta, "tipoOrdenProteccion"}},
        {36, {"Denuncia", P::Orden, "momentoJuridico", C::Etiqueta, "tipoMomentoJuridico"}},
        {37, {"Imputada", P::Orden, "victimaImputada", C::Etiqueta, "tipoVictimaImputada"}},
        {39,
         {"Convivencia", P::Vivienda, "situacionConvivencia", C::Clave,
          "tipoSituacionConvivencia"}},
        {40, {"Vivienda", P::Vivienda, "estadoVivienda", C::Clave, "tipoEstadoVivienda"}},
        {41,
         {"Tiempo de relacion", P::Agresor, "tiempoRelacion", C::Etiqueta, "tipoTiempoRelacion"}},
        {42, {"Nacionalidad", P::Registro, "paisOrigen", C::Nacionalidad}},
        {43, {"Nacionalidad del agresor", P::Agresor, "paisOrigen", C::Nacionalidad}},
        {44, {"Pais de origen", P::Registro, "zonaGeografica", C::Nacionalidad}},
        {45, {"Pais de origen del agresor", P::Agresor, "zonaGeografica", C::Nacionalidad}},
        {46,
         {"Situacion administrativa", P::Registro, "situacionLegal", C::Etiqueta,
          "tipoSituacionLegal"}},
        {47, {"Estudios", P::Registro, "nivelEstudios", C::Etiqueta, "tipoNivelEstudios"}},
        {48,
         {"Estudios del agresor", P::Agresor, "nivelEstudios", C::Etiqueta, "tipoNivelEstudios"}},
        {49, {"Trabajo", P::Registro, "situacionLaboral", C::Etiqueta, "tipoSituacionLaboral"}},
        {50,
         {"Trabajo del agresor", P::Agresor, "situacionLaboral", C::Etiqueta,
          "tipoSituacionLaboral"}},
        {51, {"Ingresos", P::Registro, "ingresos", C::Etiqueta, "tipoIngresos"}},
    };
    return c;
}

// Preview columns of the yearly list.
enum : int {
    // Column 0 is the index column that leerVistaPrevia adds; the others match sheet columns.
    colIndice = 0,
    colFecha = 2,
    colExpediente = 3,
    colNombre = 4,
    colPrimeraViolencia = 15, // O to AC: one kind each, 0 to 14
    colUltimaViolencia = 29,
    colOtraViolencia = 30, // AD
    colConvive = 34,
    colHijos = 38,
};

// Preview columns of the closures list.
enum : int {
    // Same numbering as the yearly list; the closures list has 15 columns, so bajaMotivo is its
    // last.
    bajaFecha = 2,
    bajaNombre = 5,
    bajaTelefono = 6,
    bajaEmail = 7,
    bajaProfesional = 10,
    bajaFechaExpediente = 13,
    bajaMotivo = 14,
};

// "nombre apellidos..." split at every single blank, empty parts kept.
void ponerNombre(OA::datosMujer &m, const QString &texto)
{
    // Only the first part is the name, and the rest is rejoined as the first surname. "A  B C"
    // gives nombre "A" and apellido1 " B C", because the empty part keeps its blank. An empty text
    // gives one empty part, so both fields end up empty.
    QStringList partes = texto.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    m.nombre = partes.takeFirst();
    m.apellido1 = partes.join(QLatin1Char(' '));
}

// The row's woman: a copy of a loaded one, or a new one.
struct identificada
{
    OA::datosMujer mujer;
    // True when the record is a copy of a woman from existentes. The readers then keep her year
    // and first-attention date, and mark her stored housing or closure row as Editada rather than
    // new.
    bool cargada = false;
};

identificada identificar(const QStringList &fila, const QString &hoja, int numero,
                         const QMap<quint64, OA::datosMujer> &existentes,
                         resultadoImportacion::generadorIds &ids, resultadoLectura &resultado)
{
    identificada r;
    const QString escrito = fila.value(colIndice).trimmed();
    quint64 id = celdasImportacion::leerId(escrito);
    // An index that parses but names no stored woman counts as none, so the row falls back to the
    // case-number search.
    if (id != 0 && !existentes.contains(id))
        id = 0;
    // Only an index that is written but unusable is reported; an empty cell falls back silently.
    if (id == 0 && !escrito.isEmpty())
        resultado.informe.append(
            {filaInforme::Aviso, hoja, numero,
             resultadoImportacion::referenciaExpediente(fila.value(colExpediente)),
             QStringLiteral("\"%1\" en Indice BEXILO no es el id de ninguna mujer cargada; se ha "
                            "buscado por el número de expediente")
                 .arg(escrito)});
    if (id == 0) {
        // buscarIdExpediente trims this local copy in place; the trimmed text is not used
        // afterwards.
        QString expediente = fila.value(colExpediente);
        id = buscarIdExpediente(expediente, existentes);
    }
    if (id != 0) {
        // The stored woman is copied with her existing data, and the row's values are then laid
        // over that copy.
        r.mujer = existentes.value(id);
        r.mujer.estadoEnBaseDatos = estadoFila::Editada;
        r.cargada = true;
        return r;
    }
    // A new woman gets a fresh id from the shared generator and keeps her case number exactly as
    // written, untrimmed.
    r.mujer.id = ids.siguiente();
    r.mujer.numeroExpedienteMunicipal = fila.value(colExpediente);
    r.mujer.estadoEnBaseDatos = estadoFila::Nueva;
    return r;
}

// The record goes into the result under its id; a loaded woman met again is
// replaced by the later row, which the report notes.
void guardarEnResultado(resultadoLectura &resultado, const OA::datosMujer &m, const QString &hoja,
                        int numero)
{
    // Checked before inserting: a second row with the same id is reported together with the first
    // row's sheet number, taken from origen.
    if (resultado.mujeres.contains(m.id))
        resultado.informe.append(
            {filaInforme::Aviso, hoja, numero,
             resultadoImportacion::referenciaExpediente(m.numeroExpedienteMunicipal),
             QStringLiteral("la misma mujer que la fila %1: esta fila sustituye a aquella")
                 .arg(resultado.origen.value(m.id).fila)});
    // Two rows of the list with one case number that no loaded woman has make
    // two new women, as the list says; the report notes it.
    const QString expediente = m.numeroExpedienteMunicipal.trimmed();
    // A blank case number or "0" counts as none, so rows without a real case number are never
    // compared.
    if (m.estadoEnBaseDatos == estadoFila::Nueva && !expediente.isEmpty()
        && expediente != QLatin1String("0")) {
        // Only other new women are compared, trimmed on both sides. The first match is enough to
        // put this woman in expedienteRepetido and report it.
        for (auto it = resultado.mujeres.cbegin(); it != resultado.mujeres.cend(); ++it) {
            if (it->estadoEnBaseDatos != estadoFila::Nueva
                || it->numeroExpedienteMunicipal.trimmed() != expediente)
                continue;
            resultado.expedienteRepetido.insert(m.id);
            resultado.informe.append(
                {filaInforme::Aviso, hoja, numero,
                 resultadoImportacion::referenciaExpediente(m.numeroExpedienteMunicipal),
                 QStringLiteral("el mismo número de expediente que la fila %1: se guarda como "
                                "otra mujer")
                     .arg(resultado.origen.value(it->id).fila)});
            break;
        }
    }
    // insert overwrites any earlier entry, so the later row's record and origin replace the
    // earlier ones.
    resultado.mujeres.insert(m.id, m);
    resultado.origen.insert(
        m.id,
        {hoja, numero, resultadoImportacion::referenciaExpediente(m.numeroExpedienteMunicipal)});
}

// Builds one unsaved violence row (indexDB 0, Nueva) for woman `id`; `tipo` is narrowed to a byte.
OA::datosViolencia violencia(quint64 id, int tipo, const QString &otro = QString())
{
    OA::datosViolencia v;
    v.indexDB = 0;
    v.estadoEnBaseDatos = estadoFila::Nueva;
    v.id = id;
    v.violenciaSufrida = static_cast<quint8>(tipo);
    v.violenciaSufridaOtro = otro;
    return v;
}

} // namespace

QString cabeceraIndice()
{
    return QStringLiteral("Indice BEXILO");
}

const tipoListado &listadoMujeres()
{
    // The sheet name and the column count: 53 preview columns, numbered 0 to 52.
    static const tipoListado t{"atencion integral", 53};
    return t;
}

const tipoListado &listadoBajas()
{
    static const tipoListado t{"EXPTE. VG", 15};
    return t;
}

tablaTextos leerVistaPrevia(xlsx::Document &libro, const tipoListado &tipo)
{
    tablaTextos tabla;
    // A workbook without the tab gives an empty table with presente false. A tab whose last row is
    // below 1 gives presente true but no headers and no rows.
    if (!libro.selectSheet(QString::fromUtf8(tipo.hoja)))
        return tabla;
    tabla.presente = true;
    const int ultima = libro.dimension().lastRow();
    if (ultima < 1)
        return tabla;
    // The sheet has no index column. Each row starts with it empty, and identificar reads it as a
    // stored woman's id.
    tabla.cabeceras.append(cabeceraIndice());
    for (int c = 1; c < tipo.columnas; ++c)
        tabla.cabeceras.append(celdasImportacion::textoValor(libro.cellAt(1, c)));
    // Only rows that hold a value are visited, and a blank one is left out: a
    // stray cell far down adds one row to the preview, not a million.
    for (int f = libro.nextUsedRow(1); f > 0; f = libro.nextUsedRow(f)) {
        QStringList fila{QString()};
        fila.reserve(tipo.columnas);
        for (int c = 1; c < tipo.columnas; ++c)
            fila.append(celdasImportacion::textoValor(libro.cellAt(f, c)));
        if (resultadoImportacion::filaEnBlanco(fila))
            continue;
        tabla.filas.append(fila);
        // Keeps each kept row's sheet row, so reports cite sheet rows even though blank rows are
        // skipped.
        tabla.filasHoja.append(f);
    }
    return tabla;
}

// The caller's text is trimmed in place. Stored case numbers are compared exactly as stored, with
// no trimming and case-sensitive. The map is walked in ascending id order, so when two women share
// a number the lower id wins. An empty text or no match gives 0.
quint64 buscarIdExpediente(QString &expediente, const QMap<quint64, OA::datosMujer> &existentes)
{
    expediente = expediente.trimmed();
    if (expediente.isEmpty())
        return 0;
    for (auto it = existentes.cbegin(); it != existentes.cend(); ++it)
        if (it->numeroExpedienteMunicipal == expediente)
            return it->id;
    return 0;
}

// Builds one unsaved appointment set at midnight of `fecha`: first attention, attended,
// professional code 1, risk 1, and zeroes for the rest. If `fecha` is invalid, fechaCita is
// invalid too.
OA::datosCita crearCitaGenerada(quint64 id, const QDate &fecha)
{
    OA::datosCita cita;
    cita.indexDB = 0;
    cita.estadoEnBaseDatos = estadoFila::Nueva;
    cita.id = id;
    cita.fechaCreacion = fecha;
    cita.fechaCita = QDateTime(fecha, QTime(0, 0));
    cita.profesional = 1;
    cita.tipoCita = OA::Primera_Atencion;
    cita.acude = OA::Si;
    cita.seguimiento = QStringLiteral("Cita Generada Automaticamente");
    cita.valoracionRiesgo = 1;
    cita.tipoCitaGrupal = 0;
    cita.modalidadCita = 0;
    cita.emergenciaVG = 0;
    cita.citaConjunta = 0;
    cita.listaEspera = false;
    return cita;
}

// nombresInstalacion holds the names configured for the three roles, in the order of `textos`. The
// first role whose non-empty name equals the cell exactly yields that role's code, with 0 passed
// as the fallback. For example, names {"X", "", "Y"} and cell "Y" give i = 2, the code of
// "Coordinadora". No match, or a list shorter than the role's place, gives 0.
int profesionalPorNombre(const QString &nombre, const QStringList &nombresInstalacion,
                         const QMap<int, QString> &profesionales)
{
    static const QStringList textos{QStringLiteral("Trabajadora Social Mañana"),
                                    QStringLiteral("Trabajadora Social Tarde"),
                                    QStringLiteral("Coordinadora")};
    for (int i = 0; i < textos.size() && i < nombresInstalacion.size(); ++i) {
        const QString &configurado = nombresInstalacion.at(i);
        if (configurado.isEmpty() || configurado != nombre)
            continue;
        return parametrosAyuntamiento::codigoDeTexto(profesionales, textos.at(i), 0);
    }
    return 0;
}

resultadoLectura leerListadoMujeres(const tablaTextos &vista,
                                    const QMap<quint64, OA::datosMujer> &existentes,
                                    resultadoImportacion::generadorIds &ids)
{
    resultadoLectura resultado;
    const QString hoja = QString::fromUtf8(listadoMujeres().hoja);
    // The yearly list is converted without installation lists: every convertir call gets this
    // empty set.
    const celdasImportacion::listasInstalacion sinListas;
    for (int i = 0; i < vista.filas.size(); ++i) {
        const QStringList &fila = vista.filas.at(i);
        if (resultadoImportacion::filaEnBlanco(fila))
            continue;
        // filaHoja turns the table index into the sheet row used in report lines.
        const int numero = vista.filaHoja(i);
        identificada ident = identificar(fila, hoja, numero, existentes, ids, resultado);
        OA::datosMujer &m = ident.mujer;

        // The year and the date of first attention come from the case number of
        // a new woman only; a loaded woman keeps hers.
        if (!ident.cargada)
            m.annoAtencion = celdasImportacion::annoDeExpediente(m.numeroExpedienteMunicipal);
        // The name column always overwrites the name, even for loaded women.
        ponerNombre(m, fila.value(colNombre));

        // Columns 15 to 29 give kinds 0 to 14; for example, column 17 marked yes adds kind 2. The
        // rows are appended after any violence rows the woman already has.
        for (int c = colPrimeraViolencia; c <= colUltimaViolencia; ++c)
            if (mapeoImportacion::leerSiNo(fila.value(c)))
                m.tipoViolencias.append(violencia(m.id, c - colPrimeraViolencia));
        // Any text in column 30 adds an Otras row carrying that text.
        if (!fila.value(colOtraViolencia).isEmpty())
            m.tipoViolencias.append(violencia(m.id, OA::Otras, fila.value(colOtraViolencia)));

        // Fresh records for each row. After they are filled, they are appended as new rows beside
        // any aggressor or order rows the woman already has.
        OA::datosAgresor agresor;
        OA::datosOrdenJudicial orden;
        for (const columnaListado &c : columnasListadoMujeres()) {
            const QVariant valor
                = celdasImportacion::convertir(c.destino, fila.value(c.columna), sinListas);
            switch (c.destino.parte) {
            case P::Agresor: celdasImportacion::asignar(agresor, c.destino.campo, valor); break;
            case P::Orden: celdasImportacion::asignar(orden, c.destino.campo, valor); break;
            case P::Vivienda: celdasImportacion::asignar(m.vivienda, c.destino.campo, valor); break;
            default: celdasImportacion::asignar(m, c.destino.campo, valor); break;
            }
        }
        // Only the exact text "SI CONVIVE" counts; any other value, blank included, gives false.
        agresor.convivenciaVictima = fila.value(colConvive) == QLatin1String("SI CONVIVE");
        // Both counts come from the same children column, through two separate mappings.
        m.vivienda.numeroHijosMayores = mapeoImportacion::tieneHijosMayores(fila.value(colHijos));
        m.vivienda.numeroHijosMenores = mapeoImportacion::tieneHijosMenores(fila.value(colHijos));
        // A stored housing row is rewritten with the row's values; one not
        // stored yet (id 0) is written as a new row with the woman.
        if (ident.cargada && m.vivienda.id != 0)
            m.vivienda.estadoEnBaseDatos = estadoFila::Editada;

        agresor.indexDB = 0;
        agresor.estadoEnBaseDatos = estadoFila::Nueva;
        agresor.id = m.id;
        m.agresores.append(agresor);
        orden.indexDB = 0;
        orden.estadoEnBaseDatos = estadoFila::Nueva;
        orden.id = m.id;
        m.ordenesJudiciales.append(orden);

        // Every row, loaded or new, adds one generated appointment dated from column 2 as read by
        // fechaSerie.
        m.citas.append(
            crearCitaGenerada(m.id, celdasImportacion::fechaSerie(fila.value(colFecha))));
        if (!ident.cargada)
            m.fechaPrimeraAtencion = QDate(m.annoAtencion, 1, 1);

        guardarEnResultado(resultado, m, hoja, numero);
    }
    return resultado;
}

// Reads the closures preview. Each row closes a stored woman, or a new one, and fills her contact
// data only where it is missing.
resultadoLectura leerBajas(const tablaTextos &vista,
                           const QMap<quint64, OA::datosMujer> &existentes,
                           resultadoImportacion::generadorIds &ids,
                           const QStringList &nombresInstalacion,
                           const QMap<int, QString> &profesionales)
{
    resultadoLectura resultado;
    const QString hoja = QString::fromUtf8(listadoBajas().hoja);
    // The list ends with a row that is not a case (its totals, under the
    // cases): the last row that is not blank is never read.
    int ultima = vista.filas.size() - 1;
    // Skips trailing blank rows to find the last row with data. For rows [case, case, blank,
    // totals, blank] this gives ultima = 3, and the loop reads rows 0 and 1.
    while (ultima >= 0 && resultadoImportacion::filaEnBlanco(vista.filas.at(ultima)))
        --ultima;
    // i < ultima leaves out that last row. If only one row has data, nothing is read; if every row
    // is blank, ultima is -1.
    for (int i = 0; i < ultima; ++i) {
        const QStringList &fila = vista.filas.at(i);
        if (resultadoImportacion::filaEnBlanco(fila))
            continue;
        const int numero = vista.filaHoja(i);
        identificada ident = identificar(fila, hoja, numero, existentes, ids, resultado);
        OA::datosMujer &m = ident.mujer;

        m.baja.fechaBaja = celdasImportacion::leerFecha(fila.value(bajaFecha));
        // These fields are filled only when empty, so a loaded woman keeps hers while a new one
        // always takes the row's values.
        if (m.nombre.isEmpty())
            ponerNombre(m, fila.value(bajaNombre));
        if (m.telefonoMovil.isEmpty())
            m.telefonoMovil = fila.value(bajaTelefono);
        if (m.email.isEmpty())
            m.email = fila.value(bajaEmail);
        if (!ident.cargada)
            m.annoAtencion = celdasImportacion::annoDeExpediente(m.numeroExpedienteMunicipal);

        // A stored closure row is rewritten, so no second one appears.
        m.baja.estadoEnBaseDatos
            = ident.cargada && m.baja.id != 0 ? int(estadoFila::Editada) : int(estadoFila::Nueva);
        // Matched against the installation's configured role names; an unknown name gives 0.
        m.baja.profesionalBaja
            = profesionalPorNombre(fila.value(bajaProfesional), nombresInstalacion, profesionales);
        m.baja.fechaBajaExpediente = celdasImportacion::leerFecha(fila.value(bajaFechaExpediente));
        m.baja.baja = true;
        QString otro;
        // valorCausaBaja returns the reason code and writes any free text into `otro`, which is
        // stored as motivoBajaOtro.
        m.baja.motivoBaja
            = static_cast<quint8>(mapeoImportacion::valorCausaBaja(fila.value(bajaMotivo), otro));
        m.baja.motivoBajaOtro = otro;

        guardarEnResultado(resultado, m, hoja, numero);
    }
    return resultado;
}

} // namespace listadosImportacion
