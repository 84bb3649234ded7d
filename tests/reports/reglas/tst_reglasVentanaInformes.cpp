// The report window's rules: years offered, records kept for a year and
// period, the class serving a year, the statistics buttons' refusals, and the
// monthly attention table of its first tab.

#include <QtTest>

#include "instalacionPrueba.h"
#include "registrosPrueba.h"
#include "reports/reglas/reglasVentanaInformes.h"

using namespace ventanaInformes;
using datosMujer = objetoAuxiliar::datosMujer;
using datosCita = objetoAuxiliar::datosCita;

namespace {

// Generic professional codes: 1 social worker, 3 psychologist, 5 lawyer,
// 6 municipal and 7 itinerant child psychologists, 8 coordinator, 11 educator.
const informes::tablaAreas &areas()
{
    // Built once on first use and shared by every slot. The codes listed above come from the
    // "TipoProfesional" list.
    static const informes::tablaAreas tabla = informes::tablaAreas::desdeLista(
        pruebas::listaParametros(QStringLiteral("TipoProfesional")));
    return tabla;
}

// By default the appointment is of type 5, in person, with unknown attendance. Tests change only
// the fields they check.
datosCita citaDe(quint64 id, const QDate &fecha, int profesional, int tipo = 5,
                 int modalidad = objetoAuxiliar::Presencial,
                 int acude = objetoAuxiliar::Desconocido)
{
    datosCita c = pruebas::cita(id, QDateTime(fecha, QTime(11, 0)), profesional);
    c.tipoCita = tipo;
    c.modalidadCita = modalidad;
    c.acude = acude;
    return c;
}

datosMujer conAnno(quint64 id, int annoAtencion)
{
    datosMujer m = pruebas::mujer(id);
    m.annoAtencion = annoAtencion;
    return m;
}

// A selection for March 2022, with month index 3 and 8 as the coordinator's code. The installation
// kind defaults to 1.
seleccionSeguimiento marzo2022(int tipoInstalacion = 1)
{
    seleccionSeguimiento s;
    s.anno = 2022;
    s.indiceMes = 3;
    s.textoMes = QStringLiteral("Marzo");
    s.tipoInstalacion = tipoInstalacion;
    s.codigoCoordinadora = 8;
    return s;
}

} // namespace

class tst_reglasVentanaInformes : public QObject
{
    Q_OBJECT

private slots:
    void listaDeAnnos();
    void filtrado();
    void clasePorAnno_data();
    void clasePorAnno();
    void reglasDeBotones_data();
    void reglasDeBotones();
    void filtroDeMes_data();
    void filtroDeMes();
    void accionDelBoton_data();
    void accionDelBoton();
    void titulos();
    void tablaPorModalidadYGrupo_data();
    void tablaPorModalidadYGrupo();
    void casosNuevos();
    void sinNadaEnElMes();
};

void tst_reglasVentanaInformes::listaDeAnnos()
{
    mapaMujeres registros;
    int id = 1;
    for (const int anno : {2023, 1900, 2021, 2023, 2031, 1899, 2022})
        registros.insert(quint64(id), conAnno(quint64(id), anno)), ++id;
    // 1900 and 1899 never appear, and neither does any year above the bound, which is inclusive
    // (2022 keeps 2022). The duplicate 2023 appears once, and the list is sorted ascending.
    QCOMPARE(annosDeRegistros(registros, 2030), (QStringList{"2021", "2022", "2023"}));
    QCOMPARE(annosDeRegistros(registros, 2022), (QStringList{"2021", "2022"}));
    QCOMPARE(annosDeRegistros({}, 2030), QStringList());
}

void tst_reglasVentanaInformes::filtrado()
{
    datosMujer atendida = pruebas::mujer(10);
    atendida.citas << citaDe(10, QDate(2022, 3, 1), 1, 5, 0, objetoAuxiliar::No);
    datosMujer sinAcudir = pruebas::mujer(20);
    sinAcudir.citas << citaDe(20, QDate(2022, 3, 1), 1);
    datosMujer nueva = pruebas::mujer(30);
    nueva.fechaPrimeraAtencion = QDate(2022, 9, 1);
    // A copy of nueva with only the id and the case kind changed, so its absence shows that
    // Expediente_0 alone excludes it.
    datosMujer cero = nueva;
    cero.id = 40;
    cero.expediente = objetoAuxiliar::Expediente_0;
    datosMujer porNumero = pruebas::mujer(50);
    porNumero.numeroExpedienteMunicipal = QStringLiteral("123/22");
    const mapaMujeres registros{
        {10, atendida}, {20, sinAcudir}, {30, nueva}, {40, cero}, {50, porNumero}};
    // Period 1 keeps the March appointment and period 2 the September first attention. sinAcudir's
    // appointment with unknown attendance never keeps her in 2022.
    QCOMPARE(filtrarRegistros(registros, 2022, 0, 1).keys(), (QList<quint64>{10, 30}));
    QCOMPARE(filtrarRegistros(registros, 2022, 1, 1).keys(), (QList<quint64>{10}));
    QCOMPARE(filtrarRegistros(registros, 2022, 2, 1).keys(), (QList<quint64>{30}));
    // Kind 3 installations also take the year from the case number.
    QCOMPARE(filtrarRegistros(registros, 2022, 2, 3).keys(), (QList<quint64>{30, 50}));
    // Year 0 keeps every dated record but the Expediente_0 cases.
    QCOMPARE(filtrarRegistros(registros, 0, 1, 1).keys(), (QList<quint64>{10, 20, 30, 50}));
}

void tst_reglasVentanaInformes::clasePorAnno_data()
{
    QTest::addColumn<int>("anno");
    QTest::addColumn<int>("clase");
    // Year 0, years before 2022 and years after 2025 all use Memoria2025.
    QTest::newRow("todos los años") << 0 << int(claseInforme::Memoria2025);
    QTest::newRow("2021") << 2021 << int(claseInforme::Memoria2025);
    QTest::newRow("2022") << 2022 << int(claseInforme::Memoria2022);
    QTest::newRow("2023") << 2023 << int(claseInforme::Memoria2023);
    QTest::newRow("2024") << 2024 << int(claseInforme::Memoria2024);
    QTest::newRow("2025") << 2025 << int(claseInforme::Memoria2025);
    QTest::newRow("2026") << 2026 << int(claseInforme::Memoria2025);
}

void tst_reglasVentanaInformes::clasePorAnno()
{
    QFETCH(int, anno);
    QFETCH(int, clase);
    QCOMPARE(int(claseDeAnno(anno)), clase);
}

void tst_reglasVentanaInformes::reglasDeBotones_data()
{
    QTest::addColumn<int>("regla");
    QTest::addColumn<int>("anno");
    QTest::addColumn<int>("decision");
    const int llamar = int(decisionBoton::Llamar);
    const int sinAnno = int(decisionBoton::AvisoAnnoNoSeleccionado);
    const int noDisponible = int(decisionBoton::AvisoTablaNoDisponible);
    const int cualquiera = int(reglaBoton::CualquierAnno);
    const int elegido = int(reglaBoton::AnnoElegido);
    const int desde2024 = int(reglaBoton::Desde2024);
    // CualquierAnno always calls. AnnoElegido refuses only year 0. Desde2024 accepts 0 and any
    // year from 2024, and reports 2021 to 2023 as having no table.
    QTest::newRow("cualquier año, 0") << cualquiera << 0 << llamar;
    QTest::newRow("año elegido, 0") << elegido << 0 << sinAnno;
    QTest::newRow("año elegido, 2021") << elegido << 2021 << llamar;
    QTest::newRow("desde 2024, 0") << desde2024 << 0 << llamar;
    QTest::newRow("desde 2024, 2021") << desde2024 << 2021 << noDisponible;
    QTest::newRow("desde 2024, 2022") << desde2024 << 2022 << noDisponible;
    QTest::newRow("desde 2024, 2023") << desde2024 << 2023 << noDisponible;
    QTest::newRow("desde 2024, 2024") << desde2024 << 2024 << llamar;
    QTest::newRow("desde 2024, 2030") << desde2024 << 2030 << llamar;
}

void tst_reglasVentanaInformes::reglasDeBotones()
{
    QFETCH(int, regla);
    QFETCH(int, anno);
    QFETCH(int, decision);
    QCOMPARE(int(decidirBoton(reglaBoton(regla), anno)), decision);
}

void tst_reglasVentanaInformes::filtroDeMes_data()
{
    QTest::addColumn<QDate>("fecha");
    QTest::addColumn<int>("indice");
    QTest::addColumn<QDate>("desde");
    QTest::addColumn<QDate>("hasta");
    QTest::addColumn<bool>("pasa");
    const QDate d1(2022, 3, 10);
    const QDate d2(2022, 3, 20);
    // Index 0 passes every date. An index from 1 to 12 compares only the month, so March 2019
    // passes. Index 13 uses the custom range with both ends included, and a reversed range passes
    // nothing.
    QTest::newRow("todos") << QDate(2019, 7, 4) << 0 << d1 << d2 << true;
    QTest::newRow("marzo de otro año") << QDate(2019, 3, 4) << 3 << d1 << d2 << true;
    QTest::newRow("abril") << QDate(2022, 4, 4) << 3 << d1 << d2 << false;
    QTest::newRow("primer día del rango") << d1 << 13 << d1 << d2 << true;
    QTest::newRow("último día del rango") << d2 << 13 << d1 << d2 << true;
    QTest::newRow("fuera del rango") << d2.addDays(1) << 13 << d1 << d2 << false;
    QTest::newRow("rango al revés") << d1 << 13 << d2 << d1 << false;
}

void tst_reglasVentanaInformes::filtroDeMes()
{
    QFETCH(QDate, fecha);
    QFETCH(int, indice);
    QFETCH(QDate, desde);
    QFETCH(QDate, hasta);
    QFETCH(bool, pasa);
    QCOMPARE(fechaEnMesSeleccionado(fecha, indice, desde, hasta), pasa);
}

void tst_reglasVentanaInformes::accionDelBoton_data()
{
    QTest::addColumn<int>("anno");
    QTest::addColumn<int>("mes");
    QTest::addColumn<int>("profesional");
    QTest::addColumn<int>("accion");
    // "Todas" is code 9 in the generic list.
    QTest::newRow("sin año") << 0 << 13 << 3 << int(accionSeguimiento::AvisoAnnoNoSeleccionado);
    QTest::newRow("rango y profesional")
        << 2022 << 13 << 3 << int(accionSeguimiento::LibroProfesional);
    QTest::newRow("rango y todas") << 2022 << 13 << 9 << int(accionSeguimiento::Tabla);
    QTest::newRow("mes y profesional") << 2022 << 3 << 3 << int(accionSeguimiento::Tabla);
}

void tst_reglasVentanaInformes::accionDelBoton()
{
    QFETCH(int, anno);
    QFETCH(int, mes);
    QFETCH(int, profesional);
    QFETCH(int, accion);
    // The fourth argument is the code that means every professional.
    QCOMPARE(int(decidirSeguimiento(anno, mes, profesional, 9)), accion);
}

void tst_reglasVentanaInformes::titulos()
{
    seleccionSeguimiento s = marzo2022();
    QCOMPARE(tituloSeguimiento(s),
             QStringLiteral("Tabla Recogida Datos de Atencion en el mes de Marzo"));
    // With the custom month, the title shows the range as dd/MM/yyyy instead of the month's name.
    s.indiceMes = mesPersonalizado;
    s.textoMes = QStringLiteral("Personalizado");
    s.desde = QDate(2022, 2, 1);
    s.hasta = QDate(2022, 3, 15);
    QCOMPARE(tituloSeguimiento(s),
             QStringLiteral("Tabla Recogida Datos de Atencion en el rango "
                            "Personalizado 01/02/2022 - 15/03/2022"));
}

void tst_reglasVentanaInformes::tablaPorModalidadYGrupo_data()
{
    QTest::addColumn<int>("tipoInstalacion");
    QTest::addColumn<QList<QStringList>>("filas");
    // Appointments of March 2022: three with the lawyer (one remote), one
    // with the coordinator, one of unknown modality with a municipal child
    // psychologist, one remote itinerant, one with the educator (no column),
    // one cancelled with the psychologist; one in April.
    QTest::newRow("tipo 1: la coordinadora con trabajo social")
        << 1
        << QList<QStringList>{{"Atencion Presencial", "", "0", "1", "1", "2", "1", "1", "0"},
                              {"Atencion Telematica", "", "0", "0", "0", "1", "1", "0", "1"},
                              {"Total", "2", "0", "1", "1", "3", "2", "1", "1"}};
    QTest::newRow("tipo 3: columna de la coordinadora")
        << 3
        << QList<QStringList>{{"Atencion Presencial", "", "0", "0", "1", "2", "1", "1", "0", "1"},
                              {"Atencion Telematica", "", "0", "0", "0", "1", "1", "0", "1", "0"},
                              {"Total", "2", "0", "0", "1", "3", "2", "1", "1", "1"}};
}

void tst_reglasVentanaInformes::tablaPorModalidadYGrupo()
{
    QFETCH(int, tipoInstalacion);
    QFETCH(QList<QStringList>, filas);
    const QDate marzo(2022, 3, 8);
    datosMujer ana = pruebas::mujer(1);
    ana.citas << citaDe(1, marzo, 5) << citaDe(1, marzo, 5)
              << citaDe(1, marzo, 5, 5, objetoAuxiliar::Telematica) << citaDe(1, marzo, 8)
              << citaDe(1, QDate(2022, 4, 1), 5);
    datosMujer hijo = pruebas::mujer(2);
    hijo.citas << citaDe(2, marzo, 6, 5, objetoAuxiliar::Desconocida_Modalidad)
               << citaDe(2, marzo, 7, 5, objetoAuxiliar::Telematica) << citaDe(2, marzo, 11)
               << citaDe(2, marzo, 3, objetoAuxiliar::Anulada, 0, objetoAuxiliar::No);
    const informes::tablaInforme t = tablaSeguimientoMensual(mapaMujeres{{1, ana}, {2, hijo}},
                                                             marzo2022(tipoInstalacion), areas());
    // Kind 3 adds one column. The header text, misspelling included, must match exactly.
    QCOMPARE(t.cabecera.size(), tipoInstalacion == 3 ? 10 : 9);
    QCOMPARE(t.cabecera.at(3), QStringLiteral("Nº atenciones Trabajadoras Sociales"));
    if (tipoInstalacion == 3)
        QCOMPARE(t.cabecera.last(), QStringLiteral("Nº atencioens Coordinadora"));
    QCOMPARE(t.filas, filas);
}

void tst_reglasVentanaInformes::casosNuevos()
{
    // New when the first attention is in the month and she has a first-
    // attention appointment; its modality decides, wherever it lies.
    datosMujer remota = pruebas::mujer(1);
    remota.fechaPrimeraAtencion = QDate(2022, 3, 2);
    remota.citas << citaDe(1, QDate(2022, 3, 2), 1, objetoAuxiliar::Seguimiento)
                 << citaDe(1, QDate(2022, 5, 2), 1, objetoAuxiliar::Primera_Atencion,
                           objetoAuxiliar::Telematica)
                 << citaDe(1, QDate(2022, 3, 9), 1, objetoAuxiliar::Primera_Atencion);
    datosMujer sinPrimera = pruebas::mujer(2);
    sinPrimera.fechaPrimeraAtencion = QDate(2022, 3, 2);
    sinPrimera.citas << citaDe(2, QDate(2022, 3, 2), 1);
    datosMujer sinCitas = pruebas::mujer(3);
    sinCitas.fechaPrimeraAtencion = QDate(2022, 3, 2);
    datosMujer presencial = pruebas::mujer(4);
    presencial.fechaPrimeraAtencion = QDate(2022, 3, 30);
    presencial.citas << citaDe(4, QDate(2022, 3, 30), 1, objetoAuxiliar::Primera_Atencion,
                               objetoAuxiliar::Desconocida_Modalidad);
    datosMujer deFebrero = pruebas::mujer(5);
    deFebrero.fechaPrimeraAtencion = QDate(2022, 2, 2);
    deFebrero.citas << citaDe(5, QDate(2022, 3, 2), 1, objetoAuxiliar::Primera_Atencion);
    const informes::tablaInforme t = tablaSeguimientoMensual(
        mapaMujeres{{1, remota}, {2, sinPrimera}, {3, sinCitas}, {4, presencial}, {5, deFebrero}},
        marzo2022(), areas());
    // Rows 0 and 1 are the in-person and remote counts of new cases, and row 2 is their total. Two
    // of the five women are new, one in each modality.
    QCOMPARE(t.filas.at(0).at(2), QStringLiteral("1"));
    QCOMPARE(t.filas.at(1).at(2), QStringLiteral("1"));
    QCOMPARE(t.filas.at(2).at(2), QStringLiteral("2"));
    // The Total row's column 1 reads 4 for these five records.
    QCOMPARE(t.filas.at(2).at(1), QStringLiteral("4"));
}

void tst_reglasVentanaInformes::sinNadaEnElMes()
{
    datosMujer ana = pruebas::mujer(1);
    ana.fechaPrimeraAtencion = QDate(2022, 3, 1);
    ana.citas << citaDe(1, QDate(2022, 3, 1), 5, objetoAuxiliar::Primera_Atencion);
    seleccionSeguimiento s = marzo2022();
    // March in the second half of the year.
    s.periodo = 2;
    const informes::tablaInforme t = tablaSeguimientoMensual({{1, ana}}, s, areas());
    const QStringList ceros{"Total", "0", "0", "0", "0", "0", "0", "0", "0"};
    QCOMPARE(t.filas.last(), ceros);
    // An empty map gives the same all-zero Total row, with one cell per column of a kind 1
    // installation.
    QCOMPARE(tablaSeguimientoMensual({}, marzo2022(), areas()).filas.last(), ceros);
}

QTEST_GUILESS_MAIN(tst_reglasVentanaInformes)
#include "tst_reglasVentanaInformes.moc"
