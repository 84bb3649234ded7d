// The criterion editor: its form and lists, the initial state, each check box
// enabling exactly its own widgets, the seven builders writing the ticked keys
// of their own page in table order, and "Añadir" and "Cancelar".

#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

#include "entornoPruebas.h"
#include "search/nuevoValorIndexado.h"
#include "search/reglas/editorCriterios.h"
#include "settings.h"
#include "widgetsPrueba.h"

using OA = objetoAuxiliar;
using editorCriterios::casillaEditor;

namespace {

// Every value widget of the table.
QStringList widgetsDeValor()
{
    // Each table row names its value widget and, for a range, a second "hasta" widget; a null
    // hasta marks a single-widget row, so only the names that exist are collected.
    QStringList nombres;
    for (const casillaEditor &c : editorCriterios::casillas()) {
        nombres << QString::fromLatin1(c.valor);
        if (c.hasta)
            nombres << QString::fromLatin1(c.hasta);
    }
    return nombres;
}

// Collects the item texts in index order, so a comparison checks the order of the items as well as
// their content.
QStringList textos(QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

} // namespace

class tst_nuevoValorIndexado : public QObject
{
    Q_OBJECT

private:
    // A fresh settings environment for each test, made in init before the editor that is built
    // from it.
    std::unique_ptr<pruebas::EntornoSettings> entorno;
    std::unique_ptr<nuevoValorIndexado> editor;

    // Ticks a check box found by its object name, as a user would before writing a criterion.
    void marcar(const char *casilla) { pruebas::escribir(editor.get(), casilla, true); }

private slots:
    void initTestCase() { pruebas::prepararEntorno(); }

    // Each test gets a new editor and environment, so ticks and values never carry over from one
    // test to the next.
    void init()
    {
        entorno = std::make_unique<pruebas::EntornoSettings>();
        editor = std::make_unique<nuevoValorIndexado>(entorno->settings());
        // The editor is shown so that isVisible and isVisibleTo report real state in the page and
        // closing checks.
        editor->show();
    }

    void cleanup()
    {
        // The editor goes first, since it was built from the environment's settings.
        editor.reset();
        entorno.reset();
    }

    void estadoInicial()
    {
        QCOMPARE(editor->windowTitle(), QStringLiteral("Añadir Nuevo Valor Indexado"));
        QVERIFY(!editor->windowIcon().isNull());
        QCOMPARE(editor->minimumWidth(), 600);
        // The seven pages are listed in the same order as the seven builders that constructores
        // indexes by page number.
        QCOMPARE(textos(pruebas::widget<QComboBox>(editor.get(), "comboBoxValores")),
                 QStringList({"Datos Personales", "Analisis Demanda", "Datos Familiares",
                              "Datos Agresor", "Datos Cita", "Datos Orden Judicial", "Gestiones"}));
        QCOMPARE(pruebas::leer(editor.get(), "label_1"), QStringLiteral("Tipo de Busqueda:"));
        QCOMPARE(pruebas::leer(editor.get(), "addValorNuevo"), QStringLiteral("Añadir"));
        QCOMPARE(pruebas::leer(editor.get(), "cancelar"), QStringLiteral("Cancelar"));
        QVERIFY(pruebas::widget<QPushButton>(editor.get(), "addValorNuevo")->isDefault());

        // Only the first page is shown.
        for (const editorCriterios::paginaEditor &p : editorCriterios::paginas())
            QCOMPARE(pruebas::widget<QWidget>(editor.get(), p.grupo)->isVisibleTo(editor.get()),
                     qstrcmp(p.grupo, "grupoDatosPersonal") == 0);

        // Every box starts unticked but enabled, while every value widget starts disabled, so no
        // criterion can be edited until its box is ticked.
        for (const casillaEditor &c : editorCriterios::casillas()) {
            auto *caja = pruebas::widget<QCheckBox>(editor.get(), c.casilla);
            QVERIFY2(!caja->isChecked() && caja->isEnabled(), c.casilla);
        }
        for (const QString &nombre : widgetsDeValor())
            QVERIFY2(!pruebas::widget<QWidget>(editor.get(), nombre)->isEnabled(),
                     qPrintable(nombre));

        // Twenty range dates on today, with their calendar; the birth year keeps 2000.
        const QList<QDateEdit *> fechas = editor->findChildren<QDateEdit *>();
        // Twenty range dates plus the birth year box; the loop skips the birth year, which is
        // checked on its own below.
        QCOMPARE(fechas.size(), 21);
        for (QDateEdit *f : fechas) {
            if (f->objectName() == QLatin1String("annoNacimientoBox"))
                continue;
            QVERIFY2(f->date() == QDate::currentDate(), qPrintable(f->objectName()));
            QVERIFY2(f->calendarPopup(), qPrintable(f->objectName()));
        }
        // The birth year keeps a fixed default shown as a bare year with no calendar, unlike the
        // range dates that start on today.
        auto *anno = pruebas::widget<QDateEdit>(editor.get(), "annoNacimientoBox");
        QCOMPARE(anno->date(), QDate(2000, 1, 1));
        QCOMPARE(anno->displayFormat(), QStringLiteral("yyyy"));
        QVERIFY(!anno->calendarPopup());
        // Both ends of the age range run from 0 to 99 and start at 0.
        for (const char *n : {"RangoEdadDesde", "RangoEdadHasta"}) {
            auto *s = pruebas::widget<QSpinBox>(editor.get(), n);
            QCOMPARE(s->minimum(), 0);
            QCOMPARE(s->maximum(), 99);
            QCOMPARE(s->value(), 0);
        }

        // Professional lists: position i is professional type i.
        const QMap<int, QString> &profesionales = (*entorno)->mapaTipoProfesional;
        // An empty map would make the list comparisons below pass trivially, so the map must hold
        // types first; values() returns them in ascending key order.
        QVERIFY(!profesionales.isEmpty());
        for (const char *n :
             {"TipoProfesional", "ProfesionalDerivacion", "profesionalBajacomboBox"})
            QCOMPARE(textos(pruebas::widget<QComboBox>(editor.get(), n)), profesionales.values());

        // One case-insensitive country completer on the three nationality fields.
        QCompleter *paises
            = pruebas::widget<QLineEdit>(editor.get(), "NacionalidadVictima")->completer();
        // The completer must exist, ignore case and hold more than a hundred countries; comparing
        // pointers below proves the three fields share this one object.
        QVERIFY(paises);
        QCOMPARE(paises->caseSensitivity(), Qt::CaseInsensitive);
        QVERIFY(paises->model()->rowCount() > 100);
        QCOMPARE(pruebas::widget<QLineEdit>(editor.get(), "NacionalidadAgresor")->completer(),
                 paises);
        QCOMPARE(pruebas::widget<QLineEdit>(editor.get(), "paisOrgienVictima")->completer(),
                 paises);
    }

    // Lists with their odd items: bands out of order, no unset violence,
    // provenances in list order, trailing blanks kept.
    void listas_data()
    {
        // Each row gives a list's object name, its expected item count, one index and the exact
        // text at that index, trailing spaces included.
        QTest::addColumn<QString>("lista");
        QTest::addColumn<int>("elementos");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("texto");
        // Index 6 is "Mas de 65" and index 7 is "De 55 a 65", so the age bands are not in
        // ascending order.
        QTest::newRow("rango 6") << "rangoFechasBox" << 8 << 6 << "Mas de 65 Años";
        QTest::newRow("rango 7") << "rangoFechasBox" << 8 << 7 << "De 55 a 65 Años";
        QTest::newRow("rango agresor") << "rangoFechasAgresorBox" << 8 << 7 << "De 55 a 65 Años";
        QTest::newRow("estudios") << "estudiosCombobox" << 6 << 4 << "Sin Homologar";
        QTest::newRow("actividad") << "actividadLaboralBox" << 7 << 6 << "Cuenta Ajena";
        QTest::newRow("estado civil") << "estadoCivilBox" << 8 << 7 << "Pareja de Hecho";
        QTest::newRow("ingresos") << "ingresosCombobox" << 7 << 6
                                  << "Ingresos de más de cuatro veces el IPREM";
        QTest::newRow("motivo baja")
            << "motivoBajaCombobox" << 9 << 8 << "Consecucion de objetivos Parcial";
        QTest::newRow("expediente") << "TipoExpediente" << 9 << 7 << "Hijo/a Mayor Edad de Victima";
        // Rows 6, 12 and 16 of the same list check that provenances keep list order and that a
        // trailing blank stays part of the item.
        QTest::newRow("procedencia SAVG") << "TipoProcedencia" << 21 << 6 << "SAVG";
        QTest::newRow("procedencia 12")
            << "TipoProcedencia" << 21 << 12 << "Otros dispositivos municipales ";
        QTest::newRow("procedencia 16") << "TipoProcedencia" << 21 << 16 << "Otras Procedencias";
        QTest::newRow("violencia 0") << "ViolenciaSufrida" << 18 << 0 << "Violencia Psicologica";
        QTest::newRow("violencia 17") << "ViolenciaSufrida" << 18 << 17 << "Violencia por Poderes";
        QTest::newRow("convivencia")
            << "SituacionConvivencia" << 11 << 10 << "Con Otros No Familiares Sin Hijos";
        QTest::newRow("vivienda") << "viviendaBox" << 11 << 6 << "Otro Estado";
        QTest::newRow("existe agresor") << "existeAgresorBox" << 2 << 1 << "Si";
        QTest::newRow("relacion 0") << "RelacionAgresion" << 11 << 0 << "Desconocida  ";
        QTest::newRow("relacion 5")
            << "RelacionAgresion" << 11 << 5 << "Pareja de hecho con convivencia ";
        QTest::newRow("convive") << "ConvivenciaVictima" << 2 << 0 << "No";
        QTest::newRow("tipo cita") << "TipoCita" << 7 << 6 << "Otro";
        QTest::newRow("modalidad") << "ModalidadCita" << 2 << 1 << "Telematica";
        QTest::newRow("datos orden") << "datosOrdenBox" << 2 << 1 << "Si";
        QTest::newRow("proteccion") << "OrdenProteccion" << 2 << 0 << "No";
        QTest::newRow("denuncia") << "Denuncia" << 2 << 1 << "Si";
        QTest::newRow("medidas") << "MedidasJudiciales" << 6 << 1 << "Con orden en vigor ";
        QTest::newRow("momento 0") << "MomentoJuridico" << 9 << 0 << "Desconocido ";
        QTest::newRow("momento 3")
            << "MomentoJuridico" << 9 << 3 << "Procedimiento Cerrado - Renuncia de la victima";
        QTest::newRow("momento 8")
            << "MomentoJuridico" << 9 << 8 << "Procedimiento Cerrado - Otros";
        QTest::newRow("estado ayuda") << "EstadoAyuda" << 4 << 2 << "Se Concede";
        QTest::newRow("tipo ayuda")
            << "TipoAyuda" << 8 << 6 << "Acceso de Menores A Recursos De Ocio Y Tiempo Libre ";
        QTest::newRow("destino 5") << "DestinoDerivacion" << 21 << 5
                                   << "Unidad de Atencion a Adolescentes victimas de Violencia de "
                                      "genero en sus relaciones de pareja  ";
        QTest::newRow("destino 20") << "DestinoDerivacion" << 21 << 20 << "OtrosDerivaciones";
        QTest::newRow("atenpro") << "estadoAtenpro" << 2 << 1 << "Si, con numero";
    }

    void listas()
    {
        QFETCH(QString, lista);
        QFETCH(int, elementos);
        QFETCH(int, indice);
        QFETCH(QString, texto);
        auto *c = pruebas::widget<QComboBox>(editor.get(), lista);
        // The count catches added or dropped items, which would shift every index that the
        // builders write.
        QCOMPARE(c->count(), elementos);
        QCOMPARE(c->itemText(indice), texto);
        // Every list starts on its first item, so a ticked but untouched list writes index 0.
        QCOMPARE(c->currentIndex(), 0);
    }

    void casillas_data()
    {
        QTest::addColumn<QString>("casilla");
        // One data row per table box, named after the box so that a failure names it.
        for (const casillaEditor &c : editorCriterios::casillas())
            QTest::newRow(c.casilla) << QString::fromLatin1(c.casilla);
    }

    // Ticking enables exactly the box's own widgets; unticking disables them
    // and keeps their values.
    void casillas()
    {
        QFETCH(QString, casilla);
        // Looks the row up by the box's name; a null result means the box is not in the table and
        // fails the test.
        const casillaEditor *c = editorCriterios::casillaDe(casilla);
        QVERIFY(c);
        QStringList propios{QString::fromLatin1(c->valor)};
        if (c->hasta)
            propios << QString::fromLatin1(c->hasta);
        pruebas::escribir(editor.get(), casilla, true);
        // Every value widget of the whole form is checked, so a box that also enabled a
        // neighbour's widget would fail here.
        for (const QString &nombre : widgetsDeValor())
            QVERIFY2(pruebas::widget<QWidget>(editor.get(), nombre)->isEnabled()
                         == propios.contains(nombre),
                     qPrintable(nombre));
        // findChild gives null unless the first own widget is a line edit, so the marker text is
        // only written for text criteria.
        if (auto *linea = editor->findChild<QLineEdit *>(propios.first()))
            linea->setText(QStringLiteral("guardado"));
        pruebas::escribir(editor.get(), casilla, false);
        // Only this box was ticked, so unticking it must leave every value widget disabled again.
        for (const QString &nombre : widgetsDeValor())
            QVERIFY2(!pruebas::widget<QWidget>(editor.get(), nombre)->isEnabled(),
                     qPrintable(nombre));
        // The marker must survive the untick: disabling a widget does not clear what was typed.
        if (auto *linea = editor->findChild<QLineEdit *>(propios.first()))
            QCOMPARE(linea->text(), QStringLiteral("guardado"));
    }

    // Every box of each page ticked, in another order than the builder's:
    // the builder writes them in table order with the values set.
    void constructores_data()
    {
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QString>("criterio");
        // Dates the test leaves alone sit on today, so their part reads, for example, "10/05/2024
        // - 10/05/2024" in dd/MM/yyyy.
        const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        const QString rangoHoy = hoy + QStringLiteral(" - ") + hoy;
        // The section name comes first, then one "key=value;;" pair per ticked box. Lists write
        // their index: "De 55 a 65 Años" is item 7, so RangoEdad=7; untouched lists write 0, and
        // the spin boxes give "18 - 25".
        QTest::newRow("personales")
            << "Datos Personales"
            << "DatosPersonales;;AñoAtencion=2023;;NumeroExpediente=EXP-1;;NombreVictima=Ana;;"
               "Apellido1=Uno;;NIFNIE=X1;;NacionalidadVictima=Perú;;PaisOrigenVictima=América;;"
               "AñoNacimiento=2000;;RangoFechasAlta=01/01/2023 - 31/12/2023;;RangoFechasBaja="
                + rangoHoy
                + ";;RangoEdadFechas=18 - 25;;RangoEdad=7;;EstadoCivil=7;;NivelFormacion=0;;"
                  "ActividadLaboral=0;;Ingresos=6;;MotivoBaja=0;;ProfesionalBaja=2;;";
        // TipoProcedencia=6 is the index of "SAVG"; the other two lists are untouched and write 0.
        QTest::newRow("demanda") << "Analisis Demanda"
                                 << "DatosDemanda;;TipoExpediente=0;;TipoProcedencia=6;;"
                                    "ViolenciaSufrida=0;;";
        QTest::newRow("familiares")
            << "Datos Familiares"
            << "DatosFamiliares;;SituacionConvivencia=0;;EstadoVivienda=6;;";
        // Untouched name and nationality lines write their key with an empty value, and "Si" is
        // index 1 of existeAgresorBox.
        QTest::newRow("agresor") << "Datos Agresor"
                                 << "DatosAgresos;;ExisteAgresor=1;;NombreAgresor=;;"
                                    "Apellido1Agresor=;;RelacionAgresion=0;;ConvivenciaVictima=0;;"
                                    "NacionalidadAgresor=;;RangoEdadAgresor=0;;";
        // "Telematica" is index 1; the appointment range comes from the dates set in the test,
        // while the waiting list range keeps today.
        QTest::newRow("cita") << "Datos Cita"
                              << "DatosCita;;TipoProfesional=2;;TipoCita=0;;ModalidadCita=1;;"
                                 "RangoFechaCita=01/03/2024 - 31/03/2024;;ListaEspera="
                + rangoHoy + ";;";
        // Only MomentoJuridico is changed, to the sentence item, which writes 5; both order ranges
        // stay on today.
        QTest::newRow("orden") << "Datos Orden Judicial"
                               << "DatosOrdenJudicial;;ExisteOrdenJudicial=0;;OrdenProteccion=0;;"
                                  "Denuncia=0;;MedidasJudiciales=0;;MomentoJuridico=5;;InicioOrden="
                + rangoHoy + ";;FinOrden=" + rangoHoy + ";;";
        // "Se Concede" is index 2 and "OtrosDerivaciones" index 20; each of the four date ranges
        // keeps today.
        QTest::newRow("gestiones")
            << "Gestiones"
            << "DatosGestiones;;EstadoAyuda=2;;TipoAyuda=0;;FechaVencimiento=" + rangoHoy
                + ";;ProfesionalDerivacion=0;;DestinoDerivacion=20;;"
                  "EstadoAtenpro=1;;AtenproAlta="
                + rangoHoy + ";;AtenproBaja=" + rangoHoy + ";;AtenproVencimiento=" + rangoHoy
                + ";;";
    }

    void constructores()
    {
        QFETCH(QString, pagina);
        QFETCH(QString, criterio);
        // The page number both filters the table rows and indexes the builders' array below.
        const int n = editorCriterios::paginaDeTexto(pagina);
        QList<const casillaEditor *> propias;
        for (const casillaEditor &c : editorCriterios::casillas()) {
            if (c.pagina == n)
                propias.prepend(&c); // ticked from the last to the first
        }
        for (const casillaEditor *c : propias)
            pruebas::escribir(editor.get(), c->casilla, true);
        // Values that differ from the form's, where the row's criterion says so.
        const QMap<QString, QVariant> valores = {
            {"anoAtencion", "2023"},
            {"expedienteMunicipal", "EXP-1"},
            {"nombreVictima", "Ana"},
            {"apellido1", "Uno"},
            {"NIFNIE", "X1"},
            {"NacionalidadVictima", "Perú"},
            {"paisOrgienVictima", "América"},
            {"RangoFechasAltaDesde", QDate(2023, 1, 1)},
            {"RangoFechasAltaHasta", QDate(2023, 12, 31)},
            {"RangoEdadDesde", 18},
            {"RangoEdadHasta", 25},
            {"rangoFechasBox", "De 55 a 65 Años"},
            {"estadoCivilBox", "Pareja de Hecho"},
            {"ingresosCombobox", "Ingresos de más de cuatro veces el IPREM"},
            {"profesionalBajacomboBox", (*entorno)->mapaTipoProfesional.value(2)},
            {"TipoProcedencia", "SAVG"},
            {"viviendaBox", "Otro Estado"},
            {"existeAgresorBox", "Si"},
            {"TipoProfesional", (*entorno)->mapaTipoProfesional.value(2)},
            {"ModalidadCita", "Telematica"},
            {"RangoFechaDesde", QDate(2024, 3, 1)},
            {"RangoFechaHasta", QDate(2024, 3, 31)},
            {"MomentoJuridico", "Procedimiento Cerrado - Sentencia condenatoria"},
            {"EstadoAyuda", "Se Concede"},
            {"DestinoDerivacion", "OtrosDerivaciones"},
            {"estadoAtenpro", "Si, con numero"},
        };
        // Only widgets of ticked rows that appear in the map are written, both ends of a range
        // included; every other widget keeps its default.
        for (const casillaEditor *c : propias) {
            for (const char *w : {c->valor, c->hasta}) {
                if (w && valores.contains(QLatin1String(w)))
                    pruebas::escribir(editor.get(), w, valores.value(QLatin1String(w)));
            }
        }
        // All seven builders run on the same form state, listed in page order so that index n
        // picks this page's builder.
        const QString constructores[]
            = {editor->valorDatosPersonales(), editor->valorDatosDemanda(),
               editor->valorDatosFamiliares(), editor->valorDatosAgresor(),
               editor->valorDatosCita(),       editor->valorDatosOrdenJudicial(),
               editor->valorDatosGestiones()};
        QCOMPARE(constructores[n], criterio);
        // The other builders read only their own pages, where nothing is ticked.
        for (int i = 0; i < 7; ++i) {
            if (i != n)
                QCOMPARE(constructores[i],
                         criteriosBusqueda::nombreSeccion(editorCriterios::paginas().at(i).seccion)
                             + QStringLiteral(";;"));
        }
    }

    // "Añadir" runs the shown page's builder only, emits once and closes.
    void anadir()
    {
        QSignalSpy emitido(editor.get(), &nuevoValorIndexado::addValor);
        // A personal criterion is filled before switching pages; its absence from the emitted text
        // shows that only the shown page is read.
        marcar("checkBoxnombreVictima");
        pruebas::escribir(editor.get(), "nombreVictima", QStringLiteral("Ana"));
        pruebas::escribir(editor.get(), "comboBoxValores", QStringLiteral("Datos Cita"));
        QVERIFY(
            pruebas::widget<QWidget>(editor.get(), "grupoDatosCitas")->isVisibleTo(editor.get()));
        QVERIFY(!pruebas::widget<QWidget>(editor.get(), "grupoDatosPersonal")
                     ->isVisibleTo(editor.get()));
        // The modality is ticked but left on its first item, hence ModalidadCita=0 below.
        marcar("checkBoxModalidadCita");
        pruebas::pulsar(editor.get(), "addValorNuevo");
        // A single emission per press, carrying the finished criterion as its first argument.
        QCOMPARE(emitido.count(), 1);
        QCOMPARE(emitido.first().first().toString(),
                 QStringLiteral("DatosCita;;ModalidadCita=0;;"));
        // After adding, the editor hides itself.
        QVERIFY(!editor->isVisible());
    }

    void anadirSinNadaYCancelar()
    {
        QSignalSpy emitido(editor.get(), &nuevoValorIndexado::addValor);
        // Even with nothing ticked, "Añadir" emits the first page's section name alone.
        pruebas::pulsar(editor.get(), "addValorNuevo");
        QCOMPARE(emitido.count(), 1);
        QCOMPARE(emitido.first().first().toString(), QStringLiteral("DatosPersonales;;"));

        // A second editor is needed because the first one closed itself on "Añadir".
        nuevoValorIndexado otro(entorno->settings());
        QSignalSpy nada(&otro, &nuevoValorIndexado::addValor);
        otro.show();
        // A criterion is ticked so that there is something cancelling must discard.
        pruebas::escribir(&otro, "checkBoxNIFNIE", true);
        pruebas::pulsar(&otro, "cancelar");
        QCOMPARE(nada.count(), 0);
        QVERIFY(!otro.isVisible());
    }

    // Without professional types the three lists stay empty and a ticked
    // professional writes -1, which no appointment holds.
    void sinProfesionales()
    {
        (*entorno)->mapaTipoProfesional.clear();
        // Built after the map is cleared, so its lists are empty, while the editor from init,
        // built earlier, still holds every type.
        nuevoValorIndexado vacio(entorno->settings());
        for (const char *n :
             {"TipoProfesional", "ProfesionalDerivacion", "profesionalBajacomboBox"})
            QCOMPARE(pruebas::widget<QComboBox>(&vacio, n)->count(), 0);
        pruebas::escribir(&vacio, "checkBoxTipoProfesional", true);
        // A ticked empty list has no current item, so its index -1 is what the builder writes.
        QCOMPARE(vacio.valorDatosCita(), QStringLiteral("DatosCita;;TipoProfesional=-1;;"));
    }
};

// QTEST_MAIN sets up an application object that can show widgets, which this editor needs.
QTEST_MAIN(tst_nuevoValorIndexado)
#include "tst_nuevoValorIndexado.moc"
