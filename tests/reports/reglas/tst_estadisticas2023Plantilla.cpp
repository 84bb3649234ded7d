// The 44 statistics of 2023 against the real 2023 templates. Over an empty
// record list every count cell becomes "0", the ranking rows are blank, and
// only the first lines and the second copies of the origin table's repeated
// cells are left; every table shows its title, header and rows with zeros.
// The semester run's two statistics fill the whole semester template.

#include <QtTest>

#include "marcadoresMemoria.h"
#include "pruebas2022.h"
#include "reports/reglas/reglas2023.h"

using namespace pruebas2022;

class tst_estadisticas2023Plantilla : public QObject
{
    Q_OBJECT

private slots:
    void anualSinRegistros();
    void tablasSinRegistros_data();
    void tablasSinRegistros();
    void semestreSinRegistros();
};

// Runs the annual 2023 template through all 2023 statistics over an empty record list, and checks
// that every count cell is filled exactly once, that only the known cells are left and that the
// result is still well-formed XML.
void tst_estadisticas2023Plantilla::anualSinRegistros()
{
    // Period 0 selects the whole-year template. The later checks read this same texto after
    // filling, so the filling steps work on it in place.
    std::string texto = documentoPlantilla(2023, 0);
    QVERIFY(!texto.empty());
    // The template's placeholder count before any filling, for comparison with the 894 cells
    // filled below.
    QCOMPARE(marcadoresDe(texto).size(), 901);

    // Every statistic that the name list declares must have an entry in estadisticas. Otherwise a
    // name would reach rellenarSinRegistros with no rule behind it.
    const informes::reglasAnno &reglas = informes::reglas2023();
    QCOMPARE(reglas.nombres().size(), 44);
    for (const QString &nombre : reglas.nombres())
        QVERIFY2(reglas.estadisticas.contains(nombre), qPrintable(nombre));
    QStringList errores;
    // Any problem a statistic reports while filling is appended to errores. The assertion prints
    // them one per line.
    const QStringList rellenados = rellenarSinRegistros(reglas, texto, errores);
    QVERIFY2(errores.isEmpty(), qPrintable(errores.join(QLatin1Char('\n'))));
    // Every cell filled once; the second copies of rows 9 and 10 of the
    // origin table stay, as the first line does for the run.
    const QSet<QString> unicos(rellenados.cbegin(), rellenados.cend());
    // Comparing the list with its set detects a cell filled by two statistics: a duplicate would
    // make the list longer than the set.
    QCOMPARE(rellenados.size(), unicos.size());
    QCOMPARE(unicos.size(), 894);
    // QStringList comparison is ordered, so "$00$" must come first, followed by the repeated cells
    // in exactly the order that repetidos2023 returns them.
    QCOMPARE(marcadoresDe(texto), QStringList{"$00$"} + marcadoresMemoria::repetidos2023());
    // errorXml is called twice so that the failure message can print the parser's complaint.
    QVERIFY2(errorXml(texto).isEmpty(), qPrintable(errorXml(texto)));
}

// One row per 2023 statistic, with the row tag equal to the statistic name so a failing row names
// its statistic. The expected header is given as the cells joined by "|", which is how
// tablasSinRegistros compares it.
void tst_estadisticas2023Plantilla::tablasSinRegistros_data()
{
    // One table each: its title, its header joined by "|" and its rows.
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("cabecera");
    QTest::addColumn<int>("filas");
    // The shared monthly header for the psychology tables. The social and legal rows use a copy
    // with the persons column renamed.
    const QString meses = QStringLiteral("Mes|Nº Mujeres o NºMenores|Numero Atenciones "
                                         "Individuales|Numero Atenciones Grupales|Lista Espera "
                                         "Atencion Individual|Lista Espera Atencion Grupal");
    // Shared by the causes-of-discharge rows, all of which have a label column and a single count.
    const QString causas = QStringLiteral("Tipo de Casos|Nº");
    // Shared by the social and legal assistance rows, which split counts into individual and group
    // attentions.
    const QString casos = QStringLiteral("Tipo de Casos|Numero Atencion Individual|Numero "
                                         "Atencion Grupal");
    QTest::newRow("personasYServicios")
        << QStringLiteral("personasYServicios") << QStringLiteral("A.\tPersonas atendidas")
        << QStringLiteral("Tipo Violencia|Nº Personas Atendidas \nNuevas|Nº Personas Atendidas "
                          "\nIntervencion|Nº Atenciones Realizadas")
        << 5;
    QTest::newRow("serviciosPrestados")
        << QStringLiteral("serviciosPrestados")
        << QStringLiteral("A. Servicios prestados (excluida información especializada)")
        << QStringLiteral("Servicios|Nº Personas Atendidas|Nº Atenciones Realizadas") << 6;
    QTest::newRow("evolucionDemanda")
        << QStringLiteral("evolucionDemanda")
        << QStringLiteral("Evolucion Mensual de la Demanda - Numero de Casos Nuevos")
        << QStringLiteral("Mes|Mujeres|Adolescentes") << 13;
    QTest::newRow("procedencia") << QStringLiteral("procedencia") << QStringLiteral("Procedencia")
                                 << QStringLiteral("ACCESO|Numero") << 22;
    QTest::newRow("tiposViolencia")
        << QStringLiteral("tiposViolencia") << QStringLiteral("Tipos de Violencia")
        << QStringLiteral("Tipo de Violencia|Numero Adultas|Numero Adolescentes") << 17;
    QTest::newRow("estadoCivil") << QStringLiteral("estadoCivil") << QStringLiteral("Estado Civil")
                                 << QStringLiteral("ACCESO|Numero") << 7;
    QTest::newRow("tipoRelacionAgresorTabla")
        << QStringLiteral("tipoRelacionAgresorTabla") << QStringLiteral("Tipo de Relacion")
        << QStringLiteral("Tipo de Relacion|Numero") << 12;
    QTest::newRow("convivenciaAgresor")
        << QStringLiteral("convivenciaAgresor") << QStringLiteral("Covivencia con el Agresor")
        << QStringLiteral("Convive Agresor|No Convive Agresor|Total") << 1;
    QTest::newRow("medidasJudiciales")
        << QStringLiteral("medidasJudiciales") << QStringLiteral("Medidas Judiciales")
        << QStringLiteral("Tipo Orden|Numero Total|Numero Nuevas") << 7;
    QTest::newRow("momentoJuridico")
        << QStringLiteral("momentoJuridico")
        << QStringLiteral(
               "Momento juridico en que se encuentra la victima en relacion con su agresor")
        << QStringLiteral("Tipo Momento Juridico|Numero") << 10;
    QTest::newRow("victimasImputadas")
        << QStringLiteral("victimasImputadas") << QStringLiteral("Victimas Imputadas")
        << QStringLiteral("Motivo|Numero") << 6;
    QTest::newRow("rangoDeEdad") << QStringLiteral("rangoDeEdad") << QStringLiteral("Rango de Edad")
                                 << QStringLiteral("Rango Edad|Victima|Agresor") << 9;
    QTest::newRow("hijosDeVictima")
        << QStringLiteral("hijosDeVictima") << QStringLiteral("Hijos/as de la Victima")
        << QStringLiteral("Tipo|Numero") << 5;
    QTest::newRow("convivencias") << QStringLiteral("convivencias") << QStringLiteral("Convivencia")
                                  << QStringLiteral("Situacion|Valor") << 12;
    QTest::newRow("situacionVivienda")
        << QStringLiteral("situacionVivienda") << QStringLiteral("Situacion de la Vivenda")
        << QStringLiteral("Situacion|Numero") << 8;
    QTest::newRow("tiempoRelacionAgresor")
        << QStringLiteral("tiempoRelacionAgresor") << QStringLiteral("Tiempo de Relacion")
        << QStringLiteral("Tiempo de Relacion|Numero") << 9;
    // Rankings have one row per distinct value plus one more. In the ranking test, 35
    // nationalities give 36 rows, so an empty list leaves the single extra row.
    QTest::newRow("nacionalidad") << QStringLiteral("nacionalidad")
                                  << QStringLiteral("Nacionalidad")
                                  << QStringLiteral("Nacionalidad|Victima|Agresor") << 1;
    // Also a ranking, so it has the same single row over no records.
    QTest::newRow("paisRegionOrigen")
        << QStringLiteral("paisRegionOrigen") << QStringLiteral("Pais de Origen")
        << QStringLiteral("Procedencia|Victima|Agresor") << 1;
    QTest::newRow("nivelFormacion")
        << QStringLiteral("nivelFormacion") << QStringLiteral("Nivel de formacion")
        << QStringLiteral("Estudios Alcanzados|Victima|Agresor") << 7;
    QTest::newRow("actividadLaboral")
        << QStringLiteral("actividadLaboral") << QStringLiteral("Situacion Laboral")
        << QStringLiteral("Situacion Laboral|Victima|Agresor") << 6;
    QTest::newRow("ingresosMensuales")
        << QStringLiteral("ingresosMensuales") << QStringLiteral("Ingresos Mensuales Victima")
        << QStringLiteral("Ingresos Mensuales|Numero") << 8;
    // One row of three counts, with no label column. This makes the zero check below accept the
    // first cell as well.
    QTest::newRow("situacionLegal")
        << QStringLiteral("situacionLegal")
        << QStringLiteral("Situacion Administrativa de las Extranjeras (No nacionalizadas)")
        << QStringLiteral(
               "Con Autorizacion de Residencia y Trabajo|Sin Autorizacion de Residencia y "
               "Trabajo|Desconocida Situacion Legal")
        << 1;
    QTest::newRow("discapacidad")
        << QStringLiteral("discapacidad") << QStringLiteral("Discapacidad")
        << QStringLiteral("Tipo de Victima|Discapacidad Fisica|Discapacidad Psiquica|Discapacidad "
                          "Sensorial")
        << 5;
    QTest::newRow("problematicasONecesidadesEspeciales")
        << QStringLiteral("problematicasONecesidadesEspeciales")
        << QStringLiteral("Violencia de Genero con Problematicas o necesidades añadidas")
        << QStringLiteral("Tipo Problematica|Numero") << 5;
    QTest::newRow("atencionEspecifica")
        << QStringLiteral("atencionEspecifica")
        << QStringLiteral("Información especializada - Motivos de la Consulta")
        << QStringLiteral("Motivo Consulta|Numero") << 23;
    QTest::newRow("evolucionMensualEspecifica")
        << QStringLiteral("evolucionMensualEspecifica")
        << QStringLiteral("Evolucion Mensual Y Lista de Epera")
        << QStringLiteral(
               "Mes|Hombres|Mujeres|Nº Consultas Informacion Especializada|Lista de Espera "
               "Mensual y al Cierre del Ejercicio")
        << 13;
    QTest::newRow("atencionEnCrisis")
        << QStringLiteral("atencionEnCrisis")
        << QStringLiteral("Información especializada - Evolucion Mensual")
        << QStringLiteral("Mes|Nº Personas(Mujeres, Hij@s y Otros Familiares)|Nº Atenciones") << 13;
    QTest::newRow("asistenciaPsicologicaMujeres")
        << QStringLiteral("asistenciaPsicologicaMujeres")
        << QStringLiteral("Información especializada - Evolucion Mensual")
        << QStringLiteral(
               "Tipo de Casos|Numero Atencion Individual Mujer|Numero Atencion Individual "
               "Adolescentes|Numero Atencion Grupal Mujeres|Numero Atencion Grupal Adolescentes")
        << 4;
    QTest::newRow("causaBajaAsesoriaPsicologia")
        << QStringLiteral("causaBajaAsesoriaPsicologia")
        << QStringLiteral("Causas de Baja - Asistencia Psicologica")
        << QStringLiteral("Tipo de Casos|Nº Mujeres") << 6;
    QTest::newRow("evolucionMensualPsicologia")
        << QStringLiteral("evolucionMensualPsicologia")
        << QStringLiteral("Evolucion Mensual y Lista de Espera Asistencia Psicologica Mujeres")
        << meses << 13;
    QTest::newRow("asistenciaPsicologicaMenores")
        << QStringLiteral("asistenciaPsicologicaMenores")
        << QStringLiteral("Asistencia psicológica menores")
        << QStringLiteral(
               "Tipo de Casos|Numero Menores|Tipo Servicio Individual Prestado por XIBUNE|Tipo "
               "Servicio Individual Prestado por Psic Itinerante|Tipo Servicio Grupal Prestado "
               "por XIBUNE|Tipo Servicio Grupal Prestado por Psic Itinerante")
        << 4;
    QTest::newRow("causaBajaAsesoriaPsicologiaMenor")
        << QStringLiteral("causaBajaAsesoriaPsicologiaMenor")
        << QStringLiteral("Causas de Baja - Asistencia Psicologica Menores") << causas << 6;
    QTest::newRow("evolucionMensualPsicologiaMenor")
        << QStringLiteral("evolucionMensualPsicologiaMenor")
        << QStringLiteral("Evolucion Mensual y Lista de Espera Asistencia Psicologica Menores")
        << meses << 13;
    QTest::newRow("atencionSocial") << QStringLiteral("atencionSocial")
                                    << QStringLiteral("Asistencia social mujeres") << casos << 4;
    QTest::newRow("causaBajaAsesoriaSocial")
        << QStringLiteral("causaBajaAsesoriaSocial")
        << QStringLiteral("Causas de Baja - Asistencia Social") << causas << 5;
    // QString::replace changes the string it is called on. Building a copy first keeps meses
    // unchanged for the rows added after this one.
    QTest::newRow("evolucionMensualSocial")
        << QStringLiteral("evolucionMensualSocial")
        << QStringLiteral("Evolucion Mensual y Lista de Espera Social")
        << QString(meses).replace(QStringLiteral("Nº Mujeres o NºMenores"),
                                  QStringLiteral("Nº Mujeres"))
        << 13;
    QTest::newRow("asesoriaJuridica")
        << QStringLiteral("asesoriaJuridica") << QStringLiteral("Asistencia Judicial mujeres")
        << casos << 4;
    QTest::newRow("causaBajaAsesoriaJuridica")
        << QStringLiteral("causaBajaAsesoriaJuridica")
        << QStringLiteral("Causas de Baja - Asistencia Judicial") << causas << 5;
    // Same copy-then-replace as the social row, so meses still holds its original text.
    QTest::newRow("evolucionMensualJuridica")
        << QStringLiteral("evolucionMensualJuridica")
        << QStringLiteral("Evolucion Mensual y Lista de Espera Asistencia Judicial")
        << QString(meses).replace(QStringLiteral("Nº Mujeres o NºMenores"),
                                  QStringLiteral("Nº Mujeres"))
        << 13;
    QTest::newRow("derivaciones") << QStringLiteral("derivaciones")
                                  << QStringLiteral("Derivaciones")
                                  << QStringLiteral("Centros Servicios|Numero Mujeres") << 26;
    QTest::newRow("gestionesAtenpro")
        << QStringLiteral("gestionesAtenpro") << QStringLiteral("Gestiones de ATENPRO")
        << QStringLiteral("Gestion de ATENPRO|ALTAS|BAJAS") << 3;
    QTest::newRow("evolucionMensualDependientes")
        << QStringLiteral("evolucionMensualDependientes")
        << QStringLiteral("Evolucion Mensual y Atencion Prestada")
        << QStringLiteral(
               "Mes|Atencion Psicologica Nº Personas|Atencion Psicologica Nº Atenciones|Atencion "
               "Social  Nº Personas|Atencion Social  Nº Atenciones|Atencion Juridica  Nº "
               "Personas|Atencion Juridica  Nº Atenciones|Total  Nº Personas|Total  Nº "
               "Atenciones")
        << 13;
    QTest::newRow("parentescoVictima")
        << QStringLiteral("parentescoVictima") << QStringLiteral("Atencion Dependientes")
        << QStringLiteral("Parentesco|Numero Mujeres|Numero Hombres") << 7;
    // The rows for codes 0 to 8 plus the total, matching the ten rows that ayudasDeTransporte
    // expects.
    QTest::newRow("objetoDeAyudas")
        << QStringLiteral("objetoDeAyudas") << QStringLiteral("Concesiones Ayudas Economicas")
        << QStringLiteral("Objeto de la Ayuda|Numero Mujeres Beneficiarias") << 10;
}

// Runs one statistic for the whole of 2023 with no records, and compares its single table's title,
// header and row count with the data row.
void tst_estadisticas2023Plantilla::tablasSinRegistros()
{
    QFETCH(QString, nombre);
    QFETCH(QString, titulo);
    QFETCH(QString, cabecera);
    QFETCH(int, filas);
    const informes::resultadoEstadistica r
        = ejecutar(informes::reglas2023(), nombre, {}, {2023, 0});
    // Every 2023 statistic listed here produces exactly one table. fila-style indexing of
    // tablas.first() depends on this.
    QCOMPARE(r.tablas.size(), 1);
    const informes::tablaInforme &tabla = r.tablas.first();
    QCOMPARE(tabla.titulo, titulo);
    // The data row stores the header joined by "|", so any change to a header cell's text or order
    // makes this comparison fail.
    QCOMPARE(tabla.cabecera.join(QLatin1Char('|')), cabecera);
    QCOMPARE(tabla.filas.size(), filas);
    // Every cell but a leading label is a zero.
    for (const QStringList &fila : tabla.filas) {
        for (int i = 0; i < fila.size(); ++i) {
            bool numero = false;
            // toInt sets numero to false for labels such as "Marzo" and for an empty string, so a
            // blank first cell also counts as a label.
            fila.at(i).toInt(&numero);
            // A first cell that does parse as a number must still be the literal "0". This rejects
            // "00" or "5" in label position.
            QVERIFY2((i == 0 && !numero) || fila.at(i) == QLatin1String("0"),
                     qPrintable(fila.join(QLatin1Char('|'))));
        }
    }
}

// Fills the first-semester template with only the statistics that reglas.semestrales names. Each
// statistic is run over no records, and the result must leave just the two leading cells and stay
// well-formed.
void tst_estadisticas2023Plantilla::semestreSinRegistros()
{
    // Period 1 selects the first-semester template. The same period is passed to each statistic
    // below, so values and template refer to the same half-year.
    std::string texto = documentoPlantilla(2023, 1);
    QVERIFY(!texto.empty());
    const informes::reglasAnno &reglas = informes::reglas2023();
    // The list is compared in order: personasYServicios is applied before serviciosPrestados.
    QCOMPARE(reglas.semestrales, (QStringList{"personasYServicios", "serviciosPrestados"}));
    QStringList rellenados;
    for (const QString &nombre : reglas.semestrales)
        rellenados
            += informes::aplicarValores(texto, ejecutar(reglas, nombre, {}, {2023, 1}).valores);
    // Between them, the two semester statistics must replace 20 placeholders in the semester
    // template.
    QCOMPARE(rellenados.size(), 20);
    // After both statistics are applied, only "$00$" and "$01$" may remain, in that order. Any
    // other leftover means a semester cell has no value.
    QCOMPARE(marcadoresDe(texto), (QStringList{"$00$", "$01$"}));
    QVERIFY2(errorXml(texto).isEmpty(), qPrintable(errorXml(texto)));
}

// Generates a main that runs the test class with a non-GUI application object, so the suite needs
// no display.
QTEST_GUILESS_MAIN(tst_estadisticas2023Plantilla)
#include "tst_estadisticas2023Plantilla.moc"
