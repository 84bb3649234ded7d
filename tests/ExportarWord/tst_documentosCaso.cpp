/*
 * Tests the exporters of the per-case Word documents: the woman's and the minors' individual
 * plans, the symptoms questionnaire, the follow-up sheet and the risk scale. For each template,
 * revisionPlantillaWord lists the placeholders it holds, and the matching value function must give
 * exactly that set of keys. The value functions are then checked on their own. Next, each
 * crearDocumento* call writes a file into the shared temporary directory, and documentoLeido reads
 * its paragraphs and tables back, while paqueteZip opens the package for pictures and raw XML.
 * initTestCase has to succeed first, and every test clears its target through ruta() before
 * writing.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "ExportarWord/cuestionarioSintomas.h"
#include "ExportarWord/documentoCuestionarioSintomas.h"
#include "ExportarWord/documentoEscalaRiesgo.h"
#include "ExportarWord/documentoHojaSeguimiento.h"
#include "ExportarWord/documentoPlanIndividualizado.h"
#include "ExportarWord/revisionPlantillaWord.h"
#include "documentoLeido.h"
#include "entornoPruebas.h"
#include "registrosPrueba.h"
#include "office/paqueteZip.h"

using Plan = QList<objetoAuxiliar::datosPlanIndividualizado>;
// Registered so that QTest data columns and QFETCH can carry a mapaMarcadores.
Q_DECLARE_METATYPE(mapaMarcadores)

// The per-case documents: each template's placeholders, what each filler puts
// where, and the produced files as python-docx reads them.
class tst_documentosCaso : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    pruebas::CapturaUrls captura; // nothing is opened on the desktop

    // Every document uses installation 1; the expected professional names, such as "Trabajadora
    // Social 1", and the header logo come from its data.
    static objetoAuxiliar::datosAyuntamiento desarrollo() { return pruebas::instalacionPrueba(1); }

    static QByteArray leer(const QString &fichero)
    {
        // An unreadable file gives an empty array, so a missing resource fails the comparison
        // instead of stopping the run.
        QFile f(fichero);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString ruta(const QString &nombre)
    {
        // QFile::copy will not overwrite an existing file, and an old output could pass for a new
        // one, so the path is cleared before being handed out.
        const QString r = dir.filePath(nombre);
        QFile::remove(r);
        return r;
    }

    static QSet<QString> numerados(const QString &forma, int desde, int hasta, int ancho)
    {
        QSet<QString> s;
        // The width is a minimum: numerados("@%1@", 1, 180, 2) gives @01@ to @99@ and then @100@
        // to @180@ without padding.
        for (int n = desde; n <= hasta; ++n)
            s << forma.arg(n, ancho, 10, QLatin1Char('0'));
        return s;
    }

    // The placeholder sets each template must hold.
    static QSet<QString> marcadoresPlan(bool mujer)
    {
        // By the keys checked in planCortoYBorrados, row n of the plan uses @(4n-3)@ to @(4n)@, so
        // 45 rows times 4 gives 180. The woman's template adds six $NN$ keys that carry a typed
        // indicator text for the record at position NN.
        QSet<QString> s = numerados(QStringLiteral("@%1@"), 1, 180, 2);
        if (mujer)
            for (int n : {7, 16, 23, 33, 40, 45})
                s << QStringLiteral("$%1$").arg(n, 2, 10, QLatin1Char('0'));
        return s;
    }

    static QSet<QString> marcadoresCuestionario()
    {
        // Question id n maps to $<n+10>$ for its comment and $R<n+10>$ for its answer, as
        // cuestionario() shows with id 3 going to $13$ and $R13$; width 1 leaves these numbers
        // unpadded.
        return numerados(QStringLiteral("$%1$"), 1, 6, 2)
            + numerados(QStringLiteral("$%1$"), 11, 49, 1)
            + numerados(QStringLiteral("$R%1$"), 11, 49, 1);
    }

    static QSet<QString> marcadoresSeguimiento()
    {
        // $01$ to $06$ and $08$, with no $07$; ordenProteccion reads $01$ to $04$ as the
        // protection order's fields.
        return numerados(QStringLiteral("$%1$"), 1, 6, 2) << QStringLiteral("$08$");
    }

    static QSet<QString> marcadoresEscalaRiesgo()
    {
        return numerados(QStringLiteral("$D%1$"), 1, 87, 2)
            + numerados(QStringLiteral("$R%1$"), 1, 87, 2)
            + numerados(QStringLiteral("$T%1$"), 1, 14, 2);
    }

    static objetoAuxiliar::datosPlanIndividualizado fila(int indice,
                                                         const QString &texto = QString())
    {
        // Only the index and the indicator text are set; the other fields keep their defaults,
        // which the plan tests read as never chosen.
        objetoAuxiliar::datosPlanIndividualizado f;
        f.indice_plan = indice;
        f.metodologia_indicador = texto;
        return f;
    }

    static Plan planCompleto(int base)
    {
        // 45 records with indexes base to base+44, one for each data row; planMenor passes base
        // 100.
        Plan plan;
        for (int r = 0; r < 45; ++r)
            plan << fila(base + r, QStringLiteral("Indicador %1").arg(r + 1));
        return plan;
    }

    static objetoAuxiliar::datosCita citaDe(const QDateTime &fecha, int profesional, int tipo,
                                            int acude, int modalidad, const QString &seguimiento)
    {
        objetoAuxiliar::datosCita c;
        c.fechaCita = fecha;
        c.profesional = profesional;
        c.tipoCita = tipo;
        c.acude = acude;
        c.modalidadCita = modalidad;
        c.seguimiento = seguimiento;
        return c;
    }

    static objetoAuxiliar::datosOrdenJudicial orden(bool proteccion, int tipo, const QDate &inicio,
                                                    const QDate &fin)
    {
        objetoAuxiliar::datosOrdenJudicial o;
        o.ordenDeProteccion = proteccion;
        o.tipoOrden = tipo;
        o.inicioOrden = inicio;
        o.finOrden = fin;
        return o;
    }

    // The document's text cells of table row r (0 based) as python-docx reads them.
    static QStringList celdas(const documentoLeido &d, int r) { return d.tablas.value(0).value(r); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Prepares the environment that every later slot needs; if it fails, the run stops here.
        QVERIFY(pruebas::prepararEntorno());
    }

    // Each template holds exactly its set, each placeholder whole in one run
    // and once; each filler gives a value to every one of them.
    void plantillas_data()
    {
        QTest::addColumn<QString>("recurso");
        QTest::addColumn<QStringList>("esperados");
        // Each row holds the template resource, its expected placeholders sorted, and the filler's
        // map built from empty or default input, so the key set must not depend on the data.
        QTest::addColumn<mapaMarcadores>("valores");

        objetoAuxiliar::datosMujer mujer;
        objetoAuxiliar::datosDependiente hijo;
        // QSet values come out in no set order; sorting matches them to the sorted list compared
        // in plantillas().
        const auto lista = [](const QSet<QString> &s) {
            QStringList l = s.values();
            l.sort();
            return l;
        };
        QTest::newRow("plan de la mujer")
            << ":/datos/PlanIndividualizado/planIndividualizado.docx" << lista(marcadoresPlan(true))
            << valoresPlanIndividualizado({}, desarrollo());
        QTest::newRow("plan de menores")
            << ":/datos/PlanIndividualizado/planIndividualizadoMenor.docx"
            << lista(marcadoresPlan(false)) << valoresPlanIndividualizadoMenor({}, desarrollo());
        QTest::newRow("cuestionario de síntomas")
            << ":/datos/CuestionarioSintomas/cuestionarioSintomas.docx"
            << lista(marcadoresCuestionario())
            << valoresCuestionarioSintomas(mujer, hijo, QString(), QDate(2025, 1, 1));
        QTest::newRow("hoja de seguimiento")
            << ":/datos/Seguimiento/HojaSeguimiento.docx" << lista(marcadoresSeguimiento())
            << valoresHojaSeguimiento(mujer, desarrollo());
        QTest::newRow("escala de riesgo")
            << ":/datos/EscalaRiesgo/EscalaDeRiesgo.docx" << lista(marcadoresEscalaRiesgo())
            << valoresEscalaRiesgo({});
    }

    void plantillas()
    {
        QFETCH(QString, recurso);
        QFETCH(QStringList, esperados);
        QFETCH(mapaMarcadores, valores);

        // The template is copied out of the Qt resources so that the revision and the zip reader
        // work on a real file.
        const QString copia = ruta(QFileInfo(recurso).fileName());
        QVERIFY(QFile::copy(recurso, copia));
        const revisionPlantillaWord revision = revisionPlantillaWord::revisar(copia);
        QVERIFY2(revision.correcta(), qPrintable(revision.problemas.join(QLatin1Char('\n'))));
        QStringList encontrados = revision.marcadores;
        encontrados.sort();
        QCOMPARE(encontrados, esperados);
        // The filler's keys must equal the template's placeholders, so no placeholder is left
        // without a value and no value is given for one the template lacks.
        QCOMPARE(valores.keys(), esperados);

        // The header's pictures: the logo slot and the second picture.
        paqueteZip paquete;
        QVERIFY(paquete.abrir(copia));
        QVERIFY(paquete.contiene(QStringLiteral("word/media/image1.png")));
        // The second header picture may be stored as PNG or as JPEG.
        QVERIFY(paquete.contiene(QStringLiteral("word/media/image2.png"))
                || paquete.contiene(QStringLiteral("word/media/image2.jpeg")));
    }

    void planMujer()
    {
        // 45 records after three heading rows make 48 table rows; record r sits in table row 3 +
        // r.
        Plan plan = planCompleto(0);
        plan[2].metodologia_individual = true;
        plan[2].metodologia_grupal = true;
        plan[2].profesional = 1;
        plan[2].proxima_revision = QDate(2025, 3, 15);
        plan[32].metodologia_indicador = QStringLiteral("Otros: grupo de apoyo & <taller>");
        plan[32].metodologia_grupal = true;
        plan[44].profesional = 99; // beyond the list
        const QString fichero = ruta(QStringLiteral("plan.docx"));
        // The exit code is cast to int so that QCOMPARE prints a number; 0 means the document was
        // written.
        QCOMPARE(int(crearDocumentoPlanIndividualizado(plan, fichero, desarrollo())), 0);

        const documentoLeido d = documentoLeido::leer(fichero);
        QVERIFY2(d.abierto, qPrintable(d.error));
        QCOMPARE(d.tablas.size(), 1);
        QCOMPARE(d.tablas.at(0).size(), 3 + 45);
        QCOMPARE(celdas(d, 0).value(0), QStringLiteral("PLAN INDIVIDUALIZADO DE ATENCIÓN"));
        // Row 3: both ticks, the professional's name, the review date.
        QCOMPARE(celdas(d, 3 + 2).mid(1),
                 QStringList(
                     {"Coordinación con Policía", "X", "X", "Trabajadora Social 1", "15/03/2025"}));
        // A professional never chosen is the list's first; no review, no date.
        QCOMPARE(celdas(d, 3 + 0).mid(2), QStringList({"", "", "Desconocido", ""}));
        // The free-text rows print the typed indicator; fixed rows the template's.
        QCOMPARE(celdas(d, 3 + 32).mid(1),
                 QStringList({"Otros: grupo de apoyo & <taller>", "", "X", "Desconocido", ""}));
        // Record 6 fills position 7, a free-text row ($07$), so its typed indicator prints.
        QCOMPARE(celdas(d, 3 + 6).value(1), QStringLiteral("Indicador 7"));
        // Record 4 is a fixed row: the template's text replaces "Indicador 5".
        QCOMPARE(
            celdas(d, 3 + 4).value(1),
            QStringLiteral("Gestión acompañamiento juicio (policía, Oficina atención víctima)"));
        // Professional 99 lies past the list, so its cell is empty, unlike a professional never
        // chosen, which reads Desconocido; with no review set, the date is empty too.
        QCOMPARE(celdas(d, 3 + 44).mid(4), QStringList({"", ""}));
        // Column 0 holds the template's area name.
        QCOMPARE(celdas(d, 3 + 0).value(0), QStringLiteral("Seguridad y protección"));
        QVERIFY(!d.todo().contains(QLatin1Char('@')));

        // The logo of the installation in the header.
        paqueteZip paquete;
        // The header logo must match the installation's logo resource byte for byte.
        QVERIFY(paquete.abrir(fichero));
        QByteArray logo;
        QVERIFY(paquete.leerEntrada(QStringLiteral("word/media/image1.png"), logo));
        QCOMPARE(logo, leer(QStringLiteral(":/Imagenes/Desarrollo/logoInicio.png")));
    }

    // Positions count the records that stay; rows beyond the list are blank.
    void planCortoYBorrados()
    {
        // Eight free-text records with the individual tick set; record 1 is then dropped, so the
        // seven that stay take positions 1 to 7.
        Plan plan;
        for (int r = 0; r < 8; ++r) {
            plan << fila(r, QStringLiteral("Otros: fila %1").arg(r + 1));
            plan.last().metodologia_individual = true;
        }
        plan[1].estadoEnBaseDatos = 3; // carried to the store to be deleted
        const mapaMarcadores valores = valoresPlanIndividualizado(plan, desarrollo());
        // Worked example: record 7 is the seventh to stay, so its text fills $07$; @05@ and @25@
        // are the first keys of rows 2 and 7, and row 8 (@29@ to @32@) is past the list.
        QCOMPARE(valores.value(QStringLiteral("$07$")).texto, QStringLiteral("Otros: fila 8"));
        QCOMPARE(valores.value(QStringLiteral("@05@")).texto, QStringLiteral("X"));
        QCOMPARE(valores.value(QStringLiteral("@25@")).texto, QStringLiteral("X"));
        QCOMPARE(valores.value(QStringLiteral("@29@")).texto, QString()); // row 8: beyond
        QCOMPARE(valores.value(QStringLiteral("@31@")).texto, QString());
        QCOMPARE(valores.value(QStringLiteral("$16$")).texto, QString());
        QCOMPARE(valores.value(QStringLiteral("@180@")).texto, QString());

        const QString fichero = ruta(QStringLiteral("planCorto.docx"));
        QCOMPARE(int(crearDocumentoPlanIndividualizado(plan, fichero, desarrollo())), 0);
        const documentoLeido d = documentoLeido::leer(fichero);
        QVERIFY2(d.abierto, qPrintable(d.error));
        // The document matches the map: row 7 holds record 7's text and tick, and row 8 is empty.
        QCOMPARE(celdas(d, 3 + 6).mid(1, 2), QStringList({"Otros: fila 8", "X"}));
        QCOMPARE(celdas(d, 3 + 7).mid(2), QStringList({"", "", "", ""}));
        // Position 16 has no record, so its $16$ indicator prints empty rather than as a
        // placeholder.
        QCOMPARE(celdas(d, 3 + 15).value(1), QString());
        QVERIFY(!d.todo().contains(QLatin1Char('@')));
        QVERIFY(!d.todo().contains(QStringLiteral("$16$")));
    }

    void planMenor()
    {
        // Record indexes run from 100; record 0 ticks individual and names professional 3.
        Plan plan = planCompleto(100);
        plan[0].metodologia_individual = true;
        plan[0].profesional = 3;
        plan[44].proxima_revision = QDate(2024, 11, 30);
        const QString fichero = ruta(QStringLiteral("planMenor.docx"));
        QCOMPARE(int(crearDocumentoPlanIndividualizadoMenor(plan, fichero, desarrollo())), 0);
        const documentoLeido d = documentoLeido::leer(fichero);
        QVERIFY2(d.abierto, qPrintable(d.error));
        QCOMPARE(celdas(d, 0).value(0),
                 QStringLiteral("PLAN INDIVIDUALIZADO DE ATENCIÓN AL MENOR"));
        // The template's own indicators, not the records' texts.
        QCOMPARE(celdas(d, 3).mid(0, 5),
                 QStringList({"Afrontamiento psicológico",
                              "Detectar y tratar las secuelas que la violencia vivida han podido "
                              "ocasionar en los niños o niñas.",
                              "X", "", "Psicologa 1"}));
        // Record 44's review date prints, while its professional, never chosen, reads Desconocido.
        QCOMPARE(celdas(d, 3 + 44).mid(4), QStringList({"Desconocido", "30/11/2024"}));
        // None of the records' "Indicador" texts may reach the minors' document.
        QVERIFY(!d.todo().contains(QStringLiteral("Indicador")));
    }

    void edad_data()
    {
        QTest::addColumn<QDate>("nacimiento");
        QTest::addColumn<int>("edad");
        const QDate hoy(2025, 6, 15);
        // Against 15 June 2025, a birth on 16 June 2015 is a day short of 10, so the age is 9.
        QTest::newRow("la víspera del cumpleaños") << QDate(2015, 6, 16) << 9;
        QTest::newRow("el día del cumpleaños") << QDate(2015, 6, 15) << 10;
        QTest::newRow("después del cumpleaños") << QDate(2015, 1, 1) << 10;
        QTest::newRow("nacido hoy") << hoy << 0;
        // From 29 February 2016 to 15 June 2025 the age is 9.
        QTest::newRow("29 de febrero, año sin él") << QDate(2016, 2, 29) << 9;
        // A placeholder date of 1 January 1900, an invalid date and a date after the reference day
        // all give -1.
        QTest::newRow("sin fecha") << QDate(1900, 1, 1) << -1;
        QTest::newRow("inválida") << QDate() << -1;
        QTest::newRow("en el futuro") << QDate(2025, 6, 16) << -1;
    }

    void edad()
    {
        QFETCH(QDate, nacimiento);
        QFETCH(int, edad);
        QCOMPARE(edadEnAnnos(nacimiento, QDate(2025, 6, 15)), edad);
        objetoAuxiliar::datosDependiente hijo;
        hijo.fechaNacimiento = nacimiento;
        // $04$ holds the age after a space, or is empty when edadEnAnnos gives -1.
        QCOMPARE(valoresCuestionarioSintomas({}, hijo, QString(), QDate(2025, 6, 15))
                     .value(QStringLiteral("$04$"))
                     .texto,
                 edad < 0 ? QString() : QStringLiteral(" %1").arg(edad));
    }

    void respuestasLeidas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");  // id:index:comment, in id order
        QTest::addColumn<QString>("completas"); // the same, entries of three fields only
        QTest::newRow("vacío") << ""
                               << ""
                               << "";
        // Entries count only when a semicolon closes them, so a text without one yields nothing.
        QTest::newRow("sin punto y coma") << "3||1||x"
                                          << ""
                                          << "";
        QTest::newRow("tres campos") << "3||1||a-b.c;7||0||;"
                                     << "3:1:a-b.c 7:0:"
                                     << "3:1:a-b.c 7:0:";
        QTest::newRow("sin respuesta elegida") << "5||-1||;"
                                               << "5:-1:"
                                               << "5:-1:";
        // In the bare-number form, the position (from 1) is the id and the number is the index;
        // the reader of complete entries ignores this form.
        QTest::newRow("antiguo: números sueltos") << "1;0;3;"
                                                  << "1:1: 2:0: 3:3:"
                                                  << "";
        // A repeated id keeps the later entry.
        QTest::newRow("la entrada posterior gana") << "4||0||uno;4||1||dos;"
                                                   << "4:1:dos"
                                                   << "4:1:dos";
        // Entries with a non-numeric id or index, or with id 0, are dropped, and the well-formed
        // ones around them are kept.
        QTest::newRow("entradas mal formadas") << "x||1||a;2||y||b;0||1||c;6||1||bien;"
                                               << "6:1:bien"
                                               << "6:1:bien";
        QTest::newRow("texto tras el último punto y coma") << "2||1||a;9||1||b"
                                                           << "2:1:a"
                                                           << "2:1:a";
        QTest::newRow("mezcla de formas") << "1||1||;7;"
                                          << "1:1: 2:0:"
                                          << "1:1:";
    }

    void respuestasLeidas()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QFETCH(QString, completas);
        // Prints the map in key order as id:index:comment joined by spaces; an empty map gives "".
        const auto comoTexto = [](const QMap<int, respuestaCuestionario> &m) {
            QStringList l;
            for (auto it = m.constBegin(); it != m.constEnd(); ++it)
                l << QStringLiteral("%1:%2:%3").arg(it.key()).arg(it->indice).arg(it->comentario);
            return l.join(QLatin1Char(' '));
        };
        QCOMPARE(comoTexto(leerRespuestasCuestionario(texto)), esperado);
        QCOMPARE(comoTexto(leerRespuestasCuestionarioCompletas(texto)), completas);
    }

    void cuestionario()
    {
        QList<seccionCuestionario> secciones;
        // The bundled definition has 12 sections ending at question 39; a missing file returns
        // false and empties the list even though it was full.
        QVERIFY(leerCuestionarioSintomas(secciones));
        QCOMPARE(secciones.size(), 12);
        QCOMPARE(secciones.first().titulo, QStringLiteral("PROBLEMAS DE SOCIALIZACIÓN"));
        QCOMPARE(secciones.last().preguntas.last().id, 39);
        QVERIFY(!leerCuestionarioSintomas(secciones, QStringLiteral(":/no/existe.xml")));
        QVERIFY(secciones.isEmpty());

        objetoAuxiliar::datosMujer mujer
            = pruebas::mujer(1, QStringLiteral("Ana"), QStringLiteral("Pérez"), 7);
        mujer.telefonoMovil = QStringLiteral("600000000");
        mujer.fechaPrimeraAtencion = QDate(2024, 3, 5);
        objetoAuxiliar::datosDependiente hijo;
        hijo.nombre = QStringLiteral("Leo");
        hijo.apellido1 = QStringLiteral("Pérez");
        hijo.fechaNacimiento = QDate(2015, 6, 16);
        // Id 3 has index 1 and a comment, id 1 has index 0, id 5 has -1: by the checks below,
        // these print as Si, No and an empty cell.
        const QString respuestas = QStringLiteral("3||1||a-b.c;1||0||;5||-1||;");
        const mapaMarcadores v
            = valoresCuestionarioSintomas(mujer, hijo, respuestas, QDate(2025, 6, 15));
        QCOMPARE(v.value(QStringLiteral("$01$")).texto, QStringLiteral(" Ana Pérez"));
        // Born on 16 June 2015 and counted on 15 June 2025, the child is 9.
        QCOMPARE(v.value(QStringLiteral("$04$")).texto, QStringLiteral(" 9"));
        QCOMPARE(v.value(QStringLiteral("$06$")).texto, QStringLiteral(" 05/03/2024"));
        QCOMPARE(v.value(QStringLiteral("$13$")).texto, QStringLiteral("a-b.c"));
        QCOMPARE(v.value(QStringLiteral("$R13$")).texto, QStringLiteral("Si"));
        QCOMPARE(v.value(QStringLiteral("$R11$")).texto, QStringLiteral("No"));
        QCOMPARE(v.value(QStringLiteral("$R15$")).texto, QString()); // no answer chosen
        QCOMPARE(v.value(QStringLiteral("$R12$")).texto, QString()); // no entry
        QCOMPARE(v.value(QStringLiteral("$R49$")).texto, QString());

        const QString fichero = ruta(QStringLiteral("cuestionario.docx"));
        QCOMPARE(
            int(crearDocumentoCuestionarioSintomas(mujer, hijo, respuestas, fichero, desarrollo())),
            0);
        const documentoLeido d = documentoLeido::leer(fichero);
        QVERIFY2(d.abierto, qPrintable(d.error));
        QVERIFY(d.parrafos.contains(QStringLiteral("Nombre madre:  Ana Pérez\tTL:  600000000")));
        // "EXP-7" comes from the file number 7 given to pruebas::mujer.
        QVERIFY(d.parrafos.contains(QStringLiteral("Xibune:\tEXPT  EXP-7")));
        // Section title row, then question 3 with its comment under it.
        QCOMPARE(celdas(d, 0).value(0), QStringLiteral("PROBLEMAS DE SOCIALIZACIÓN:"));
        QCOMPARE(celdas(d, 3),
                 QStringList({"Disminución de la capacidad empática",
                              "3.- ¿Le cuesta ponerse en el lugar de los demás?\na-b.c", "Si"}));
        // Row 2 belongs to question 2, which has no entry, so its answer cell stays empty.
        QCOMPARE(celdas(d, 2).value(2), QString());
        QVERIFY(!d.todo().contains(QLatin1Char('$')));
    }

    void historial()
    {
        // The first appointment is fully set, with markup characters and a lone LF; the second has
        // an invalid date, out-of-range professional, type and attendance, an unknown modality and
        // a CR LF in its note.
        const QList<objetoAuxiliar::datosCita> citas{
            citaDe(QDateTime(QDate(2024, 5, 6), QTime(9, 30)), 1, objetoAuxiliar::Atencion_Crisis,
                   objetoAuxiliar::Si, objetoAuxiliar::Telematica,
                   QStringLiteral("Habla de <b>miedo</b> & pide\nayuda")),
            citaDe(QDateTime(), 99, 42, 7, objetoAuxiliar::Desconocida_Modalidad,
                   QStringLiteral("línea 1\r\nlínea 2")),
        };
        const QString guiones(50, QLatin1Char('-'));
        // Each field ends in CR LF and each appointment in 50 dashes; "<" and ">" are removed from
        // the note while "&" and the lone LF stay. The invalid date and the out-of-range codes
        // print empty, while the unknown modality prints its enum's name.
        QCOMPARE(textoHistorialCitas(citas, desarrollo()),
                 QStringLiteral("Fecha de Cita: 06/05/2024 - 09:30\r\n"
                                "Profesional Atención: Trabajadora Social 1\r\n"
                                "Tipo de Cita: Atencion Crisis\r\n"
                                "Acudió a la Cita: Si\r\n"
                                "Modalidad de la Cita: Telematica\r\n"
                                "Seguimiento: Habla de bmiedo/b & pide\nayuda\r\n")
                     + guiones
                     + QStringLiteral("\r\nFecha de Cita: \r\n"
                                      "Profesional Atención: \r\n"
                                      "Tipo de Cita: \r\n"
                                      "Acudió a la Cita: \r\n"
                                      "Modalidad de la Cita: Desconocida_Modalidad\r\n"
                                      "Seguimiento: línea 1\r\nlínea 2\r\n")
                     + guiones + QStringLiteral("\r\n"));
        // With no appointments the text is empty, without even a separator.
        QCOMPARE(textoHistorialCitas({}, desarrollo()), QString());
    }

    void ordenProteccion_data()
    {
        QTest::addColumn<QList<objetoAuxiliar::datosOrdenJudicial>>("ordenes");
        QTest::addColumn<QStringList>("esperado"); // $01$ to $04$
        // A filler date for orders whose dates the check ignores.
        const QDate d(2000, 1, 1);
        QTest::newRow("sin órdenes")
            << QList<objetoAuxiliar::datosOrdenJudicial>() << QStringList({"No", "-", "-", "-"});
        QTest::newRow("ninguna de protección")
            << QList<objetoAuxiliar::datosOrdenJudicial>{orden(false, 1, d, d)}
            << QStringList({"No", "-", "-", "-"});
        // The first protective order in the list is used, even though another one follows; type 1
        // reads "Con orden en vigor".
        QTest::newRow("la primera de protección")
            << QList<objetoAuxiliar::datosOrdenJudicial>{orden(false, 3, d, d),
                                                         orden(true, 1, QDate(2024, 2, 1),
                                                               QDate(2025, 2, 1)),
                                                         orden(true, 2, QDate(2023, 1, 1),
                                                               QDate(2023, 6, 1))}
            << QStringList({"Si", "Con orden en vigor", "01/02/2024", "01/02/2025"});
        // Dates of 1 January 2000 print as given, and type 5 reads "Sin denuncia".
        QTest::newRow("fechas sin fijar")
            << QList<objetoAuxiliar::datosOrdenJudicial>{orden(true, 5, d, d)}
            << QStringList({"Si", "Sin denuncia", "01/01/2000", "01/01/2000"});
    }

    void ordenProteccion()
    {
        QFETCH(QList<objetoAuxiliar::datosOrdenJudicial>, ordenes);
        QFETCH(QStringList, esperado);
        objetoAuxiliar::datosMujer mujer;
        mujer.ordenesJudiciales = ordenes;
        // Only the orders are set; every other field of the woman keeps its default.
        const mapaMarcadores v = valoresHojaSeguimiento(mujer, desarrollo());
        QStringList obtenido;
        for (const char *m : {"$01$", "$02$", "$03$", "$04$"})
            obtenido << v.value(QLatin1String(m)).texto;
        QCOMPARE(obtenido, esperado);
    }

    void hojaSeguimiento()
    {
        objetoAuxiliar::datosMujer mujer
            = pruebas::mujer(2, QStringLiteral("Eva"), QStringLiteral("Ruiz & Gil"), 3);
        // The surnames carry "&" and angle brackets, and the name cell must show them exactly as
        // typed.
        mujer.apellido2 = QStringLiteral("<Sanz>");
        mujer.ordenesJudiciales << orden(true, 1, QDate(2024, 2, 1), QDate(2025, 2, 1));
        // The first note holds markup and a placeholder-like $16$: the brackets are dropped from
        // it, while $16$ prints as text and is not replaced.
        mujer.citas << citaDe(QDateTime(QDate(2024, 5, 6), QTime(9, 30)), 1,
                              objetoAuxiliar::Atencion_Crisis, objetoAuxiliar::Si,
                              objetoAuxiliar::Telematica, QStringLiteral("nota <x> & $16$\nsigue"))
                    << citaDe(QDateTime(QDate(2024, 6, 1), QTime(10, 0)), 3,
                              objetoAuxiliar::Seguimiento, objetoAuxiliar::No,
                              objetoAuxiliar::Presencial, QStringLiteral("a\r\nb"));
        const QString fichero = ruta(QStringLiteral("seguimiento.docx"));
        QCOMPARE(int(crearDocumentoHojaSeguimiento(mujer, fichero, desarrollo())), 0);
        const documentoLeido d = documentoLeido::leer(fichero);
        QVERIFY2(d.abierto, qPrintable(d.error));
        QCOMPARE(d.parrafos.value(1), QStringLiteral("OP: Si\tEN VIGOR:\tCon orden en vigor"));
        QCOMPARE(d.parrafos.value(2),
                 QStringLiteral("FECHA INICIO: 01/02/2024\tFECHA FINAL:\t01/02/2025"));
        QCOMPARE(d.tablas.value(0),
                 QList<QStringList>(
                     {{"EXPEDIENTE Nº:", "EXP-3"}, {"NOMBRE:", "Eva Ruiz & Gil <Sanz>"}}));
        // One paragraph: each CR LF a break; the note's lone LF stays a line feed.
        const QString guiones(50, QLatin1Char('-'));
        QCOMPARE(d.parrafos.last(),
                 QStringLiteral("Fecha de Cita: 06/05/2024 - 09:30\nProfesional Atención: "
                                "Trabajadora Social 1\nTipo de Cita: Atencion Crisis\nAcudió a la "
                                "Cita: Si\nModalidad de la Cita: Telematica\nSeguimiento: nota x "
                                "& $16$\nsigue\n")
                     + guiones
                     + QStringLiteral("\nFecha de Cita: 01/06/2024 - 10:00\nProfesional Atención: "
                                      "Psicologa 1\nTipo de Cita: Seguimiento\nAcudió a la Cita: "
                                      "No\nModalidad de la Cita: Presencial\nSeguimiento: a\nb\n")
                     + guiones + QStringLiteral("\n"));
        const QByteArray xml = [&] {
            paqueteZip p;
            QByteArray b;
            // The raw document.xml is read so that the line breaks can be counted.
            p.abrir(fichero);
            p.leerEntrada(QStringLiteral("word/document.xml"), b);
            return b;
        }();
        QCOMPARE(xml.count("<w:br/>"), 2 * 7 + 1); // six lines and a separator each, and the note's
    }

    // Text that looks like markup or placeholders, control characters and
    // other scripts print as typed in every document.
    void textoComoSeEscribe_data()
    {
        QTest::addColumn<QString>("documento");
        QTest::addColumn<QString>("texto");
        // Five documents times four texts make 20 data rows.
        const QStringList documentos{"plan", "menor", "cuestionario", "seguimiento", "riesgo"};
        // The control text holds U+0001, U+000B and U+001F, which are expected to be removed, and
        // a tab, which stays.
        const QList<QPair<const char *, QString>> textos{
            {"marcas", QStringLiteral("</w:t><w:br/> & &amp; <b>\"'")},
            {"marcadores", QStringLiteral("$16$ @01@ $R11$ $08$")},
            {"otras escrituras", QStringLiteral("Ωμέγα Жанна 日本語 مريم 😀")},
            {"control",
             QString::fromUtf8("a\x01"
                               "b\x0b"
                               "c\x1f"
                               "d\tE")},
        };
        for (const QString &doc : documentos)
            for (const auto &t : textos)
                QTest::newRow(qPrintable(doc + QStringLiteral(": ") + QLatin1String(t.first)))
                    << doc << t.second;
    }

    void textoComoSeEscribe()
    {
        QFETCH(QString, documento);
        QFETCH(QString, texto);
        // What XML cannot carry is dropped; everything else stays.
        QString esperado = texto;
        esperado.remove(QChar(0x01)).remove(QChar(0x0b)).remove(QChar(0x1f));

        const QString fichero = ruta(documento + QStringLiteral(".docx"));
        // The text serves as the woman's name and surname and the child's name in every branch,
        // besides the field each branch below sets.
        objetoAuxiliar::datosMujer mujer = pruebas::mujer(3, texto, texto, 1);
        objetoAuxiliar::datosDependiente hijo;
        hijo.nombre = texto;
        // A nonzero start value, so that a branch that sets no code would fail the comparison
        // below.
        codigoExportacion codigo = 255;
        QString buscado = esperado;
        if (documento == QLatin1String("plan")) {
            Plan plan = planCompleto(0);
            // Record 15 takes position 16, a free-text row filled through $16$.
            plan[15].metodologia_indicador = texto;
            codigo = crearDocumentoPlanIndividualizado(plan, fichero, desarrollo());
        } else if (documento == QLatin1String("menor")) {
            // The minors' document prints no record text: it must still open.
            codigo
                = crearDocumentoPlanIndividualizadoMenor(planCompleto(100), fichero, desarrollo());
            // A fixed indicator of the template is searched for instead of the text.
            buscado = QStringLiteral("Establecimiento de límites madre e hija");
        } else if (documento == QLatin1String("cuestionario")) {
            QString comentario = texto;
            // "||" and ";" separate the fields of the answers string, so the comment has them
            // replaced; "&amp;" in the markup text holds a semicolon, which is why the searched
            // text gets the same ";" replacement.
            comentario.replace(QStringLiteral("||"), QStringLiteral("-"))
                .replace(QLatin1Char(';'), QLatin1Char('.'));
            codigo = crearDocumentoCuestionarioSintomas(
                mujer, hijo, QStringLiteral("16||1||") + comentario + QLatin1Char(';'), fichero,
                desarrollo());
            buscado.replace(QLatin1Char(';'), QLatin1Char('.'));
        } else if (documento == QLatin1String("riesgo")) {
            objetoAuxiliar::tipoEscalaRiesgo r;
            // A single item at index 44, with the text as its description.
            r.indiceEscala = 44;
            r.indiceRiesgo = 2;
            r.descripcion = texto;
            codigo = crearDocumentoEscalaRiesgo({r}, fichero, desarrollo());
        } else {
            // The text goes into an appointment's note, and the note loses its angle brackets, so
            // they are removed from the searched text as well.
            mujer.citas << citaDe(QDateTime(QDate(2024, 1, 2), QTime(8, 0)), 1, 1, 2, 0, texto);
            codigo = crearDocumentoHojaSeguimiento(mujer, fichero, desarrollo());
            buscado.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
        }
        QCOMPARE(int(codigo), 0);
        const documentoLeido d = documentoLeido::leer(fichero);
        QVERIFY2(d.abierto, qPrintable(d.error));
        // On failure, the first 2000 characters of what was read are shown.
        QVERIFY2(d.todo().contains(buscado), qPrintable(d.todo().left(2000)));
    }
};

QTEST_MAIN(tst_documentosCaso)
#include "tst_documentosCaso.moc"
