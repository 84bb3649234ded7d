// Our own import workbook, read from workbooks written by openpyxl: every
// sheet's fields into the records, child rows joined in row order, the rows
// refused or noted in the report, an absent sheet, bad cells, header rows of
// another layout refused and headers typed again by hand taken, tabs found as
// the user named them (and the ones of no sheet, or two for one sheet), tab
// names as every message shows them, and the template the wizard hands out
// against the columns the reader takes.

#include <QtTest>

#include <QTemporaryDir>

#include "core/estadoFila.h"
#include "core/objetoAuxiliar.h"
#include "exchange/reglas/libroImportacion.h"
#include "libroPrueba.h"
#include "office/libroExcel.h"
#include "pruebasOffice.h"

using OA = objetoAuxiliar;
using namespace libroImportacion;
using resultadoImportacion::filaInforme;
using resultadoImportacion::resultadoLectura;

namespace {

// The null value given to every cell that fila() is not told about.
const QVariant vacia;

// The template's header texts for one record's sheet, in column order and decoded from UTF-8. They
// serve as row 1 of the test sheets.
QVariantList cabeceras(Registro registro)
{
    QVariantList fila;
    for (const celdasImportacion::Columna &c : hoja(registro).columnas)
        fila.append(QString::fromUtf8(c.cabecera));
    return fila;
}

// A row of n cells, empty but for those given by column letter.
QVariantList fila(int n, const QMap<QString, QVariant> &celdas)
{
    // Builds the cells of columns 1 to n, taking each one from "celdas" by its letters. For
    // example, fila(3, {{"B", x}}) gives {vacia, x, vacia}. A letter beyond column n is never
    // looked up, so its value drops out.
    QVariantList r;
    for (int c = 1; c <= n; ++c)
        r.append(celdas.value(xlsx::columnName(c), vacia));
    return r;
}

// The installation lists that leerLibro matches names against. The tests match
// "Trabajadora_Social" to 5, "Psicologa" to 3, "psicologa" to 0 and "Centro Salud 2" to centre 2.
celdasImportacion::listasInstalacion listas()
{
    celdasImportacion::listasInstalacion l;
    l.profesionales = {{0, "Desconocido"},
                       {1, "Trabajadora Social 1"},
                       {3, "Psicologa"},
                       {5, "Trabajadora Social"}};
    l.centrosSalud = {{0, "Desconocido"}, {1, "Centro Salud 1"}, {2, "Centro Salud 2"}};
    return l;
}

// Reads every sheet with leerHoja in hojas() order and can hand those texts back to the caller. It
// then joins them with leerLibro against the women already stored and listas(). Indexes into the
// texts follow hojas(): 0 is Mujeres, 1 is Agresores, 2 is Ayudas and 4 is Citas.
resultadoLectura leer(const QString &ruta, const QMap<quint64, OA::datosMujer> &existentes,
                      QVector<resultadoImportacion::tablaTextos> *textos = nullptr)
{
    xlsx::Document libro(ruta);
    QVector<resultadoImportacion::tablaTextos> leidos;
    for (const Hoja &h : hojas())
        leidos.append(leerHoja(libro, h));
    if (textos)
        *textos = leidos;
    return leerLibro(leidos, existentes, listas());
}

// "Hoja:fila" of every report row of that kind, in order.
QStringList filas(const resultadoLectura &r, filaInforme::Tipo tipo)
{
    // Keeps only the report rows of the requested kind, in report order, as "Hoja:fila".
    QStringList lista;
    for (const filaInforme &f : r.informe)
        if (f.tipo == tipo)
            lista.append(f.hoja + ":" + QString::number(f.fila));
    return lista;
}

} // namespace

// initTestCase builds and reads one full workbook once. Several slots then only inspect completo
// and textosCompleto, so they depend on it having run first, which QtTest does before any other
// slot.
class tst_libroImportacion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void camposDeUnaMujer();
    void hijasEnOrdenDeFila();
    void filasRechazadasYRepetidas();
    void hojasAusentesYVacias();
    void cabecerasDeOtraDisposicion_data();
    void cabecerasDeOtraDisposicion();
    void hojaConOtrasCabecerasSinLeerFilas();
    void pestanasComoLasNombraElUsuario_data();
    void pestanasComoLasNombraElUsuario();
    void avisosDePestanasAjenas_data();
    void avisosDePestanasAjenas();
    void nombreVisible_data();
    void nombreVisible();
    void nombresVisiblesEnLosMensajes();
    void pestanasRenombradasLeidas();
    void numerosEnColumnasDeTexto();
    void plantillaConLasColumnasLeidas();

private:
    // The temporary directory for every workbook and script of the run.
    QTemporaryDir dir;
    QString libroCompleto;
    // The result of reading libroCompleto with woman 5000 already stored.
    resultadoLectura completo;
    // The texts of each sheet from that read, in hojas() order.
    QVector<resultadoImportacion::tablaTextos> textosCompleto;
};

void tst_libroImportacion::initTestCase()
{
    QVERIFY(dir.isValid());
    libroCompleto = dir.filePath("completo.xlsx");
    // Row 1 of each sheet is the header. On Mujeres, sheet rows 2 to 8 hold IDs 1001, a
    // non-numeric "abc", none, 1002, 1001 again, 5000 and 0. On Agresores, rows 2 to 7 are A1, B1,
    // one for woman 5000, A2, one for woman 9999 and one without an ID. The report checks below
    // use these row numbers.
    const QList<pruebas::hojaPrueba> libro{
        {"Mujeres",
         {cabeceras(Registro::Mujer), fila(69, {{"A", 1001}, {"B", "Primera"}}),
          fila(69, {{"A", "abc"}, {"B", "Sin id numerico"}}), fila(69, {{"B", "Sin id"}}),
          fila(69, {{"A", 1002}, {"B", "Ana_x0000_"}, {"C", "  Ruiz  "}}),
          // The same ID again: this row is the one imported.
          fila(69,
               {{"A", 1001},
                {"B", "Lucia"},
                {"C", "Garcia"},
                {"D", "Lopez"},
                {"E", QDate(1980, 5, 3)},
                {"F", "Hombre"},
                {"G", "05/03/2024"},
                {"H", 2024},
                {"I", "12/2024"},
                {"J", "De_26_a_40"},
                {"K", "12345678Z"},
                {"L", "CON AUTORIZACIÓN RESIDENCIA Y TRABAJO"},
                {"M", "Divorciada"},
                {"N", "otro estado"},
                {"O", 911111111},
                {"P", "922222222"},
                {"Q", 633333333},
                {"R", "Calle Mayor 1"},
                {"S", "28001"},
                {"T", "Madrid"},
                {"U", "Madrid"},
                {"V", "Jornada_completa"},
                {"W", "{\"observaciones\":\"no\",\"situacionLegalInicial\":3}"},
                {"X", "lucia@ejemplo.es"},
                {"Y", " MUJER "},
                {"Z", "VIOGEN"},
                {"AA", "otra procedencia"},
                {"AB", "Colombia"},
                {"AC", "España"},
                {"AD", "Colombia"},
                {"AE", "Si"},
                {"AF", "No"},
                {"AG", "SI"},
                {"AH", "si"},
                {"AI", "descripcion"},
                {"AJ", "Superiores"},
                {"AK", "motivos"},
                {"AL", "Ingresos_hasta_dos_IPREM"},
                {"AM", "Dra. Psiquiatra"},
                {"AN", "Si"},
                {"AO", "Salud_mental_Problematica"},
                {"AP", "otras necesidades"},
                {"AQ", "Centro Salud 2"},
                {"AR", "  otro centro "},
                {"AS", "Hijos as menores de edad"},
                {"AT", "Salud_Mental_Consulta"},
                {"AU", "Si"},
                {"AV", " Servicios  "},
                {"AW", "Alquilada"},
                {"AX", "vivienda otro"},
                {"AY", "  Sola Con Hijos "},
                {"AZ", 2},
                {"BA", "3"},
                {"BB", "x"},
                {"BC", "Si"},
                {"BD", "No"},
                {"BE", "5/3/2024"},
                {"BF", "Sin_Visitas"},
                {"BG", "Si"},
                {"BH", QDate(2024, 6, 30)},
                {"BI", "01/07/2024"},
                {"BJ", "Trabajadora_Social"},
                {"BK", "OPC"},
                {"BL", "motivo otro"},
                {"BM", "AT-1"},
                {"BN", QDate(2024, 1, 2)},
                {"BO", 45000},
                {"BP", "31/12/2024"},
                {"BQ", "Excepcionales"}}),
          fila(69, {{"A", 5000}, {"B", "Ya guardada"}}), fila(69, {{"A", 0}, {"B", "Id cero"}})}},
        {"Agresores",
         {cabeceras(Registro::Agresor),
          fila(20,
               {{"A", 1001},
                {"B", "A1"},
                {"F", "DE 26-40 AÑOS"},
                {"O", "Exmarido"},
                {"R", "Si"},
                {"S", "> 2 AÑOS HASTA 5 AÑOS"}}),
          fila(20, {{"A", 1002}, {"B", "B1"}}), fila(20, {{"A", 5000}, {"B", "De la guardada"}}),
          fila(20, {{"A", 1001}, {"B", "A2"}, {"Q", "Sin_Autorizacion_de_Residencia_de_Trabajo"}}),
          fila(20, {{"A", 9999}, {"B", "Sin mujer"}}), fila(20, {{"B", "Sin id"}})}},
        {"Ayudas", {cabeceras(Registro::Ayuda)}},
        {"Centro Emergencia",
         {cabeceras(Registro::CentroEmergencia),
          fila(4,
               {{"A", 1001}, {"B", "10/10/2024"}, {"C", "urgente"}, {"D", "Solicitud_Admitida"}})}},
        {"Citas",
         {cabeceras(Registro::Cita),
          fila(17,
               {{"A", 1001},
                {"B", QDate(2024, 2, 1)},
                {"C", QDate(2024, 2, 15)},
                {"D", QTime(17, 30)},
                {"E", "Trabajadora_Social"},
                {"F", "ATENCIÓN EN CRISIS"},
                {"H", "Grupo que no se importa"},
                {"I", "Si"},
                {"K", "telematica"},
                {"L", "Si"},
                {"N", "Crisis Ansiedad"},
                {"O", "Riesgo_Alto"},
                {"P", "Conjunta"},
                {"Q", "observaciones de la cita"}}),
          fila(17,
               {{"A", 1001},
                {"C", "05/03/2024"},
                {"D", "09:15"},
                {"E", "psicologa"},
                {"K", "Telematica"}}),
          fila(17, {{"A", 1001}, {"C", "05/03/2024"}, {"E", "Psicologa"}}),
          fila(17, {{"A", 1001}, {"C", "5/3/2024"}, {"D", "10:00"}})}},
        {"Dependientes",
         {cabeceras(Registro::Dependiente),
          fila(16,
               {{"A", 1001},
                {"B", "Hijos_as_menores_de_edad"},
                {"C", "Hijo"},
                {"N", "SI"},
                {"O", "Custodia Compartida"}}),
          fila(16, {{"A", 1001}, {"C", "Hija"}, {"N", 3}}),
          fila(16, {{"A", 1001}, {"C", "Otro"}, {"N", "No"}})}},
        {"Derivaciones",
         {cabeceras(Registro::Derivacion),
          fila(5, {{"A", 1001}, {"B", "02/02/2024"}, {"C", "Salud Mental"}, {"E", "Psicologa"}})}},
        {"Incidencia Atenpro",
         {cabeceras(Registro::IncidenciaAtenpro),
          fila(3, {{"A", 1001}, {"B", QDate(2024, 4, 4)}, {"C", "pulsador"}})}},
        {"Ordenes Judiciales",
         {cabeceras(Registro::OrdenJudicial),
          fila(15,
               {{"A", 1001},
                {"B", "Si"},
                {"C", "Con orden en vigor"},
                {"F", "Procedimiento_Abierto"},
                {"H", "No_Imputada"},
                {"J", "Oficio"},
                {"M", "01/01/2024"},
                {"O", "No"}})}},
        {"Violencias",
         {cabeceras(Registro::Violencia), fila(3, {{"A", 1001}, {"B", "Violencia_Fisica"}}),
          fila(3, {{"A", 1001}, {"B", "violencia rara"}, {"C", "descrita"}})}},
    };
    QString error;
    // crearLibro fills "error" when it fails, so the failure message says why.
    QVERIFY2(pruebas::crearLibro(libroCompleto, libro, &error), qPrintable(error));

    // Passing woman 5000 as already stored makes Mujeres row 7 and the aggressor on Agresores row
    // 4 be refused.
    OA::datosMujer guardada;
    guardada.id = 5000;
    completo = leer(libroCompleto, {{5000, guardada}}, &textosCompleto);
}

void tst_libroImportacion::camposDeUnaMujer()
{
    // Only two women come through, and QMap gives its keys in ascending order.
    QCOMPARE(completo.mujeres.keys(), (QList<quint64>{1001, 1002}));
    const OA::datosMujer m = completo.mujeres.value(1001);
    QCOMPARE(m.id, quint64(1001));
    // A record read from the workbook has no database row yet, so its index is 0 and its state is
    // Nueva.
    QCOMPARE(m.indexDB, 0);
    QCOMPARE(m.estadoEnBaseDatos, int(estadoFila::Nueva));
    QCOMPARE(m.nombre, QString("Lucia"));
    QCOMPARE(m.apellido1, QString("Garcia"));
    QCOMPARE(m.apellido2, QString("Lopez"));
    // A date cell and a text "dd/MM/yyyy" give the same kind of date; a date
    // without leading zeros, or a serial in a date column, gives a null date.
    QCOMPARE(m.fechaNacimiento, QDate(1980, 5, 3));
    QCOMPARE(m.fechaPrimeraAtencion, QDate(2024, 3, 5));
    QVERIFY(m.vivienda.fechaActivacionVIOPET.isNull());
    QVERIFY(m.atenpro.fechaBaja.isNull());
    // "Hombre" gives code 1. The export writes code 0 as "Mujer".
    QCOMPARE(m.sexo, 1);
    QCOMPARE(m.annoAtencion, 2024);
    QCOMPARE(m.numeroExpedienteMunicipal, QString("12/2024"));
    QCOMPARE(int(m.rangoEdad), 4);
    QCOMPARE(m.dni, QString("12345678Z"));
    QCOMPARE(int(m.situacionLegal), 1);
    QCOMPARE(int(m.estadoCivil), 4);
    QCOMPARE(m.estadoCivilOtro, QString("otro estado"));
    // Number cells give their digits.
    QCOMPARE(m.telefonoCasa, QString("911111111"));
    QCOMPARE(m.telefonoTrabajo, QString("922222222"));
    QCOMPARE(m.telefonoMovil, QString("633333333"));
    QCOMPARE(m.direccion, QString("Calle Mayor 1"));
    QCOMPARE(m.codigoPostal, QString("28001"));
    QCOMPARE(m.municipio, QString("Madrid"));
    QCOMPARE(m.provincia, QString("Madrid"));
    QCOMPARE(int(m.situacionLaboral), 2);
    // The observations are taken as typed, whatever they look like.
    QCOMPARE(m.observaciones, QString("{\"observaciones\":\"no\",\"situacionLegalInicial\":3}"));
    // The observations text holds a key for the initial legal situation, but nothing is taken from
    // it, so the field stays 0.
    QCOMPARE(int(m.situacionLegalInicial), 0);
    QCOMPARE(m.email, QString("lucia@ejemplo.es"));
    QCOMPARE(int(m.expediente), 1); // the case type alone is trimmed
    QCOMPARE(int(m.procedenciaVictima), 13);
    QCOMPARE(m.procedenciaVictimaOtro, QString("otra procedencia"));
    QCOMPARE(m.paisOrigen, QString("Colombia"));
    QCOMPARE(m.dobleNacionalidad, QString("España"));
    QCOMPARE(m.zonaGeografica, QString("Colombia"));
    QCOMPARE(m.discapacidadFisica, true);
    QCOMPARE(m.discapacidadPsiquica, false);
    QCOMPARE(m.discapacidadSensorial, true);
    QCOMPARE(m.discapacidadPsiquicaEnfermedad, false); // "si" is not yes
    QCOMPARE(m.discapacidadDescripcion, QString("descripcion"));
    QCOMPARE(int(m.nivelEstudios), 5);
    QCOMPARE(m.motivosSociales, QString("motivos"));
    QCOMPARE(int(m.ingresos), 3);
    QCOMPARE(m.nombrePsiquiatra, QString("Dra. Psiquiatra"));
    QCOMPARE(m.saludMental, true);
    QCOMPARE(int(m.problematicaNecesidades), 3);
    QCOMPARE(m.otroProblematicaNecesidades, QString("otras necesidades"));
    QCOMPARE(m.centroSalud, 2); // by the centre's name
    // Unlike the case type, free texts such as this one keep their blanks.
    QCOMPARE(m.centroSaludOtro, QString("  otro centro "));
    QCOMPARE(m.parentesco, 6);
    QCOMPARE(m.motivoConsultaEspecializada, 19);
    QCOMPARE(m.serviciosSociales, true);
    QCOMPARE(m.nombreServiciosSociales, QString(" Servicios  "));
    QCOMPARE(int(m.vivienda.estadoVivienda), 3);
    QCOMPARE(m.vivienda.estadoViviendaOtro, QString("vivienda otro"));
    QCOMPARE(int(m.vivienda.situacionConvivencia), 1);
    // AZ is a number cell and BA holds the text "3", and both give a count.
    QCOMPARE(m.vivienda.numeroHijosMayores, 2);
    QCOMPARE(m.vivienda.numeroHijosMenores, 3);
    // BB holds "x", which is not a number, so the count is 0.
    QCOMPARE(m.vivienda.numeroFamiliaDependiente, 0);
    QCOMPARE(m.vivienda.animalesCompania, 1);
    // "No" in BD gives activation 0.
    QCOMPARE(m.vivienda.activacionVIOPET, 0);
    QCOMPARE(int(m.vivienda.visitasPaternas), 5);
    QCOMPARE(m.baja.baja, true);
    QCOMPARE(m.baja.fechaBaja, QDate(2024, 6, 30));
    // The case-file closure date comes from a text cell in dd/MM/yyyy form.
    QCOMPARE(m.baja.fechaBajaExpediente, QDate(2024, 7, 1));
    QCOMPARE(m.baja.profesionalBaja, 5); // "_" read as a blank
    QCOMPARE(int(m.baja.motivoBaja), 8);
    QCOMPARE(m.baja.motivoBajaOtro, QString("motivo otro"));
    QCOMPARE(m.atenpro.numero, QString("AT-1"));
    QCOMPARE(m.atenpro.fechaAlta, QDate(2024, 1, 2));
    // The text "31/12/2024" in BP fills fechaVencimiento. The serial 45000 in BO gave no end date,
    // as checked above.
    QCOMPARE(m.atenpro.fechaVencimiento, QDate(2024, 12, 31));
    QCOMPARE(int(m.atenpro.tipoGestion), 2);
    // The embedded housing, closure and ATENPRO parts are also marked new, with id 0.
    for (int estado :
         {m.vivienda.estadoEnBaseDatos, m.baja.estadoEnBaseDatos, m.atenpro.estadoEnBaseDatos})
        QCOMPARE(estado, int(estadoFila::Nueva));
    QCOMPARE(m.vivienda.id, 0);
    QCOMPARE(m.baja.id, 0);

    // A character that XML cannot carry is dropped; texts keep their blanks.
    const OA::datosMujer ana = completo.mujeres.value(1002);
    QCOMPARE(ana.nombre, QString("Ana"));
    QCOMPARE(ana.apellido1, QString("  Ruiz  "));
    // Ana's birth date cell was empty, so her date is null.
    QVERIFY(ana.fechaNacimiento.isNull());
    // Ana gets B1 from Agresores row 3.
    QCOMPARE(ana.agresores.size(), 1);
}

void tst_libroImportacion::hijasEnOrdenDeFila()
{
    const OA::datosMujer m = completo.mujeres.value(1001);
    // A1 (row 2) and A2 (row 5) attach in sheet order, even though rows of other women lie between
    // them.
    QCOMPARE(m.agresores.size(), 2);
    QCOMPARE(m.agresores.at(0).nombre, QString("A1"));
    QCOMPARE(m.agresores.at(1).nombre, QString("A2"));
    // "DE 26-40 AÑOS" gives the same range code, 4, as "De_26_a_40" does on Mujeres.
    QCOMPARE(int(m.agresores.at(0).rangoEdad), 4);
    QCOMPARE(m.agresores.at(0).relacionAgresor, 2);
    QCOMPARE(m.agresores.at(0).convivenciaVictima, true);
    QCOMPARE(m.agresores.at(0).tiempoRelacion, 3);
    QCOMPARE(int(m.agresores.at(1).situacionLegal), 2);
    for (const OA::datosAgresor &a : m.agresores) {
        // Every aggressor takes its woman's ID and is marked new.
        QCOMPARE(a.id, quint64(1001));
        QCOMPARE(a.indexDB, 0);
        QCOMPARE(a.estadoEnBaseDatos, int(estadoFila::Nueva));
    }

    QCOMPARE(m.citas.size(), 4);
    const OA::datosCita primera = m.citas.at(0);
    QCOMPARE(primera.fechaCreacion, QDate(2024, 2, 1));
    // A time-of-day cell gives its time.
    QCOMPARE(primera.fechaCita, QDateTime(QDate(2024, 2, 15), QTime(17, 30)));
    QCOMPARE(primera.profesional, 5);
    QCOMPARE(primera.tipoCita, 2);
    // The group name in H is never imported, so the code stays 0.
    QCOMPARE(primera.tipoCitaGrupal, 0);
    QCOMPARE(primera.acude, 2);
    QCOMPARE(primera.modalidadCita, 2); // an unknown modality falls back to 2
    QCOMPARE(primera.listaEspera, true);
    QCOMPARE(primera.emergenciaVG, 1);
    QCOMPARE(primera.valoracionRiesgo, 3);
    QCOMPARE(int(primera.citaConjunta), 3);
    // Column Q lies beyond the table's sixteen columns and is imported.
    QCOMPARE(primera.observaciones, QString("observaciones de la cita"));
    // The row texts of Citas, index 4 in hojas() order, hold 17 cells.
    QCOMPARE(textosCompleto.at(4).filas.at(0).size(), 17);
    QCOMPARE(hoja(Registro::Cita).columnasMostradas, 16);
    // A text date combined with a text time of "09:15".
    QCOMPARE(m.citas.at(1).fechaCita, QDateTime(QDate(2024, 3, 5), QTime(9, 15)));
    QCOMPARE(m.citas.at(1).profesional, 0); // letter case differs
    // "Telematica" with a capital letter is recognised and gives 1, whereas "telematica" above
    // fell back to 2.
    QCOMPARE(m.citas.at(1).modalidadCita, 1);
    // With no time cell, the appointment is set at midnight.
    QCOMPARE(m.citas.at(2).fechaCita, QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    QCOMPARE(m.citas.at(2).profesional, 3);
    // "5/3/2024" lacks leading zeros, so no valid date-time results even though a time is given.
    QVERIFY(!m.citas.at(3).fechaCita.isValid());

    QCOMPARE(m.dependientes.size(), 3);
    QCOMPARE(m.dependientes.at(0).nombre, QString("Hijo"));
    // "Hijos_as_menores_de_edad" gives kinship 6, as "Hijos as menores de edad" did on Mujeres.
    QCOMPARE(m.dependientes.at(0).parentesco, 6);
    // "SI" in N gives 1. On the next rows, the number cell 3 gives 3 and "No" gives 0.
    QCOMPARE(m.dependientes.at(0).cuestionarioSintomas, 1);
    QCOMPARE(int(m.dependientes.at(0).custodia), 2);
    QCOMPARE(m.dependientes.at(1).cuestionarioSintomas, 3);
    QCOMPARE(m.dependientes.at(2).cuestionarioSintomas, 0);

    QCOMPARE(m.centrosEmergencia.size(), 1);
    QCOMPARE(m.centrosEmergencia.at(0).fechaSolicitud, QDate(2024, 10, 10));
    QCOMPARE(int(m.centrosEmergencia.at(0).estadoSolicitud), 1);
    QCOMPARE(m.derivaciones.size(), 1);
    QCOMPARE(m.derivaciones.at(0).fechaCita, QDate(2024, 2, 2));
    QCOMPARE(m.derivaciones.at(0).destino, 1);
    QCOMPARE(m.derivaciones.at(0).profesional, 3);
    QCOMPARE(m.incidenciasAtenpro.size(), 1);
    // A date cell on its own gives midnight.
    QCOMPARE(m.incidenciasAtenpro.at(0).fechaIncidencia, QDateTime(QDate(2024, 4, 4), QTime(0, 0)));
    QCOMPARE(m.ordenesJudiciales.size(), 1);
    const OA::datosOrdenJudicial o = m.ordenesJudiciales.at(0);
    QCOMPARE(o.ordenDeProteccion, true);
    QCOMPARE(o.tipoOrden, 1);
    QCOMPARE(o.momentoJuridico, 2);
    QCOMPARE(o.victimaImputada, 4);
    QCOMPARE(int(o.abogadoTipo), 1);
    QCOMPARE(o.inicioOrden, QDate(2024, 1, 1));
    // The empty end date stays null.
    QVERIFY(o.finOrden.isNull());
    QCOMPARE(o.denuncia, false);
    QCOMPARE(m.tipoViolencias.size(), 2);
    QCOMPARE(int(m.tipoViolencias.at(0).violenciaSufrida), 1);
    // "violencia rara" matches no name and gives code 15, and the text in column C is kept in
    // violenciaSufridaOtro.
    QCOMPARE(int(m.tipoViolencias.at(1).violenciaSufrida), 15);
    QCOMPARE(m.tipoViolencias.at(1).violenciaSufridaOtro, QString("descrita"));
    // The Ayudas sheet has only its header row.
    QVERIFY(m.ayudas.isEmpty());
}

void tst_libroImportacion::filasRechazadasYRepetidas()
{
    // Refused rows are Mujeres 3 (ID "abc"), 4 (no ID), 7 (woman 5000 already stored) and 8 (ID
    // 0). On Agresores they are rows 4 (the stored woman's), 6 (woman 9999, who was never read)
    // and 7 (no ID).
    QCOMPARE(filas(completo, filaInforme::Rechazada),
             (QStringList{"Mujeres:3", "Mujeres:4", "Mujeres:7", "Mujeres:8", "Agresores:4",
                          "Agresores:6", "Agresores:7"}));
    // The only note is for row 6, which repeats ID 1001 from row 2.
    QCOMPARE(filas(completo, filaInforme::Aviso), QStringList{"Mujeres:6"});
    for (const filaInforme &f : completo.informe) {
        // No name or identity document in any report line.
        const QString texto = resultadoImportacion::textoFila(f);
        // Report lines name a row only by its sheet, row number and ID reference. The checks
        // confirm that no name, identity document or refused ID text appears.
        QVERIFY2(!texto.contains("Lucia") && !texto.contains("12345678Z")
                     && !texto.contains("Ya guardada") && !texto.contains("abc"),
                 qPrintable(texto));
        // The stored woman is referred to by her ID alone, with a reason saying she is saved.
        if (f.hoja == "Mujeres" && f.fila == 7)
            QVERIFY(f.referencia == "ID 5000" && f.motivo.contains("guardada"));
        // The note names the earlier row that the repeat replaces.
        if (f.hoja == "Mujeres" && f.fila == 6)
            QVERIFY(f.motivo.contains("fila 2"));
        if (f.hoja == "Agresores" && f.fila == 6)
            QVERIFY(f.motivo.contains("ninguna mujer"));
    }
    // origen records the row that was taken. For 1001 that is row 6, so the later repeat wins over
    // row 2.
    QCOMPARE(completo.origen.value(1001).fila, 6);
    QCOMPARE(completo.origen.value(1002).fila, 5);
    for (const OA::datosMujer &m : completo.mujeres) {
        QVERIFY(m.id != 0);
        for (const OA::datosAgresor &a : m.agresores)
            QCOMPARE(a.id, m.id);
    }
}

void tst_libroImportacion::hojasAusentesYVacias()
{
    // Only the women's sheet: the absent child sheets read as empty ones.
    const QString ruta = dir.filePath("solo_mujeres.xlsx");
    // A tab named "Otra" comes first and holds an ID column. Women are still read only from the
    // Mujeres tab.
    QVERIFY(pruebas::crearLibro(
        ruta,
        {{"Otra", {{"ID Mujer"}, {77}}},
         {"Mujeres", {cabeceras(Registro::Mujer), fila(69, {{"A", 77}, {"B", "Sola"}})}}}));
    QVector<resultadoImportacion::tablaTextos> textos;
    const resultadoLectura r = leer(ruta, {}, &textos);
    QCOMPARE(r.mujeres.keys(), QList<quint64>{77});
    QVERIFY(r.mujeres.value(77).agresores.isEmpty());
    // Absent child sheets add nothing to the report.
    QVERIFY(r.informe.isEmpty());
    // presente tells a sheet that was found apart from an absent one, whose texts are empty.
    QVERIFY(textos.at(0).presente);
    QVERIFY(!textos.at(1).presente);
    QVERIFY(textos.at(1).filas.isEmpty());

    // A sheet with its header row only: headers, no rows, no records.
    const resultadoImportacion::tablaTextos ayudas = textosCompleto.at(2);
    QVERIFY(ayudas.presente);
    QCOMPARE(ayudas.cabeceras.size(), 7);
    QCOMPARE(ayudas.cabeceras.first(), QString("ID Mujer"));
    QVERIFY(ayudas.filas.isEmpty());

    // No sheets at all, or texts of nothing: nothing read, nothing reported.
    const resultadoLectura nada = leerLibro({}, {}, listas());
    QVERIFY(nada.mujeres.isEmpty() && nada.informe.isEmpty());
}

void tst_libroImportacion::cabecerasDeOtraDisposicion_data()
{
    // The template's header row with one column's text replaced ("quitar":
    // that column taken out, the others moved left; no column: the whole row
    // empty); "esperado" is the refusal, "" when the row is taken.
    QTest::addColumn<int>("registro");
    QTest::addColumn<QString>("columna");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("quitar");
    QTest::addColumn<QString>("esperado");
    const int citas = int(Registro::Cita);
    const int mujeres = int(Registro::Mujer);
    // The refusal names the first column whose header differs, by its letters, together with the
    // template's header for it.
    const QString citasD = QStringLiteral("La hoja \"Citas\" no tiene las columnas de la plantilla "
                                          "de importación: la columna D debería ser \"Hora Cita\"");
    QTest::newRow("as the template") << citas << ""
                                     << "" << false << "";
    // When headers are compared, blanks around the text, tabs, repeated or non-breaking blanks,
    // letter case and accents are all ignored.
    QTest::newRow("blanks around") << citas << "D"
                                   << "  Hora Cita\t" << false << "";
    QTest::newRow("non-breaking blank and a double one")
        << citas << "D" << QString::fromUtf8("Hora  Cita\u00a0") << false << "";
    QTest::newRow("letter case") << citas << "D"
                                 << "HORA cita" << false << "";
    QTest::newRow("accent added") << citas << "D" << QString::fromUtf8("Hora Citá") << false << "";
    QTest::newRow("accents dropped") << mujeres << "AO"
                                     << "problematica necesidades" << false << "";
    QTest::newRow("upper case with accents")
        << mujeres << "H" << QString::fromUtf8("AÑO ATENCIÓN") << false << "";
    QTest::newRow("another column in its place") << citas << "D"
                                                 << "Profesional" << false << citasD;
    // Removing D moves E's header into D, so the refusal still names D.
    QTest::newRow("column missing") << citas << "D"
                                    << "" << true << citasD;
    QTest::newRow("header left empty") << citas << "D"
                                       << "" << false << citasD;
    // Removing the last column leaves Q absent, and Q is what gets reported.
    QTest::newRow("last column missing")
        << citas << "Q"
        << "" << true
        << QStringLiteral("La hoja \"Citas\" no tiene las columnas de la plantilla de "
                          "importación: la columna Q debería ser \"Observaciones\"");
    QTest::newRow("two-letter column")
        << mujeres << "AO"
        << "Problemas" << false
        << QString::fromUtf8("La hoja \"Mujeres\" no tiene las columnas de la plantilla de "
                             "importación: la columna AO debería ser \"Problemática "
                             "Necesidades\"");
    // An empty header row is refused at its first column.
    QTest::newRow("no header row")
        << int(Registro::Violencia) << ""
        << "" << true
        << QStringLiteral("La hoja \"Violencias\" no tiene las columnas de la plantilla de "
                          "importación: la columna A debería ser \"ID Mujer\"");
}

void tst_libroImportacion::cabecerasDeOtraDisposicion()
{
    QFETCH(int, registro);
    QFETCH(QString, columna);
    QFETCH(QString, texto);
    QFETCH(bool, quitar);
    QFETCH(QString, esperado);
    const Hoja &h = hoja(Registro(registro));
    QStringList fila;
    for (const QVariant &c : cabeceras(Registro(registro)))
        fila.append(c.toString());
    // An empty column with "quitar" empties the whole row. "quitar" with a column removes that
    // column. A column without "quitar" replaces that header with "texto".
    if (columna.isEmpty() && quitar)
        fila.clear();
    else if (quitar)
        fila.removeAt(xlsx::columnNumber(columna) - 1);
    else if (!columna.isEmpty())
        fila[xlsx::columnNumber(columna) - 1] = texto;
    // cabeceraDistinta gives an empty string when the row is accepted, and the refusal text
    // otherwise.
    QCOMPARE(cabeceraDistinta(h, fila), esperado);
    // Columns past the sheet's table are not read, whatever they hold.
    QCOMPARE(cabeceraDistinta(h, fila + QStringList{"Columna de mas"}), esperado);
}

void tst_libroImportacion::hojaConOtrasCabecerasSinLeerFilas()
{
    // Appointments laid out as the export workbook's: by position every value
    // would go one field off. The sheet is refused and none of its rows read;
    // a sheet with the template's headers typed again is read.
    const QString ruta = dir.filePath("otras_cabeceras.xlsx");
    // Removing index 3 (column D) shifts every later header one column to the left.
    QVariantList citasExportadas = cabeceras(Registro::Cita);
    citasExportadas.removeAt(3); // no "Hora Cita"
    QVariantList mujeres = cabeceras(Registro::Mujer);
    // Women's headers in upper case with blanks around them still match the template.
    for (QVariant &c : mujeres)
        c = QStringLiteral(" ") + c.toString().toUpper() + QStringLiteral(" ");
    QVERIFY(pruebas::crearLibro(
        ruta,
        {{"Mujeres", {mujeres, fila(69, {{"A", 1001}, {"B", "Ana"}})}},
         {"Citas",
          {citasExportadas,
           fila(17, {{"A", 1001}, {"C", "05/03/2024"}, {"D", "Psicologa"}, {"E", "Sesion"}})}}}));
    xlsx::Document libro(ruta);
    const resultadoImportacion::tablaTextos leidas = leerHoja(libro, hoja(Registro::Mujer));
    // There is no error, and the one data row is read.
    QVERIFY(leidas.error.isEmpty());
    QCOMPARE(leidas.filas.size(), 1);
    const resultadoImportacion::tablaTextos citas = leerHoja(libro, hoja(Registro::Cita));
    // The sheet is found but refused, so it carries an error and no rows.
    QVERIFY(citas.presente);
    QCOMPARE(citas.error,
             QStringLiteral("La hoja \"Citas\" no tiene las columnas de la plantilla de "
                            "importación: la columna D debería ser \"Hora Cita\""));
    QVERIFY(citas.filas.isEmpty());
}

void tst_libroImportacion::pestanasComoLasNombraElUsuario_data()
{
    // A workbook's tabs, as named there: the tabs of no sheet of the template,
    // and why such a workbook is not read at all.
    QTest::addColumn<QStringList>("pestanas");
    QTest::addColumn<QStringList>("ajenas");
    QTest::addColumn<QStringList>("distintas");
    // The message used when no tab matches Mujeres. It comes before any other reason.
    const QString sinMujeres = QStringLiteral("El fichero no tiene la hoja \"Mujeres\".");
    QTest::newRow("the template's") << QStringList{"Instrucciones",      "Mujeres",
                                                   "Agresores",          "Ayudas",
                                                   "Centro Emergencia",  "Citas",
                                                   "Dependientes",       "Derivaciones",
                                                   "Incidencia Atenpro", "Ordenes Judiciales",
                                                   "Violencias",         "Listas Validaciones"}
                                    << QStringList() << QStringList();
    // Tabs match template sheets regardless of case, blanks, accents or a non-breaking blank.
    QTest::newRow("case, blanks and accents")
        << QStringList{"mujeres",
                       "CITAS",
                       " Centro  Emergencia ",
                       QString::fromUtf8("Órdenes Judiciales"),
                       "INSTRUCCIONES",
                       QString::fromUtf8("listas validaciónes\u00a0")}
        << QStringList() << QStringList();
    // "Cita" and "Mujeres 2" match no sheet. Foreign tabs come back in the workbook's order.
    QTest::newRow("tabs of no sheet, in the workbook's order")
        << QStringList{"Notas", "Mujeres", "Cita", "Hoja1", "Mujeres 2"}
        << QStringList{"Notas", "Cita", "Hoja1", "Mujeres 2"} << QStringList();
    // Two tabs for one sheet give "dos" joined with "y". Three give "varias", listed with commas
    // and a final "y".
    QTest::newRow("two tabs for one sheet")
        << QStringList{"Mujeres", "CITAS", "Agresores", "citas "} << QStringList()
        << QStringList{QStringLiteral("El fichero tiene dos hojas para \"Citas\": \"CITAS\" y "
                                      "\"citas \".")};
    QTest::newRow("three tabs for the women, none for nothing else")
        << QStringList{"Mujeres", "MUJERES ", QString::fromUtf8("Mujéres")} << QStringList()
        << QStringList{QString::fromUtf8("El fichero tiene varias hojas para \"Mujeres\": "
                                         "\"Mujeres\", \"MUJERES \" y \"Mujéres\".")};
    // Nothing is read from the instructions: two of them are no harm.
    QTest::newRow("two tabs for a sheet not read")
        << QStringList{"Mujeres", "Instrucciones", "instrucciones "} << QStringList()
        << QStringList();
    // Both reasons are given, with the missing women's sheet first.
    QTest::newRow("no tab for the women")
        << QStringList{"Mujer", "Citas", "CITAS"} << QStringList{"Mujer"}
        << QStringList{sinMujeres,
                       QStringLiteral("El fichero tiene dos hojas para \"Citas\": \"Citas\" y "
                                      "\"CITAS\".")};
    QTest::newRow("no tabs") << QStringList() << QStringList() << QStringList{sinMujeres};
}

void tst_libroImportacion::pestanasComoLasNombraElUsuario()
{
    QFETCH(QStringList, pestanas);
    // pestanasAjenas lists the tabs that belong to no template sheet. pestanasDistintas lists the
    // reasons the workbook is not read at all.
    QTEST(pestanasAjenas(pestanas), "ajenas");
    QTEST(pestanasDistintas(pestanas), "distintas");
}

void tst_libroImportacion::avisosDePestanasAjenas_data()
{
    // One line a tab, as many as fit in a box, then how many more.
    QTest::addColumn<int>("pestanas");
    QTest::addColumn<QStringList>("avisos");
    // The trailing blank in each name stays inside the quotes.
    const QString aviso = QString::fromUtf8("La hoja \"Hoja %1 \" no es de la plantilla de "
                                            "importación: sus filas no se importan.");
    QTest::newRow("none") << 0 << QStringList();
    QTest::newRow("one") << 1 << QStringList{aviso.arg(1)};
    QStringList diez;
    for (int i = 1; i <= 10; ++i)
        diez.append(aviso.arg(i));
    QTest::newRow("as many as are shown") << 10 << diez;
    // Past ten tabs, one line counts the rest, in the singular for one tab and the plural
    // otherwise. For example, 250 tabs give ten lines and then "Y 240 hojas más".
    QTest::newRow("one more") << 11
                              << diez
            + QStringList{QString::fromUtf8("Y 1 hoja más que no es de la plantilla de "
                                            "importación.")};
    QTest::newRow("many more") << 250
                               << diez
            + QStringList{QString::fromUtf8("Y 240 hojas más que no son de la plantilla de "
                                            "importación.")};
}

void tst_libroImportacion::avisosDePestanasAjenas()
{
    QFETCH(int, pestanas);
    QStringList nombres;
    for (int i = 1; i <= pestanas; ++i)
        nombres.append(QStringLiteral("Hoja %1 ").arg(i));
    QTEST(avisosPestanasAjenas(nombres), "avisos");
}

void tst_libroImportacion::nombreVisible_data()
{
    // A tab's name between quotes, nothing in it left unseen: no line of its
    // own, no invisible difference; and why a name that only looks like a
    // sheet of the template is not that sheet.
    QTest::addColumn<QString>("pestana");
    QTest::addColumn<QString>("visible");
    // Builds a QString from a UTF-8 literal.
    const auto u = [](const char *texto) { return QString::fromUtf8(texto); };
    // pestanaVisible puts the name between quotes. A merely misspelt name gets no explanation.
    QTest::newRow("plain") << "Notas"
                           << "\"Notas\"";
    QTest::newRow("misspelt: no reason") << "Citass"
                                         << "\"Citass\"";
    QTest::newRow("plain blanks kept") << " Citas  2 "
                                       << "\" Citas  2 \"";
    // Line breaks, carriage returns and tabs show as «\n», «\r» and «\t», so a name cannot start a
    // line of its own in a message.
    QTest::newRow("a line break and a line of the end box")
        << "Notas\nMujeres guardadas: 999 de 999."
        << u("\"Notas«\\n»Mujeres guardadas: 999 de 999.\"");
    QTest::newRow("carriage return and tab") << "a\r\nb\tc" << u("\"a«\\r»«\\n»b«\\t»c\"");
    // Other control characters show as their code point, so \x01 becomes «U+0001».
    QTest::newRow("other control characters") << QStringLiteral("H\x01oja\x7f") + QChar(0x85)
            + QChar(0x1b) << u("\"H«U+0001»oja«U+007F»«U+0085»«U+001B»\"");
    QTest::newRow("zero width, direction and soft hyphen")
        << u("No\u200Btas\u202E\u00AD\uFEFF") << u("\"No«U+200B»tas«U+202E»«U+00AD»«U+FEFF»\"");
    QTest::newRow("unusual blanks and separators")
        << u("Mis\u00A0notas\u3000\u2009\u2028\u2029")
        << u("\"Mis«U+00A0»notas«U+3000»«U+2009»«U+2028»«U+2029»\"");
    QTest::newRow("fillers and selectors")
        << u("Notas\u3164\uFE0F\u034F\u2800") << u("\"Notas«U+3164»«U+FE0F»«U+034F»«U+2800»\"");
    QTest::newRow("no meaning: private use, lone surrogate")
        << u("Notas\uE000") + QChar(0xD800) << u("\"Notas«U+E000»«U+D800»\"");
    // Letters of other scripts, emoji and accented letters are shown as they are.
    QTest::newRow("other alphabets and symbols kept")
        << u("Заметки Σημειώσεις 📝 Año") << u("\"Заметки Σημειώσεις 📝 Año\"");
    // The sheet itself, as the reader takes it: nothing to explain.
    QTest::newRow("the sheet with an unusual blank") << u("CITAS\u00A0") << u("\"CITAS«U+00A0»\"");
    QTest::newRow("the sheet with a line break") << "Mujeres\n" << u("\"Mujeres«\\n»\"");
    // When a name only looks like a template sheet, a note says which letter differs and what
    // character it really is.
    QTest::newRow("Cyrillic letter") << u("Сitas")
                                     << u("\"Сitas\" (parece \"Citas\", pero su «С» es la letra "
                                          "cirílica U+0421)");
    QTest::newRow("Greek letter") << u("Μujeres")
                                  << u("\"Μujeres\" (parece \"Mujeres\", pero su «Μ» es la letra "
                                       "griega U+039C)");
    // Each look-alike letter is named once, even if it appears more than once in the name.
    QTest::newRow("several, each once")
        << u("Мujеrеs")
        << u("\"Мujеrеs\" (parece \"Mujeres\", pero su «М» es la letra cirílica "
             "U+041C y su «е» es la letra cirílica U+0435)");
    QTest::newRow("invisible character")
        << u("Ci\u200Btas")
        << u("\"Ci«U+200B»tas\" (parece \"Citas\", pero tiene el carácter invisible U+200B)");
    // The literal is split so that the "a" is not absorbed into the hex escape, since "\x01as"
    // would read \x01a as a single character.
    QTest::newRow("control character")
        << QStringLiteral("Cit\x01"
                          "as")
        << u("\"Cit«U+0001»as\" (parece \"Citas\", pero tiene el carácter de control U+0001)");
    QTest::newRow("full width letter")
        << u("Ｃitas")
        << u("\"Ｃitas\" (parece \"Citas\", pero su «Ｃ» es el carácter U+FF23, "
             "no «C»)");
    QTest::newRow("look-alike and invisible, with case and blanks")
        << u(" СITAS\u200B ")
        << u("\" СITAS«U+200B» \" (parece \"Citas\", pero su «С» es la letra cirílica U+0421 y "
             "tiene el carácter invisible U+200B)");
    QTest::newRow("a sheet that is not read")
        << u("Іnstrucciones")
        << u("\"Іnstrucciones\" (parece \"Instrucciones\", pero su «І» es la letra cirílica "
             "U+0406)");
    // Look-alike letters get no note when the name resembles no sheet.
    QTest::newRow("look-alike letters of no sheet") << u("Сosas") << u("\"Сosas\"");
    QTest::newRow("invisible character in no sheet") << u("Notas\u200B") << u("\"Notas«U+200B»\"");
}

void tst_libroImportacion::nombreVisible()
{
    QFETCH(QString, pestana);
    QTEST(pestanaVisible(pestana), "visible");
}

void tst_libroImportacion::nombresVisiblesEnLosMensajes()
{
    // Every message that names a tab names it so: none can add a line to a
    // box or the log, or say two tabs are one when they only look alike.
    const QString aviso = QString::fromUtf8(
        "La hoja \"Citas«\\n»Mujeres guardadas: 999 de 999.\" no es de la plantilla de "
        "importación: sus filas no se importan.");
    // The warning uses the visible form of the name, so the tab's line break cannot forge a second
    // line.
    QCOMPARE(avisoPestanaAjena("Citas\nMujeres guardadas: 999 de 999."), aviso);
    QCOMPARE(avisosPestanasAjenas({"Citas\nMujeres guardadas: 999 de 999."}), QStringList{aviso});
    // "Citas\n" and "citas\t" both match Citas, so they count as two tabs for it, each shown with
    // its marker.
    QCOMPARE(pestanasDistintas({"Mujeres", "Citas\n", "citas\t"}),
             QStringList{QString::fromUtf8(
                 "El fichero tiene dos hojas para \"Citas\": \"Citas«\\n»\" y \"citas«\\t»\".")});
    // The third argument is the tab's name as the user typed it.
    QCOMPARE(cabeceraDistinta(hoja(Registro::Cita), {"ID Mujer"}, "Citas\r\n"),
             QString::fromUtf8("La hoja \"Citas«\\r»«\\n»\" no tiene las columnas de la "
                               "plantilla de importación: la columna B debería ser \"Fecha "
                               "Creacion\""));
    // textoFila writes "Hoja <tab>, fila <n> (<reference>): <reason>", with the tab in its visible
    // form.
    QCOMPARE(resultadoImportacion::textoFila(
                 {filaInforme::Rechazada, "Mujeres\n", 3, "ID 5", "el motivo"}),
             QString::fromUtf8("Hoja Mujeres«\\n», fila 3 (ID 5): el motivo"));
    // Without "Mujeres", a tab that only looks like it says why it is not.
    const QString parecida = QString::fromUtf8("Мujeres");
    // The look-alike counts as a foreign tab, and the only reason given is the missing Mujeres
    // sheet.
    QCOMPARE(pestanasAjenas({parecida, "Citas"}), QStringList{parecida});
    QCOMPARE(pestanasDistintas({parecida, "Citas"}),
             QStringList{"El fichero no tiene la hoja \"Mujeres\"."});
    QCOMPARE(avisoPestanaAjena(parecida),
             QString::fromUtf8("La hoja \"Мujeres\" (parece \"Mujeres\", pero su «М» es la letra "
                               "cirílica U+041C) no es de la plantilla de importación: sus filas "
                               "no se importan."));
    // Twelve tabs for one sheet: ten named, then how many more.
    QStringList doce;
    // Builds twelve distinct spellings of "citas": bit k of i upper-cases letter k. For example, i
    // = 5 (binary 101) gives "CiTas". Since i runs only from 0 to 11, all twelve spellings differ.
    for (int i = 0; doce.size() < 12; ++i) {
        QString nombre = QStringLiteral("citas");
        for (int letra = 0; letra < nombre.size(); ++letra)
            if (i & (1 << letra))
                nombre[letra] = nombre.at(letra).toUpper();
        doce.append(nombre);
    }
    QStringList nombradas;
    // The first ten tabs are named in quotes, and the remaining two are only counted.
    for (int i = 0; i < 10; ++i)
        nombradas.append('"' + doce.at(i) + '"');
    QCOMPARE(pestanasDistintas(QStringList{"Mujeres"} + doce),
             QStringList{QString::fromUtf8("El fichero tiene varias hojas para \"Citas\": ")
                         + nombradas.join(", ") + QString::fromUtf8(" y 2 más.")});
}

void tst_libroImportacion::pestanasRenombradasLeidas()
{
    // The women's tab in lower case, the appointments' in upper case with a
    // blank row, and a tab of no sheet that looks like one: the renamed
    // sheets are read, their rows named with the sheet rows and tabs as the
    // user sees them; the other tab is not read.
    const QString ruta = dir.filePath("renombradas.xlsx");
    QVERIFY(pruebas::crearLibro(
        ruta,
        {{"mujeres", {cabeceras(Registro::Mujer), fila(69, {{"A", 1001}, {"B", "Ana"}})}},
         {"Notas", {cabeceras(Registro::Cita), fila(17, {{"A", 1001}, {"C", "01/01/2024"}})}},
         {"CITAS",
          {cabeceras(Registro::Cita), fila(17, {{"A", 1001}, {"C", "05/03/2024"}}), fila(17, {}),
           fila(17, {{"A", 1001}, {"C", "06/03/2024"}}), fila(17, {{"A", 4242}})}}}));
    QVector<resultadoImportacion::tablaTextos> textos;
    const resultadoLectura r = leer(ruta, {}, &textos);
    QCOMPARE(r.mujeres.keys(), QList<quint64>{1001});
    // origen keeps the tab's name as typed.
    QCOMPARE(r.origen.value(1001).hoja, QString("mujeres"));
    const QList<OA::datosCita> citas = r.mujeres.value(1001).citas;
    // In CITAS, row 3 is blank and skipped, and row 5 names woman 4242, who was never read.
    QCOMPARE(citas.size(), 2);
    QCOMPARE(citas.at(0).fechaCita.date(), QDate(2024, 3, 5));
    QCOMPARE(citas.at(1).fechaCita.date(), QDate(2024, 3, 6));
    QCOMPARE(textos.at(4).hoja, QString("CITAS"));
    // filasHoja holds the sheet rows of the three rows kept. Blank row 3 is left out, but the
    // numbering keeps the gap.
    QCOMPARE(textos.at(4).filasHoja, (QVector<int>{2, 4, 5}));
    // The refusal names the tab as typed and sheet row 5.
    QCOMPARE(filas(r, filaInforme::Rechazada), QStringList{"CITAS:5"});

    // Two tabs for the appointments: neither is read, and both are named.
    const QString dos = dir.filePath("dos_citas.xlsx");
    QVERIFY(
        pruebas::crearLibro(dos,
                            {{"Mujeres", {cabeceras(Registro::Mujer), fila(69, {{"A", 1001}})}},
                             {"CITAS", {cabeceras(Registro::Cita), fila(17, {{"A", 1001}})}},
                             {"citas ", {cabeceras(Registro::Cita), fila(17, {{"A", 1001}})}}}));
    xlsx::Document libro(dos);
    // Reading Citas directly finds the sheet, not damaged, with no rows and an error naming both
    // tabs.
    const resultadoImportacion::tablaTextos repetida = leerHoja(libro, hoja(Registro::Cita));
    QVERIFY(repetida.presente);
    QVERIFY(!repetida.danada);
    QVERIFY(repetida.filas.isEmpty());
    QCOMPARE(repetida.error,
             QStringLiteral("El fichero tiene dos hojas para \"Citas\": \"CITAS\" y \"citas \"."));
    // The error is the same text that pestanasDistintas gives for the workbook's tab names.
    QCOMPARE(pestanasDistintas(libro.sheetNames()), QStringList{repetida.error});
    // A renamed tab with another layout is named as the user named it.
    QCOMPARE(cabeceraDistinta(hoja(Registro::Cita), {"ID Mujer"}, "CITAS"),
             QStringLiteral("La hoja \"CITAS\" no tiene las columnas de la plantilla de "
                            "importación: la columna B debería ser \"Fecha Creacion\""));
}

void tst_libroImportacion::numerosEnColumnasDeTexto()
{
    // A number cell in a text column gives its digits when it is whole and
    // small, else its shortest form; one past what a whole number holds
    // (1e300) is never cast to one.
    const QList<QPair<double, QString>> casos{
        {1e300, "1e+300"}, {-1e300, "-1e+300"}, {1e20, "1e+20"},           {1e16, "1e+16"},
        {2.5, "2.5"},      {-0.125, "-0.125"},  {123456789.0, "123456789"}};
    // Column B, the name and a text column, holds each number, with IDs 1 to 7. For example,
    // 123456789.0 gives "123456789" and 2.5 gives "2.5", while 1e16 already comes out as "1e+16".
    QList<QVariantList> filas{cabeceras(Registro::Mujer)};
    for (int i = 0; i < casos.size(); ++i)
        filas.append(fila(69, {{"A", i + 1}, {"B", casos.at(i).first}}));
    const QString ruta = dir.filePath("numeros.xlsx");
    QVERIFY(pruebas::crearLibro(ruta, {{"Mujeres", filas}}));
    xlsx::Document libro(ruta);
    const resultadoImportacion::tablaTextos textos = leerHoja(libro, hoja(Registro::Mujer));
    QCOMPARE(textos.filas.size(), casos.size());
    for (int i = 0; i < casos.size(); ++i)
        QCOMPARE(textos.filas.at(i).value(1), casos.at(i).second);
}

void tst_libroImportacion::plantillaConLasColumnasLeidas()
{
    // The workbook the wizard hands out heads every read sheet with exactly
    // the reader's columns, and reads as empty.
    const QString ruta = dir.filePath("plantilla.xlsx");
    QVERIFY(QFile::copy(":/datos/ImportarExportar/ExcelImportacionDatos.xlsx", ruta));
    // A copy taken from the Qt resources keeps their read-only permission. This call gives the
    // owner read and write access.
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
    QVector<resultadoImportacion::tablaTextos> textos;
    const resultadoLectura r = leer(ruta, {}, &textos);
    // The template holds no data rows, so nothing is read or reported.
    QVERIFY(r.mujeres.isEmpty());
    QVERIFY(r.informe.isEmpty());
    for (int i = 0; i < hojas().size(); ++i) {
        QVERIFY2(textos.at(i).presente, hojas().at(i).nombre);
        QStringList esperadas;
        for (const celdasImportacion::Columna &c : hojas().at(i).columnas)
            esperadas.append(QString::fromUtf8(c.cabecera));
        // Each read sheet's header row equals the reader's columns, with none extra or missing.
        QCOMPARE(textos.at(i).cabeceras, esperadas);
    }

    // Read by openpyxl: the twelve sheets in order, a drop-down list fed by
    // the key list of "Listas Validaciones", the header's input message.
    const QString script = dir.filePath("plantilla.py");
    QFile f(script);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The script prints four lines: the sheet names, column F of rows 2 to 9 of "Listas
    // Validaciones", the formula feeding the drop-down on AS2:AS5000 of Mujeres, and whether the
    // validation on A1 has an input message.
    f.write("import sys, openpyxl\n"
            "wb = openpyxl.load_workbook(sys.argv[1])\n"
            "print('|'.join(wb.sheetnames))\n"
            "lv = wb['Listas Validaciones']\n"
            "print('|'.join(str(lv.cell(row=r, column=6).value) for r in range(2, 10)))\n"
            "ws = wb['Mujeres']\n"
            "dv = {str(d.sqref): d for d in ws.data_validations.dataValidation}\n"
            "print(dv['AS2:AS5000'].formula1)\n"
            "print(bool(dv['A1'].prompt))\n");
    f.close();
    QByteArray salida;
    QString error;
    // ejecutarPython fills "error" for the failure message.
    QVERIFY2(pruebasOffice::ejecutarPython(script, {ruta}, &salida, &error), qPrintable(error));
    const QStringList lineas = QString::fromUtf8(salida).trimmed().split('\n');
    QCOMPARE(lineas.value(0),
             QString("Instrucciones|Mujeres|Agresores|Ayudas|Centro Emergencia|Citas|Dependientes|"
                     "Derivaciones|Incidencia Atenpro|Ordenes Judiciales|Violencias|"
                     "Listas Validaciones"));
    QCOMPARE(lineas.value(1),
             QString("Tabla Parentesco Victima|Desconocido_Parentesco|Hijos_as_mayores_de_edad|"
                     "Padres_Madres|Hermanos_as|Otros_Familiares|Sin_Relacion_de_Parentesco|"
                     "Hijos_as_menores_de_edad"));
    // The AS drop-down takes F3:F9, which are the seven keys printed above below the title in F2.
    QCOMPARE(lineas.value(2), QString("'Listas Validaciones'!$F$3:$F$9"));
    // Python prints a true bool as "True".
    QCOMPARE(lineas.value(3), QString("True"));
}

QTEST_APPLESS_MAIN(tst_libroImportacion)
#include "tst_libroImportacion.moc"
