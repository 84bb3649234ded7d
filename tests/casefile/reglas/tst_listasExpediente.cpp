// The editor's working lists and tables without widgets: how a handed-back
// record joins its list, deletion marks, appointments by key and who may see
// their follow-up, the filter and order of the appointments table, every
// table's cell texts, the risk counters, the old adult-plan layout, the
// free-text prefix, stored evaluation answers and which files may be opened.

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "casefile/reglas/listasExpediente.h"
#include "core/estadoFila.h"
#include "core/objetoAuxiliar.h"
#include "ficherosPrueba.h"
#include "registrosPrueba.h"

using namespace listasExpediente;
using OA = objetoAuxiliar;
using Mapa = QMap<int, QString>;

// Registering these types lets QTest data columns and QFETCH carry lists of ints and motivoFichero
// values; the plan, appointment and file rows all depend on that.
Q_DECLARE_METATYPE(QList<int>)
Q_DECLARE_METATYPE(listasExpediente::motivoFichero)

namespace {

// Code-to-name map for professionals. Codes 3 "Todas" and 4 "Otros" drive the appointment filter
// and follow-up checks. Codes such as 9 or 30 are missing on purpose, so lookups of them must give
// empty cells.
const Mapa profesionales{
    {0, "Desconocido"}, {1, "Trabajadora Social 1"}, {2, "Abogada"}, {3, "Todas"}, {4, "Otros"}};
// Group codes for group appointments. With tipoGrupal 5 the cell shows the appointment's own
// tipoCitaOtra text rather than the map's name, and code 0 gives the plain group label.
const Mapa grupales{{0, "Desconocido"}, {1, "Grupo Psicosocial"}, {5, "Otro Grupo"}};

// Only the key, the state and the name are set. Every other field keeps the record's default,
// which the agresor table row relies on for its date cell.
OA::datosAgresor agresor(int indexDB, int estado, const QString &nombre)
{
    OA::datosAgresor a;
    a.indexDB = indexDB;
    a.estadoEnBaseDatos = estado;
    a.nombre = nombre;
    return a;
}

// The states of a list, then its names, as one comparable text.
QStringList estados(const QList<OA::datosAgresor> &lista)
{
    // Each entry reads name:key:state, so agresor(10, 0, "A") becomes "A:10:0" and a whole list
    // compares in one QCOMPARE.
    QStringList s;
    for (const OA::datosAgresor &a : lista)
        s << QStringLiteral("%1:%2:%3").arg(a.nombre).arg(a.indexDB).arg(a.estadoEnBaseDatos);
    return s;
}

// Builds on pruebas::cita and then overrides the key, the state and the follow-up notes. The notes
// default to empty, and that is what makes an appointment markable by anyone in
// marcarCitaPorClave.
OA::datosCita citaGuardada(int indexDB, const QDateTime &fecha, int profesional,
                           const QString &seguimiento = QString())
{
    OA::datosCita c = pruebas::cita(1, fecha, profesional);
    c.indexDB = indexDB;
    c.estadoEnBaseDatos = estadoFila::SinCambios;
    c.seguimiento = seguimiento;
    return c;
}

// Every date falls in March 2024. The hour defaults to 10, so dia(5, 8) comes before dia(5) on the
// same day when appointments are ordered.
QDateTime dia(int d, int h = 10)
{
    return QDateTime(QDate(2024, 3, d), QTime(h, 0));
}

// The store key is indice + 500, so every plan item has a nonzero key, as a stored row would. The
// text names the item's position for debugging.
OA::datosPlanIndividualizado planItem(int indice, int estado = estadoFila::SinCambios)
{
    OA::datosPlanIndividualizado p;
    p.indexDB = indice + 500;
    p.estadoEnBaseDatos = estado;
    p.indice_plan = indice;
    p.metodologia_indicador = QStringLiteral("fila %1").arg(indice);
    return p;
}

// Builds n copies of one value, used for the state columns of the plan rows.
QList<int> repetir(int n, int valor)
{
    QList<int> l;
    for (int i = 0; i < n; ++i)
        l << valor;
    return l;
}

} // namespace

// Each _data slot fills a table that the slot of the same name runs once per row. The fixtures
// above are rebuilt for every row, so rows never share a modified list.
class tst_listasExpediente : public QObject
{
    Q_OBJECT

private slots:
    void fusionarRegistro_data();
    void fusionarRegistro();
    void marcarDesdeCadaEstado_data();
    void marcarDesdeCadaEstado();
    void marcarFueraDeLaLista();
    void citaPorClave();
    void marcarCitaPorClave_data();
    void marcarCitaPorClave();
    void quienVeSeguimiento_data();
    void quienVeSeguimiento();
    void filtroYOrdenDeCitas_data();
    void filtroYOrdenDeCitas();
    void celdasDeCita_data();
    void celdasDeCita();
    void cabecerasDeLasTablas();
    void celdasDeLasTablas_data();
    void celdasDeLasTablas();
    void clavesDeFila();
    void bandasDeRiesgo_data();
    void bandasDeRiesgo();
    void contadoresDeRiesgo();
    void planAntiguo_data();
    void planAntiguo();
    void planAntiguoUnaSolaVez();
    void filaDeUnItemDelPlan_data();
    void filaDeUnItemDelPlan();
    void prefijoOtros_data();
    void prefijoOtros();
    void revisionDelPlan();
    void respuestaDeEvaluacion();
    void ficheroQueSePuedeAbrir_data();
    void ficheroQueSePuedeAbrir();

private:
    // One temporary folder for the whole object: ficheroQueSePuedeAbrir_data builds the file tree
    // in it and ficheroQueSePuedeAbrir passes its path as the store root. QTemporaryDir deletes it
    // when the object is destroyed.
    QTemporaryDir carpeta;
};

// ---- Working lists --------------------------------------------------------------------

void tst_listasExpediente::fusionarRegistro_data()
{
    // editValue is the row the dialog was opened from. Negative values and values at or past the
    // list size mean the record is appended.
    QTest::addColumn<int>("editValue");
    QTest::addColumn<int>("estadoDevuelto");
    QTest::addColumn<int>("claveDevuelta");
    QTest::addColumn<QStringList>("lista");

    // The list before: a stored row, a row added in this window, a stored row
    // marked for deletion and an added row marked for deletion.
    QTest::newRow("nuevo se añade")
        << -1 << 1 << 0 << QStringList{"A:10:0", "B:0:1", "C:11:3", "D:0:3", "X:0:1"};
    // Row 0 is stored, so the returned record (key 10, state 2) replaces it in place and the
    // edited state stands.
    QTest::newRow("editar guardado")
        << 0 << 2 << 10 << QStringList{"X:10:2", "B:0:1", "C:11:3", "D:0:3"};
    // Still to be inserted: the shared rule keeps it new.
    QTest::newRow("editar añadido sigue nuevo")
        << 1 << 2 << 0 << QStringList{"A:10:0", "X:0:1", "C:11:3", "D:0:3"};
    // Row 2 was stored and marked with state 3. The returned state 2 replaces the mark, so the row
    // will be saved instead of deleted.
    QTest::newRow("editar levanta la marca")
        << 2 << 2 << 11 << QStringList{"A:10:0", "B:0:1", "X:11:2", "D:0:3"};
    // Row 3 was added but in state 3, not 1, so the returned state 2 stands. The rule that keeps a
    // row new is shown only for a row whose state was 1, as row 1 is.
    QTest::newRow("editar añadido marcado")
        << 3 << 2 << 0 << QStringList{"A:10:0", "B:0:1", "C:11:3", "X:0:2"};
    // Index 4 equals the list size, so the record is appended with the returned state as given: 2
    // here, 1 in the -1 and -7 rows. Appending never rewrites the state.
    QTest::newRow("fila fuera añade")
        << 4 << 2 << 0 << QStringList{"A:10:0", "B:0:1", "C:11:3", "D:0:3", "X:0:2"};
    // Any negative index appends, not only -1.
    QTest::newRow("fila negativa añade")
        << -7 << 1 << 0 << QStringList{"A:10:0", "B:0:1", "C:11:3", "D:0:3", "X:0:1"};
}

void tst_listasExpediente::fusionarRegistro()
{
    QFETCH(int, editValue);
    QFETCH(int, estadoDevuelto);
    QFETCH(int, claveDevuelta);
    QList<OA::datosAgresor> lista{agresor(10, 0, "A"), agresor(0, 1, "B"), agresor(11, 3, "C"),
                                  agresor(0, 3, "D")};
    // The record returned by the dialog always has name X, carrying the row's key and state, so
    // the expected list shows exactly where it landed.
    fusionar(lista, editValue, agresor(claveDevuelta, estadoDevuelto, "X"));
    QTEST(estados(lista), "lista");
}

void tst_listasExpediente::marcarDesdeCadaEstado_data()
{
    QTest::addColumn<int>("estado");
    QTest::addColumn<int>("clave");
    // Every state 0 to 3 is crossed with a stored key (9) and an unsaved key (0), for eight rows.
    for (int estado = 0; estado <= 3; ++estado) {
        QTest::addRow("estado %d guardado", estado) << estado << 9;
        QTest::addRow("estado %d sin guardar", estado) << estado << 0;
    }
}

void tst_listasExpediente::marcarDesdeCadaEstado()
{
    QFETCH(int, estado);
    QFETCH(int, clave);
    QList<OA::datosAgresor> lista{agresor(1, 0, "A"), agresor(clave, estado, "B")};
    // marcarBorrado must return true and set state 3 whatever the earlier state or key was. The
    // key stays, and row A stays untouched.
    QVERIFY(marcarBorrado(lista, 1));
    QCOMPARE(estados(lista), (QStringList{"A:1:0", QStringLiteral("B:%1:3").arg(clave)}));
}

// Index -1, an index equal to the size and one beyond it must all return false and leave the list
// as it was, and so must index 0 on an empty list.
void tst_listasExpediente::marcarFueraDeLaLista()
{
    QList<OA::datosAgresor> lista{agresor(1, 0, "A")};
    for (int fila : {-1, 1, 5})
        QVERIFY(!marcarBorrado(lista, fila));
    QCOMPARE(estados(lista), QStringList{"A:1:0"});
    QList<OA::datosAgresor> vacia;
    QVERIFY(!marcarBorrado(vacia, 0));
}

// ---- Appointments -------------------------------------------------------------------------

void tst_listasExpediente::citaPorClave()
{
    // Two entries share key 12 on days 2 and 3. fusionarCita is expected to replace only the first
    // one holding the key.
    const QList<OA::datosCita> antes{citaGuardada(11, dia(1), 1), citaGuardada(12, dia(2), 1),
                                     citaGuardada(12, dia(3), 2)};
    OA::datosCita cambiada = citaGuardada(12, dia(9), 2);
    cambiada.tipoCita = OA::Seguimiento;

    QList<OA::datosCita> lista = antes;
    fusionarCita(lista, 12, cambiada);
    QCOMPARE(lista.size(), 3);
    // The first carrying the key is replaced whole, with the dialog's state.
    QCOMPARE(lista.at(1).fechaCita, dia(9));
    QCOMPARE(lista.at(1).tipoCita, int(OA::Seguimiento));
    QCOMPARE(lista.at(1).estadoEnBaseDatos, 0);
    // The later key-12 entry keeps its day 3, so only one match is replaced.
    QCOMPARE(lista.at(2).fechaCita, dia(3));

    lista = antes;
    // Key -1 appends the record at the end whatever key it carries itself (13 here).
    fusionarCita(lista, -1, citaGuardada(13, dia(4), 1));
    QCOMPARE(lista.size(), 4);
    QCOMPARE(lista.last().indexDB, 13);

    lista = antes;
    // A key no entry holds (99) neither replaces nor appends: the list keeps its three dates. Only
    // -1 adds.
    fusionarCita(lista, 99, cambiada);
    QCOMPARE(lista.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(lista.at(i).fechaCita, antes.at(i).fechaCita);
}

void tst_listasExpediente::marcarCitaPorClave_data()
{
    QTest::addColumn<int>("clave");
    QTest::addColumn<bool>("ver");
    QTest::addColumn<int>("resultado");
    QTest::addColumn<QList<int>>("estados");
    // marcaCita results are compared as ints, so the expected column holds converted enum values.
    const int marcada = int(marcaCita::Marcada);
    // Key 12 twice (the later one has follow-up notes), key 11 without notes.
    QTest::newRow("sin notas") << 11 << false << marcada << QList<int>{3, 0, 0};
    // When a key repeats, the last entry holding it is marked, here index 2. fusionarCita takes
    // the first instead.
    QTest::newRow("ultima repetida") << 12 << true << marcada << QList<int>{0, 0, 3};
    // The last key-12 entry has notes and the user may not see them, so Restringida comes back and
    // no state changes.
    QTest::newRow("restringida con notas")
        << 12 << false << int(marcaCita::Restringida) << QList<int>{0, 0, 0};
    // A missing key returns SinCita and leaves every state at 0.
    QTest::newRow("clave ausente") << 77 << true << int(marcaCita::SinCita) << QList<int>{0, 0, 0};
}

void tst_listasExpediente::marcarCitaPorClave()
{
    QFETCH(int, clave);
    QFETCH(bool, ver);
    QList<OA::datosCita> lista{citaGuardada(11, dia(1), 1), citaGuardada(12, dia(2), 1),
                               citaGuardada(12, dia(3), 1, "notas")};
    QTEST(int(marcarCita(lista, clave, ver)), "resultado");
    QList<int> vistos;
    for (const OA::datosCita &c : lista)
        vistos << c.estadoEnBaseDatos;
    QTEST(vistos, "estados");
}

void tst_listasExpediente::quienVeSeguimiento_data()
{
    QTest::addColumn<int>("tipoUsuario");
    QTest::addColumn<int>("profesional");
    QTest::addColumn<Mapa>("mapa");
    QTest::addColumn<bool>("ve");
    // With professional 1, user types 0, 1 and 3 may see follow-up notes, while 2, 4 and an
    // unknown 99 may not.
    for (int tipo : {0, 1, 3})
        QTest::addRow("tipo %d", tipo) << tipo << 1 << profesionales << true;
    for (int tipo : {2, 4, 99})
        QTest::addRow("tipo %d", tipo) << tipo << 1 << profesionales << false;
    // Professional 4, the code named "Otros" in the map, is hidden even from user type 0, while
    // code 0 ("Desconocido") stays visible.
    QTest::newRow("profesional Otros") << 0 << 4 << profesionales << false;
    QTest::newRow("profesional Desconocido") << 0 << 0 << profesionales << true;
    // Without an "Otros" entry its code is taken as 0, as the first filter does.
    const Mapa sinOtros{{0, "Desconocido"}, {1, "Abogada"}};
    // With this map, professional 0 is hidden from user type 1 although it is visible with the
    // full map. Professional 1 stays visible.
    QTest::newRow("sin Otros, codigo 0") << 1 << 0 << sinOtros << false;
    QTest::newRow("sin Otros, codigo 1") << 1 << 1 << sinOtros << true;
}

void tst_listasExpediente::quienVeSeguimiento()
{
    QFETCH(int, tipoUsuario);
    QFETCH(int, profesional);
    QFETCH(Mapa, mapa);
    QTEST(puedeVerSeguimiento(tipoUsuario, profesional, mapa), "ve");
}

void tst_listasExpediente::filtroYOrdenDeCitas_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QList<int>>("visibles");
    // 0: prof 1 day 5; 1: prof 2 waiting; 2: prof 1 day 9 (marked); 3: prof 1
    // waiting; 4: prof 2 day 7; 5: prof 1 day 5 at 8:00.
    QTest::newRow("todas") << 3 << "Todas" << QList<int>{2, 4, 0, 5, 1, 3};
    // Dated appointments come newest first (day 9, day 7, day 5 at 10:00, day 5 at 8:00), then
    // waiting-list entries in list order. Filtering by professional keeps that order. "Todas"
    // keeps every entry, and "Desconocido" or no choice keeps none, since no appointment belongs
    // to professional 0.
    QTest::newRow("profesional 1") << 1 << "Trabajadora Social 1" << QList<int>{2, 0, 5, 3};
    QTest::newRow("profesional 2") << 2 << "Abogada" << QList<int>{4, 1};
    QTest::newRow("sin citas") << 0 << "Desconocido" << QList<int>{};
    QTest::newRow("sin elegir") << -1 << "" << QList<int>{};
}

void tst_listasExpediente::filtroYOrdenDeCitas()
{
    QFETCH(int, indice);
    QFETCH(QString, texto);
    QList<OA::datosCita> lista{citaGuardada(1, dia(5), 1), citaGuardada(2, QDateTime(), 2),
                               citaGuardada(3, dia(9), 1), citaGuardada(4, QDateTime(), 1),
                               citaGuardada(5, dia(7), 2), citaGuardada(6, dia(5, 8), 1)};
    // Waiting-list entries have null dates and must still appear, after all dated ones.
    lista[1].listaEspera = true;
    lista[3].listaEspera = true;
    // An appointment marked for deletion is not filtered out. Entry 2 still leads the order, by
    // its day 9.
    lista[2].estadoEnBaseDatos = estadoFila::Eliminar;
    QTEST(citasVisibles(lista, indice, texto), "visibles");
}

void tst_listasExpediente::celdasDeCita_data()
{
    QTest::addColumn<int>("tipoCita");
    QTest::addColumn<int>("tipoGrupal");
    QTest::addColumn<int>("acude");
    QTest::addColumn<int>("profesional");
    QTest::addColumn<QStringList>("textos");
    // Cells are professional, appointment type, attendance and notes. acude 0 shows "-", 1 "No"
    // and 2 "Si". Type 4 is a group appointment whose label depends on tipoGrupal. Unknown codes
    // give empty cells, yet the notes still show.
    QTest::newRow("primera atencion")
        << 1 << 0 << 0 << 2 << QStringList{"Abogada", "Primera Atencion", "-", "notas"};
    QTest::newRow("grupal sin tipo")
        << 4 << 0 << 2 << 1
        << QStringList{"Trabajadora Social 1", "Atención Grupal", "Si", "notas"};
    QTest::newRow("otro grupo") << 4 << 5 << 1 << 1
                                << QStringList{"Trabajadora Social 1", "A. Grupal - Taller propio",
                                               "No", "notas"};
    QTest::newRow("grupo de la lista")
        << 4 << 1 << 1 << 1
        << QStringList{"Trabajadora Social 1", "A. Grupal - Grupo Psicosocial", "No", "notas"};
    QTest::newRow("codigos desconocidos") << 40 << 0 << 7 << 30 << QStringList{"", "", "", "notas"};
}

void tst_listasExpediente::celdasDeCita()
{
    QFETCH(int, tipoCita);
    QFETCH(int, tipoGrupal);
    QFETCH(int, acude);
    QFETCH(int, profesional);
    QFETCH(QStringList, textos);
    OA::datosCita c = citaGuardada(21, dia(4, 9), profesional, "notas");
    c.tipoCita = tipoCita;
    c.tipoCitaGrupal = tipoGrupal;
    c.tipoCitaOtra = QStringLiteral("Taller propio");
    c.acude = acude;

    // The last argument says whether the user may see the notes. fecha holds the appointment's
    // date-time and clave its store key.
    filaCita fila = celdasCita(c, profesionales, grupales, true);
    QCOMPARE(fila.textos, textos);
    QCOMPARE(fila.fecha, QVariant(dia(4, 9)));
    QCOMPARE(fila.clave, 21);
    QVERIFY(!fila.tachada);

    // Hidden notes, the waiting list and a deletion mark.
    c.listaEspera = true;
    c.estadoEnBaseDatos = estadoFila::Eliminar;
    // Hidden notes empty the last cell. A waiting-list entry puts the "Lista de Espera" text in
    // place of its date, and state Eliminar sets tachada for strike-through drawing.
    fila = celdasCita(c, profesionales, grupales, false);
    QCOMPARE(fila.textos.last(), QString());
    QCOMPARE(fila.fecha, QVariant(QStringLiteral("Lista de Espera")));
    QVERIFY(fila.tachada);
}

// ---- Child tables -------------------------------------------------------------------------

void tst_listasExpediente::cabecerasDeLasTablas()
{
    // As many texts as the form gives each table columns.
    QCOMPARE(cabeceras<OA::datosDependiente>().size(), 7);
    QCOMPARE(cabeceras<OA::datosAgresor>().size(), 6);
    QCOMPARE(cabeceras<OA::datosOrdenJudicial>().size(), 6);
    QCOMPARE(cabeceras<OA::derivaciones>().size(), 4);
    QCOMPARE(cabeceras<OA::datosViolencia>().size(), 2);
    QCOMPARE(cabeceras<OA::ayudasEconomicas>().size(), 4);
    QCOMPARE(cabeceras<OA::ficheros>().size(), 5);
    QCOMPARE(cabeceras<OA::incidenciaAtenpro>().size(), 2);
    QCOMPARE(cabeceras<OA::centroEmergencia>().size(), 3);
    // Two header texts are checked by value, one of them with a non-ASCII character, so the exact
    // wording and its encoding must stay as they are.
    QCOMPARE(cabeceras<OA::datosDependiente>().at(1), QStringLiteral("Apellido 1º"));
    QCOMPARE(cabeceras<OA::ficheros>().at(1), QStringLiteral("Nombre Fichero"));
}

void tst_listasExpediente::celdasDeLasTablas_data()
{
    QTest::addColumn<QStringList>("celdas");
    QTest::addColumn<QStringList>("esperado");

    OA::datosDependiente d;
    d.nombre = "Lucia";
    d.apellido1 = "Uno";
    d.cuestionarioSintomas = 1;
    d.parentesco = OA::Hijos_as_menores_de_edad;
    d.ocupacion = "Estudiante";
    d.fechaNacimiento = QDate(2015, 2, 3);
    // cuestionarioSintomas 1 shows "Si". The third cell stays empty because the second surname is
    // unset. Dates read dd/MM/yyyy, so 3 February 2015 gives "03/02/2015". The kinship code shows
    // its enumerator's name with underscores turned to spaces, as do the order, referral, aid and
    // shelter codes below.
    QTest::newRow("dependiente") << celdas(
        d, {}) << QStringList{"Lucia",      "Uno",       "", "Si", "Hijos as menores de edad",
                              "Estudiante", "03/02/2015"};
    d.cuestionarioSintomas = 0;
    // Kinship 40 is no known code, so its cell is empty; questionnaire 0 shows "No". mid(3, 2)
    // keeps only those two cells.
    d.parentesco = 40;
    QTest::newRow("dependiente sin codigo")
        << QStringList(celdas(d, {}).mid(3, 2)) << QStringList{"No", ""};

    OA::datosAgresor a;
    a.nombre = "Pedro";
    a.relacionAgresor = 3;
    a.paisOrigen = "España";
    // No date was set, yet the last cell must read 01/01/1900. Relation code 3 shows "Pareja sin
    // convivencia".
    QTest::newRow("agresor sin fecha")
        << celdas(a, {})
        << QStringList{"Pedro", "", "", "Pareja sin convivencia", "España", "01/01/1900"};

    OA::datosOrdenJudicial o;
    o.tipoOrden = OA::Con_orden_en_vigor;
    o.ordenDeProteccion = true;
    o.juzgado = "Juzgado 2";
    o.momentoJuridico = OA::Procedimiento_Abierto;
    // Unset dates here must read 01/01/2000. Each table shows a missing date its own way: the
    // appointment's waiting text, 1900 for the aggressor, 2000 for orders, and empty cells for
    // referrals, incidents and shelter requests.
    QTest::newRow("orden sin fechas")
        << celdas(o, {}) << QStringList{"Con orden en vigor",    "Si",         "Juzgado 2",
                                        "Procedimiento Abierto", "01/01/2000", "01/01/2000"};

    OA::derivaciones r;
    r.fechaCita = QDate(2024, 12, 31);
    r.profesional = 2;
    r.destino = OA::Servicios_Sociales;
    r.destinoOtro = "otro";
    // The professional's name comes from the map passed in. Code 9 is missing from it, so that
    // cell is empty, and a null referral date also gives an empty cell.
    QTest::newRow("derivacion") << celdas(
        r, profesionales) << QStringList{"31/12/2024", "Abogada", "Servicios Sociales", "otro"};
    r.profesional = 9;
    r.fechaCita = QDate();
    QTest::newRow("derivacion profesional desconocido")
        << QStringList(celdas(r, profesionales).mid(0, 2)) << QStringList{"", ""};

    OA::datosViolencia v;
    v.violenciaSufrida = 20;
    v.violenciaSufridaOtro = "salud mental";
    // Violence code 20 is unknown, so the first cell is empty. The "other" text shows in the
    // second cell whatever the code.
    QTest::newRow("violencia especializada") << celdas(v, {}) << QStringList{"", "salud mental"};
    v.violenciaSufrida = OA::Violencia_Fisica;
    QTest::newRow("violencia") << QStringList(celdas(v, {}).mid(0, 1))
                               << QStringList{"Violencia Fisica"};

    OA::ayudasEconomicas g;
    g.tipoAyuda = OA::Suministros;
    g.cuantia = "300";
    g.estadoAyuda = OA::Se_Concede;
    g.fechaVencimiento = QDate(2024, 4, 1);
    QTest::newRow("ayuda") << celdas(g, {})
                           << QStringList{"Suministros", "300", "Se Concede", "01/04/2024"};

    OA::ficheros f;
    f.pathFichero = "/datos/Ficheros/Abogada/17/informe_17_010124.pdf";
    f.fechaSubida = QDate(2024, 1, 1);
    f.profesional = 1;
    f.comentarios = "denuncia";
    // The first cell is empty and the second is the text after the last '/'. A bare name stays as
    // it is, and a path ending in '/' gives an empty name.
    QTest::newRow("fichero") << celdas(f, profesionales)
                             << QStringList{"", "informe_17_010124.pdf", "01/01/2024",
                                            "Trabajadora Social 1", "denuncia"};
    f.pathFichero = "informe.pdf";
    QTest::newRow("fichero sin carpeta")
        << QStringList(celdas(f, profesionales).mid(1, 1)) << QStringList{"informe.pdf"};
    f.pathFichero = "/datos/carpeta/";
    QTest::newRow("ruta acabada en barra")
        << QStringList(celdas(f, profesionales).mid(1, 1)) << QStringList{""};

    OA::incidenciaAtenpro i;
    i.fechaIncidencia = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 59));
    i.comentarioIncidencia = "aviso";
    // Incidents read "dd/MM/yyyy - hh:mm". Seconds are dropped, not rounded, so 07:08:59 shows
    // 07:08, and a null date-time gives an empty cell.
    QTest::newRow("incidencia") << celdas(i, {}) << QStringList{"06/05/2024 - 07:08", "aviso"};
    i.fechaIncidencia = QDateTime();
    QTest::newRow("incidencia sin fecha") << celdas(i, {}) << QStringList{"", "aviso"};

    OA::centroEmergencia c;
    c.estadoSolicitud = OA::Solicitud_Admitida;
    c.comentario = "plaza";
    // A null request date gives an empty first cell, and the unknown state code 9 gives an empty
    // state cell.
    QTest::newRow("centro sin fecha")
        << celdas(c, {}) << QStringList{"", "Solicitud Admitida", "plaza"};
    c.fechaSolicitud = QDate(2023, 10, 9);
    c.estadoSolicitud = 9;
    QTest::newRow("centro codigo desconocido")
        << celdas(c, {}) << QStringList{"09/10/2023", "", "plaza"};
}

void tst_listasExpediente::celdasDeLasTablas()
{
    QFETCH(QStringList, celdas);
    QFETCH(QStringList, esperado);
    QCOMPARE(celdas, esperado);
}

void tst_listasExpediente::clavesDeFila()
{
    // In all three checks the key is the larger of the first argument and the second plus one:
    // 1000 with 0 gives 1000, 1000 with 1000 gives 1001, and 900 with 1001 gives 1002.
    QCOMPARE(siguienteClaveFila(1000, 0), qint64(1000));
    // The same millisecond, or a clock set back, still gives a later key.
    QCOMPARE(siguienteClaveFila(1000, 1000), qint64(1001));
    QCOMPARE(siguienteClaveFila(900, 1001), qint64(1002));
}

// ---- Risk scale --------------------------------------------------------------------------

void tst_listasExpediente::bandasDeRiesgo_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("banda");
    // Each band edge is tested from both sides. Indices of 0 or below give -1, meaning no band.
    // 1–20 give band 0, 21–41 band 1, 42–49 band 2, 50–54 band 3, 55–71 band 4, and 72 upwards
    // band 5, with 200 still in band 5.
    const QList<QPair<int, int>> bordes{{-3, -1}, {0, -1}, {1, 0},  {20, 0}, {21, 1},
                                        {41, 1},  {42, 2}, {49, 2}, {50, 3}, {54, 3},
                                        {55, 4},  {71, 4}, {72, 5}, {87, 5}, {200, 5}};
    for (const auto &b : bordes)
        QTest::addRow("%d", b.first) << b.first << b.second;
}

void tst_listasExpediente::bandasDeRiesgo()
{
    QFETCH(int, indice);
    QTEST(bandaRiesgo(indice), "banda");
}

void tst_listasExpediente::contadoresDeRiesgo()
{
    // Builds one scale answer: its band index, its risk level and its row state, which defaults to
    // 0.
    auto respuesta = [](int indice, int riesgo, int estado = 0) {
        OA::tipoEscalaRiesgo r;
        r.indiceEscala = indice;
        r.indiceRiesgo = riesgo;
        r.estadoEnBaseDatos = estado;
        return r;
    };
    const QList<OA::tipoEscalaRiesgo> lista{
        respuesta(1, 1), respuesta(5, 1), respuesta(20, 1), respuesta(42, 2), respuesta(49, 2),
        respuesta(72, 2, estadoFila::Editada),
        // Counted nowhere: no band, another level, marked for deletion.
        respuesta(0, 1), respuesta(30, 3), respuesta(30, 0),
        respuesta(60, 1, estadoFila::Eliminar)};
    // Level-1 answers count in riesgos by band: 1, 5 and 20 all fall in band 0, giving 3. Level-2
    // answers count in graves: 42 and 49 in band 2, and the edited 72 in band 5, so an edited row
    // still counts. Each total is the sum of its array.
    const resumenRiesgos r = contarRiesgos(lista);
    QCOMPARE(r.riesgos, (std::array<int, 6>{3, 0, 0, 0, 0, 0}));
    QCOMPARE(r.graves, (std::array<int, 6>{0, 0, 2, 0, 0, 1}));
    QCOMPARE(r.totalRiesgos, 3);
    QCOMPARE(r.totalGraves, 3);
    // An empty list must give zero totals.
    QCOMPARE(contarRiesgos({}).totalRiesgos, 0);
}

// ---- Plans -------------------------------------------------------------------------------

void tst_listasExpediente::planAntiguo_data()
{
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<QList<int>>("estadosAntes");
    QTest::addColumn<bool>("migra");
    QTest::addColumn<QList<int>>("indicesDespues");
    QTest::addColumn<QList<int>>("estadosDespues");

    // A table of 30 rows (0 to 29); the old layout had 31.
    QList<int> antiguo, estadosAntiguo;
    // 31 items numbered 0 to 30, one more than the table's 30 rows, which is the shape the
    // migration expects.
    for (int i = 0; i <= 30; ++i) {
        antiguo << i;
        estadosAntiguo << 0;
    }
    estadosAntiguo[30] = estadoFila::Nueva; // an item never stored keeps its state
    // Expected result: the item at 28 keeps its number and is marked Eliminar. Items 29 and 30
    // move up to 28 and 29 and become Editada, except the never-stored last item, which keeps
    // Nueva while being renumbered.
    QList<int> renumerado = antiguo, estadosRenumerados = estadosAntiguo;
    renumerado[29] = 28;
    renumerado[30] = 29;
    estadosRenumerados[28] = estadoFila::Eliminar;
    estadosRenumerados[29] = estadoFila::Editada;
    QTest::newRow("una de mas con la 28")
        << antiguo << estadosAntiguo << true << renumerado << estadosRenumerados;

    // Without an item at 28 nothing is removed; the later ones still move up.
    QList<int> sin28;
    // Numbers 0 to 31 without 28 still make 31 items, one more than the rows.
    for (int i = 0; i <= 31; ++i)
        if (i != 28)
            sin28 << i;
    QList<int> ceros = repetir(sin28.size(), 0);
    QList<int> sin28Despues = sin28, estadosSin28 = ceros;
    // From position 28 onward (numbers 29, 30 and 31) each item drops by one and becomes Editada,
    // and nothing is marked for deletion.
    for (int k = 28; k < sin28.size(); ++k) {
        sin28Despues[k] = sin28.at(k) - 1;
        estadosSin28[k] = estadoFila::Editada;
    }
    QTest::newRow("una de mas sin la 28") << sin28 << ceros << true << sin28Despues << estadosSin28;

    QList<int> iguales = antiguo.mid(0, 30);
    // Exactly 30 items, or 32, or none, must leave the plan untouched and return false. Only a
    // count of exactly one more than the rows triggers the migration.
    QTest::newRow("tantas como filas")
        << iguales << repetir(30, 0) << false << iguales << repetir(30, 0);
    QList<int> dosDeMas = antiguo;
    dosDeMas << 31;
    QTest::newRow("dos de mas") << dosDeMas << repetir(32, 0) << false << dosDeMas
                                << repetir(32, 0);
    QTest::newRow("vacia") << QList<int>() << QList<int>() << false << QList<int>() << QList<int>();
}

void tst_listasExpediente::planAntiguo()
{
    QFETCH(QList<int>, indices);
    QFETCH(QList<int>, estadosAntes);
    QList<OA::datosPlanIndividualizado> lista;
    for (int i = 0; i < indices.size(); ++i)
        lista << planItem(indices.at(i), estadosAntes.at(i));

    // 30 is the row count of the table being loaded. The return value says whether the layout was
    // changed.
    QTEST(migrarPlanAntiguo(lista, 30), "migra");
    QList<int> indicesDespues, estadosDespues;
    for (const OA::datosPlanIndividualizado &p : lista) {
        indicesDespues << p.indice_plan;
        estadosDespues << p.estadoEnBaseDatos;
    }
    // The removed item stays in the list, marked, with its key for the store.
    QTEST(indicesDespues, "indicesDespues");
    QTEST(estadosDespues, "estadosDespues");
}

void tst_listasExpediente::planAntiguoUnaSolaVez()
{
    QList<OA::datosPlanIndividualizado> lista;
    for (int i = 0; i <= 30; ++i)
        lista << planItem(i);
    // After removing the item at position 30 the list holds 0 to 29 followed by a second 28, 31
    // items in all.
    lista << planItem(28); // 28 twice: the later one goes
    lista.removeAt(30);
    QVERIFY(migrarPlanAntiguo(lista, 30));
    QCOMPARE(lista.at(28).estadoEnBaseDatos, 0);
    // Of the two items numbered 28, the first is left in state 0 and the later one, at the end, is
    // marked. The item numbered 29 moves up to 28.
    QCOMPARE(lista.last().estadoEnBaseDatos, int(estadoFila::Eliminar));
    QCOMPARE(lista.at(29).indice_plan, 28);
    // Loaded again into the same table: the marked item does not count.
    const auto antes = lista;
    // The marked item no longer counts, leaving 30 live items, so a second call returns false and
    // no number changes.
    QVERIFY(!migrarPlanAntiguo(lista, 30));
    for (int i = 0; i < lista.size(); ++i)
        QCOMPARE(lista.at(i).indice_plan, antes.at(i).indice_plan);
    // A table still without rows leaves any plan as stored.
    QList<OA::datosPlanIndividualizado> uno{planItem(0)};
    // With a row count of 0, even a single item leaves the plan unmigrated.
    QVERIFY(!migrarPlanAntiguo(uno, 0));
}

void tst_listasExpediente::filaDeUnItemDelPlan_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("estado");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("fila");
    // The expected row is the item's number minus base, kept only if it falls in 0 to 44 (45 rows)
    // and the item is not marked with state 3. So 144 with base 100 gives 44, while 145, and 3
    // with base 100, give -1.
    QTest::newRow("adulto") << 3 << 0 << 0 << 3;
    QTest::newRow("adulto sin fila") << -1 << 0 << 0 << -1;
    QTest::newRow("adulto fuera") << 45 << 0 << 0 << -1;
    QTest::newRow("marcado") << 3 << 3 << 0 << -1;
    QTest::newRow("menor") << 144 << 0 << 100 << 44;
    QTest::newRow("adulto en la de menores") << 3 << 0 << 100 << -1;
    QTest::newRow("menor fuera") << 145 << 1 << 100 << -1;
}

void tst_listasExpediente::filaDeUnItemDelPlan()
{
    QFETCH(int, indice);
    QFETCH(int, estado);
    QFETCH(int, base);
    QTEST(listasExpediente::filaPlan(planItem(indice, estado), base, 45), "fila");
}

void tst_listasExpediente::prefijoOtros_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("guardado");
    // "Otros: " is prepended unless the text already starts with "Otros:", checked case by case as
    // written. So "Otros:mio" counts as prefixed, "otros: mio" gets a second prefix, and an empty
    // text becomes "Otros: ".
    QTest::newRow("sin prefijo") << "mi indicador"
                                 << "Otros: mi indicador";
    QTest::newRow("con prefijo") << "Otros: mi indicador"
                                 << "Otros: mi indicador";
    QTest::newRow("prefijo sin blanco") << "Otros:mio"
                                        << "Otros:mio";
    QTest::newRow("otra caja") << "otros: mio"
                               << "Otros: otros: mio";
    QTest::newRow("vacio") << ""
                           << "Otros: ";
}

void tst_listasExpediente::prefijoOtros()
{
    QFETCH(QString, texto);
    QFETCH(QString, guardado);
    QCOMPARE(conPrefijoOtros(texto), guardado);
    // Every stored result must be recognized as prefixed, including the empty one.
    QVERIFY(tienePrefijoOtros(guardado));
    // Once prefixed it stays: the chain of changes ends.
    QCOMPARE(conPrefijoOtros(guardado), guardado);
}

void tst_listasExpediente::revisionDelPlan()
{
    // Both 1 January 1900 and a null date count as no review date and give an empty text; other
    // dates read dd/MM/yyyy.
    QCOMPARE(textoRevisionPlan(QDate(1900, 1, 1)), QString());
    QCOMPARE(textoRevisionPlan(QDate()), QString());
    QCOMPARE(textoRevisionPlan(QDate(2025, 2, 28)), QStringLiteral("28/02/2025"));
}

void tst_listasExpediente::respuestaDeEvaluacion()
{
    auto respuesta = [](const QString &hijo, const QString &clave, const QString &valor) {
        OA::datosEvaluacionInicial e;
        e.nombre_hijo = hijo;
        e.indice_plan = clave;
        e.valor = valor;
        return e;
    };
    const QList<OA::datosEvaluacionInicial> lista{
        respuesta("", "1a", "primera"), respuesta("Lucia", "1a", "de Lucia"),
        respuesta("", "1a", "segunda"), respuesta("", "3g", "otra")};
    // Answers match on both the key and the child name, case by case as written. An empty name
    // selects the woman's own answers. When two answers match, the later one wins ("segunda"), and
    // no match gives a null string.
    QCOMPARE(valorEvaluacionInicial(lista, "1a", ""), QStringLiteral("segunda"));
    QCOMPARE(valorEvaluacionInicial(lista, "1a", "Lucia"), QStringLiteral("de Lucia"));
    QCOMPARE(valorEvaluacionInicial(lista, "1A", ""), QString());
    QCOMPARE(valorEvaluacionInicial(lista, "1a", "lucia"), QString());
    QCOMPARE(valorEvaluacionInicial({}, "1a", ""), QString());
}

// ---- Opening attached files ---------------------------------------------------------------

void tst_listasExpediente::ficheroQueSePuedeAbrir_data()
{
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<bool>("elegidoAqui");
    QTest::addColumn<motivoFichero>("motivo");

    // A failed check here aborts the data function, so no row runs against a missing folder.
    QVERIFY(carpeta.isValid());
    const QString raiz = carpeta.path();
    // Stored files live under root/Ficheros. The rows show that FicherosCopia, a sibling folder,
    // and a path climbing out with ".." all count as Fuera, so the check compares whole folder
    // names after resolving the path.
    const QString ficheros = raiz + "/Ficheros/Abogada/17";
    QVERIFY(QDir().mkpath(ficheros));
    QVERIFY(QDir().mkpath(raiz + "/FicherosCopia"));
    QVERIFY(QDir().mkpath(raiz + "/fuera"));
    // The same content sits inside, outside and in the look-alike folder, so only location decides
    // between those rows.
    QVERIFY(pruebas::escribirFichero(ficheros + "/informe.pdf", "%PDF-1.4\n"));
    QVERIFY(pruebas::escribirFichero(raiz + "/fuera/informe.pdf", "%PDF-1.4\n"));
    QVERIFY(pruebas::escribirFichero(raiz + "/FicherosCopia/informe.pdf", "%PDF-1.4\n"));
    // Contents that disagree with their names: the expected verdicts follow what a file holds,
    // whatever its extension says.
    QVERIFY(pruebas::escribirFichero(ficheros + "/script.pdf", "#!/bin/sh\nrm -rf ~\n"));
    QVERIFY(pruebas::escribirFichero(ficheros + "/script.sh", "echo hola\n"));
    // An upper-case extension must be caught the same as a lower-case one.
    QVERIFY(pruebas::escribirFichero(ficheros + "/PROGRAMA.EXE", "datos"));
    QVERIFY(pruebas::escribirFichero(ficheros + "/programa.doc", QByteArray("MZ\x90\x00", 4)));
    QVERIFY(pruebas::escribirFichero(ficheros + "/binario.txt",
                                     QByteArray("\x7f"
                                                "ELF\x02\x01",
                                                6)));
    // The launcher section comes after a comment and a blank line and is still caught. notas.txt
    // below mentions the same words outside a section header and must stay openable.
    QVERIFY(pruebas::escribirFichero(
        ficheros + "/lanzador.txt",
        "# comentario\n\n[Desktop Entry]\nType=Application\nExec=xterm\n"));
    QVERIFY(pruebas::escribirFichero(ficheros + "/lanzador.desktop", "Type=Application\n"));
    QVERIFY(pruebas::escribirFichero(ficheros + "/acceso.txt",
                                     "[InternetShortcut]\nURL=file:///bin/sh\n"));
    QVERIFY(pruebas::escribirFichero(ficheros + "/notas.txt", "Desktop Entry de una reunion\n"));
    // Links are judged by where they lead: outside gives Fuera, inside stays openable, and a link
    // to the script is a program. A link whose own name has a launcher extension is a program even
    // though it leads to a plain PDF.
    QVERIFY(QFile::link(raiz + "/fuera/informe.pdf", ficheros + "/enlace.pdf"));
    QVERIFY(QFile::link(ficheros + "/informe.pdf", ficheros + "/enlaceDentro.pdf"));
    QVERIFY(QFile::link(ficheros + "/script.sh", ficheros + "/disfraz.pdf"));
    QVERIFY(QFile::link(ficheros + "/informe.pdf", ficheros + "/enlace.desktop"));

    // elegidoAqui marks a file the user has just picked. It lifts only the location rule ("elegido
    // fuera" opens), while folders, missing paths and programs are refused all the same.
    const motivoFichero si = motivoFichero::Abrible;
    QTest::newRow("guardado") << ficheros + "/informe.pdf" << false << si;
    QTest::newRow("enlace dentro") << ficheros + "/enlaceDentro.pdf" << false << si;
    QTest::newRow("texto con palabras de lanzador") << ficheros + "/notas.txt" << false << si;
    QTest::newRow("elegido fuera") << raiz + "/fuera/informe.pdf" << true << si;
    QTest::newRow("guardado fuera") << raiz + "/fuera/informe.pdf" << false << motivoFichero::Fuera;
    QTest::newRow("carpeta parecida")
        << raiz + "/FicherosCopia/informe.pdf" << false << motivoFichero::Fuera;
    QTest::newRow("subiendo con ..")
        << raiz + "/Ficheros/../fuera/informe.pdf" << false << motivoFichero::Fuera;
    QTest::newRow("enlace hacia fuera")
        << ficheros + "/enlace.pdf" << false << motivoFichero::Fuera;
    QTest::newRow("carpeta") << ficheros << false << motivoFichero::NoRegular;
    QTest::newRow("carpeta elegida") << ficheros << true << motivoFichero::NoRegular;
    QTest::newRow("no existe") << ficheros + "/borrado.pdf" << false << motivoFichero::NoExiste;
    // An empty path counts as a missing file.
    QTest::newRow("vacia") << QString() << true << motivoFichero::NoExiste;
    QTest::newRow("script") << ficheros + "/script.pdf" << false << motivoFichero::Programa;
    QTest::newRow("script elegido") << ficheros + "/script.pdf" << true << motivoFichero::Programa;
    QTest::newRow("por nombre") << ficheros + "/script.sh" << true << motivoFichero::Programa;
    QTest::newRow("mayusculas") << ficheros + "/PROGRAMA.EXE" << false << motivoFichero::Programa;
    QTest::newRow("ejecutable windows")
        << ficheros + "/programa.doc" << false << motivoFichero::Programa;
    QTest::newRow("ejecutable unix")
        << ficheros + "/binario.txt" << false << motivoFichero::Programa;
    QTest::newRow("lanzador por contenido")
        << ficheros + "/lanzador.txt" << false << motivoFichero::Programa;
    QTest::newRow("lanzador por nombre")
        << ficheros + "/lanzador.desktop" << false << motivoFichero::Programa;
    QTest::newRow("acceso directo") << ficheros + "/acceso.txt" << true << motivoFichero::Programa;
    QTest::newRow("enlace a un script")
        << ficheros + "/disfraz.pdf" << false << motivoFichero::Programa;
    QTest::newRow("enlace con nombre de lanzador")
        << ficheros + "/enlace.desktop" << false << motivoFichero::Programa;
}

void tst_listasExpediente::ficheroQueSePuedeAbrir()
{
    QFETCH(QString, ruta);
    QFETCH(bool, elegidoAqui);
    QFETCH(motivoFichero, motivo);
    QCOMPARE(comprobarFichero(ruta, carpeta.path(), elegidoAqui), motivo);
    // ficheroAbrible must be true exactly when comprobarFichero returns Abrible.
    QCOMPARE(ficheroAbrible(ruta, carpeta.path(), elegidoAqui), motivo == motivoFichero::Abrible);
    // Without the store's folder no stored file opens.
    if (!elegidoAqui)
        QVERIFY(!ficheroAbrible(ruta, QString(), false));
}

// The test application has no widgets, so none of these checks needs a display.
QTEST_GUILESS_MAIN(tst_listasExpediente)
#include "tst_listasExpediente.moc"
