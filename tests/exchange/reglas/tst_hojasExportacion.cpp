// The rows of the export workbook's sheets, built from records and parameter
// lists: the women's conditional blocks, the running rows of the child sheets,
// dates, codes outside their enumeration and names outside the lists, and the
// order in which the categories are written.

#include <QtTest>

#include "exchange/reglas/hojasExportacion.h"
#include "office/libroExcel.h"
#include "registrosPrueba.h"

using namespace hojasExportacion;
using OA = objetoAuxiliar;

namespace {

// The parameter lists handed to recorrer, keyed by code: professionals, group appointment types
// and health centres. The tests rely on these codes. Professional 5 becomes "Abogada",
// professional 1 becomes "Trabajadora Social 1", group type 2 becomes "Taller" and centre 3
// becomes "Centro Salud 3". A code missing here, such as professional 77 or 42, group type 9 or
// centre 99, leaves its cell empty.
intercambio::Listas listas()
{
    intercambio::Listas l;
    l.profesionales = {{0, QStringLiteral("Desconocido")},
                       {1, QStringLiteral("Trabajadora Social 1")},
                       {5, QStringLiteral("Abogada")}};
    l.citasGrupales = {{0, QStringLiteral("Ninguna")}, {2, QStringLiteral("Taller")}};
    l.centrosSalud = {{0, QStringLiteral("Desconocido")}, {3, QStringLiteral("Centro Salud 3")}};
    return l;
}

// Collects the rows that recorrer writes for one category, in call order, and checks the row
// number of each call. The first row must be 2 and each later one exactly one more, so rows run on
// without a gap even across several women. An empty result means the callback never ran.
QList<QStringList> filas(int categoria, const QList<OA::datosMujer> &mujeres,
                         const QList<OA::datosEventos> &eventos = {})
{
    QList<QStringList> resultado;
    int esperada = 2;
    recorrer(categoria, mujeres, eventos, listas(), [&](int fila, const QStringList &celdas) {
        QCOMPARE(fila, esperada++);
        resultado << celdas;
    });
    return resultado;
}

// The cell of a row by its column letters ("BK").
QString celda(const QStringList &fila, const char *columna)
{
    // Turns the letters into a 1-based column number and reads the index one lower. For example,
    // "BK" is 2×26+11 = 63, which is index 62. QStringList::value gives an empty string past the
    // end of the row, so a column the row lacks compares as empty.
    return fila.value(xlsx::columnNumber(QLatin1String(columna)) - 1);
}

// A woman's row on the "Mujeres" sheet.
QStringList filaMujer(const OA::datosMujer &m)
{
    // Writes the Mujeres sheet for this one woman and takes its first row. value(0) gives an empty
    // list when no row came out.
    const QList<QStringList> r = filas(Mujeres, {m});
    return r.value(0);
}

} // namespace

// QTEST_APPLESS_MAIN runs these slots without creating a QApplication.
class tst_hojasExportacion : public QObject
{
    Q_OBJECT

private slots:
    void hojasEnElOrdenDelLibro();
    void columnasConCampoYEnumeracion();
    void ordenDeLasCategorias_data();
    void ordenDeLasCategorias();
    void mujerDatosPropios();
    void mujerBloques_data();
    void mujerBloques();
    void filasSeguidasEntreMujeres();
    void fechasVaciasYSinFijar();
    void codigosYNombresFueraDeLista();
    void citasEventosEIncidencias();
    void categoriaDesconocidaNoEscribe();
    void textoLargoRecortado();
};

// Walks hojas() in order. It checks that hoja(), given a sheet's category, returns that very entry
// at the same address. It also checks that only Mujeres uses letter size 14 and every other sheet
// uses 16.
void tst_hojasExportacion::hojasEnElOrdenDelLibro()
{
    QStringList nombres;
    QList<int> columnas;
    for (const Hoja &h : hojas()) {
        nombres << h.nombre;
        columnas << h.cabeceras.size();
        QCOMPARE(hoja(h.categoria), &h);
        QCOMPARE(h.tamanoLetra, h.categoria == Mujeres ? 14 : 16);
    }
    QCOMPARE(nombres,
             QStringList({"Mujeres", "Agresores", "Ayudas", "Centro Emergencia", "Citas",
                          "Dependientes", "Derivaciones", "Eventos Calendario", "Ficheros",
                          "Incidencia Atenpro", "Ordenes Judiciales", "Violencias"}));
    // The header count of each sheet, in the same order. 69 and 20 are also the row widths checked
    // below for Mujeres and Agresores rows.
    QCOMPARE(columnas, QList<int>({69, 20, 7, 4, 16, 16, 5, 5, 5, 3, 15, 3}));
    // The code just past the last category and the one below the first have no sheet and give a
    // null pointer.
    QVERIFY(!hoja(12));
    QVERIFY(!hoja(-1));
}

// Every column names a field of its record's table and, for a coded value, an
// enumeration that exists: a misspelt name would give an empty column.
template <typename R> QStringList invalidas(const intercambio::Columnas<R> &columnas)
{
    // Collects the header of every column whose valida flag is false, so the failure message below
    // can name each bad column.
    QStringList r;
    for (const auto &c : columnas)
        if (!c.valida)
            r << c.cabecera;
    return r;
}

// Joins the invalid headers of all twelve column sets into one list, so a single run reports every
// bad column instead of stopping at the first sheet.
void tst_hojasExportacion::columnasConCampoYEnumeracion()
{
    QStringList malas;
    malas << invalidas(columnasMujeres()) << invalidas(columnasAgresores())
          << invalidas(columnasAyudas()) << invalidas(columnasCentroEmergencia())
          << invalidas(columnasCitas()) << invalidas(columnasDependientes())
          << invalidas(columnasDerivaciones()) << invalidas(columnasEventos())
          << invalidas(columnasFicheros()) << invalidas(columnasIncidencias())
          << invalidas(columnasOrdenes()) << invalidas(columnasViolencias());
    QVERIFY2(malas.isEmpty(), qPrintable(malas.join(", ")));
}

// ordenCategorias sorts the chosen codes ascending but moves Mujeres (0) to the end. It drops
// codes that have no sheet and returns an empty list for an empty choice. For example, {0, 5, 3}
// becomes {3, 5, 0}.
void tst_hojasExportacion::ordenDeLasCategorias_data()
{
    QTest::addColumn<QList<int>>("elegidas");
    QTest::addColumn<QList<int>>("orden");
    QTest::newRow("todas") << QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
                           << QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0});
    QTest::newRow("mujeres al final") << QList<int>({0, 5, 3}) << QList<int>({3, 5, 0});
    QTest::newRow("codigos sin hoja") << QList<int>({12, -1, 0, 40}) << QList<int>({0});
    QTest::newRow("ninguna") << QList<int>() << QList<int>();
}

void tst_hojasExportacion::ordenDeLasCategorias()
{
    QFETCH(QList<int>, elegidas);
    QFETCH(QList<int>, orden);
    QCOMPARE(ordenCategorias(elegidas), orden);
}

void tst_hojasExportacion::mujerDatosPropios()
{
    // The ID is written in column A as plain digits, as the check on A below shows.
    OA::datosMujer m
        = pruebas::mujer(1712345678901ULL, QStringLiteral("Lucía"), QStringLiteral("Núñez"));
    m.fechaNacimiento = QDate(1980, 3, 5);
    m.annoAtencion = 2024;
    m.sexo = 0;
    m.expediente = OA::Mujer_victima_violencia_genero;
    m.observaciones = QStringLiteral("Primera línea\r\nsegunda; con \"comillas\"");
    m.discapacidadSensorial = true;
    m.centroSalud = 3;
    m.vivienda.numeroHijosMenores = 2;

    const QStringList f = filaMujer(m);
    QCOMPARE(f.size(), 69);
    QCOMPARE(celda(f, "A"), QStringLiteral("1712345678901"));
    QCOMPARE(celda(f, "B"), QStringLiteral("Lucía"));
    QCOMPARE(celda(f, "C"), QStringLiteral("Núñez"));
    // Dates are written as dd/MM/yyyy, so 5 March 1980 becomes "05/03/1980".
    QCOMPARE(celda(f, "E"), QStringLiteral("05/03/1980"));
    // Code 0 of sexo is written as its name, "Mujer", not as the digit.
    QCOMPARE(celda(f, "F"), QStringLiteral("Mujer"));
    QCOMPARE(celda(f, "G"), QString()); // first attention never set
    QCOMPARE(celda(f, "H"), QStringLiteral("2024"));
    // The observations alone, never the stored JSON wrapper.
    QCOMPARE(celda(f, "W"), m.observaciones);
    QCOMPARE(celda(f, "Y"), QStringLiteral("Mujer_victima_violencia_genero"));
    QCOMPARE(celda(f, "AE"), QStringLiteral("No"));
    QCOMPARE(celda(f, "AG"), QStringLiteral("Si"));
    // Code 3 is looked up in listas(), so the centre's name is written, not its number.
    QCOMPARE(celda(f, "AQ"), QStringLiteral("Centro Salud 3"));
    QCOMPARE(celda(f, "BA"), QStringLiteral("2"));
    // BG is "No" because baja.baja was never set. The closure block itself is checked in
    // mujerBloques.
    QCOMPARE(celda(f, "BG"), QStringLiteral("No"));
}

// The blocks written under a condition: the VIOPET date, the closure (only
// for a closed case) and the ATENPRO service (only with a number).
void tst_hojasExportacion::mujerBloques_data()
{
    QTest::addColumn<OA::datosMujer>("mujer");
    QTest::addColumn<QStringList>("columnas");
    QTest::addColumn<QStringList>("esperado");

    const QStringList viopet{"BD", "BE", "BF"};
    OA::datosMujer m = pruebas::mujer(1);
    m.vivienda.activacionVIOPET = 1; // activated, date never set
    // With code 1 and no date set, BE shows the default date 01/01/1900 instead of an empty cell.
    QTest::newRow("viopet 1 sin fecha") << m << viopet << QStringList({"Si", "01/01/1900", "No"});
    m.vivienda.activacionVIOPET = 2;
    m.vivienda.fechaActivacionVIOPET = QDate(2024, 2, 1);
    m.vivienda.visitasPaternas = 5; // Sin_Visitas still counts as a regime
    // With code 2, BE stays empty even though a date is set. BF turns "Si" for visitasPaternas 5.
    QTest::newRow("viopet 2") << m << viopet << QStringList({"Si", "", "Si"});

    const QStringList cierre{"BG", "BH", "BI", "BJ", "BK", "BL"};
    m = pruebas::mujer(2);
    m.baja.fechaBaja = QDate(2023, 6, 30); // from an earlier closure
    m.baja.profesionalBaja = 5;
    m.baja.motivoBaja = 3;
    m.baja.motivoBajaOtro = QStringLiteral("otro");
    // While baja.baja is false, only BG is written, as "No". The date, professional and reasons
    // left over from the earlier closure stay out.
    QTest::newRow("caso abierto") << m << cierre << QStringList({"No", "", "", "", "", ""});
    m.baja.baja = true;
    m.baja.motivoBaja = 0;
    // For a closed case, BH gets the closure date. BI gets fechaBajaExpediente, which was never
    // set, as its default 01/01/1900. BJ gets professional 5's name from listas(), BK gets the
    // enumeration name of reason 0, and BL gets the free text.
    QTest::newRow("caso cerrado") << m << cierre
                                  << QStringList({"Si", "30/06/2023", "01/01/1900", "Abogada",
                                                  "Baja_Desconocida", "otro"});
    m.baja.profesionalBaja = 77;
    m.baja.motivoBaja = 200;
    // A professional missing from listas() and a reason code outside the enumeration give empty BJ
    // and BK. The dates and the free text are still written.
    QTest::newRow("cerrado fuera de lista")
        << m << cierre << QStringList({"Si", "30/06/2023", "01/01/1900", "", "", "otro"});

    const QStringList atenpro{"BM", "BN", "BO", "BP", "BQ"};
    m = pruebas::mujer(3);
    m.atenpro.fechaAlta = QDate(2024, 1, 15);
    m.atenpro.fechaBaja = QDate(2024, 6, 1);
    m.atenpro.tipoGestion = 2;
    // Without an ATENPRO number all five cells stay empty, even though dates and a management type
    // are set.
    QTest::newRow("sin numero") << m << atenpro << QStringList({"", "", "", "", ""});
    m.atenpro.numero = QStringLiteral("AT-77");
    // With a number, BN and BO get the start and end dates. BP stays empty because
    // fechaVencimiento was never set, and BQ gets the name of management type 2.
    QTest::newRow("con numero") << m << atenpro
                                << QStringList(
                                       {"AT-77", "15/01/2024", "01/06/2024", "", "Excepcionales"});
    m.atenpro.fechaAlta = QDate(1900, 1, 1);
    m.atenpro.fechaBaja = QDate(1900, 1, 1);
    // With both dates at 1900-01-01, the start date is still written as 01/01/1900 but the end
    // date cell is left empty.
    QTest::newRow("numero con fechas sin fijar")
        << m << atenpro << QStringList({"AT-77", "01/01/1900", "", "", "Excepcionales"});
}

// Reads only the cells named in "columnas", by letter, from the woman's row and compares them in
// that order.
void tst_hojasExportacion::mujerBloques()
{
    QFETCH(OA::datosMujer, mujer);
    QFETCH(QStringList, columnas);
    QFETCH(QStringList, esperado);
    const QStringList f = filaMujer(mujer);
    QStringList obtenido;
    for (const QString &c : columnas)
        obtenido << celda(f, qPrintable(c));
    QCOMPARE(obtenido, esperado);
}

void tst_hojasExportacion::filasSeguidasEntreMujeres()
{
    auto agresor = [](quint64 id, const QString &nombre) {
        OA::datosAgresor a;
        a.id = id;
        a.nombre = nombre;
        a.convivenciaVictima = true;
        return a;
    };
    OA::datosMujer primera = pruebas::mujer(10);
    primera.agresores << agresor(10, QStringLiteral("A1")) << agresor(10, QStringLiteral("A2"));
    const OA::datosMujer segunda = pruebas::mujer(20);
    OA::datosMujer tercera = pruebas::mujer(30);
    tercera.agresores << agresor(30, QStringLiteral("B1"));

    // The first woman's two aggressors and the third woman's one come out in list order. The
    // second woman has no aggressors and gives no row, and filas() checks that no row number is
    // skipped for her.
    const QList<QStringList> r = filas(Agresores, {primera, segunda, tercera});
    QCOMPARE(r.size(), 3);
    QCOMPARE(celda(r[0], "A") + celda(r[0], "B"), QStringLiteral("10A1"));
    QCOMPARE(celda(r[1], "A") + celda(r[1], "B"), QStringLiteral("10A2"));
    QCOMPARE(celda(r[2], "A") + celda(r[2], "B"), QStringLiteral("30B1"));
    // convivenciaVictima set to true is written as "Si" in column R.
    QCOMPARE(celda(r[0], "R"), QStringLiteral("Si"));
    QCOMPARE(r[0].size(), 20);

    // No women: the child sheets and the women's sheet have no rows.
    QVERIFY(filas(Agresores, {}).isEmpty());
    QVERIFY(filas(Mujeres, {}).isEmpty());
}

void tst_hojasExportacion::fechasVaciasYSinFijar()
{
    OA::datosMujer m = pruebas::mujer(5);
    OA::ayudasEconomicas ayuda;
    ayuda.id = 5;
    ayuda.fechaDecreto = QDate(); // no valid date
    m.ayudas << ayuda;            // expiry stays 1900-01-01
    OA::datosDependiente hijo;
    hijo.id = 5; // birth date 1900-01-01
    m.dependientes << hijo;
    hijo.fechaNacimiento = QDate(2015, 12, 31);
    m.dependientes << hijo;
    OA::datosAgresor agresor;
    agresor.id = 5; // birth date 1900-01-01
    m.agresores << agresor;
    OA::centroEmergencia centro;
    centro.id = 5; // request date never set
    m.centrosEmergencia << centro;
    OA::datosOrdenJudicial orden;
    orden.id = 5; // order dates 2000-01-01
    m.ordenesJudiciales << orden;

    // On Ayudas, an invalid decree date gives an empty F. The expiry date left at its default of
    // 1900-01-01 is written as "01/01/1900" in G.
    const QStringList a = filas(Ayudas, {m}).value(0);
    QCOMPARE(celda(a, "F"), QString());
    QCOMPARE(celda(a, "G"), QStringLiteral("01/01/1900"));
    // The dependant with the default birth date gets an empty F, and the one born in 2015 gets her
    // date. On this sheet, 1900-01-01 is treated as unset.
    const QList<QStringList> d = filas(Dependientes, {m});
    QCOMPARE(celda(d[0], "F"), QString());
    QCOMPARE(celda(d[1], "F"), QStringLiteral("31/12/2015"));
    // On Agresores, the same default birth date is written out as 01/01/1900 instead of being left
    // empty.
    QCOMPARE(celda(filas(Agresores, {m}).value(0), "E"), QStringLiteral("01/01/1900"));
    // On Centro Emergencia, a request date that was never set gives an empty B.
    QCOMPARE(celda(filas(CentroEmergencia, {m}).value(0), "B"), QString());
    const QStringList o = filas(OrdenesJudiciales, {m}).value(0);
    // The order's default dates of 2000-01-01 are written in M and N like any other date.
    QCOMPARE(celda(o, "M") + celda(o, "N"), QStringLiteral("01/01/200001/01/2000"));
}

void tst_hojasExportacion::codigosYNombresFueraDeLista()
{
    OA::datosMujer m = pruebas::mujer(7);
    m.rangoEdad = 255;
    m.parentesco = -1;
    m.centroSalud = 99;
    OA::datosViolencia v;
    v.id = 7;
    v.violenciaSufrida = 99;
    m.tipoViolencias << v;
    v.violenciaSufrida = 17;
    m.tipoViolencias << v;
    OA::datosAgresor a;
    a.id = 7;
    a.tiempoRelacion = -1;
    a.relacionAgresor = 4;
    m.agresores << a;
    OA::datosCita c = pruebas::cita(7, QDateTime(QDate(2025, 3, 3), QTime(9, 5)), 42);
    c.tipoCitaGrupal = 9;
    c.acude = 2;
    m.citas << c;

    // Age range 255, kinship -1 and centre 99 match no enumeration value or list entry. J, AS and
    // AQ are therefore empty instead of showing the number.
    const QStringList f = filaMujer(m);
    QCOMPARE(celda(f, "J"), QString());
    QCOMPARE(celda(f, "AS"), QString());
    QCOMPARE(celda(f, "AQ"), QString());
    // Violence code 99 has no name and leaves B empty, while code 17 gives its enumeration name.
    const QList<QStringList> v2 = filas(Violencias, {m});
    QCOMPARE(celda(v2[0], "B"), QString());
    QCOMPARE(celda(v2[1], "B"), QStringLiteral("Violencia_Poderes"));
    const QStringList ag = filas(Agresores, {m}).value(0);
    // A relationship time of -1 leaves S empty, while relationship code 4 is written in O by its
    // name.
    QCOMPARE(celda(ag, "S"), QString());
    QCOMPARE(celda(ag, "O"), QStringLiteral("ExPareja_sin_convivencia"));
    // The appointment's third argument, 42, is not a professional in listas(), so D is empty.
    // Group type 9 is not listed either, so G is empty. Attendance code 2 is written as "Si".
    const QStringList ci = filas(Citas, {m}).value(0);
    QCOMPARE(celda(ci, "D"), QString());
    QCOMPARE(celda(ci, "G"), QString());
    QCOMPARE(celda(ci, "H"), QStringLiteral("Si"));
}

void tst_hojasExportacion::citasEventosEIncidencias()
{
    OA::datosMujer m = pruebas::mujer(8);
    OA::datosCita c
        = pruebas::cita(8, QDateTime(QDate(2025, 3, 3), QTime(9, 5)), 1, true, QDate(2025, 2, 1));
    c.tipoCitaGrupal = 2;
    m.citas << c;
    c.fechaCita = QDateTime(); // never set
    m.citas << c;
    OA::incidenciaAtenpro inc;
    inc.id = 8;
    inc.fechaIncidencia = QDateTime(QDate(2024, 11, 2), QTime(23, 59));
    inc.comentarioIncidencia = QStringLiteral("llamada");
    m.incidenciasAtenpro << inc;

    const QList<QStringList> ci = filas(Citas, {m});
    // The first four cells are the woman's ID, the creation date, the appointment as "dd/MM/yyyy -
    // HH:mm" (9:05 gives "09:05") and the name of professional 1.
    QCOMPARE(ci[0].mid(0, 4),
             QStringList({"8", "01/02/2025", "03/03/2025 - 09:05", "Trabajadora Social 1"}));
    QCOMPARE(celda(ci[0], "G"), QStringLiteral("Taller"));
    QCOMPARE(celda(ci[0], "K"), QStringLiteral("Si"));
    QCOMPARE(celda(ci[0], "N"), QStringLiteral("Riesgo_Bajo"));
    QCOMPARE(celda(ci[0], "O"), QStringLiteral("DesconocidaCitaConjunta"));
    // The copy whose fechaCita is null gives an empty C.
    QCOMPARE(celda(ci[1], "C"), QString());
    // The incident's date-time is written as the date alone, so 23:59 on 2 November 2024 gives
    // "02/11/2024".
    QCOMPARE(filas(IncidenciasAtenpro, {m}).value(0), QStringList({"8", "02/11/2024", "llamada"}));

    // A series of three stored occurrences: three rows in list order.
    QList<OA::datosEventos> eventos;
    // Builds three weekly occurrences of one event, on 7, 14 and 21 January 2025. The last one has
    // no end time.
    for (int i = 0; i < 3; ++i) {
        OA::datosEventos e;
        e.indexDB = 40 + i;
        e.id = 99;
        e.fecha = QDate(2025, 1, 7).addDays(7 * i);
        e.horaInicio = QTime(10, 0);
        e.horaFin = i == 2 ? QTime() : QTime(11, 30);
        e.profesional = 5;
        e.comentario = QStringLiteral("Grupo");
        eventos << e;
    }
    const QList<QStringList> ev = filas(EventosCalendario, {m}, eventos);
    QCOMPARE(ev.size(), 3);
    // An event row has five cells: the date, the professional's name, the comment, the start time
    // and the end time. A null end time gives an empty last cell.
    QCOMPARE(ev[0], QStringList({"07/01/2025", "Abogada", "Grupo", "10:00", "11:30"}));
    QCOMPARE(ev[2], QStringList({"21/01/2025", "Abogada", "Grupo", "10:00", ""}));
    // No women: the events are still written.
    QCOMPARE(filas(EventosCalendario, {}, eventos).size(), 3);
}

// For codes with no sheet, recorrer returns 0 and never calls the callback, even for a woman who
// holds an aggressor.
void tst_hojasExportacion::categoriaDesconocidaNoEscribe()
{
    OA::datosMujer m = pruebas::mujer(9);
    m.agresores << OA::datosAgresor();
    for (int codigo : {12, 13, -1}) {
        int llamadas = 0;
        QCOMPARE(recorrer(codigo, {m}, {}, listas(), [&](int, const QStringList &) { ++llamadas; }),
                 0);
        QCOMPARE(llamadas, 0);
    }
}

void tst_hojasExportacion::textoLargoRecortado()
{
    QString corto(maximoTextoCelda, QLatin1Char('a'));
    // A text exactly maximoTextoCelda long is left whole, and recortarTexto returns false.
    QVERIFY(!recortarTexto(corto));
    QCOMPARE(corto.size(), maximoTextoCelda);

    QString largo(40000, QLatin1Char('b'));
    // A longer text is cut to exactly maximoTextoCelda, and the call returns true.
    QVERIFY(recortarTexto(largo));
    QCOMPARE(largo.size(), maximoTextoCelda);

    // A character outside the basic plane across the limit goes whole.
    QString partido(maximoTextoCelda - 1, QLatin1Char('c'));
    // The emoji is a surrogate pair whose high half sits at index maximoTextoCelda - 1, so cutting
    // at the limit would leave that half alone. The whole pair goes instead, and the text ends one
    // character short of the limit.
    partido += QString::fromUcs4(U"\U0001F600") + QStringLiteral("resto");
    QVERIFY(recortarTexto(partido));
    QCOMPARE(partido.size(), maximoTextoCelda - 1);
    QVERIFY(!partido.at(partido.size() - 1).isHighSurrogate());
}

QTEST_APPLESS_MAIN(tst_hojasExportacion)
#include "tst_hojasExportacion.moc"
