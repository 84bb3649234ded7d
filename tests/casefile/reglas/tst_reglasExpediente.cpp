// The case-file editor's rules without widgets: rights by user type, the first
// appointment filter, nationality validity, the field dependencies, the sets
// the field switch covers and the appointment buttons.

#include <QtTest>

#include "casefile/reglas/reglasExpediente.h"
#include "core/funcionesGlobales.h"
#include "core/objetoAuxiliar.h"

using namespace reglasExpediente;
using OA = objetoAuxiliar;
using Mapa = QMap<int, QString>;

// Registering these types lets QTest::addColumn and QFETCH carry a QMap<int, QString> and a
// QList<int> through the data rows; without it the data functions do not compile.
Q_DECLARE_METATYPE(Mapa)
Q_DECLARE_METATYPE(QList<int>)

namespace {

// The development installation's professional list: "Desconocido" 0,
// "Todas" 9, "Otros" 10.
Mapa profesionales()
{
    // Keys follow list position, so key 9 is "Todas" and key 10 is "Otros", as the rows of
    // primerFiltro_data expect.
    Mapa m;
    const QStringList nombres = {"Desconocido",
                                 "Trabajadora Social 1",
                                 "Trabajadora Social 2",
                                 "Psicologa 1",
                                 "Psicologa 2",
                                 "Abogada",
                                 "Psicologa Infantil XIBUNE",
                                 "Psicologa Infantil DGI",
                                 "Coordinadora",
                                 "Todas",
                                 "Otros",
                                 "Educadora Social"};
    // Inserting in list order makes each key equal to its index, so a combo filled by items()
    // shows name i at index i.
    for (int i = 0; i < nombres.size(); ++i)
        m.insert(i, nombres.at(i));
    return m;
}

// Reads values by keys 0 to size-1, so it assumes keys start at 0 with no gaps. Every map in these
// tests has such keys; a map with a gap would give an empty string for the missing key and drop
// the highest key.
QStringList items(const Mapa &m)
{
    QStringList l;
    for (int k = 0; k < m.size(); ++k)
        l << m.value(k);
    return l;
}

} // namespace

// Each test slot that has a matching _data slot runs once per row, and a failing row is reported
// under its row name.
class tst_reglasExpediente : public QObject
{
    Q_OBJECT

private slots:
    // Admin, User and Limit get every right. Dev may open and edit but not save, and View may only
    // open. Fail and the unnamed codes 5 and 255 get nothing, so any code not listed falls back to
    // no rights.
    void derechosPorTipo_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("abrir");
        QTest::addColumn<bool>("editar");
        QTest::addColumn<bool>("guardar");
        QTest::newRow("Admin") << int(OA::Admin) << true << true << true;
        QTest::newRow("User") << int(OA::User) << true << true << true;
        QTest::newRow("Limit") << int(OA::Limit) << true << true << true;
        QTest::newRow("Dev") << int(OA::Dev) << true << true << false;
        QTest::newRow("View") << int(OA::View) << true << false << false;
        QTest::newRow("Fail") << int(OA::Fail) << false << false << false;
        QTest::newRow("tipo sin nombre") << 5 << false << false << false;
        QTest::newRow("byte alto") << 255 << false << false << false;
    }
    // The type is passed as a plain int so that codes outside the enum, such as 255, reach
    // derechos unchanged.
    void derechosPorTipo()
    {
        QFETCH(int, tipo);
        const derechosExpediente d = derechos(tipo);
        QTEST(d.abrir, "abrir");
        QTEST(d.editar, "editar");
        QTEST(d.guardar, "guardar");
    }

    // cambiar says whether the appointment filter is set, indice is the combo index it selects,
    // and ocultarHoja is the expected ocultarHojaSeguimiento flag.
    void primerFiltro_data()
    {
        QTest::addColumn<int>("profesional");
        QTest::addColumn<Mapa>("mapa");
        QTest::addColumn<bool>("cambiar");
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("ocultarHoja");
        const Mapa m = profesionales();
        // Codes 0 and 10 select index 9 ("Todas") and hide the sheet. A professional's own code 3
        // selects itself and keeps the sheet. Codes 25 and -2 match no entry, so they select -1,
        // no entry, but the filter still changes.
        QTest::newRow("Desconocido") << 0 << m << true << 9 << true;
        QTest::newRow("Otros") << 10 << m << true << 9 << true;
        QTest::newRow("tipo propio") << 3 << m << true << 3 << false;
        QTest::newRow("fuera de la lista") << 25 << m << true << -1 << false;
        QTest::newRow("negativo") << -2 << m << true << -1 << false;
        // With key 9 renamed, no "Todas" entry exists. A user with code 10 then keeps the filter
        // as it is, and the sheet is still hidden.
        Mapa sinTodas = m;
        sinTodas[9] = QStringLiteral("Coordinadora 2");
        QTest::newRow("sin Todas: no cambia") << 10 << sinTodas << false << -1 << true;
        // Absent names count as key 0: a user of code 0 then sees everything.
        Mapa sinNombres;
        sinNombres.insert(0, QStringLiteral("Todas"));
        sinNombres.insert(1, QStringLiteral("Psicologa"));
        // Here "Todas" sits at key 0, and both missing names resolve to key 0. User 0 therefore
        // counts as unknown and selects index 0.
        QTest::newRow("sin Desconocido ni Otros") << 0 << sinNombres << true << 0 << true;
        QTest::newRow("sin Desconocido, tipo propio") << 1 << sinNombres << true << 1 << false;
        // The lowest key of a repeated name counts.
        Mapa repetido = m;
        // Key 10 stays "Otros" and is the lowest key with that name. Code 11 is therefore treated
        // as an ordinary professional: it selects itself and the sheet stays visible.
        repetido[11] = QStringLiteral("Otros");
        QTest::newRow("Otros repetido") << 11 << repetido << true << 11 << false;
        // In an empty map, code 0 matches the missing "Desconocido" key. Nothing can be selected,
        // so the filter does not change, yet the sheet is hidden.
        QTest::newRow("mapa vacio") << 0 << Mapa() << false << -1 << true;
    }
    void primerFiltro()
    {
        QFETCH(int, profesional);
        QFETCH(Mapa, mapa);
        // items() passes the combo's texts in key order, as the form would list them.
        const filtroCitas f = filtroInicialCitas(profesional, mapa, items(mapa));
        QTEST(f.cambiar, "cambiar");
        // The index is only meaningful when the filter changes; rows with cambiar false carry -1
        // untested.
        if (f.cambiar)
            QTEST(f.indice, "indice");
        QTEST(f.ocultarHojaSeguimiento, "ocultarHoja");
    }

    // Names must match exactly: case, trailing blanks and accents all count. An empty text is
    // never valid, even when the unknown value is admitted. "desconocida" is accepted in any case
    // only when admitted, but not with a trailing blank or in the masculine form.
    void paises_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("admiteDesconocida");
        QTest::addColumn<bool>("valido");
        QTest::newRow("España") << QStringLiteral("España") << false << true;
        QTest::newRow("retornada") << QStringLiteral("España (Retornada)") << false << true;
        QTest::newRow("doble nacionalidad")
            << QStringLiteral("Doble Nacionalidad") << false << true;
        QTest::newRow("minusculas") << QStringLiteral("españa") << false << false;
        QTest::newRow("blanco detras") << QStringLiteral("España ") << false << false;
        QTest::newRow("sin acento") << QStringLiteral("Espana") << false << false;
        QTest::newRow("vacio") << QString() << false << false;
        QTest::newRow("vacio admitiendo") << QString() << true << false;
        QTest::newRow("desconocida sin admitir") << QStringLiteral("desconocida") << false << false;
        QTest::newRow("desconocida") << QStringLiteral("desconocida") << true << true;
        QTest::newRow("DESCONOCIDA") << QStringLiteral("DESCONOCIDA") << true << true;
        QTest::newRow("Desconocida ") << QStringLiteral("Desconocida ") << true << false;
        QTest::newRow("desconocido") << QStringLiteral("desconocido") << true << false;
    }
    void paises()
    {
        QFETCH(QString, texto);
        QFETCH(bool, admiteDesconocida);
        const QStringList lista = listaPaises();
        // The list must be the full country list. A failed load that returns a short list then
        // fails here instead of looking like rejected names.
        QVERIFY(lista.size() > 190);
        QTEST(paisValido(texto, admiteDesconocida, lista), "valido");
    }

    // Each rule as the form's lists read: the indices (of `cuenta` items)
    // that enable the dependent field, and what the others do to it.
    void dependencias_data()
    {
        // The row name is the dependent field; every dependent named in this table is distinct, so
        // the row names are unique.
        QTest::addColumn<QString>("controlador");
        QTest::addColumn<QString>("dependiente");
        QTest::addColumn<int>("cuenta");
        QTest::addColumn<QList<int>>("habilitan");
        QTest::addColumn<bool>("limpia");
        QTest::addColumn<bool>("reinicia");
        QTest::addColumn<bool>("hoy");
        auto fila
            = [](const char *c, const char *d, int n, QList<int> h, bool l, bool r, bool hoy) {
                  QTest::newRow(d) << QString(c) << QString(d) << n << h << l << r << hoy;
              };
        // Example: the civil-status combo has 8 items. Index 6 enables estadoCivilOtro, and every
        // other index disables it and clears its text.
        fila("estadoCivilComboBox", "estadoCivilOtro", 8, {6}, true, false, false);
        fila("situacionViviendaCombobox", "situacionViviendaOtro", 11, {10}, true, false, false);
        fila("procedenciaVictimaBox", "procedenciaVictimaOtro", 21, {16}, false, false, false);
        fila("problematicaONecesidadesBox", "otroProblemaONecesidadBox", 5, {4}, true, false,
             false);
        // One controller has two dependents. Indices 4 and 8 enable the relationship field, and
        // other indices reset it rather than clear it.
        fila("tipoExpedienteBox", "parentescoBox", 9, {4, 8}, false, true, false);
        fila("tipoExpedienteBox", "motivoConsultaBox", 9, {5}, false, true, false);
        fila("serviciosSocialesBox", "nombreServiciosSociales", 2, {1}, false, false, false);
        fila("saludMentalBox", "nombrePsiquiatraBox", 2, {1}, false, false, false);
        // Index 1 enables the VIOPET date and sets it to today; index 0 and no selection only
        // disable it.
        fila("activacionVIOPETConboBox", "fechaActivacionVIOPET", 2, {1}, false, false, true);
        fila("motivoBajaBoxJuridica", "motivoBajaOtraJuridica", 8, {6}, false, false, false);
        fila("motivoBajaBoxAtencionSocial", "motivoBajaOtraAtencionSocial", 8, {6}, false, false,
             false);
        fila("motivoBajaBoxAtencionPsicologica", "motivoBajaOtraAsesoriaPsicologica", 8, {6}, false,
             false, false);
        fila("motivoBajaBoxAtencionPsicologicaInfantilMunicipal",
             "motivoBajaOtraAsesoriaPsicologicaInfantilMunicipal", 9, {6}, false, false, false);
        fila("motivoBajaBoxAtencionPsicologicaItinerante",
             "motivoBajaOtraAsesoriaPsicologicaInfantilItinerante", 9, {6}, false, false, false);
    }
    // Every index from -1 (no selection) to cuenta-1 is tried, so each disabling index is checked
    // as well as the enabling ones.
    void dependencias()
    {
        QFETCH(QString, controlador);
        QFETCH(QString, dependiente);
        QFETCH(int, cuenta);
        QFETCH(QList<int>, habilitan);
        QFETCH(bool, limpia);
        QFETCH(bool, reinicia);
        QFETCH(bool, hoy);
        for (int indice = -1; indice < cuenta; ++indice) {
            // The text is empty and the installation type is fixed at 1, because these rules
            // depend only on the index.
            const QList<efecto> lista = efectos(controlador, indice, QString(), 1);
            const auto it = std::find_if(lista.cbegin(), lista.cend(), [&](const efecto &e) {
                return e.dependiente == dependiente;
            });
            // Each index must produce an effect for the dependent, including a disabling one; a
            // missing effect would leave the field in its previous state.
            QVERIFY(it != lista.cend());
            const bool habilita = habilitan.contains(indice);
            QVERIFY2(it->habilitar == habilita, qPrintable(QString::number(indice)));
            // Clearing and resetting happen only on disable, and setting today only on enable.
            // Example: civil status at index 3 gives habilitar false, limpiar true, reiniciar
            // false and fijarHoy false.
            QCOMPARE(it->limpiar, limpia && !habilita);
            QCOMPARE(it->reiniciar, reinicia && !habilita);
            QCOMPARE(it->fijarHoy, hoy && habilita);
        }
    }

    // Sixteen rules: the fourteen in dependencias_data plus the health-centre and birth-country
    // rules tested below.
    void todosLosControladores()
    {
        // The table holds these rules and no others, the relationship before
        // the consultation reason.
        QStringList filas;
        for (const dependencia &d : tablaDependencias())
            filas << d.controlador + QLatin1Char('>') + d.dependiente;
        QCOMPARE(filas.size(), 16);
        // Both rules share a controller, and efectos returns them in table order, so the order
        // decides which dependent is handled first.
        QVERIFY(filas.indexOf("tipoExpedienteBox>parentescoBox")
                < filas.indexOf("tipoExpedienteBox>motivoConsultaBox"));
        QVERIFY(filas.contains("centroSaludBox>centroSaludOtro"));
        QVERIFY(filas.contains("paisNacimiento>dobleNacionalidadBox"));
        // A field with no rule yields an empty list, not an error.
        QCOMPARE(efectos("nombre", 1, QString(), 1).size(), 0);
    }

    // The position of "Otro" in the health-centre combo depends on the installation type: 1 gives
    // 3, 3 gives 7, and every other value, including an unknown 42, gives 0.
    void centroSaludPorInstalacion_data()
    {
        QTest::addColumn<int>("tipoInstalacion");
        QTest::addColumn<int>("posicionOtro");
        QTest::newRow("0 servidor") << 0 << 0;
        QTest::newRow("1 fichero") << 1 << 3;
        QTest::newRow("2 servidor") << 2 << 0;
        QTest::newRow("3 servidor") << 3 << 7;
        QTest::newRow("4") << 4 << 0;
        QTest::newRow("5") << 5 << 0;
        QTest::newRow("desconocida") << 42 << 0;
    }
    void centroSaludPorInstalacion()
    {
        QFETCH(int, tipoInstalacion);
        QFETCH(int, posicionOtro);
        // The loop covers no selection and indices 0 to 9. For each, exactly one effect comes
        // back, which enables only at the installation's position and clears everywhere else.
        for (int indice = -1; indice < 10; ++indice) {
            const QList<efecto> lista
                = efectos("centroSaludBox", indice, QString(), tipoInstalacion);
            QCOMPARE(lista.size(), 1);
            QCOMPARE(lista.first().habilitar, indice == posicionOtro);
            QCOMPARE(lista.first().limpiar, indice != posicionOtro);
        }
    }

    // This rule is keyed on the text, not the index. Only the exact, case-sensitive and untrimmed
    // "Doble Nacionalidad" enables the second nationality.
    void dobleNacionalidad_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("habilita");
        QTest::newRow("exacta") << QStringLiteral("Doble Nacionalidad") << true;
        QTest::newRow("minusculas") << QStringLiteral("doble nacionalidad") << false;
        QTest::newRow("blanco") << QStringLiteral("Doble Nacionalidad ") << false;
        QTest::newRow("otro pais") << QStringLiteral("Francia") << false;
        QTest::newRow("vacia") << QString() << false;
    }
    void dobleNacionalidad()
    {
        QFETCH(QString, texto);
        QFETCH(bool, habilita);
        // Index -1 is passed, which shows that the rule ignores the index.
        const QList<efecto> lista = efectos("paisNacimiento", -1, texto, 1);
        QCOMPARE(lista.size(), 1);
        QCOMPARE(lista.first().dependiente, QStringLiteral("dobleNacionalidadBox"));
        QCOMPARE(lista.first().habilitar, habilita);
        QCOMPARE(lista.first().limpiar, !habilita);
    }

    // camposEditables must hold no duplicates, since the set built from it must be as large as the
    // list.
    void conjuntosDelInterruptor()
    {
        const QStringList campos = camposEditables();
        QCOMPARE(QSet<QString>(campos.begin(), campos.end()).size(), campos.size());
        // Booking a group session stores at once: it goes with the fields.
        QVERIFY(campos.contains("nuevaCitaGrupal"));
        QVERIFY(campos.contains("nuevaCita"));
        // These keep their state: their own rules, the filter, the documents,
        // the attached files that a read-only file still opens, the buttons.
        for (const char *fuera :
             {"idBox", "dobleNacionalidadBox", "parentescoBox", "motivoConsultaBox",
              "profesionalCitaBox", "GenerarHojaSeguimiento", "tablaFicheros",
              "generarInformeRiesgos", "tablaPlanIndividualizadoMenor",
              "generarPlanIndividualizado", "generarPlanIndividualizadoMenor",
              "generarInformeEvaluacionInicial", "bajaButton", "nuevoRegistro", "cancelar",
              "tabWidget"})
            QVERIFY2(!campos.contains(fuera), fuera);
        // The "Otro" fields are listed in a fixed order and kept out of the editable set, because
        // their own rules decide their state.
        QCOMPARE(camposOtros(),
                 QStringList({"otroProblemaONecesidadBox", "centroSaludOtro", "estadoCivilOtro",
                              "procedenciaVictimaOtro"}));
        for (const QString &otro : camposOtros())
            QVERIFY(!campos.contains(otro));
    }

    // Only a saved, open file of a user with editing rights gets enabled buttons. Dev qualifies
    // even though it cannot save the file, because appointments are stored at once.
    void botonesDeCita_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("cerrado");
        QTest::addColumn<bool>("nuevo");
        QTest::addColumn<bool>("vistaPrevia");
        QTest::addColumn<bool>("habilitados");
        QTest::addColumn<QString>("aviso");
        const QString guardar
            = QStringLiteral("Guarde primero el expediente: las citas se guardan al momento");
        const QString previa = QStringLiteral("En la vista previa no se pueden dar citas");
        QTest::newRow("guardado") << int(OA::User) << false << false << false << true << QString();
        QTest::newRow("Dev guardado")
            << int(OA::Dev) << false << false << false << true << QString();
        // A new file is refused with the save-first message. Preview takes precedence over new, so
        // a preview of a new file gives the preview message. A closed file, View and Fail are
        // disabled with an empty message.
        QTest::newRow("nuevo") << int(OA::Admin) << false << true << false << false << guardar;
        QTest::newRow("vista previa")
            << int(OA::Admin) << false << false << true << false << previa;
        QTest::newRow("vista previa de uno nuevo")
            << int(OA::Admin) << false << true << true << false << previa;
        QTest::newRow("cerrado") << int(OA::Admin) << true << false << false << false << QString();
        QTest::newRow("View") << int(OA::View) << false << false << false << false << QString();
        QTest::newRow("Fail") << int(OA::Fail) << false << false << false << false << QString();
    }
    void botonesDeCita()
    {
        QFETCH(int, tipo);
        QFETCH(bool, cerrado);
        QFETCH(bool, nuevo);
        QFETCH(bool, vistaPrevia);
        // The flags are passed in the order type, closed, new, preview; swapping two bools would
        // still compile.
        const botonesCita b = estadoBotonesCita(tipo, cerrado, nuevo, vistaPrevia);
        QTEST(b.habilitados, "habilitados");
        QTEST(b.aviso, "aviso");
    }
};

// Runs under a QCoreApplication, so no widget can be created, which suits rules tested without
// widgets.
QTEST_GUILESS_MAIN(tst_reglasExpediente)
#include "tst_reglasExpediente.moc"
