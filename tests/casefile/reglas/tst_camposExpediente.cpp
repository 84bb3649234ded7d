// The case file's fields without widgets: the mandatory fields of each case
// type, the date of first attention by the year of the case number, the codes
// a combo box shows and hands back, and the one table of fields and widgets.

#include <QtTest>

#include <QSet>

#include "casefile/reglas/camposExpediente.h"
#include "core/estadoFila.h"
#include "core/objetoAuxiliar.h"
#include "expedientesPrueba.h"

using namespace camposExpediente;
using OA = objetoAuxiliar;

// Lets clase serve as a QTest data column.
Q_DECLARE_METATYPE(camposExpediente::clase)

namespace {

// The countries that faltantesObligatorios accepts; the data rows show that matching is case
// sensitive, since "francia" and "españa" count as wrong.
const QStringList paises{QStringLiteral("España"), QStringLiteral("España (Retornada)"),
                         QStringLiteral("Francia"), QStringLiteral("Marruecos"),
                         QStringLiteral("Doble Nacionalidad")};

// An aggressor that passes all four aggressor checks; the data rows spoil single fields of it.
OA::datosAgresor agresor(const QString &nombre, int estado = estadoFila::Nueva)
{
    OA::datosAgresor a;
    a.nombre = nombre;
    a.estadoEnBaseDatos = estado;
    a.relacionAgresor = 1;
    a.tiempoRelacion = 2;
    a.paisOrigen = QStringLiteral("Francia");
    a.zonaGeografica = QStringLiteral("Francia");
    return a;
}

// An order with both checked fields set, so it adds no line unless a row clears one of them.
OA::datosOrdenJudicial orden(int estado = estadoFila::Nueva)
{
    OA::datosOrdenJudicial o;
    o.estadoEnBaseDatos = estado;
    o.momentoJuridico = 1;
    o.tipoOrden = 1;
    return o;
}

// A case file of type 1 that lacks nothing.
OA::datosMujer completa()
{
    // Each field set here silences one of the twelve lines that the "tipo 1 vacio" row expects.
    OA::datosMujer m;
    m.expediente = OA::Mujer_victima_violencia_genero;
    m.procedenciaVictima = 1;
    m.estadoCivil = 1;
    m.agresores = {agresor(QStringLiteral("Pedro"))};
    m.fechaNacimiento = QDate(1980, 1, 1);
    m.vivienda.situacionConvivencia = 1;
    m.vivienda.estadoVivienda = 1;
    m.paisOrigen = QStringLiteral("España");
    m.zonaGeografica = QStringLiteral("España");
    m.nivelEstudios = 1;
    m.situacionLaboral = 1;
    m.ingresos = 1;
    m.ordenesJudiciales = {orden()};
    return m;
}

// The exact text returned for a missing initial legal situation; situacionLegalInicial only asks
// whether the result contains it.
const QString lineaLegal = QStringLiteral(
    "- Para mujeres con nacionalidad diferene a Española, es obligatorio rellenar la situacion "
    "Legal Inicial");

} // namespace

class tst_camposExpediente : public QObject
{
    Q_OBJECT

private slots:
    void faltantes_data();
    void faltantes();
    void situacionLegalInicial_data();
    void situacionLegalInicial();
    void fechaPorAnno_data();
    void fechaPorAnno();
    void instalacionesQueCorrigen();
    void codigosDeDesplegables_data();
    void codigosDeDesplegables();
    void tablaDeCampos();
};

void tst_camposExpediente::faltantes_data()
{
    // Expected lines are compared as a whole list, so both the texts and their order count.
    QTest::addColumn<OA::datosMujer>("mujer");
    QTest::addColumn<QStringList>("lineas");

    // With only the type set, all twelve type 1 lines come back, in this fixed order.
    OA::datosMujer soloTipo;
    soloTipo.expediente = OA::Mujer_victima_violencia_genero;
    QTest::newRow("tipo 1 vacio")
        << soloTipo
        << QStringList{"- Procedencia de la victima",   "- Estado Civil",
                       "- Añadir un agresor",           "- Año de nacimiento",
                       "- Situacion de la convivencia", "- Situacion de la vivienda",
                       "- Nacionalidad Correcta",       "- Pais/region de origen Correcto",
                       "- Nivel de formacion",          "- Actividad laboral",
                       "- Ingresos mensuales",          "- Hay que añadir una orden Judicial"};

    // With everything else complete, an unknown type yields only its own line.
    OA::datosMujer tipo0 = completa();
    tipo0.expediente = OA::Desconocido_Expediente;
    QTest::newRow("tipo 0") << tipo0 << QStringList{"- Tipo Expediente"};
    // Type 2 goes through the same checks as type 1, so zero income is flagged.
    OA::datosMujer tipo2 = completa();
    tipo2.expediente = OA::Menor_victima_violencia_genero;
    tipo2.ingresos = 0;
    QTest::newRow("tipo 2") << tipo2 << QStringList{"- Ingresos mensuales"};
    QTest::newRow("completo") << completa() << QStringList();

    // These types are not checked, so even an empty case file yields nothing.
    for (int tipo : {3, 6, 7, 8}) {
        OA::datosMujer m;
        m.expediente = quint8(tipo);
        QTest::addRow("tipo %d sin comprobaciones", tipo) << m << QStringList();
    }
    // Type 4 asks only for the kinship, and any nonzero value clears it.
    OA::datosMujer tipo4;
    tipo4.expediente = OA::Otra_persona_dependiente;
    QTest::newRow("tipo 4") << tipo4 << QStringList{"- Tipo Parentesco"};
    tipo4.parentesco = 2;
    QTest::newRow("tipo 4 con parentesco") << tipo4 << QStringList();
    // Type 5 with kinship 0 asks for the reason of specialised attention instead.
    OA::datosMujer tipo5;
    tipo5.expediente = OA::Atencion_especializada;
    tipo5.parentesco = 0;
    QTest::newRow("tipo 5") << tipo5 << QStringList{"- Motivo Atencion Especializada"};

    // A closed case (baja.baja true) is not checked, even with every field empty.
    OA::datosMujer cerrado = soloTipo;
    cerrado.baja.baja = true;
    QTest::newRow("caso cerrado") << cerrado << QStringList();

    // Each aggressor's four checks together, in list order, skipping marked ones.
    OA::datosMujer agresores = completa();
    // "Ana" fails all four checks; her lowercase "francia" is not in paises.
    OA::datosAgresor vacio = agresor(QStringLiteral("Ana"));
    vacio.relacionAgresor = 0;
    vacio.tiempoRelacion = 0;
    vacio.paisOrigen = QStringLiteral("francia");
    vacio.zonaGeografica.clear();
    // "Luis" uses unknown-country spellings that are expected to add no line.
    OA::datosAgresor desconocido = agresor(QStringLiteral("Luis"));
    desconocido.paisOrigen = QStringLiteral("DESCONOCIDA");
    desconocido.zonaGeografica = QStringLiteral("Desconocida");
    // "Borrado" has Ana's gaps but is marked for deletion, so it adds nothing.
    OA::datosAgresor marcado = vacio;
    marcado.nombre = QStringLiteral("Borrado");
    marcado.estadoEnBaseDatos = estadoFila::Eliminar;
    agresores.agresores = {marcado, vacio, desconocido};
    QTest::newRow("agresores")
        << agresores
        << QStringList{"- Añadir la Relacion con el agresor: Ana",
                       "- Añadir Tiempo de relacion con el agresor: Ana (Dejar vacio si no se "
                       "conoce)",
                       "- La Nacionalidad es incorrecta del agresor: Ana (Dejar vacio si no se "
                       "conoce)",
                       "- El Pais/region de origen es incorrecto del agresor: Ana"};
    // With every aggressor and order marked for deletion no line is expected, so marked entries
    // still count as present for "Añadir un agresor" and the order line.
    OA::datosMujer todosMarcados = completa();
    todosMarcados.agresores = {marcado};
    todosMarcados.ordenesJudiciales = {orden(estadoFila::Eliminar)};
    QTest::newRow("todos marcados") << todosMarcados << QStringList();

    // Positions count the orders marked for deletion.
    OA::datosMujer ordenes = completa();
    // Orders are numbered from 1 over the whole list: marcada is 1 and skipped, sinMomento is 2,
    // sinNada is 3, and sinNada's unchanged state does not exempt it.
    OA::datosOrdenJudicial sinMomento = orden();
    sinMomento.momentoJuridico = 0;
    OA::datosOrdenJudicial sinNada = orden(estadoFila::SinCambios);
    sinNada.momentoJuridico = 0;
    sinNada.tipoOrden = 0;
    OA::datosOrdenJudicial marcada = sinNada;
    marcada.estadoEnBaseDatos = estadoFila::Eliminar;
    ordenes.ordenesJudiciales = {marcada, sinMomento, sinNada};
    QTest::newRow("ordenes") << ordenes
                             << QStringList{"- Añadir Momento Juridico de la Orden: 2",
                                            "- Añadir Momento Juridico de la Orden: 3",
                                            "- Añadir el Tipo de la Orden: 3"};

    OA::datosMujer visitas = completa();
    // One underage child makes the paternal visits mandatory; any nonzero value, 2 here, clears
    // the line.
    visitas.vivienda.numeroHijosMenores = 1;
    QTest::newRow("visitas") << visitas << QStringList{"- Hay que añadir las Visitas Paternas"};
    visitas.vivienda.visitasPaternas = 2;
    QTest::newRow("visitas indicadas") << visitas << QStringList();

    OA::datosMujer nacida1900 = completa();
    // A birth date in 1900 counts as a missing year of birth.
    nacida1900.fechaNacimiento = QDate(1900, 12, 31);
    QTest::newRow("nacida en 1900") << nacida1900 << QStringList{"- Año de nacimiento"};

    OA::datosMujer pais = completa();
    // Both values fail the list; the initial legal situation is set so that its own line stays
    // out.
    pais.paisOrigen = QStringLiteral("Desconocida");
    pais.zonaGeografica = QStringLiteral("españa");
    pais.situacionLegalInicial = 1;
    QTest::newRow("paises no validos")
        << pais << QStringList{"- Nacionalidad Correcta", "- Pais/region de origen Correcto"};
}

void tst_camposExpediente::faltantes()
{
    QFETCH(OA::datosMujer, mujer);
    QFETCH(QStringList, lineas);
    QCOMPARE(faltantesObligatorios(mujer, paises), lineas);
}

void tst_camposExpediente::situacionLegalInicial_data()
{
    // pais and doble fill the nationality fields; falta says whether lineaLegal must appear.
    QTest::addColumn<QString>("pais");
    QTest::addColumn<QString>("doble");
    QTest::addColumn<int>("legalInicial");
    QTest::addColumn<bool>("falta");

    // A foreign nationality with situation 0 needs the legal line, and any nonzero situation
    // clears it.
    QTest::newRow("Francia") << "Francia"
                             << "" << 0 << true;
    QTest::newRow("Francia con situacion") << "Francia"
                                           << "" << 2 << false;
    QTest::newRow("España") << "España"
                            << "" << 0 << false;
    QTest::newRow("Retornada") << "España (Retornada)"
                               << "" << 0 << false;
    // A double nationality is exempt only when the second text contains lowercase "española":
    // "España" and "Francia" both still need the line.
    QTest::newRow("doble española") << "Doble Nacionalidad"
                                    << "francesa y española" << 0 << false;
    QTest::newRow("doble España mayuscula") << "Doble Nacionalidad"
                                            << "España" << 0 << true;
    QTest::newRow("doble otra") << "Doble Nacionalidad"
                                << "Francia" << 0 << true;
    // No nationality: its own line, not this one.
    QTest::newRow("vacia") << ""
                           << "" << 0 << false;
}

void tst_camposExpediente::situacionLegalInicial()
{
    QFETCH(QString, pais);
    QFETCH(QString, doble);
    QFETCH(int, legalInicial);
    QFETCH(bool, falta);
    OA::datosMujer m = completa();
    m.paisOrigen = pais;
    m.dobleNacionalidad = doble;
    m.situacionLegalInicial = quint8(legalInicial);
    QCOMPARE(faltantesObligatorios(m, paises).contains(lineaLegal), falta);
}

void tst_camposExpediente::fechaPorAnno_data()
{
    QTest::addColumn<QDate>("guardada");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QDate>("mostrada");

    const QDate marzo24(2024, 3, 10);
    // Today is fixed at 2026-12-13 in fechaPorAnno; two digits "23" mean 2023 and the stored month
    // and day are kept, so 10 March 2024 becomes 10 March 2023.
    QTest::newRow("dos cifras") << marzo24 << "145/23" << QDate(2023, 3, 10);
    QTest::newRow("cuatro cifras, mismo año")
        << QDate(2022, 5, 5) << "12/2022" << QDate(2022, 5, 5);
    QTest::newRow("cuatro cifras") << marzo24 << "12/2021" << QDate(2021, 3, 10);
    QTest::newRow("sin barra") << marzo24 << "2020" << QDate(2020, 3, 10);
    // Only the part after the last '/' is read.
    QTest::newRow("ultima parte de varias") << marzo24 << "3/7/22" << QDate(2022, 3, 10);
    // An invalid stored date gives 1 January of the case number's year.
    QTest::newRow("fecha no valida") << QDate() << "145/23" << QDate(2023, 1, 1);
    // The year after today's, 2027, is accepted; 2028 is not.
    QTest::newRow("año siguiente") << marzo24 << "1/2027" << QDate(2027, 3, 10);
    // Implausible endings leave the stored date.
    QTest::newRow("letras") << marzo24 << "7/ab" << marzo24;
    QTest::newRow("parte vacia") << marzo24 << "145/" << marzo24;
    QTest::newRow("tres cifras") << marzo24 << "145/123" << marzo24;
    QTest::newRow("una cifra") << marzo24 << "145/3" << marzo24;
    QTest::newRow("antes de 1900") << marzo24 << "145/1752" << marzo24;
    QTest::newRow("despues del año siguiente") << marzo24 << "145/2028" << marzo24;
    // "99" would mean 2099, past the year after today, so the stored date stays.
    QTest::newRow("dos cifras futuras") << marzo24 << "145/99" << marzo24;
    QTest::newRow("blanco") << marzo24 << "145/ 23" << marzo24;
    QTest::newRow("signo") << marzo24 << "145/+23" << marzo24;
    QTest::newRow("cifras no ASCII") << marzo24 << QString::fromUtf8("145/٢٣") << marzo24;
    QTest::newRow("vacio") << marzo24 << "" << marzo24;
    // With neither a valid date nor a readable year the result stays invalid.
    QTest::newRow("sin fecha ni año") << QDate() << "x" << QDate();
    // A day the year lacks keeps the stored date.
    QTest::newRow("29 de febrero") << QDate(2024, 2, 29) << "1/23" << QDate(2024, 2, 29);
}

void tst_camposExpediente::fechaPorAnno()
{
    QFETCH(QDate, guardada);
    QFETCH(QString, numero);
    QFETCH(QDate, mostrada);
    // The fixed today keeps the upper year limit at 2027 whatever day the test runs.
    QCOMPARE(fechaPorAnnoExpediente(guardada, numero, QDate(2026, 12, 13)), mostrada);
}

void tst_camposExpediente::instalacionesQueCorrigen()
{
    // Checks installation types 0 to 6; only 0 and 3 are expected to correct the year.
    QList<int> corrigen;
    for (int tipo = 0; tipo <= 6; ++tipo)
        if (corrigeAnnoExpediente(tipo))
            corrigen << tipo;
    QCOMPARE(corrigen, (QList<int>{0, 3}));
}

void tst_camposExpediente::codigosDeDesplegables_data()
{
    // tipo picks the mapping between stored codes and combo items; items is the combo's item
    // count.
    QTest::addColumn<clase>("tipo");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("indice");
    // What a stored and a new case file hand back for that index.
    QTest::addColumn<int>("guardado");
    QTest::addColumn<int>("nuevo");

    // Indice maps a code to the same index while it is below items; code 9 with 8 items, 255, or
    // an empty list give -1.
    QTest::newRow("indice") << clase::Indice << 3 << 8 << 3 << 3 << 3;
    // For index -1 a stored case file keeps its code, 9, while a new one hands back -1.
    QTest::newRow("indice fuera") << clase::Indice << 9 << 8 << -1 << 9 << -1;
    QTest::newRow("byte 255") << clase::Indice << 255 << 8 << -1 << 255 << -1;
    QTest::newRow("lista vacia") << clase::Indice << 0 << 0 << -1 << 0 << -1;
    QTest::newRow("si") << clase::SiNo << 1 << 2 << 1 << 1 << 1;
    QTest::newRow("no") << clase::SiNo << 0 << 2 << 0 << 0 << 0;
    // Procedencia reorders the items: code 16 sits at index 6, 6 at 7 and 15 at 16, and each index
    // gives its code back unchanged.
    QTest::newRow("procedencia SAVG") << clase::Procedencia << 16 << 21 << 6 << 16 << 16;
    QTest::newRow("procedencia 6") << clase::Procedencia << 6 << 21 << 7 << 6 << 6;
    QTest::newRow("procedencia otras") << clase::Procedencia << 15 << 21 << 16 << 15 << 15;
    QTest::newRow("procedencia 0") << clase::Procedencia << 0 << 21 << 0 << 0 << 0;
    // An unknown code has index -1; a stored case file keeps 40 and a new one gets 0, unlike
    // Indice.
    QTest::newRow("procedencia fuera") << clase::Procedencia << 40 << 21 << -1 << 40 << 0;
    // Vivienda swaps places: code 6 is at index 10 and 7 at index 6; 11 is unknown and a new case
    // file gets 0.
    QTest::newRow("vivienda otra") << clase::Vivienda << 6 << 11 << 10 << 6 << 6;
    QTest::newRow("vivienda 7") << clase::Vivienda << 7 << 11 << 6 << 7 << 7;
    QTest::newRow("vivienda fuera") << clase::Vivienda << 11 << 11 << -1 << 11 << 0;
}

void tst_camposExpediente::codigosDeDesplegables()
{
    QFETCH(clase, tipo);
    QFETCH(int, codigo);
    QFETCH(int, items);
    QFETCH(int, indice);
    QFETCH(int, guardado);
    QFETCH(int, nuevo);
    // Each row checks both directions: code to index, then that index back to a code for a stored
    // and for a new case file.
    QCOMPARE(indiceParaCodigo(tipo, codigo, items), indice);
    QCOMPARE(codigoDeIndice(tipo, indice, codigo, false), guardado);
    QCOMPARE(codigoDeIndice(tipo, indice, codigo, true), nuevo);
}

// Every field a widget shows goes through the table both ways, each widget
// once: a record copied field by field through it equals the original in every
// member the form holds, and nothing else is written.
void tst_camposExpediente::tablaDeCampos()
{
    // A case file with every member filled, so any field the table misses shows up as a
    // difference.
    const OA::datosMujer original = pruebas::mujerCompleta(1700000000123ULL, 7);
    OA::datosMujer copia;
    QSet<QString> widgets;
    for (const campo &c : tabla()) {
        // A widget named twice fails at once, with its name as the message.
        QVERIFY2(!widgets.contains(QLatin1String(c.widget)), c.widget);
        widgets.insert(QLatin1String(c.widget));
        // Each entry reads its value from the original and writes it into the copy, which starts
        // default.
        c.escribir(copia, c.leer(original));
    }
    // 80 distinct names with no duplicate means the table has exactly 80 entries.
    QCOMPARE(widgets.size(), 80);

    // What the form does not show: header, computed fields, sub-record keys,
    // the dependants' count, the closure and every list.
    OA::datosMujer esperada = original;
    // Members the form does not carry take a default case file's values, which is all the copy
    // ever holds for them.
    const OA::datosMujer vacia;
    esperada.estadoEnBaseDatos = vacia.estadoEnBaseDatos;
    esperada.id = vacia.id;
    esperada.annoAtencion = vacia.annoAtencion;
    esperada.rangoEdad = vacia.rangoEdad;
    esperada.vivienda.numeroFamiliaDependiente = 0;
    esperada.baja = vacia.baja;
    esperada.tipoViolencias.clear();
    esperada.derivaciones.clear();
    esperada.ayudas.clear();
    esperada.incidenciasAtenpro.clear();
    esperada.centrosEmergencia.clear();
    esperada.agresores.clear();
    esperada.ordenesJudiciales.clear();
    esperada.dependientes.clear();
    esperada.citas.clear();
    esperada.ficheros.clear();
    esperada.escalaRiesgo.clear();
    esperada.planIndividualizado.clear();
    esperada.planIndividualizadoMenor.clear();
    esperada.evaluacionInicial.clear();
    // An empty list means every shown member made the round trip and nothing beyond them was
    // written.
    QCOMPARE(pruebas::diferenciasMujer(esperada, copia), QStringList());

    // A code of no item written back as -1 becomes 255 in a one-byte code.
    for (const campo &c : tabla())
        if (QLatin1String(c.widget) == QLatin1String("ingresosBox"))
            c.escribir(copia, -1);
    QCOMPARE(int(copia.ingresos), 255);
}

// Runs without an application object, since these rules touch no widgets.
QTEST_APPLESS_MAIN(tst_camposExpediente)
#include "tst_camposExpediente.moc"
