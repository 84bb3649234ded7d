// The regional lists: the preview of their sheets, and the yearly women list
// and the closures list turned into women against the loaded ones (new women,
// loaded women updated on a copy, typed ids, empty case numbers, blank rows,
// the ids given to new women, the closure's professional and reasons).

#include <QtTest>

#include <QTemporaryDir>

#include "core/estadoFila.h"
#include "core/objetoAuxiliar.h"
#include "exchange/reglas/listadosImportacion.h"
#include "libroPrueba.h"
#include "office/libroExcel.h"

using OA = objetoAuxiliar;
using namespace listadosImportacion;
using resultadoImportacion::filaInforme;
using resultadoImportacion::generadorIds;
using resultadoImportacion::resultadoLectura;
using resultadoImportacion::tablaTextos;

namespace {

// A preview row: column 0 (typed id) and the sheet columns by letter.
QStringList fila(int columnas, const QString &indice, const QMap<QString, QString> &celdas)
{
    // Index c holds the cell of the sheet column xlsx::columnName(c); columns absent from the map
    // become empty strings. With columnas 53 the row runs from column A to AZ after the typed id,
    // and with 15 it runs from A to N, as the sheets' widths require.
    QStringList r{indice};
    for (int c = 1; c < columnas; ++c)
        r.append(celdas.value(xlsx::columnName(c)));
    return r;
}

tablaTextos vista(const QVector<QStringList> &filas)
{
    // Marking the table present is what separates a read sheet from the default tablaTextos(),
    // which the readers turn into an empty result at the end of bajas.
    tablaTextos t;
    t.presente = true;
    t.filas = filas;
    return t;
}

// A fixed clock: every new woman would get the same time without the generator.
generadorIds idsFijos(QSet<quint64> ocupados = {})
{
    // The clock never moves, so any difference between new women's ids has to come from the
    // generator itself, as idsDistintosYCrecientes checks.
    return generadorIds(std::move(ocupados), [] { return qint64(1700000000000); });
}

// A loaded woman with her housing and closure rows stored.
OA::datosMujer cargada(quint64 id, const QString &expediente)
{
    // The stored keys are non-zero on purpose: indexDB comes out as 100 for id 1000, housing 40
    // and closure 50. The updating tests check that these keys survive. The aggressor and violence
    // records keep the default database state, so appended records can be told apart from stored
    // ones.
    OA::datosMujer m;
    m.id = id;
    m.indexDB = int(id / 10);
    m.numeroExpedienteMunicipal = expediente;
    m.nombre = QStringLiteral("Nombre%1").arg(id);
    m.apellido1 = QStringLiteral("Primero");
    m.apellido2 = QStringLiteral("Segundo");
    m.fechaPrimeraAtencion = QDate(2019, 4, 2);
    m.annoAtencion = 2019;
    m.vivienda.id = 40;
    m.vivienda.estadoVivienda = 1;
    m.baja.id = 50;
    m.baja.motivoBajaOtro = QStringLiteral("anterior");
    m.telefonoMovil = QStringLiteral("600000000");
    OA::datosAgresor a;
    a.indexDB = 7;
    a.id = id;
    a.nombre = QStringLiteral("Previo");
    m.agresores = {a};
    OA::datosViolencia v;
    v.indexDB = 8;
    v.id = id;
    v.violenciaSufrida = 5;
    m.tipoViolencias = {v};
    return m;
}

} // namespace

// Each slot builds its rows in memory with fila and vista and calls the readers directly, except
// the last one, which writes a real workbook.
class tst_listadosImportacion : public QObject
{
    Q_OBJECT

private slots:
    void mujerNueva();
    void mujerCargadaActualizada();
    void identificacionDeLaFila_data();
    void identificacionDeLaFila();
    void expedienteRepetidoEnElListado();
    void filaEnBlanco();
    void idsDistintosYCrecientes();
    void bajas();
    void profesionalPorNombre_data();
    void profesionalPorNombre();
    void buscarIdExpediente();
    void vistaPreviaDeUnLibro();
};

void tst_listadosImportacion::mujerNueva()
{
    // Only the labelled columns are filled; every other cell is empty. The asserted codes below
    // are whatever the reader maps these exact labels to.
    const QStringList f = fila(53, QString(),
                               {{"B", "45000"},
                                {"C", "7/2023"},
                                {"D", "Maria del Carmen"},
                                {"F", "MUJER"},
                                {"G", "FEMENINO"},
                                {"H", "Padres Madres"},
                                {"I", "VIOGEN"},
                                {"J", "SI"},
                                {"K", "NO"},
                                {"L", "Si"},
                                {"M", "> 65 AÑOS"},
                                {"N", "DE 41-55 AÑOS"},
                                {"O", "SI"},
                                {"R", "Si"},
                                {"S", "si"},
                                {"AD", "insultos"},
                                {"AE", "SALUD MENTAL"},
                                {"AF", "CASADA"},
                                {"AG", "Exmarido"},
                                {"AH", "SI CONVIVE"},
                                {"AI", "CON ORDEN PROTECCIÓN-EN VIGOR"},
                                {"AJ", "SIN DENUNCIA"},
                                {"AK", "SI-OTRAS"},
                                {"AL", "SI-MAYORES Y MENORES EDAD"},
                                {"AM", "Sola Con Hijos"},
                                {"AN", "Alquilada"},
                                {"AO", "> 5 AÑOS HASTA 10 AÑOS"},
                                {"AP", "Española"},
                                {"AQ", "DESCONOCIDA/NO FIGURA EN EXPTE."},
                                {"AR", "España"},
                                {"AS", "Marruecos"},
                                {"AT", "SIN AUTORIZACIÓN RESIDENCIA Y TRABAJO"},
                                {"AU", "SUPERIORES"},
                                {"AV", "SIN HOMOLOGAR "},
                                {"AW", "DESEMPLEADO/A"},
                                {"AX", "TRABAJO JORNADA PARCIAL"},
                                {"AY", "SIN INGRESOS"},
                                {"AZ", "SI"}});
    // With no occupied ids, the first new woman receives the clock's value unchanged.
    generadorIds ids = idsFijos();
    const resultadoLectura r = leerListadoMujeres(vista({f}), {}, ids);
    QCOMPARE(r.mujeres.size(), 1);
    const OA::datosMujer m = r.mujeres.first();
    QCOMPARE(m.id, quint64(1700000000000));
    QCOMPARE(m.estadoEnBaseDatos, int(estadoFila::Nueva));
    QCOMPARE(m.numeroExpedienteMunicipal, QString("7/2023"));
    // The year 2023 matches the suffix of the case number "7/2023", and the first-attention date
    // is the first of January of that year.
    QCOMPARE(m.annoAtencion, 2023);
    QCOMPARE(m.fechaPrimeraAtencion, QDate(2023, 1, 1));
    // The name is split at the first space: "Maria" becomes the name and "del Carmen" goes whole
    // into the first surname.
    QCOMPARE(m.nombre, QString("Maria"));
    QCOMPARE(m.apellido1, QString("del Carmen"));
    QCOMPARE(int(m.expediente), 1);
    QCOMPARE(m.sexo, 0);
    QCOMPARE(m.parentesco, 2);
    QCOMPARE(int(m.procedenciaVictima), 13);
    QCOMPARE(m.discapacidadFisica, true);
    QCOMPARE(m.discapacidadPsiquica, false);
    QCOMPARE(m.discapacidadSensorial, true);
    QCOMPARE(int(m.rangoEdad), 6);
    QCOMPARE(int(m.problematicaNecesidades), 3);
    QCOMPARE(int(m.estadoCivil), 2);
    QCOMPARE(m.paisOrigen, QString("Española"));
    QCOMPARE(m.zonaGeografica, QString("España"));
    QCOMPARE(int(m.situacionLegal), 2);
    QCOMPARE(int(m.nivelEstudios), 5);
    QCOMPARE(int(m.situacionLaboral), 4);
    QCOMPARE(int(m.ingresos), 1);
    QCOMPARE(m.vivienda.numeroHijosMayores, 1);
    QCOMPARE(m.vivienda.numeroHijosMenores, 1);
    QCOMPARE(int(m.vivienda.situacionConvivencia), 1);
    QCOMPARE(int(m.vivienda.estadoVivienda), 3);

    // Yes in O and R, and the other violence's text: kinds 0, 3 and 15.
    QCOMPARE(m.tipoViolencias.size(), 3);
    QCOMPARE(int(m.tipoViolencias.at(0).violenciaSufrida), 0);
    QCOMPARE(int(m.tipoViolencias.at(1).violenciaSufrida), 3);
    QCOMPARE(int(m.tipoViolencias.at(2).violenciaSufrida), 15);
    QCOMPARE(m.tipoViolencias.at(2).violenciaSufridaOtro, QString("insultos"));

    QCOMPARE(m.agresores.size(), 1);
    const OA::datosAgresor a = m.agresores.first();
    QCOMPARE(int(a.rangoEdad), 5);
    QCOMPARE(a.relacionAgresor, 2);
    QCOMPARE(a.convivenciaVictima, true);
    QCOMPARE(a.tiempoRelacion, 4);
    // The label in AQ yields an empty country of origin rather than its text.
    QCOMPARE(a.paisOrigen, QString());
    QCOMPARE(a.zonaGeografica, QString("Marruecos"));
    QCOMPARE(int(a.nivelEstudios), 0); // the trailing blank is no label
    QCOMPARE(int(a.situacionLaboral), 3);
    // Fallbacks for data the row never gives: a birth date of 1900-01-01 here and an order start
    // of 2000-01-01 below.
    QCOMPARE(a.fechaNacimiento, QDate(1900, 1, 1));
    QCOMPARE(m.ordenesJudiciales.size(), 1);
    const OA::datosOrdenJudicial o = m.ordenesJudiciales.first();
    QCOMPARE(o.tipoOrden, 1);
    QCOMPARE(o.momentoJuridico, 1);
    QCOMPARE(o.victimaImputada, 3);
    QCOMPARE(o.inicioOrden, QDate(2000, 1, 1));
    QCOMPARE(o.ordenDeProteccion, false);

    // Each row produces one automatic appointment. Its date comes from the serial in column B,
    // which the reader turns into 2023-03-15.
    QCOMPARE(m.citas.size(), 1);
    const OA::datosCita c = m.citas.first();
    QCOMPARE(c.fechaCreacion, QDate(2023, 3, 15));
    QCOMPARE(c.fechaCita, QDateTime(QDate(2023, 3, 15), QTime(0, 0)));
    QCOMPARE(c.profesional, 1);
    QCOMPARE(c.tipoCita, 1);
    QCOMPARE(c.acude, 2);
    QCOMPARE(c.seguimiento, QString("Cita Generada Automaticamente"));
    QCOMPARE(c.valoracionRiesgo, 1);
    QCOMPARE(c.modalidadCita, 0);
    // Every child record is keyed by the woman's own id, so it follows her when the generator
    // assigns it.
    for (const auto &registro : {m.agresores.first().id, m.ordenesJudiciales.first().id,
                                 m.citas.first().id, m.tipoViolencias.first().id})
        QCOMPARE(registro, m.id);
    // A row whose labels all map raises no report line.
    QVERIFY(r.informe.isEmpty());
    // Sheet rows count from the header: the first data row is row 2.
    QCOMPARE(r.origen.value(m.id).fila, 2);
}

void tst_listadosImportacion::mujerCargadaActualizada()
{
    const QMap<quint64, OA::datosMujer> existentes{{1000, cargada(1000, "3/2019")}};
    // "  3/2019 " is padded and still finds the loaded woman with case number "3/2019".
    const QStringList f = fila(53, QString(),
                               {{"B", "45000"},
                                {"C", "  3/2019 "},
                                {"D", "Rosa Perez"},
                                {"F", "MENOR HIJO/A"},
                                {"P", "SI"},
                                {"AM", "Sola Sin Hijos"},
                                {"AG", "Marido"}});
    generadorIds ids = idsFijos();
    // The same row twice: the second one is applied on top of the loaded woman, not as a new
    // woman.
    const resultadoLectura r = leerListadoMujeres(vista({f, f}), existentes, ids);
    // Two rows of one loaded woman: one record, the later row's.
    QCOMPARE(r.mujeres.keys(), QList<quint64>{1000});
    const OA::datosMujer m = r.mujeres.value(1000);
    QCOMPARE(m.estadoEnBaseDatos, int(estadoFila::Editada));
    // Her database key survives the update.
    QCOMPARE(m.indexDB, 100);
    QCOMPARE(m.nombre, QString("Rosa"));
    QCOMPARE(m.apellido1, QString("Perez"));
    // The row gives only two words, so the second surname keeps its stored value.
    QCOMPARE(m.apellido2, QString("Segundo"));
    QCOMPARE(m.numeroExpedienteMunicipal, QString("3/2019"));
    QCOMPARE(int(m.expediente), 3);
    // Her date of first attention and year stay; her housing row keeps its
    // key and is rewritten with the row's values.
    QCOMPARE(m.fechaPrimeraAtencion, QDate(2019, 4, 2));
    QCOMPARE(m.annoAtencion, 2019);
    QCOMPARE(m.vivienda.id, 40);
    QCOMPARE(m.vivienda.estadoEnBaseDatos, int(estadoFila::Editada));
    // Column AM sets coexistence code 2. The row leaves AN empty, so the housing state becomes 0
    // and overwrites the stored 1.
    QCOMPARE(int(m.vivienda.situacionConvivencia), 2);
    QCOMPARE(int(m.vivienda.estadoVivienda), 0);
    // Her lists keep what they held and get the row's records appended.
    QCOMPARE(m.agresores.size(), 2);
    QCOMPARE(m.agresores.at(0).nombre, QString("Previo"));
    QCOMPARE(m.agresores.at(0).estadoEnBaseDatos, 0);
    QCOMPARE(m.agresores.at(1).relacionAgresor, 1);
    QCOMPARE(m.agresores.at(1).estadoEnBaseDatos, int(estadoFila::Nueva));
    QCOMPARE(m.agresores.at(1).id, quint64(1000));
    QCOMPARE(m.tipoViolencias.size(), 2);
    // Column P marked yes adds violence kind 1, next to the stored kind 5.
    QCOMPARE(int(m.tipoViolencias.at(1).violenciaSufrida), 1);
    QCOMPARE(m.ordenesJudiciales.size(), 1);
    QCOMPARE(m.citas.size(), 1);
    QCOMPARE(m.citas.at(0).fechaCreacion, QDate(2023, 3, 15));
    // Read alone in identificacionDeLaFila, a loaded woman raises no warning, so this single
    // warning comes from her second row. The origin then points at sheet row 3.
    QCOMPARE(r.contar(filaInforme::Aviso), 1);
    QCOMPARE(r.origen.value(1000).fila, 3);
}

void tst_listadosImportacion::identificacionDeLaFila_data()
{
    QTest::addColumn<QString>("indice");
    QTest::addColumn<QString>("expediente");
    QTest::addColumn<quint64>("id"); // 0: a new woman
    // Whether the row's identification is expected to raise one warning.
    QTest::addColumn<bool>("anotada");
    QTest::newRow("typed id of a loaded woman") << "2000"
                                                << "9/2020" << quint64(2000) << false;
    QTest::newRow("typed id padded") << " 2000 "
                                     << "" << quint64(2000) << false;
    // An id that names no loaded woman is noted, and the case number then picks the woman.
    QTest::newRow("unknown typed id, case number decides") << "123"
                                                           << "1/2021" << quint64(1000) << true;
    QTest::newRow("unknown typed id, no match") << "123"
                                                << "nada" << quint64(0) << true;
    // Text in the id column is noted and ignored, and the empty case number leads to a new woman.
    QTest::newRow("typed text") << "abc"
                                << "" << quint64(0) << true;
    QTest::newRow("case number") << ""
                                 << "1/2021" << quint64(1000) << false;
    QTest::newRow("case number padded") << ""
                                        << " 1/2021  " << quint64(1000) << false;
    // A loaded woman without a case number is never matched by an empty one.
    QTest::newRow("empty case number") << ""
                                       << "   " << quint64(0) << false;
    QTest::newRow("case number of nobody") << ""
                                           << "1/2022" << quint64(0) << false;
}

void tst_listadosImportacion::identificacionDeLaFila()
{
    QFETCH(QString, indice);
    QFETCH(QString, expediente);
    QFETCH(quint64, id);
    QFETCH(bool, anotada);
    const QMap<quint64, OA::datosMujer> existentes{{1000, cargada(1000, "1/2021")},
                                                   {1500, cargada(1500, "")},
                                                   {2000, cargada(2000, "2/2021")}};
    // The same identification rules must hold for both lists. Each pass gets a fresh generator
    // whose occupied set blocks the loaded ids.
    for (bool bajas : {false, true}) {
        generadorIds ids = idsFijos({1000, 1500, 2000});
        const int columnas = bajas ? 15 : 53;
        // Column A, the list's running number, is not read.
        const QStringList f = fila(columnas, indice, {{"A", "1"}, {"C", expediente}});
        // The closures reader never reads a list's last row, so a totals row follows the row under
        // test.
        const QStringList cierre = fila(columnas, QString(), {{"A", "TOTAL"}});
        const resultadoLectura r = bajas ? leerBajas(vista({f, cierre}), existentes, ids, {}, {})
                                         : leerListadoMujeres(vista({f}), existentes, ids);
        QCOMPARE(r.mujeres.size(), 1);
        const OA::datosMujer m = r.mujeres.first();
        if (id) {
            QCOMPARE(m.id, id);
            QCOMPARE(m.estadoEnBaseDatos, int(estadoFila::Editada));
        } else {
            // A new woman's id is never a loaded one, nor zero.
            QVERIFY(!existentes.contains(m.id));
            QVERIFY(m.id != 0);
            QCOMPARE(m.estadoEnBaseDatos, int(estadoFila::Nueva));
            // A new woman keeps the case number as typed, padding included, as the padded and
            // blank cases show.
            QCOMPARE(m.numeroExpedienteMunicipal, expediente);
        }
        QCOMPARE(r.contar(filaInforme::Aviso), anotada ? 1 : 0);
        // Appended aggressors carry her id, whichever way she was found.
        for (const OA::datosAgresor &a : m.agresores)
            QCOMPARE(a.id, m.id);
    }
}

void tst_listadosImportacion::expedienteRepetidoEnElListado()
{
    // Two rows with a case number no loaded woman has are two new women; the
    // report and the result note the later one. An empty number repeats nothing.
    generadorIds ids = idsFijos();
    // Rows, by sheet row: 2 and 3 share "5/2024" once trimmed, 4 matches the loaded woman, and 5
    // and 6 have no case number. That makes two new, one edited and two more new, five in all.
    const QMap<quint64, OA::datosMujer> existentes{{1000, cargada(1000, "1/2021")}};
    const resultadoLectura r = leerListadoMujeres(
        vista({fila(53, QString(), {{"C", "5/2024"}}), fila(53, QString(), {{"C", " 5/2024"}}),
               fila(53, QString(), {{"C", "1/2021"}}), fila(53, QString(), {{"A", "4"}}),
               fila(53, QString(), {{"A", "5"}})}),
        existentes, ids);
    QCOMPARE(r.mujeres.size(), 5);
    QCOMPARE(r.expedienteRepetido.size(), 1);
    const quint64 repetida = *r.expedienteRepetido.cbegin();
    // The later, padded row is the one marked repeated.
    QCOMPARE(r.mujeres.value(repetida).numeroExpedienteMunicipal, QString(" 5/2024"));
    QCOMPARE(r.contar(filaInforme::Aviso), 1);
    // The report line is placed on sheet row 3, and its reason names the earlier row 2.
    QCOMPARE(r.informe.first().fila, 3);
    QVERIFY(r.informe.first().motivo.contains("fila 2"));
}

void tst_listadosImportacion::filaEnBlanco()
{
    // A row with nothing but its running number is a new woman with every
    // fallback, never the loaded one without a case number; a wholly blank
    // row is no row at all.
    generadorIds ids = idsFijos();
    // The loaded woman without a case number must never take a row with none.
    const QMap<quint64, OA::datosMujer> existentes{{1500, cargada(1500, "")}};
    // The first row is wholly empty and the third holds only whitespace, so both are skipped,
    // while the second has only its running number.
    const resultadoLectura r
        = leerListadoMujeres(vista({fila(53, QString(), {}), fila(53, QString(), {{"A", "7"}}),
                                    fila(53, QStringLiteral(" "), {{"C", "  "}, {"D", "\t"}})}),
                             existentes, ids);
    QCOMPARE(r.mujeres.size(), 1);
    QVERIFY(r.informe.isEmpty());
    // The skipped first row still counts in the numbering, so the one woman read comes from sheet
    // row 3.
    QCOMPARE(r.origen.first().fila, 3);
    const OA::datosMujer m = r.mujeres.first();
    QCOMPARE(m.id, quint64(1700000000000));
    QCOMPARE(m.estadoEnBaseDatos, int(estadoFila::Nueva));
    QCOMPARE(m.nombre, QString());
    // With no case number there is no year and no first-attention date.
    QCOMPARE(m.annoAtencion, 0);
    QVERIFY(!m.fechaPrimeraAtencion.isValid());
    // The aggressor, order and appointment are still created, all with fallbacks.
    QCOMPARE(m.agresores.size(), 1);
    QCOMPARE(m.ordenesJudiciales.size(), 1);
    QCOMPARE(m.citas.size(), 1);
    // An empty column B gives this appointment date.
    QCOMPARE(m.citas.first().fechaCreacion, QDate(1899, 12, 30));
    // No violence is flagged, so no violence record is made.
    QVERIFY(m.tipoViolencias.isEmpty());
}

void tst_listadosImportacion::idsDistintosYCrecientes()
{
    // The clock stands still and a stored woman holds the time's own id:
    // every new row still gets its own id, above the last, never a stored one.
    const QMap<quint64, OA::datosMujer> existentes{{1700000000001, cargada(1700000000001, "X/1")}};
    generadorIds ids = idsFijos({1700000000001});
    QVector<QStringList> filas;
    for (int i = 0; i < 5; ++i)
        filas.append(fila(53, QString(), {{"C", QString::number(i) + "/2024"}}));
    // The expected ids: 1700000000000 from the clock, then ...01 is skipped because it is
    // occupied, then ...02, ...03, ...04 and ...05, each above the last.
    const resultadoLectura r = leerListadoMujeres(vista(filas), existentes, ids);
    QCOMPARE(r.mujeres.keys(),
             (QList<quint64>{1700000000000, 1700000000002, 1700000000003, 1700000000004,
                             1700000000005}));
    QList<int> filasHoja;
    // Keys ascend, so the sheet rows come out in order, 2 to 6, showing that ids follow row order.
    for (quint64 id : r.mujeres.keys())
        filasHoja.append(r.origen.value(id).fila);
    QCOMPARE(filasHoja, (QList<int>{2, 3, 4, 5, 6}));

    // A clock that moves on gives its own time.
    qint64 ahora = 1800000000000;
    // This clock advances by one on each call.
    generadorIds reloj({}, [&ahora] { return ahora++; });
    QCOMPARE(reloj.siguiente(), quint64(1800000000000));
    // Turning the clock back does not lower the next id: it comes out as the previous id plus one.
    ahora = 1700000000000;
    QCOMPARE(reloj.siguiente(), quint64(1800000000001));
}

void tst_listadosImportacion::bajas()
{
    // Woman 1000 has an e-mail, 2000 has none, and 3000 has no name, telephone or closure key.
    QMap<quint64, OA::datosMujer> existentes{{1000, cargada(1000, "1/2021")}};
    OA::datosMujer sinEmail = cargada(2000, "2/2021");
    existentes.insert(2000, sinEmail);
    OA::datosMujer sinNombre = cargada(3000, "3/2021");
    sinNombre.nombre.clear();
    sinNombre.telefonoMovil.clear();
    sinNombre.baja.id = 0;
    existentes.insert(3000, sinNombre);
    existentes[1000].email = QStringLiteral("tiene@correo.es");

    // Each position in nombres stands for one professional text of the installation.
    // profesionalPorNombre shows the first for the morning worker, the second for the afternoon
    // one and the third for the coordinator.
    const QStringList nombres{"ANA", "", "LUISA"};
    // "Coordinadora" appears under two codes, to check which one a name resolves to.
    const QMap<int, QString> profesionales{
        {0, "Desconocido"}, {8, "Coordinadora"}, {9, "Coordinadora"}};
    const QVector<QStringList> filas{
        fila(15, QString(),
             {{"B", "01/02/2024"},
              {"C", "1/2021"},
              {"E", "Otro Nombre"},
              {"F", "611"},
              {"G", "otra@correo.es"},
              {"J", "LUISA"},
              {"M", "03/02/2024"},
              {"N", "NO LOCALIZADA"}}),
        fila(15, QString(),
             {{"B", "45000"},
              {"C", "2/2021"},
              {"G", "nueva@correo.es"},
              {"J", "ANA"},
              {"N", "CAMBIO MUNICIPIO"}}),
        fila(15, QString(),
             {{"C", "3/2021"},
              {"E", "Eva Sanz Gil"},
              {"F", "622"},
              {"J", "luisa"},
              {"N", "ABANDONO"}}),
        fila(15, QString(),
             {{"B", "10/10/2024"},
              {"C", "9/2024"},
              {"E", "Nueva"},
              {"F", "633"},
              {"J", ""},
              {"M", "11/10/2024"},
              {"N", "BAJA VOLUNTARIA"}}),
        // The list's last row (its totals) is never read.
        fila(15, QString(), {{"C", "8/2024"}, {"E", "Ultima"}}),
    };
    generadorIds ids = idsFijos({1000, 2000, 3000});
    // Three loaded women and one new one; the fifth row is the list's last and is skipped.
    const resultadoLectura r = leerBajas(vista(filas), existentes, ids, nombres, profesionales);
    QCOMPARE(r.mujeres.size(), 4);
    for (const OA::datosMujer &m : r.mujeres)
        QVERIFY(m.numeroExpedienteMunicipal != "8/2024");

    // A loaded woman keeps her name, telephone and e-mail; her closure row is
    // rewritten under its key.
    const OA::datosMujer a = r.mujeres.value(1000);
    // The row's name "Otro Nombre", telephone "611" and e-mail do not replace her stored values.
    QCOMPARE(a.nombre, QString("Nombre1000"));
    QCOMPARE(a.telefonoMovil, QString("600000000"));
    QCOMPARE(a.email, QString("tiene@correo.es"));
    // Her year is kept, even though the closure is from 2024.
    QCOMPARE(a.annoAtencion, 2019);
    QCOMPARE(a.baja.id, 50);
    QCOMPARE(a.baja.estadoEnBaseDatos, int(estadoFila::Editada));
    QCOMPARE(a.baja.baja, true);
    // The closure dates read as day/month/year: B gives the closure date and M the case closure
    // date.
    QCOMPARE(a.baja.fechaBaja, QDate(2024, 2, 1));
    QCOMPARE(a.baja.fechaBajaExpediente, QDate(2024, 2, 3));
    QCOMPARE(a.baja.profesionalBaja, 8); // the lowest code of "Coordinadora"
    QCOMPARE(int(a.baja.motivoBaja), 6);
    // This reason keeps the column's text as the description, replacing "anterior".
    QCOMPARE(a.baja.motivoBajaOtro, QString("NO LOCALIZADA"));
    QCOMPARE(a.agresores.size(), 1); // nothing appended by a closure

    // Only what is missing is filled; a serial in a date column is no date;
    // another reason empties the earlier description.
    const OA::datosMujer b = r.mujeres.value(2000);
    // Her empty e-mail is filled from column G.
    QCOMPARE(b.email, QString("nueva@correo.es"));
    QVERIFY(!b.baja.fechaBaja.isValid());
    QCOMPARE(b.baja.profesionalBaja, 0); // ANA stands for a text the list lacks
    // Her stored "anterior" description is cleared, because this reason keeps no text.
    QCOMPARE(int(b.baja.motivoBaja), 2);
    QCOMPARE(b.baja.motivoBajaOtro, QString());

    // A loaded woman without a name or closure row: she takes the row's name
    // and telephone, and her closure becomes a new row.
    const OA::datosMujer c = r.mujeres.value(3000);
    // A three-word name splits at the first space, as in the women list.
    QCOMPARE(c.nombre, QString("Eva"));
    QCOMPARE(c.apellido1, QString("Sanz Gil"));
    QCOMPARE(c.telefonoMovil, QString("622"));
    QCOMPARE(c.baja.id, 0);
    QCOMPARE(c.baja.estadoEnBaseDatos, int(estadoFila::Nueva));
    // Name matching is case-sensitive: "luisa" matches none of the names.
    QCOMPARE(c.baja.profesionalBaja, 0); // lower case
    QCOMPARE(int(c.baja.motivoBaja), 3);

    // A new woman: the year from her case number, the empty name matches no
    // empty first name of the installation.
    OA::datosMujer d;
    for (const OA::datosMujer &m : r.mujeres)
        if (m.numeroExpedienteMunicipal == "9/2024")
            d = m;
    QCOMPARE(d.estadoEnBaseDatos, int(estadoFila::Nueva));
    QCOMPARE(d.annoAtencion, 2024);
    // The closures list gives no first-attention date, so the 1900-01-01 fallback is used.
    QCOMPARE(d.fechaPrimeraAtencion, QDate(1900, 1, 1));
    QCOMPARE(d.nombre, QString("Nueva"));
    QCOMPARE(d.baja.estadoEnBaseDatos, int(estadoFila::Nueva));
    // An empty name does not match the empty second entry of nombres.
    QCOMPARE(d.baja.profesionalBaja, 0);
    // "BAJA VOLUNTARIA" maps to reason 5.
    QCOMPARE(int(d.baja.motivoBaja), 5);

    // One data row and the last: nothing; no rows at all: nothing.
    generadorIds otros = idsFijos();
    QVERIFY(leerBajas(vista({filas.at(0)}), existentes, otros, nombres, profesionales)
                .mujeres.isEmpty());
    QVERIFY(leerBajas(tablaTextos(), existentes, otros, nombres, profesionales).mujeres.isEmpty());
    QVERIFY(leerListadoMujeres(tablaTextos(), existentes, otros).mujeres.isEmpty());
}

void tst_listadosImportacion::profesionalPorNombre_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QStringList>("nombres");
    QTest::addColumn<int>("codigo");
    // The names stand by position for the morning worker, the afternoon worker and the
    // coordinator.
    const QStringList tres{"ANA", "BEA", "LUISA"};
    QTest::newRow("morning") << "ANA" << tres << 4;
    QTest::newRow("afternoon") << "BEA" << tres << 0; // the list lacks its text
    QTest::newRow("coordinator") << "LUISA" << tres << 8;
    QTest::newRow("lower case") << "ana" << tres << 0;
    // Names are compared without trimming, so a trailing space fails.
    QTest::newRow("padded") << "ANA " << tres << 0;
    QTest::newRow("unknown") << "EVA" << tres << 0;
    QTest::newRow("empty against unset names") << "" << QStringList{"", "", ""} << 0;
    QTest::newRow("no names configured") << "ANA" << QStringList() << 0;
}

void tst_listadosImportacion::profesionalPorNombre()
{
    QFETCH(QString, nombre);
    QFETCH(QStringList, nombres);
    // There is no afternoon text in the map, so "BEA" falls to 0 above.
    const QMap<int, QString> profesionales{
        {0, "Desconocido"}, {4, "Trabajadora Social Mañana"}, {8, "Coordinadora"}};
    // QTEST compares the returned code with the row's codigo column.
    QTEST(listadosImportacion::profesionalPorNombre(nombre, nombres, profesionales), "codigo");
}

void tst_listadosImportacion::buscarIdExpediente()
{
    // Two women share "5/2020", and the one with an empty case number must never match blank
    // input.
    const QMap<quint64, OA::datosMujer> existentes{
        {30, cargada(30, "5/2020")}, {10, cargada(10, "5/2020")}, {20, cargada(20, "")}};
    QString texto = QStringLiteral("  5/2020 ");
    // Of the two matches, the lower key, 10, is returned, even though 30 was listed first. The
    // search also trims the caller's text in place.
    QCOMPARE(listadosImportacion::buscarIdExpediente(texto, existentes), quint64(10));
    QCOMPARE(texto, QString("5/2020"));
    texto = QStringLiteral("   ");
    QCOMPARE(listadosImportacion::buscarIdExpediente(texto, existentes), quint64(0));
    texto = QStringLiteral("5/2020x");
    // Only whole case numbers match; a longer text finds nobody.
    QCOMPARE(listadosImportacion::buscarIdExpediente(texto, existentes), quint64(0));
}

void tst_listadosImportacion::vistaPreviaDeUnLibro()
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath("listado.xlsx");
    QVariantList cabecera, datos;
    // The data sheet is 55 columns wide, but the preview keeps only 52 of them after its own id
    // column.
    for (int c = 1; c <= 55; ++c) {
        cabecera.append(QStringLiteral("C%1").arg(c));
        datos.append(QStringLiteral("v%1").arg(c));
    }
    // Index 1 is column B, which shows up in the preview as the serial "45000". Index 2 is column
    // C, whose number shows as "7".
    datos[1] = QDate(2023, 3, 15); // a date cell shows its serial
    datos[2] = 7;
    QVERIFY(pruebas::crearLibro(ruta,
                                {{"EXPTE. VG", {{"solo", "cabeceras"}}},
                                 {"atencion integral", {cabecera, datos}},
                                 {"Vacia", {}}}));
    xlsx::Document libro(ruta);
    // The headers C1 and above exist only on "atencion integral", so the women preview reads that
    // sheet. It gets 53 headers: the id column first, then C1 to C52.
    const tablaTextos t = leerVistaPrevia(libro, listadoMujeres());
    QVERIFY(t.presente);
    QCOMPARE(t.cabeceras.size(), 53);
    QCOMPARE(t.cabeceras.first(), QString("Indice BEXILO"));
    QCOMPARE(t.cabeceras.at(1), QString("C1"));
    QCOMPARE(t.cabeceras.last(), QString("C52"));
    QCOMPARE(t.filas.size(), 1);
    QCOMPARE(t.filas.first().size(), 53);
    // The typed-id column starts empty in every preview row.
    QCOMPARE(t.filas.first().at(0), QString());
    QCOMPARE(t.filas.first().at(2), QString("45000"));
    QCOMPARE(t.filas.first().at(3), QString("7"));
    QCOMPARE(t.filas.first().at(52), QString("v52"));

    // The closures preview always has 15 headers. Here it finds no data rows.
    const tablaTextos soloCabeceras = leerVistaPrevia(libro, listadoBajas());
    QCOMPARE(soloCabeceras.cabeceras.size(), 15);
    QVERIFY(soloCabeceras.filas.isEmpty());

    xlsx::Document otro(ruta);
    // A sheet name the workbook lacks gives a table marked absent.
    const tablaTextos ausente = leerVistaPrevia(otro, tipoListado{"Hoja que no existe", 15});
    QVERIFY(!ausente.presente);
}

// The tests need no application object. The moc output is included because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_APPLESS_MAIN(tst_listadosImportacion)
#include "tst_listadosImportacion.moc"
