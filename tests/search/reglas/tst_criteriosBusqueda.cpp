// Criterion texts read and tested against plain records: every key of every
// section with its hit, miss or not-applicable answer, the value kinds and
// bad values, and how keys, children, the Gestiones phases and rows combine
// in the two search modes.

#include <QtTest>

#include "search/reglas/criteriosBusqueda.h"

using namespace criteriosBusqueda;
using OA = objetoAuxiliar;

// Registering the two enums lets them be data-table columns that are read back with QFETCH.
Q_DECLARE_METATYPE(criteriosBusqueda::resultadoPrueba)
Q_DECLARE_METATYPE(criteriosBusqueda::modoBusqueda)

namespace {

// A fixed year is passed to every evaluation in place of the clock, so age rows stay stable. Base
// is born in 2001, and 2025 − 2001 = 24; the empty woman's 1900 gives 125.
const int annoActual = 2025;

// Sets only the six aggressor fields that the DatosAgresos keys read; the range is narrowed to
// quint8 as the record stores it.
OA::datosAgresor agresor(const QString &nombre, const QString &apellido, int relacion, bool convive,
                         const QString &pais, int rango)
{
    OA::datosAgresor a;
    a.nombre = nombre;
    a.apellido1 = apellido;
    a.relacionAgresor = relacion;
    a.convivenciaVictima = convive;
    a.paisOrigen = pais;
    a.rangoEdad = quint8(rango);
    return a;
}

// Every appointment is at 10:00, so date-range rows depend only on the day.
OA::datosCita cita(int profesional, int tipo, int modalidad, const QDate &dia, bool espera)
{
    OA::datosCita c;
    c.profesional = profesional;
    c.tipoCita = tipo;
    c.modalidadCita = modalidad;
    c.fechaCita = QDateTime(dia, QTime(10, 0));
    c.listaEspera = espera;
    return c;
}

OA::ayudasEconomicas ayuda(int estado, int tipo, const QDate &vencimiento)
{
    OA::ayudasEconomicas a;
    a.estadoAyuda = estado;
    a.tipoAyuda = tipo;
    a.fechaVencimiento = vencimiento;
    return a;
}

OA::derivaciones derivacion(int profesional, int destino)
{
    OA::derivaciones d;
    d.profesional = profesional;
    d.destino = destino;
    return d;
}

OA::datosViolencia violencia(int tipo)
{
    OA::datosViolencia v;
    v.violenciaSufrida = quint8(tipo);
    return v;
}

// One woman with every field the keys look at set, and two children of each
// list that differ.
OA::datosMujer base()
{
    OA::datosMujer m;
    m.id = 1;
    // The first attention date gives the year 2023 for AñoAtencion, and it is the single day that
    // the RangoFechasAlta rows place inside or outside their bounds.
    m.fechaPrimeraAtencion = QDate(2023, 5, 10);
    m.numeroExpedienteMunicipal = QStringLiteral("AB-12");
    m.nombre = QStringLiteral("María");
    m.apellido1 = QStringLiteral("López");
    m.dni = QStringLiteral("12345678Z");
    // Nationality and zone hold different texts because the rows show that NacionalidadVictima
    // reads paisOrigen while PaisOrigenVictima reads zonaGeografica.
    m.paisOrigen = QStringLiteral("Perú");
    m.zonaGeografica = QStringLiteral("América");
    m.fechaNacimiento = QDate(2001, 11, 30);
    m.rangoEdad = 3;
    m.estadoCivil = 7;
    m.nivelEstudios = 5;
    m.situacionLaboral = 4;
    m.ingresos = 2;
    // A closed case, so the baja keys apply; the abierta variant clears this flag, and the baja
    // range then becomes not applicable.
    m.baja.baja = true;
    m.baja.fechaBaja = QDate(2024, 2, 29);
    m.baja.motivoBaja = 3;
    m.baja.profesionalBaja = 2;
    m.expediente = 1;
    m.procedenciaVictima = 16; // "SAVG", shown at list position 6
    // Violence 2 comes before 5, so a test for 2 hits child 0 and misses child 1, and in
    // Sequential mode that miss fails the whole scan.
    m.tipoViolencias << violencia(2) << violencia(5);
    m.vivienda.situacionConvivencia = 1;
    m.vivienda.estadoVivienda = 6;
    // The two aggressors differ in every field and only the first lives with her, so a pair of
    // tests met by different aggressors shows that one child must meet them all.
    m.agresores << agresor("Xavi", "Ruiz", 2, true, "España", 4)
                << agresor("Pedro", "Gil", 9, false, "Marruecos", 7);
    // The second appointment is on the waiting list; rows show that its date range misses under
    // RangoFechaCita and that only such appointments hit ListaEspera.
    m.citas << cita(2, 1, 1, QDate(2024, 3, 10), false) << cita(3, 5, 0, QDate(2024, 3, 15), true);
    OA::datosOrdenJudicial orden;
    orden.ordenDeProteccion = true;
    orden.denuncia = false;
    orden.tipoOrden = 1;
    orden.momentoJuridico = 2;
    orden.inicioOrden = QDate(2023, 1, 1);
    orden.finOrden = QDate(2023, 12, 31);
    m.ordenesJudiciales << orden;
    // Two grants and two referrals with distinct codes let the Gestiones rows tell which child
    // satisfied a test.
    m.ayudas << ayuda(2, 3, QDate(2024, 6, 30)) << ayuda(1, 4, QDate(2025, 1, 15));
    m.derivaciones << derivacion(2, 6) << derivacion(5, 9);
    // Alta, baja and vencimiento are three different days, so each ATENPRO date key can be hit on
    // its own bound.
    m.atenpro.numero = QStringLiteral("AT-7");
    m.atenpro.fechaAlta = QDate(2023, 3, 1);
    m.atenpro.fechaBaja = QDate(2023, 9, 1);
    m.atenpro.fechaVencimiento = QDate(2024, 3, 1);
    return m;
}

// The women the combination rows name, by a short description.
OA::datosMujer mujer(const QString &nombre)
{
    // Every variant except vacia starts from base and changes one thing, so each row's result
    // comes from that single change.
    OA::datosMujer m = base();
    if (nombre == QLatin1String("base"))
        return m;
    if (nombre == QLatin1String("vacia"))
        return OA::datosMujer(); // every field unset, no children
    if (nombre == QLatin1String("abierta")) {
        m.baja.baja = false;
    } else if (nombre == QLatin1String("violencias 2 2")) {
        m.tipoViolencias = {violencia(2), violencia(2)};
    } else if (nombre == QLatin1String("violencias 5 2")) {
        m.tipoViolencias = {violencia(5), violencia(2)};
    } else if (nombre == QLatin1String("sin violencias")) {
        m.tipoViolencias.clear();
    } else if (nombre == QLatin1String("sin agresores")) {
        m.agresores.clear();
    } else if (nombre == QLatin1String("agresor Pedro")) {
        // Dropping the first aggressor leaves Pedro alone, and his name has no x.
        m.agresores.removeFirst();
    } else if (nombre == QLatin1String("cita 1 presencial")) {
        // A third appointment that is both type 1 and presencial, whereas base has one of each on
        // different appointments.
        m.citas << cita(4, 1, 0, QDate(2024, 4, 1), false);
    } else if (nombre == QLatin1String("cita prof 2 seguimiento")) {
        // A third appointment with professional 2 and type 5, a pair that base only has split
        // across two appointments.
        m.citas << cita(2, 5, 0, QDate(2024, 4, 1), false);
    } else if (nombre == QLatin1String("sin ayudas")) {
        m.ayudas.clear();
    } else if (nombre == QLatin1String("sin derivaciones")) {
        m.derivaciones.clear();
    } else if (nombre == QLatin1String("expediente 2 sin agresores")) {
        m.expediente = 2;
        m.agresores.clear();
    } else if (nombre == QLatin1String("sin agresores ni ordenes")) {
        m.agresores.clear();
        m.ordenesJudiciales.clear();
    } else if (nombre == QLatin1String("atenpro blanco")) {
        // A single blank, which the ATENPRO keys treat as a number and not as empty.
        m.atenpro.numero = QStringLiteral(" ");
    } else if (nombre == QLatin1String("atenpro vacio")) {
        m.atenpro.numero.clear();
    } else {
        // A misspelt name in a data row stops the run instead of quietly testing the wrong woman.
        qFatal("unknown woman %s", qPrintable(nombre));
    }
    return m;
}

} // namespace

class tst_criteriosBusqueda : public QObject
{
    Q_OBJECT

private slots:
    void lectura();
    void valoresMalos_data();
    void valoresMalos();
    void clavePorClave_data();
    void clavePorClave();
    void criterios_data();
    void criterios();
    void filas_data();
    void filas();
    void datosObligatorios();
};

// Pieces, keys and values as written, the section and the last ";;".
void tst_criteriosBusqueda::lectura()
{
    // Pieces are split on ;; and the key ends at the first =, while the value starts after the
    // last. An empty piece between two ;; still counts as a test with no key, and a piece without
    // = is all key. The final piece has no closing ;; and is dropped, leaving four tests.
    criterioLeido c = leerCriterio(QStringLiteral("DatosPersonales;;A=b=c;;;;X;;NombreVictima= ab "
                                                  ";;Apellido1=cortado"));
    QVERIFY(c.valido);
    QCOMPARE(c.seccion, seccionCriterio::DatosPersonales);
    QCOMPARE(c.pruebas.size(), 4);
    QCOMPARE(c.pruebas.at(0).clave, QStringLiteral("A"));
    QCOMPARE(c.pruebas.at(0).valor, QStringLiteral("c"));
    QVERIFY(!c.pruebas.at(0).definicion);
    QCOMPARE(c.pruebas.at(1).clave, QString());
    QCOMPARE(c.pruebas.at(2).clave, QStringLiteral("X"));
    QCOMPARE(c.pruebas.at(3).clave, QStringLiteral("NombreVictima"));
    // The value is kept as written, with a trimmed copy stored beside it for text comparison; only
    // keys known to the section get a definition.
    QCOMPARE(c.pruebas.at(3).valor, QStringLiteral(" ab "));
    QCOMPARE(c.pruebas.at(3).textoNormalizado, QStringLiteral("ab"));
    QVERIFY(c.pruebas.at(3).definicion);

    // A key of another section is read but unknown to this one.
    c = leerCriterio(QStringLiteral("DatosCita;;NombreVictima=x;;TipoCita=1;;"));
    // NombreVictima belongs to DatosPersonales, so here it has no definition; the key-by-key rows
    // show such a key evaluates as not applicable.
    QVERIFY(!c.pruebas.at(0).definicion);
    QCOMPARE(c.pruebas.at(1).definicion->tipo, tipoPrueba::Normal);

    // A text with no ;;, an empty text, a section name in the wrong case or an empty section is
    // invalid; a known section with no tests is still valid.
    QVERIFY(!leerCriterio(QStringLiteral("DatosPersonales")).valido);
    QVERIFY(!leerCriterio(QString()).valido);
    QVERIFY(!leerCriterio(QStringLiteral("datospersonales;;NombreVictima=;;")).valido);
    QVERIFY(!leerCriterio(QStringLiteral(";;")).valido);
    QVERIFY(leerCriterio(QStringLiteral("DatosGestiones;;")).valido);
}

void tst_criteriosBusqueda::valoresMalos_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QDate>("desde");
    QTest::addColumn<QDate>("hasta");
    // leerEntero reads signed whole numbers and gives 0 for text, empty values and dates, so 0
    // cannot tell an unset value from a bad one.
    QTest::newRow("numero") << "12" << 12 << QDate() << QDate();
    QTest::newRow("negativo") << "-1" << -1 << QDate() << QDate();
    QTest::newRow("texto") << "doce" << 0 << QDate() << QDate();
    QTest::newRow("vacio") << "" << 0 << QDate() << QDate();
    // A range is two dd/MM/yyyy dates around " - ". One date sets both ends to that day, and three
    // pieces use the first and the last. An unreadable date leaves its end invalid, as happens
    // with 31/02/2024 and with the ISO form.
    QTest::newRow("rango") << "01/02/2024 - 31/12/2024" << 0 << QDate(2024, 2, 1)
                           << QDate(2024, 12, 31);
    QTest::newRow("un dia") << "29/02/2024" << 0 << QDate(2024, 2, 29) << QDate(2024, 2, 29);
    QTest::newRow("tres piezas") << "01/01/2024 - x - 05/01/2024" << 0 << QDate(2024, 1, 1)
                                 << QDate(2024, 1, 5);
    QTest::newRow("fecha imposible") << "31/02/2024 - 2024-03-01" << 0 << QDate() << QDate();
}

void tst_criteriosBusqueda::valoresMalos()
{
    QFETCH(QString, valor);
    QFETCH(int, numero);
    QFETCH(QDate, desde);
    QFETCH(QDate, hasta);
    QCOMPARE(leerEntero(valor), numero);
    QDate d, h;
    leerRangoFechas(valor, d, h);
    QCOMPARE(d, desde);
    QCOMPARE(h, hasta);
}

void tst_criteriosBusqueda::clavePorClave_data()
{
    QTest::addColumn<QString>("seccion");
    QTest::addColumn<QString>("prueba");
    QTest::addColumn<QString>("mujer");
    QTest::addColumn<int>("hijo");
    QTest::addColumn<resultadoPrueba>("esperado");
    const auto A = resultadoPrueba::Acierto;
    const auto F = resultadoPrueba::Fallo;
    const auto N = resultadoPrueba::NoAplica;
    // Rows are given as UTF-8 literals because keys such as AñoAtencion carry non-ASCII letters.
    const auto fila = [](const char *nombre, const char *seccion, const char *prueba,
                         const char *mujer, int hijo, resultadoPrueba r) {
        QTest::newRow(nombre) << QString::fromUtf8(seccion) << QString::fromUtf8(prueba)
                              << QString::fromUtf8(mujer) << hijo << r;
    };
    const char *P = "DatosPersonales";
    fila("año atencion", P, "AñoAtencion=2023", "base", 0, A);
    // A value that is not a number reads as 0, which misses even the empty woman, whose year is
    // 1900.
    fila("año atencion otro", P, "AñoAtencion=2022", "base", 0, F);
    fila("año atencion no numero", P, "AñoAtencion=dos mil", "base", 0, F);
    fila("año atencion no numero sin fecha", P, "AñoAtencion=x", "vacia", 0, F);
    // The value is trimmed and compared without case, so " ab " finds AB-12, while A-B is not a
    // substring of it.
    fila("expediente con blancos", P, "NumeroExpediente= ab ", "base", 0, A);
    fila("expediente separado", P, "NumeroExpediente=A-B", "base", 0, F);
    // Text keys ignore case but not accents: MARÍA hits María, while maria does not.
    fila("nombre mayusculas", P, "NombreVictima=MARÍA", "base", 0, A);
    fila("nombre sin acento", P, "NombreVictima=maria", "base", 0, F);
    // An empty value is a substring of anything, so it hits even an empty name.
    fila("nombre vacio", P, "NombreVictima=", "base", 0, A);
    fila("nombre vacio en vacio", P, "NombreVictima=", "vacia", 0, A);
    // With two = signs the value is the text after the last one, marí.
    fila("dos iguales", P, "NombreVictima=zzz=marí", "base", 0, A);
    fila("apellido", P, "Apellido1=LÓP", "base", 0, A);
    fila("apellido otro", P, "Apellido1=lopez", "base", 0, F);
    fila("dni", P, "NIFNIE=678z", "base", 0, A);
    fila("nacionalidad", P, "NacionalidadVictima=perú", "base", 0, A);
    fila("pais origen es la zona", P, "PaisOrigenVictima=améri", "base", 0, A);
    fila("pais origen no es la nacionalidad", P, "PaisOrigenVictima=perú", "base", 0, F);
    fila("año nacimiento", P, "AñoNacimiento=2001", "base", 0, A);
    // The empty woman's unset birth date counts as the year 1900.
    fila("año nacimiento sin fecha", P, "AñoNacimiento=1900", "vacia", 0, A);
    // Both bounds are inclusive and a reversed range finds nothing. An unreadable start still hits
    // while an unreadable end misses. A single date means that day, and no value at all misses.
    fila("alta en los extremos", P, "RangoFechasAlta=10/05/2023 - 10/05/2023", "base", 0, A);
    fila("alta fuera", P, "RangoFechasAlta=11/05/2023 - 31/12/2023", "base", 0, F);
    fila("alta rango invertido", P, "RangoFechasAlta=31/12/2023 - 01/01/2023", "base", 0, F);
    fila("alta desde invalido", P, "RangoFechasAlta=x - 31/12/2023", "base", 0, A);
    fila("alta hasta invalido", P, "RangoFechasAlta=01/01/2023 - x", "base", 0, F);
    fila("alta un dia", P, "RangoFechasAlta=10/05/2023", "base", 0, A);
    fila("alta sin valor", P, "RangoFechasAlta=", "base", 0, F);
    fila("baja cerrada", P, "RangoFechasBaja=01/02/2024 - 29/02/2024", "base", 0, A);
    fila("baja cerrada fuera", P, "RangoFechasBaja=01/03/2024 - 31/03/2024", "base", 0, F);
    // The baja range does not apply while the case is open, so an open case neither hits nor
    // misses.
    fila("baja abierta", P, "RangoFechasBaja=01/02/2024 - 29/02/2024", "abierta", 0, N);
    // Age is the year difference, 2025 − 2001 = 24. A reversed range misses, and the empty woman
    // counts as 2025 − 1900 = 125.
    fila("edad", P, "RangoEdadFechas=24 - 24", "base", 0, A);
    fila("edad fuera", P, "RangoEdadFechas=18 - 23", "base", 0, F);
    fila("edad invertida", P, "RangoEdadFechas=25 - 18", "base", 0, F);
    fila("edad sin nacimiento", P, "RangoEdadFechas=125 - 125", "vacia", 0, A);
    fila("rango edad", P, "RangoEdad=3", "base", 0, A);
    // RangoEdad compares codes as stored, so 0 misses base's 3 yet hits the empty woman, whose
    // code is 0.
    fila("rango edad sin fijar", P, "RangoEdad=0", "base", 0, F);
    fila("rango edad 0 sin fijar", P, "RangoEdad=0", "vacia", 0, A);
    fila("estado civil", P, "EstadoCivil=7", "base", 0, A);
    fila("formacion", P, "NivelFormacion=5", "base", 0, A);
    fila("actividad", P, "ActividadLaboral=4", "base", 0, A);
    fila("ingresos", P, "Ingresos=2", "base", 0, A);
    fila("ingresos otro", P, "Ingresos=3", "base", 0, F);
    fila("motivo baja", P, "MotivoBaja=3", "base", 0, A);
    fila("profesional baja", P, "ProfesionalBaja=2", "base", 0, A);
    fila("profesional baja otro", P, "ProfesionalBaja=1", "base", 0, F);
    // A key unknown to the section, one from another section, or one in the wrong case is not
    // applicable rather than a miss.
    fila("clave desconocida", P, "Foo=1", "base", 0, N);
    fila("clave de otra seccion", P, "TipoCita=1", "base", 0, N);
    fila("clave con otra caja", P, "nombreVictima=", "base", 0, N);

    const char *D = "DatosDemanda";
    fila("tipo expediente", D, "TipoExpediente=1", "base", 0, A);
    fila("tipo expediente otro", D, "TipoExpediente=3", "base", 0, F);
    // TipoProcedencia compares the list position, 6, and not the stored code, 16; an unset value
    // of 0 matches a test for 0.
    fila("procedencia posicion", D, "TipoProcedencia=6", "base", 0, A);
    fila("procedencia no codigo", D, "TipoProcedencia=16", "base", 0, F);
    fila("procedencia sin fijar", D, "TipoProcedencia=0", "vacia", 0, A);
    // List keys take the child index: ViolenciaSufrida=2 hits child 0, misses child 1 (violence
    // 5), and is not applicable at index 2, which is past the end.
    fila("violencia", D, "ViolenciaSufrida=2", "base", 0, A);
    fila("violencia segunda", D, "ViolenciaSufrida=2", "base", 1, F);
    fila("violencia fuera de lista", D, "ViolenciaSufrida=2", "base", 2, N);

    const char *L = "DatosFamiliares";
    fila("convivencia", L, "SituacionConvivencia=1", "base", 0, A);
    fila("vivienda", L, "EstadoVivienda=6", "base", 0, A);
    fila("vivienda otra", L, "EstadoVivienda=3", "base", 0, F);

    const char *G = "DatosAgresos";
    // ExisteAgresor=1 hits a woman with aggressors; when she has them, 0 or any other value is not
    // applicable.
    fila("existe agresor", G, "ExisteAgresor=1", "base", 0, A);
    fila("existe agresor 0 con hijos", G, "ExisteAgresor=0", "base", 0, N);
    fila("existe agresor 2", G, "ExisteAgresor=2", "base", 1, N);
    fila("nombre agresor", G, "NombreAgresor=xav", "base", 0, A);
    fila("nombre agresor segundo", G, "NombreAgresor=xav", "base", 1, F);
    fila("apellido agresor", G, "Apellido1Agresor=GIL", "base", 1, A);
    fila("relacion", G, "RelacionAgresion=9", "base", 1, A);
    fila("convive", G, "ConvivenciaVictima=1", "base", 0, A);
    // A value of 0 hits Pedro, who does not live with her, and 1 misses him.
    fila("no convive", G, "ConvivenciaVictima=0", "base", 1, A);
    fila("convive segundo", G, "ConvivenciaVictima=1", "base", 1, F);
    fila("nacionalidad agresor", G, "NacionalidadAgresor=marru", "base", 1, A);
    fila("rango edad agresor", G, "RangoEdadAgresor=7", "base", 1, A);
    // An aggressor key on a woman with no aggressors is not applicable.
    fila("agresor sin agresores", G, "NombreAgresor=", "sin agresores", 0, N);

    const char *C = "DatosCita";
    fila("profesional", C, "TipoProfesional=2", "base", 0, A);
    fila("profesional otro", C, "TipoProfesional=2", "base", 1, F);
    // A professional of -1 matches no appointment.
    fila("profesional sin lista", C, "TipoProfesional=-1", "base", 0, F);
    fila("tipo cita", C, "TipoCita=5", "base", 1, A);
    fila("modalidad presencial", C, "ModalidadCita=0", "base", 1, A);
    fila("modalidad telematica", C, "ModalidadCita=0", "base", 0, F);
    fila("fecha cita", C, "RangoFechaCita=01/03/2024 - 31/03/2024", "base", 0, A);
    fila("fecha cita en espera", C, "RangoFechaCita=01/03/2024 - 31/03/2024", "base", 1, F);
    fila("lista espera", C, "ListaEspera=01/03/2024 - 31/03/2024", "base", 1, A);
    fila("lista espera no en espera", C, "ListaEspera=01/03/2024 - 31/03/2024", "base", 0, F);
    fila("lista espera otro mes", C, "ListaEspera=01/04/2024 - 30/04/2024", "base", 1, F);

    const char *O = "DatosOrdenJudicial";
    fila("existe orden", O, "ExisteOrdenJudicial=1", "base", 0, A);
    // As with aggressors, asking for no order when she has one is not applicable.
    fila("existe orden 0", O, "ExisteOrdenJudicial=0", "base", 0, N);
    fila("proteccion", O, "OrdenProteccion=1", "base", 0, A);
    fila("denuncia", O, "Denuncia=0", "base", 0, A);
    fila("denuncia si", O, "Denuncia=1", "base", 0, F);
    fila("medidas", O, "MedidasJudiciales=1", "base", 0, A);
    fila("momento", O, "MomentoJuridico=2", "base", 0, A);
    fila("momento otro", O, "MomentoJuridico=1", "base", 0, F);
    fila("inicio", O, "InicioOrden=01/01/2023 - 01/01/2023", "base", 0, A);
    fila("fin", O, "FinOrden=01/01/2024 - 31/12/2024", "base", 0, F);

    const char *E = "DatosGestiones";
    fila("estado ayuda", E, "EstadoAyuda=2", "base", 0, A);
    fila("estado ayuda segunda", E, "EstadoAyuda=2", "base", 1, F);
    fila("tipo ayuda", E, "TipoAyuda=4", "base", 1, A);
    fila("vencimiento ayuda", E, "FechaVencimiento=01/01/2025 - 31/01/2025", "base", 1, A);
    fila("profesional derivacion", E, "ProfesionalDerivacion=5", "base", 1, A);
    fila("destino", E, "DestinoDerivacion=6", "base", 0, A);
    fila("destino segunda", E, "DestinoDerivacion=6", "base", 1, F);
    // A number, even a single blank, hits 1 and misses 0; when the number is empty, the rows show
    // that both 0 and 7 hit.
    fila("atenpro con numero", E, "EstadoAtenpro=1", "base", 0, A);
    fila("atenpro sin numero pedido", E, "EstadoAtenpro=0", "base", 0, F);
    fila("atenpro blanco es numero", E, "EstadoAtenpro=1", "atenpro blanco", 0, A);
    fila("atenpro vacio", E, "EstadoAtenpro=0", "atenpro vacio", 0, A);
    fila("atenpro otro valor", E, "EstadoAtenpro=7", "atenpro vacio", 0, A);
    fila("atenpro alta", E, "AtenproAlta=01/03/2023 - 01/03/2023", "base", 0, A);
    // Both ends are inclusive: the baja day 01/09/2023 falls before 02/09, and vencimiento
    // 01/03/2024 sits on the end bound.
    fila("atenpro baja", E, "AtenproBaja=02/09/2023 - 31/12/2023", "base", 0, F);
    fila("atenpro vencimiento", E, "AtenproVencimiento=01/01/2024 - 01/03/2024", "base", 0, A);
}

void tst_criteriosBusqueda::clavePorClave()
{
    QFETCH(QString, seccion);
    QFETCH(QString, prueba);
    QFETCH(QString, mujer);
    QFETCH(int, hijo);
    QFETCH(resultadoPrueba, esperado);
    // The closing ;; is added so that the only test is not dropped, and ::mujer reaches the helper
    // that the fetched string of the same name hides.
    const criterioLeido c
        = leerCriterio(seccion + QStringLiteral(";;") + prueba + QStringLiteral(";;"));
    QVERIFY(c.valido);
    QCOMPARE(c.pruebas.size(), 1);
    QCOMPARE(evaluarPrueba(c.pruebas.first(), ::mujer(mujer), hijo, annoActual), esperado);
}

void tst_criteriosBusqueda::criterios_data()
{
    QTest::addColumn<QString>("criterio");
    QTest::addColumn<QString>("mujer");
    QTest::addColumn<bool>("secuencial");
    QTest::addColumn<bool>("condicional");
    const auto fila = [](const char *nombre, const char *criterio, const char *mujer, bool s,
                         bool c) {
        QTest::newRow(nombre) << QString::fromUtf8(criterio) << QString::fromUtf8(mujer) << s << c;
    };
    // Texts that match nobody.
    fila("vacio", "", "base", false, false);
    // Each of these texts is left with no applicable test: it has no ;;, no tests, an unknown
    // section, only unknown keys, or a single test lost for lack of its closing ;;. Neither mode
    // finds the woman.
    fila("sin ;;", "DatosPersonales", "base", false, false);
    fila("solo seccion", "DatosPersonales;;", "base", false, false);
    fila("seccion desconocida", "DatosX;;NombreVictima=;;", "base", false, false);
    fila("solo claves desconocidas", "DatosPersonales;;Foo=1;;TipoCita=1;;", "base", false, false);
    fila("prueba sin ;; final se pierde", "DatosPersonales;;NombreVictima=maría", "base", false,
         false);
    // Here only the second test is lost, so the name hit decides both modes.
    fila("segunda prueba sin ;; final", "DatosPersonales;;NombreVictima=maría;;Apellido1=zzz",
         "base", true, true);

    // Her own data: the first miss ends Sequential, the first hit ends Conditional.
    fila("propios acierto y fallo", "DatosPersonales;;NombreVictima=maría;;Apellido1=zzz;;", "base",
         false, true);
    fila("propios fallo y acierto", "DatosPersonales;;Apellido1=zzz;;NombreVictima=maría;;", "base",
         false, true);
    // The unknown key is skipped, so the name hit is the only result.
    fila("propios clave desconocida en medio", "DatosPersonales;;NombreVictima=maría;;Foo=zzz;;",
         "base", true, true);
    // NumeroExpediente is obligatory: its miss fails both modes even when the name would hit. Its
    // hit does not end Conditional, so in the next row the later name miss makes both modes false.
    fila("obligatoria que falla", "DatosPersonales;;NumeroExpediente=zz;;NombreVictima=maría;;",
         "base", false, false);
    fila("obligatoria que acierta no termina",
         "DatosPersonales;;NumeroExpediente=ab;;NombreVictima=zz;;", "base", false, false);
    // After a name miss, the obligatory hit is the last result, so Conditional finds her while
    // Sequential has already ended on the miss.
    fila("obligatoria tras un fallo", "DatosPersonales;;NombreVictima=zz;;NumeroExpediente=ab;;",
         "base", false, true);
    // In an open case the baja test does not apply and the name hit stands; in a closed case the
    // out-of-range baja is a miss.
    fila("baja en caso abierto no cuenta",
         "DatosPersonales;;NombreVictima=maría;;RangoFechasBaja=01/01/2000 - 01/01/2001;;",
         "abierta", true, true);
    fila("baja en caso cerrado",
         "DatosPersonales;;NombreVictima=maría;;RangoFechasBaja=01/01/2000 - 01/01/2001;;", "base",
         false, true);
    fila("solo baja en caso abierto", "DatosPersonales;;RangoFechasBaja=01/01/2000 - 01/01/2001;;",
         "abierta", false, false);
    fila("familiares", "DatosFamiliares;;SituacionConvivencia=1;;EstadoVivienda=6;;", "base", true,
         true);
    // EstadoVivienda=0 misses base's 6, which ends Sequential, while Conditional has already ended
    // on the first hit.
    fila("familiares fallo", "DatosFamiliares;;SituacionConvivencia=1;;EstadoVivienda=0;;", "base",
         false, true);

    // Violences: a scan that ends only itself.
    fila("violencia y expediente que falla", "DatosDemanda;;ViolenciaSufrida=2;;TipoExpediente=3;;",
         "base", false, false);
    // Violences are scanned in the search mode: Sequential needs every violence to hit, so 2 and 5
    // fail while 2 and 2 pass, and Conditional needs one. In the row above, the hit on violence 2
    // ends only the scan, and the TipoExpediente=3 miss that follows decides.
    fila("violencia 2 y 5", "DatosDemanda;;ViolenciaSufrida=2;;", "base", false, true);
    fila("violencia 2 y 2", "DatosDemanda;;ViolenciaSufrida=2;;", "violencias 2 2", true, true);
    fila("violencia 5 y 2", "DatosDemanda;;ViolenciaSufrida=2;;", "violencias 5 2", false, true);
    fila("expediente que falla y violencia", "DatosDemanda;;TipoExpediente=3;;ViolenciaSufrida=2;;",
         "violencias 2 2", false, true);
    // With no violences the violence test does not apply, which leaves the TipoExpediente hit;
    // with only that test and no violences, nothing applies and both modes fail.
    fila("sin violencias deja el expediente",
         "DatosDemanda;;TipoExpediente=1;;ViolenciaSufrida=2;;", "sin violencias", true, true);
    fila("solo violencia sin violencias", "DatosDemanda;;ViolenciaSufrida=2;;", "sin violencias",
         false, false);

    // Children: one child must meet the tests on its own.
    fila("agresor nombre y relacion de dos",
         "DatosAgresos;;NombreAgresor=xav;;RelacionAgresion=9;;", "base", false, true);
    // Xavi holds the name and Pedro holds relation 9, so no single aggressor passes Sequential,
    // while Pedro alone meets both of the next row's tests.
    fila("agresor nombre y relacion de uno",
         "DatosAgresos;;NombreAgresor=ped;;RelacionAgresion=9;;", "base", true, true);
    fila("existe agresor", "DatosAgresos;;ExisteAgresor=1;;", "base", true, true);
    // ExisteAgresor checks the list itself: 1 needs aggressors, and 0 or a value read as 0 needs
    // none. When she has aggressors, 0 fails both modes.
    fila("existe agresor sin agresores", "DatosAgresos;;ExisteAgresor=1;;", "sin agresores", false,
         false);
    fila("no existe agresor sin agresores", "DatosAgresos;;ExisteAgresor=0;;", "sin agresores",
         true, true);
    fila("existe agresor no numero sin agresores", "DatosAgresos;;ExisteAgresor=no;;",
         "sin agresores", true, true);
    fila("no existe agresor con agresores", "DatosAgresos;;ExisteAgresor=0;;", "base", false,
         false);
    // With no aggressors, ExisteAgresor=0 decides. With aggressors it is not applicable and the
    // name must contain x, which Xavi's does and Pedro's does not.
    fila("sin agresor o nombre, sin agresores", "DatosAgresos;;ExisteAgresor=0;;NombreAgresor=x;;",
         "sin agresores", true, true);
    fila("sin agresor o nombre, nombre con x", "DatosAgresos;;ExisteAgresor=0;;NombreAgresor=x;;",
         "base", true, true);
    fila("sin agresor o nombre, nombre sin x", "DatosAgresos;;ExisteAgresor=0;;NombreAgresor=x;;",
         "agresor Pedro", false, false);
    // A name test on an empty list applies to no child, so both modes fail.
    fila("solo nombre sin agresores", "DatosAgresos;;NombreAgresor=;;", "sin agresores", false,
         false);
    // Apellido1Agresor is obligatory for each child: Gil rules out Xavi before his name can hit,
    // and Pedro's name misses xav. With ped, the same child meets both tests.
    fila("apellido obligatorio descarta al hijo",
         "DatosAgresos;;Apellido1Agresor=gil;;NombreAgresor=xav;;", "base", false, false);
    fila("apellido obligatorio y nombre del mismo",
         "DatosAgresos;;Apellido1Agresor=gil;;NombreAgresor=ped;;", "base", true, true);
    fila("solo seccion de agresores", "DatosAgresos;;", "base", false, false);

    // Appointments combine the same way: in base, type 1 and presencial are on different
    // appointments, and in the variant they are on one.
    fila("cita primera y presencial de dos", "DatosCita;;TipoCita=1;;ModalidadCita=0;;", "base",
         false, true);
    fila("cita primera y presencial de una", "DatosCita;;TipoCita=1;;ModalidadCita=0;;",
         "cita 1 presencial", true, true);
    // TipoProfesional is obligatory for each appointment: professional 2's appointment in base is
    // type 1, so type 5 must be on that same appointment, as it is in the variant.
    fila("profesional obligatorio descarta", "DatosCita;;TipoProfesional=2;;TipoCita=5;;", "base",
         false, false);
    fila("profesional obligatorio y tipo de la misma", "DatosCita;;TipoProfesional=2;;TipoCita=5;;",
         "cita prof 2 seguimiento", true, true);
    fila("profesional sin lista", "DatosCita;;TipoProfesional=-1;;", "base", false, false);
    fila("citas sin citas", "DatosCita;;TipoCita=0;;", "vacia", false, false);
    // ExisteOrdenJudicial=0 passes with no orders and fails with one; other order keys on a woman
    // without orders find nothing.
    fila("orden no existe sin ordenes", "DatosOrdenJudicial;;ExisteOrdenJudicial=0;;", "vacia",
         true, true);
    fila("orden no existe con ordenes", "DatosOrdenJudicial;;ExisteOrdenJudicial=0;;", "base",
         false, false);
    fila("orden otras pruebas sin ordenes", "DatosOrdenJudicial;;OrdenProteccion=0;;", "vacia",
         false, false);
    fila("orden proteccion y denuncia",
         "DatosOrdenJudicial;;OrdenProteccion=1;;Denuncia=0;;MedidasJudiciales=1;;", "base", true,
         true);

    // Gestiones: grants, then referrals, then ATENPRO.
    fila("ayuda concedida con derivaciones", "DatosGestiones;;EstadoAyuda=2;;", "base", true, true);
    // Rows show that a later phase with applicable tests replaces the earlier phase's outcome. A
    // grant hit followed by a referral or ATENPRO miss fails, and a grant miss followed by an
    // ATENPRO hit passes in both modes. A phase with no applicable tests, such as referrals after
    // TipoAyuda=3, keeps the earlier result.
    fila("ayuda denegada", "DatosGestiones;;EstadoAyuda=3;;", "base", false, false);
    fila("ayuda y destino de la segunda derivacion",
         "DatosGestiones;;EstadoAyuda=2;;DestinoDerivacion=9;;", "base", true, true);
    fila("ayuda y destino que ninguna tiene",
         "DatosGestiones;;EstadoAyuda=2;;DestinoDerivacion=7;;", "base", false, false);
    // With no referrals the destination test does not apply, so the grant hit stands.
    fila("ayuda y destino sin derivaciones", "DatosGestiones;;EstadoAyuda=2;;DestinoDerivacion=7;;",
         "sin derivaciones", true, true);
    fila("ayuda y atenpro que falla", "DatosGestiones;;EstadoAyuda=2;;EstadoAtenpro=0;;", "base",
         false, false);
    fila("ayuda que falla y atenpro", "DatosGestiones;;EstadoAyuda=3;;EstadoAtenpro=1;;", "base",
         true, true);
    // Within grants, Sequential needs one grant that meets every test, and neither has state 9
    // with type 4; Conditional takes the type 4 hit on the second grant.
    fila("ayuda de la segunda", "DatosGestiones;;EstadoAyuda=9;;TipoAyuda=4;;", "base", false,
         true);
    fila("derivacion sin ayudas", "DatosGestiones;;ProfesionalDerivacion=5;;", "sin ayudas", true,
         true);
    fila("primera derivacion sin pruebas hereda", "DatosGestiones;;TipoAyuda=3;;", "base", true,
         true);
    // ATENPRO alone decides when she has no grants, while a section with no tests, or with only a
    // key from another section, finds nobody.
    fila("solo atenpro", "DatosGestiones;;EstadoAtenpro=1;;", "sin ayudas", true, true);
    fila("solo seccion de gestiones", "DatosGestiones;;", "base", false, false);
    fila("clave de otra seccion en gestiones", "DatosGestiones;;NombreVictima=;;", "base", false,
         false);
}

void tst_criteriosBusqueda::criterios()
{
    QFETCH(QString, criterio);
    QFETCH(QString, mujer);
    QFETCH(bool, secuencial);
    QFETCH(bool, condicional);
    const OA::datosMujer m = ::mujer(mujer);
    QCOMPARE(cumpleCriterio(criterio, m, modoBusqueda::Secuencial, annoActual), secuencial);
    QCOMPARE(cumpleCriterio(criterio, m, modoBusqueda::Condicional, annoActual), condicional);
}

void tst_criteriosBusqueda::filas_data()
{
    QTest::addColumn<QStringList>("criterios");
    QTest::addColumn<QString>("mujer");
    QTest::addColumn<bool>("secuencial");
    QTest::addColumn<bool>("condicional");
    const QString si = QStringLiteral("DatosPersonales;;NombreVictima=maría;;");
    const QString no = QStringLiteral("DatosPersonales;;NombreVictima=zzz;;");
    const QString expediente1 = QStringLiteral("DatosDemanda;;TipoExpediente=1;;");
    const QString sinAgresor = QStringLiteral("DatosAgresos;;ExisteAgresor=0;;");
    // Rows combine like tests: an empty list matches nobody, Sequential needs every row, and
    // Conditional needs any row. An empty row matches nobody, so it fails Sequential.
    QTest::newRow("ninguna fila") << QStringList() << "base" << false << false;
    QTest::newRow("si") << QStringList{si} << "base" << true << true;
    QTest::newRow("si no") << QStringList{si, no} << "base" << false << true;
    QTest::newRow("no si") << QStringList{no, si} << "base" << false << true;
    QTest::newRow("no no") << QStringList{no, no} << "base" << false << false;
    QTest::newRow("si si") << QStringList{si, si} << "base" << true << true;
    QTest::newRow("fila vacia") << QStringList{si, QString()} << "base" << false << true;
    // expediente1 and sinAgresor each hold for a different variant, so in Sequential only the
    // woman with expediente 1 and no aggressors meets both rows.
    QTest::newRow("expediente 1 sin agresores")
        << QStringList{expediente1, sinAgresor} << "sin agresores" << true << true;
    QTest::newRow("expediente 1 con agresores")
        << QStringList{expediente1, sinAgresor} << "base" << false << true;
    QTest::newRow("expediente 2 sin agresores")
        << QStringList{expediente1, sinAgresor} << "expediente 2 sin agresores" << false << true;
}

void tst_criteriosBusqueda::filas()
{
    QFETCH(QStringList, criterios);
    QFETCH(QString, mujer);
    QFETCH(bool, secuencial);
    QFETCH(bool, condicional);
    const OA::datosMujer m = ::mujer(mujer);
    QCOMPARE(cumpleParametros(criterios, m, modoBusqueda::Secuencial, annoActual), secuencial);
    QCOMPARE(cumpleParametros(criterios, m, modoBusqueda::Condicional, annoActual), condicional);
}

// The five fixed rows: in Conditional mode the empty nationality finds every
// woman; in Sequential mode only a woman with all that data unset, without
// aggressors and without court orders.
void tst_criteriosBusqueda::datosObligatorios()
{
    // Five fixed criterion texts, one each for Demanda, Personales, Familiares, Agresos and
    // OrdenJudicial.
    const QStringList filas = criteriosObligatorios();
    QCOMPARE(filas.size(), 5);
    QCOMPARE(filas.at(0), QStringLiteral("DatosDemanda;;TipoExpediente=0;;TipoProcedencia=0;;"));
    QCOMPARE(filas.at(1),
             QStringLiteral("DatosPersonales;;NacionalidadVictima=;;NacionalidadVictima=;;"
                            "AñoNacimiento=1900;;RangoEdad=0;;EstadoCivil=0;;NivelFormacion=0;;"
                            "ActividadLaboral=0;;Ingresos=0;;"));
    QCOMPARE(filas.at(2),
             QStringLiteral("DatosFamiliares;;SituacionConvivencia=0;;EstadoVivienda=0;;"));
    QCOMPARE(filas.at(3), QStringLiteral("DatosAgresos;;ExisteAgresor=0;;"));
    QCOMPARE(filas.at(4), QStringLiteral("DatosOrdenJudicial;;ExisteOrdenJudicial=0;;"));

    const auto S = modoBusqueda::Secuencial;
    const auto C = modoBusqueda::Condicional;
    for (const char *nombre : {"base", "vacia", "sin agresores ni ordenes"})
        QVERIFY2(cumpleParametros(filas, mujer(nombre), C, annoActual), nombre);
    // Sequential needs every row, so only the empty woman passes, and base fails on her set codes.
    QVERIFY(cumpleParametros(filas, mujer("vacia"), S, annoActual));
    QVERIFY(!cumpleParametros(filas, mujer("base"), S, annoActual));
    // Giving the empty woman a real birth date makes AñoNacimiento=1900 miss, and that miss alone
    // fails her in Sequential.
    OA::datosMujer conNacimiento = mujer("vacia");
    conNacimiento.fechaNacimiento = QDate(1990, 1, 1);
    QVERIFY(!cumpleParametros(filas, conNacimiento, S, annoActual));
}

QTEST_APPLESS_MAIN(tst_criteriosBusqueda)
#include "tst_criteriosBusqueda.moc"
