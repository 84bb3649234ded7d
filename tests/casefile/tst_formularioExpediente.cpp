// The case-file form set up on a bare dialog, without the editor: the coded
// item lists with the values they stand for, pages and table headers, the
// widgets created disabled, the focus chain, the default button, and that
// nothing set up reaches a slot before the connections.

#include <QtTest>

#include <QDialog>

#include "core/objetoAuxiliar.h"
#include "ui_NuevoRegistroView.h"

using OA = objetoAuxiliar;

namespace {

// A dialog with a few slots named as the editor's, counting their calls.
class dialogoPrueba : public QDialog
{
    Q_OBJECT

public:
    // Records each slot call by a short label, in call order. The dialog lives for the whole test
    // class, so the record carries over between test functions until it is cleared, and
    // nadaLlegaDuranteLaPreparacion clears it after its own check.
    QStringList llamadas;

public slots:
    // Each slot's name follows Qt's on_<objectName>_<signal> pattern, and the argument types match
    // the signal's. This lets the uic-generated setupUi connect them by name to the form's widgets
    // of those names. The label written need not equal the object name: estadoCivilComboBox logs
    // "estadoCivil".
    void on_sexoBox_currentIndexChanged(int) { llamadas << "sexoBox"; }
    void on_estadoCivilComboBox_currentIndexChanged(int) { llamadas << "estadoCivil"; }
    void on_profesionalCitaBox_currentIndexChanged(int) { llamadas << "profesionalCita"; }
    // The QString argument must match the signal's own argument type. Otherwise the connection by
    // name would not be made, and a change of this field's text would never reach the record.
    void on_listaProvincia_textChanged(QString) { llamadas << "listaProvincia"; }
    void on_tabWidget_currentChanged(int) { llamadas << "tabWidget"; }
    void on_tabPlanIndividualizado_currentChanged(int) { llamadas << "tabPlan"; }
};

// The value stored for the item at `indice`: the position for most lists,
// the enumeration's own order for provenance and housing.
int valorGuardado(const QString &combo, int indice)
{
    // For these two lists the position of an item is not the value the enumeration stores. The OA
    // conversion function turns the position into the stored code before the key is looked up.
    if (combo == QLatin1String("procedenciaVictimaBox"))
        return OA::codigoProcedenciaDesdePosicion(indice);
    if (combo == QLatin1String("situacionViviendaCombobox"))
        return OA::codigoEstadoViviendaDesdePosicion(indice);
    // Every other list stores the position as it stands. For example, item 6 of
    // estadoCivilComboBox ("Otro") is value 6, whose key must be "Otro_Estado_Civil".
    return indice;
}

} // namespace

// One dialog and one generated form are shared by every test function, and they are built once in
// initTestCase. QtTest runs private slots in the order they are declared, so later tests see
// whatever state earlier ones left. nadaLlegaDuranteLaPreparacion must run first, while the call
// record is still untouched by any test.
class tst_formularioExpediente : public QObject
{
    Q_OBJECT

private:
    // Declared before ui, so the dialog and the widgets it owns are built first and outlive the
    // form struct. The form struct holds only plain pointers to those widgets.
    dialogoPrueba dialogo;
    Ui::NuevoRegistroView ui;

private slots:
    // Builds every widget as a child of the bare dialog and then connects the name-matched slots.
    // It is not shown on screen, so visibility checks further down must use isVisibleTo rather
    // than isVisible.
    void initTestCase() { ui.setupUi(&dialogo); }

    // Values that setupUi sets while building, such as current indexes, texts and the current tab,
    // must not reach a slot. The record is checked for emptiness before this test changes
    // anything.
    void nadaLlegaDuranteLaPreparacion()
    {
        QVERIFY2(dialogo.llamadas.isEmpty(), qPrintable(dialogo.llamadas.join(", ")));
        // The connections exist once the set-up ends.
        ui.estadoCivilComboBox->setCurrentIndex(3);
        ui.estadoCivilComboBox->setCurrentIndex(0);
        QCOMPARE(dialogo.llamadas, QStringList({"estadoCivil", "estadoCivil"}));
        // Cleared so that no later test inherits these two calls.
        dialogo.llamadas.clear();
    }

    // Checks the values the form itself gives before any editor code runs: title, modality, first
    // tabs, empty lists, default texts and the unset date 1900-01-01 on the two date fields.
    void estadoInicial()
    {
        QCOMPARE(dialogo.objectName(), QStringLiteral("NuevoRegistroView"));
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Nuevo Registro"));
        QVERIFY(dialogo.windowModality() == Qt::ApplicationModal);
        QVERIFY(!dialogo.windowIcon().isNull());
        QCOMPARE(ui.tabWidget->currentIndex(), 0);
        QCOMPARE(ui.tabPlanIndividualizado->currentIndex(), 0);
        // An empty combo box reports index -1, unlike a filled one. This is why the loop over all
        // lists below skips lists with no items.
        QCOMPARE(ui.profesionalCitaBox->count(), 0);
        QCOMPARE(ui.profesionalCitaBox->currentIndex(), -1);
        QCOMPARE(ui.centroSaludBox->count(), 0);
        QCOMPARE(ui.listaProvincia->text(), QStringLiteral("Tarsel"));
        QVERIFY(ui.municipio->text().isEmpty());
        QCOMPARE(ui.fechaAltaSistema->date(), QDate(1900, 1, 1));
        QCOMPARE(ui.fechaNacimiento->date(), QDate(1900, 1, 1));
        QVERIFY(ui.fechaAltaSistema->calendarPopup());
        QCOMPARE(ui.nuevoRegistro->text(), QStringLiteral("Añadir"));
        QCOMPARE(ui.bajaButton->text(), QStringLiteral("Dar de Baja"));
        QCOMPARE(ui.nuevaCitaGrupal->text(), QStringLiteral("Nuevo Cita Grupal"));
        QCOMPARE(ui.label_89->text(),
                 QStringLiteral("Hij@s con visitas Paternas  (Con el Agresor) "));
        QCOMPARE(ui.label_111->text(), QStringLiteral(" Caracteristicas del Presunto Agresor"));
        QVERIFY(
            ui.ingresosBox->toolTip().contains(QStringLiteral("El IPREM actual es 600€ al Mes")));
        // Every list that has items starts on its first one. Lists with no items, such as
        // profesionalCitaBox and centroSaludBox, are skipped because their index is -1.
        for (QComboBox *combo : dialogo.findChildren<QComboBox *>())
            if (combo->count() > 0)
                QVERIFY2(combo->currentIndex() == 0, qPrintable(combo->objectName()));
        // Labels inside groupBox_11 whose names begin with total_ or escala_ must all read "0". If
        // no label matched, this loop would pass without checking anything.
        for (QLabel *contador : ui.groupBox_11->findChildren<QLabel *>(
                 QRegularExpression(QStringLiteral("^(total|escala)_"))))
            QCOMPARE(contador->text(), QStringLiteral("0"));
        // The pattern matches names that contain "DiaActual" anywhere, such as
        // fechaAltaAtenproDiaActual, or begin with lower-case "diaActual", such as
        // diaActualAltaJuridica. The match is case-sensitive, so both alternatives are needed.
        // Each such button shows "..." and has an icon.
        for (QToolButton *hoy : dialogo.findChildren<QToolButton *>(
                 QRegularExpression(QStringLiteral("DiaActual|^diaActual")))) {
            QCOMPARE(hoy->text(), QStringLiteral("..."));
            QVERIFY(!hoy->icon().isNull());
        }
        // Pins the count so the loop above cannot pass on too few matches. The ten diaActual…
        // buttons of Datos Intervencion plus the three …DiaActual buttons of the ATENPRO dates
        // give 13.
        QCOMPARE(dialogo
                     .findChildren<QToolButton *>(
                         QRegularExpression(QStringLiteral("DiaActual|^diaActual")))
                     .size(),
                 13);
    }

    // Return in the dialog must press Añadir. This holds because it is the default button, while
    // no button becomes default merely by taking the focus (autoDefault off on nuevoRegistro).
    void botonPorDefecto()
    {
        QVERIFY(ui.nuevoRegistro->isDefault());
        QVERIFY(!ui.nuevoRegistro->autoDefault());
        QVERIFY(!ui.cancelar->isDefault());
        QVERIFY(!ui.bajaButton->isDefault());
    }

    // Each row names a combo box and the enumeration it is stored as. It gives the item texts in
    // display order and the enumeration key each position must map to. A row with an empty
    // enumeration and no keys checks only the texts.
    void listasCodificadas_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("enumeracion");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QStringList>("claves");
        // The plain yes/no lists have no enumeration, so only their two texts are compared.
        const QStringList noSi = {"No", "Si"};
        QTest::newRow("sexoBox") << "sexoBox"
                                 << "tipoSexo" << QStringList{"Mujer", "Hombre"}
                                 << QStringList{"Mujer", "Hombre"};
        QTest::newRow("estadoCivilComboBox")
            << "estadoCivilComboBox"
            << "tipoEstadoCivil"
            << QStringList{"Desconocida", "Soltera", "Casada", "Separada",
                           "Divorciada",  "Viuda",   "Otro",   "Pareje de hecho"}
            << QStringList{"Desconocido_Estado_Civil",
                           "Soltera",
                           "Casada",
                           "Separada",
                           "Divorciada",
                           "Viuda",
                           "Otro_Estado_Civil",
                           "Pareja_de_hecho"};
        QTest::newRow("nivelFormacionBox")
            << "nivelFormacionBox"
            << "tipoNivelEstudios"
            << QStringList{"Desconocida",
                           "Sin estudios",
                           "Primarios (Graduado Escolar, Graduado ESO)",
                           "Medios (Formación Profesional I y II, Bachiller, Ciclo Formativo Grado "
                           "Medio)",
                           "Estudios sin homologar (inmigrantes)",
                           "Superiores (Licenciatura, Diplomatura, Grado, Ciclo Formativo Grado "
                           "Superior)"}
            << QStringList{"Desconocido_Nivel",         "Sin_Estudios", "Primarios", "Medios",
                           "Sin_homologar_inmigrantes", "Superiores"};
        QTest::newRow("situacionLaboralBox")
            << "situacionLaboralBox"
            << "tipoSituacionLaboral"
            << QStringList{"Desconocida",
                           "Inactivo/a",
                           "Trabaja con jornada completa",
                           "Trabaja con jornada parcial",
                           "Desempleado/a",
                           "Cuenta Propia",
                           "Cuenta Ajena"}
            << QStringList{"Desconocido_Laboral", "Inactiva",    "Jornada_completa",
                           "Jornada_parcial",     "Desempleada", "Cuenta_Propia",
                           "Cuenta_Ajena"};
        QTest::newRow("ingresosBox")
            << "ingresosBox"
            << "tipoIngresos"
            << QStringList{"Desconocida",
                           "Sin ingresos",
                           "Ingresos iguales o inferiores al IPREM",
                           "Ingresos hasta dos veces cuantía IPREM",
                           "Ingresos hasta tres veces cuantía IPREM",
                           "Ingresos hasta cuatro veces cuantía IPREM",
                           "Ingresos superiores a cuatro veces cuantía IPREM"}
            << QStringList{"Desconocido_Ingreso",       "Sin_ingresos",
                           "Ingresos_hasta_IPREM",      "Ingresos_hasta_dos_IPREM",
                           "Ingresos_hasta_tres_IPREM", "Ingresos_hasta_cuatro_IPREM",
                           "Ingresos_mas_cuatro_IPREM"};
        // Shared by the two legal-situation lists, which must show and store the same four
        // choices.
        const QStringList legal
            = {"Desconocida", "Con Autorizacion de Residencia y Trabajo",
               "Sin Autorizacion de Residencia y Trabajo",
               "Autorizacion de Estancia Solicitantes Proteccion Internacional"};
        const QStringList clavesLegal
            = {"Desconocida_Situacion_Legal", "Con_Autorizacion_de_Residencia_de_Trabajo",
               "Sin_Autorizacion_de_Residencia_de_Trabajo",
               "Autorizacion_de_estancia_Proteccion_Internacional"};
        QTest::newRow("situacionLegalInicialBox") << "situacionLegalInicialBox"
                                                  << "tipoSituacionLegal" << legal << clavesLegal;
        QTest::newRow("situacionLegalBox") << "situacionLegalBox"
                                           << "tipoSituacionLegal" << legal << clavesLegal;
        QTest::newRow("problematicaONecesidadesBox")
            << "problematicaONecesidadesBox"
            << "tipoProblematica"
            << QStringList{"Desconocida", "Exclusion Social",
                           "Consumo de sustancias toxicas/drogodependencia", "Salud Mental", "Otro"}
            << QStringList{"Desconocida_Problematica", "Exclusion_social_Problematica",
                           "Consumo_de_sustancias_toxicas_Drogodependencia_Problematica",
                           "Salud_mental_Problematica",
                           "Otros_con_problematicas_o_necesidades_anadidas_Problematica"};
        // Empty enumeration name: listasCodificadas returns after comparing the texts.
        QTest::newRow("serviciosSocialesBox")
            << "serviciosSocialesBox" << QString() << noSi << QStringList();
        QTest::newRow("saludMentalBox") << "saludMentalBox" << QString() << noSi << QStringList();
        // Keys are listed in item order. The test reaches them through
        // codigoProcedenciaDesdePosicion, so a reordering of the items must be matched by that
        // function.
        QTest::newRow("procedenciaVictimaBox")
            << "procedenciaVictimaBox"
            << "tipoProcedenciaVictima"
            << QStringList{"Desconocido",
                           "Punto de Coordinación (DGI)",
                           "Otro Punto Municipal",
                           "Policía Local",
                           "Guardia Civil",
                           "Policia Nacional",
                           "SAVG",
                           "Servicios sociales atención primaria",
                           "Servicios sociales atención especializada",
                           "Centros atención primaria salud",
                           "Centros atencion especializada salud",
                           "Centros hospitalarios",
                           "Otros dispositivos municipales ",
                           "Juzgados",
                           "Actividades y material de difusión XIBUNE",
                           "Iniciativa Propia",
                           "Otras Procedencias",
                           "Oficina Atencion Victimas delitos OAVD",
                           "Centros Educativos",
                           "016",
                           "Espacios de Igualdad"}
            << QStringList{"Procedencia_Desconocida",
                           "Punto_de_Coordinacion_DGI",
                           "Otro_Punto_Municipal",
                           "Policia_Local",
                           "Guardia_Civil",
                           "Policia_Nacional",
                           "Procedencia_SAVG",
                           "Servicios_sociales_atencion_primaria",
                           "Servicios_sociales_atencion_especializada",
                           "Centros_atencion_primaria_salud",
                           "Centros_atencion_especializada_salud",
                           "Centros_hospitalarios",
                           "Otros_dispositivos_municipales",
                           "Juzgados",
                           "Actividades_y_material_de_difusion_XIBUNE",
                           "Iniciativa_Propia",
                           "Otras_Procedencias",
                           "Oficina_atencion_victimas_delitos_OAVD",
                           "Centros_educativos",
                           "numero_016",
                           "espacios_de_igualdad"};
        // The item text "Expediente_0" equals its key. It is the text tst_fechasCuatroCifras
        // writes into this list before saving a new case file.
        QTest::newRow("tipoExpedienteBox") << "tipoExpedienteBox"
                                           << "tipoExpediente"
                                           << QStringList{"Desconocido",
                                                          "Mujer victima (Adulta)",
                                                          "Menores victima (Adolescentes)",
                                                          "Hijos/as de victima menores",
                                                          "Otros familiares mujeres victimas",
                                                          "Informacion especializada",
                                                          "Expediente_0",
                                                          "Hijos/as de victimas Mayores de Edad",
                                                          "Familiar de Victima Mortal"}
                                           << QStringList{"Desconocido_Expediente",
                                                          "Mujer_victima_violencia_genero",
                                                          "Menor_victima_violencia_genero",
                                                          "Menor_hijo_de_victima",
                                                          "Otra_persona_dependiente",
                                                          "Atencion_especializada",
                                                          "Expediente_0",
                                                          "Mayor_hijo_de_victima",
                                                          "Familiar_victima_mortal"};
        QTest::newRow("parentescoBox")
            << "parentescoBox"
            << "tipoParentesco"
            << QStringList{"Desconocido", "Hijos/as mayores de edad", "Padres/Madres",
                           "Hermanos/as", "Otros Familiares",         "Sin Relacion Parentesco"}
            << QStringList{"Desconocido_Parentesco", "Hijos_as_mayores_de_edad",
                           "Padres_Madres",          "Hermanos_as",
                           "Otros_Familiares",       "Sin_Relacion_de_Parentesco"};
        QTest::newRow("motivoConsultaBox")
            << "motivoConsultaBox"
            << "tipoMotivoConsulta"
            << QStringList{"Desconocida",
                           "Violencia Psicologica",
                           "Violencia Fisica",
                           "Violencia Sexual",
                           "Sin Especificar",
                           "AFPS a mujeres con discapacidad",
                           "Agresiones Sexuales",
                           "Abusos Sexuales en la infancia/adolescencia",
                           "Menores victimas de violencia de genero",
                           "Acoso sexual en el ambito laboral",
                           "Induccion a ejercer la protistucion",
                           "Trata de mujeres con fines de explotacion sexual",
                           "Mutilacion genital femenina",
                           "Detenciones ilegales, amenazas o coacciones",
                           "Otras especificas de violencia de genero",
                           "Violencia domestica/familiar",
                           "Otros tipos de violencia",
                           "Exclusion social",
                           "Consumo de sustancias toxicas/drogodependencia",
                           "Salud Mental",
                           "Otras violencias con problematicas o necesidades añadidas",
                           "Petición de Información del menor por parte del padre"}
            << QStringList{"Desconocida_Consulta",
                           "Violencia_Psicologica_Consulta",
                           "Violencia_Fisica_Consulta",
                           "Violencia_Sexual_Consulta",
                           "Sin_Especificar_Consulta",
                           "AFPOS_Mujeres_Discapacidad_Consulta",
                           "Agresiones_Sexuales_Consulta",
                           "Abusos_Sexuales_Infancia_Adolescencia_Consulta",
                           "Menores_Victimas_Violencia_Genero_Hijos_Consulta",
                           "Acoso_Sexual_Laboral_Consulta",
                           "Induccion_Prostitucion_Consulta",
                           "Trata_Mujeres_Explotacion_Sexual_Consulta",
                           "Mutilacion_Genitales_Consulta",
                           "Detenciones_Ilegales_Amenazas_Coacciones_Consulta",
                           "Otras_Especificas_de_Violencia_de_Genero_Consulta",
                           "Violencia_domestica_familiar_Consulta",
                           "Otros_tipos_de_violencia_Consulta",
                           "Exclusion_social_Consulta",
                           "Consumo_de_sustancias_toxicas_Drogodependencia_Consulta",
                           "Salud_Mental_Consulta",
                           "Otras_violencias_con_problematica_o_necesidades_anadidas_Consulta",
                           "Peticion_Informacion_del_menor_por_parte_del_padre"};
        // Like procedenciaVictimaBox, positions go through codigoEstadoViviendaDesdePosicion
        // before the key lookup.
        QTest::newRow("situacionViviendaCombobox")
            << "situacionViviendaCombobox"
            << "tipoEstadoVivienda"
            << QStringList{"Desconocida",
                           "Propia pagada",
                           "Propia pagándose",
                           "Alquilada",
                           "Cedida ",
                           "Sin vivienda",
                           "Uso y Disfrute",
                           "Casa del Agresor",
                           "Ocupada",
                           "Habitacion Aquilada/Vivienda Compartida",
                           "Otra"}
            << QStringList{"Estado_Desconocido",
                           "Propia_Pagada",
                           "Propia_Pagandose",
                           "Alquilada",
                           "Cedida",
                           "Sin_Vivienda",
                           "Uso_y_Disfrute",
                           "Casa_Agresor",
                           "Ocupada",
                           "Habitacion_Alquilada_Compartida",
                           "Otro_Estado"};
        QTest::newRow("situacionConvivenciaBox")
            << "situacionConvivenciaBox"
            << "tipoSituacionConvivencia"
            << QStringList{"Desconocida",
                           "Sola con Hijos",
                           "Sola sin Hijos",
                           "Con pareja agresor con Hijos",
                           "Con pareja agresor sin Hijos",
                           "Con nueva pareja con Hijos",
                           "Con nueva pareja sin Hijos",
                           "Con familiares con Hijos",
                           "Con familiares sin Hijos",
                           "Con otros no familiares con Hijos",
                           "Con otros no familiares sin Hijos"}
            << QStringList{"Situacion_Desconocida",
                           "Sola_Con_Hijos",
                           "Sola_Sin_Hijos",
                           "Con_pareja_agresor_Con_Hijos",
                           "Con_pareja_agresor_Sin_Hijos",
                           "Con_nueva_pareja_Con_Hijos",
                           "Con_nueva_pareja_Sin_Hijos",
                           "Con_familiares_Con_Hijos",
                           "Con_familiares_Sin_Hijos",
                           "Con_otros_no_familiares_Con_Hijos",
                           "Con_otros_no_familiares_Sin_Hijos"};
        QTest::newRow("hijosVistitasPaternasBox")
            << "hijosVistitasPaternasBox"
            << "tipoVisitasPaternas" << QStringList{"Desconocido",
                                                    "A traves de PEF",
                                                    "A traves de terceros",
                                                    "Directamente la mujer",
                                                    "Solos/as (No Acompañados)",
                                                    "Sin Visitas"}
            << QStringList{"DesconocidaVisitaPaternas", "A_traves_de_PEF",
                           "A_traves_de_terceros",      "Directamente_la_Mujer",
                           "Solos_no_acompanados",      "Sin_Visitas"};
        QTest::newRow("animalCompacomboBox")
            << "animalCompacomboBox" << QString() << noSi << QStringList();
        QTest::newRow("activacionVIOPETConboBox")
            << "activacionVIOPETConboBox" << QString() << noSi << QStringList();
        QTest::newRow("gestionAtenproBox")
            << "gestionAtenproBox"
            << "tipoGestionAtenpro" << QStringList{"Desconocido", "Ordinarias", "Excepcionales"}
            << QStringList{"Gestion_Desconocido", "Ordinarias", "Excepcionales"};

        // Closure reasons: the index is the stored value in all five lists;
        // the adult lists store their partial achievement as 7.
        const QStringList comunes
            = {"Desconocido", "Consecucion de objetivos Total", "Traslado de domicilio",
               "Abandono",    "Derivacion a otro servicio",     "Baja Voluntaria",
               "Otros"};
        const QStringList clavesComunes
            = {"Baja_Desconocida", "Consecucion_de_objetivos_total", "Traslado_de_domicilio",
               "Abandono",         "Derivacion_a_otro_servicio",     "Baja_Voluntaria",
               "Otros_Motivos"};
        // Eight items: the seven common ones plus the partial achievement at position 7. That
        // position looks up key 7 of the enumeration, "Negativa_del_Padre".
        const QStringList adultos = comunes + QStringList{"Consecucion de objetivos Parcial"};
        const QStringList clavesAdultos = clavesComunes + QStringList{"Negativa_del_Padre"};
        // A copy of the adult texts with item 1 reworded. The keys are the adult ones, so only the
        // shown text differs.
        QStringList psicologica = adultos;
        psicologica[1] = QStringLiteral("Consecucion de objetivos");
        // Nine items, with "Negativa del Padre" at 7 and the partial achievement at 8. They map to
        // "Negativa_del_Padre" and "Consecucion_de_objetivos_parcial" respectively.
        const QStringList infantiles
            = comunes + QStringList{"Negativa del Padre", "Consecucion de objetivos Parcial"};
        const QStringList clavesInfantiles
            = clavesComunes + QStringList{"Negativa_del_Padre", "Consecucion_de_objetivos_parcial"};
        QTest::newRow("motivoBajaBoxJuridica") << "motivoBajaBoxJuridica"
                                               << "tipoMotivoBaja" << adultos << clavesAdultos;
        QTest::newRow("motivoBajaBoxAtencionSocial")
            << "motivoBajaBoxAtencionSocial"
            << "tipoMotivoBaja" << adultos << clavesAdultos;
        QTest::newRow("motivoBajaBoxAtencionPsicologica")
            << "motivoBajaBoxAtencionPsicologica"
            << "tipoMotivoBaja" << psicologica << clavesAdultos;
        QTest::newRow("motivoBajaBoxAtencionPsicologicaInfantilMunicipal")
            << "motivoBajaBoxAtencionPsicologicaInfantilMunicipal"
            << "tipoMotivoBaja" << infantiles << clavesInfantiles;
        QTest::newRow("motivoBajaBoxAtencionPsicologicaItinerante")
            << "motivoBajaBoxAtencionPsicologicaItinerante"
            << "tipoMotivoBaja" << infantiles << clavesInfantiles;
    }
    // Compares the shown texts in order. Then, for enumerated lists, it turns each position into
    // its stored value with valorGuardado and asks OA::claveDeValor for that value's key in the
    // named enumeration.
    void listasCodificadas()
    {
        QFETCH(QString, combo);
        QFETCH(QString, enumeracion);
        QFETCH(QStringList, textos);
        QFETCH(QStringList, claves);
        // findChild searches the whole widget tree by object name. The QVERIFY ends the row if the
        // name is missing, instead of dereferencing null.
        auto *lista = dialogo.findChild<QComboBox *>(combo);
        QVERIFY(lista);
        QStringList vistos;
        for (int i = 0; i < lista->count(); ++i)
            vistos << lista->itemText(i);
        QCOMPARE(vistos, textos);
        if (enumeracion.isEmpty())
            return;
        // Checked first, so that claves.at(i) in the loop below never runs past the end of the key
        // list.
        QCOMPARE(claves.size(), textos.size());
        // claveDeValor takes the enumeration name as a C string. The QByteArray is kept in a
        // variable so that constData stays valid for the whole loop.
        const QByteArray nombre = enumeracion.toLatin1();
        for (int i = 0; i < textos.size(); ++i)
            QCOMPARE(OA::claveDeValor(nombre.constData(), valorGuardado(combo, i)), claves.at(i));
    }

    // Checks the page order by object name and title. The names are not numbered in page order
    // (tab_3 comes second, tab_7 ninth), so both are listed. The test also compares each table's
    // header texts as given by objetoAuxiliar::cabecerasTabla.
    void paginasYCabeceras()
    {
        const QStringList paginas = {"tab",   "tab_3", "tab_2", "tab_4",  "tab_5",  "tab_6",
                                     "tab_8", "tab_9", "tab_7", "tab_10", "tab_11", "tab_12"};
        const QStringList titulos = {"Datos Personales",
                                     "Analisis de la Demanda",
                                     "Datos Familiares",
                                     "Datos Agresor",
                                     "Datos Citas",
                                     "Datos Orden Judicial",
                                     "Datos Intervencion",
                                     "Gestiones",
                                     "Ficheros",
                                     "Valoracion",
                                     "Diseño Intervencion",
                                     "Informe Evaluacion"};
        // Twelve pages. The loop bound below relies on both lists holding exactly twelve entries.
        QCOMPARE(ui.tabWidget->count(), 12);
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(ui.tabWidget->widget(i)->objectName(), paginas.at(i));
            QCOMPARE(ui.tabWidget->tabText(i), titulos.at(i));
        }

        // QMap visits these entries in key order rather than the order written. Each table is
        // checked on its own, so the order does not matter.
        const QMap<QString, QStringList> columnas = {
            {"tablaViolencias", {"Violencia Sufrida", "Violencia Sufrida Otra"}},
            {"tablaDependientes",
             {"Nombre", "Apellido 1", "Apellido 2", "Cuestionario de Sintomas", "Parentesco",
              "Ocupacion", "Fecha Nacimiento"}},
            {"tablaAgresor",
             {"Nombre", "Apellido 1", "Apellido 2", "Relacion Agresor", "Nacionalidad",
              "Fecha Nacimiento"}},
            {"tablaCitas", {"Fecha y Hora", "Profesional", "Tipo Cita", "Acude", "Seguimiento"}},
            {"tablaOrdenJudicial",
             {"Tipo de Orden", "Orden de Proteccion", "Juzgado", "Momento Juridico",
              "Inicio Orden Judicial", "Fin Orden Judicial"}},
            {"tablaAyudas", {"Tipo de Ayuda", "Cuantia", "Estado", "Fecha Vencimiento"}},
            {"tablaDerivaciones", {"Fecha Cita", "Profesional", "Destino", "Destino Otro"}},
            {"tablaIncidenciasAtenpro", {"Fecha", "Comentarios"}},
            {"tablaCentrosEmergencia", {"Fecha Solicitud", "Estado Solicitud", "Comentario"}},
            {"tablaFicheros",
             {"Acciones", "Nombre del Fichero", "Fecha de Subida", "Profesional", "Comentarios"}},
            {"tablaPlanIndividualizado",
             {"Objetivos", "Metodologia - Indicador", "Metodologia - Individual",
              "Metodologia - Grupal", "Profesional", "Revision"}},
            {"tablaPlanIndividualizadoMenor",
             {"Objetivos", "Metodologia - Individual", "Metodologia - Grupal", "Profesional",
              "Revision"}},
        };
        for (auto it = columnas.cbegin(); it != columnas.cend(); ++it) {
            auto *tabla = dialogo.findChild<QTableWidget *>(it.key());
            QVERIFY2(tabla, qPrintable(it.key()));
            QCOMPARE(objetoAuxiliar::cabecerasTabla(tabla), it.value());
            // Tables start with no rows; rows are filled in only after the form is built.
            QCOMPARE(tabla->rowCount(), 0);
        }
        // Only column 0 of each tree's header is checked.
        QCOMPARE(ui.treeWidget->headerItem()->text(0),
                 QStringLiteral("Evaluacion Inicial - Mujer"));
        QCOMPARE(ui.arbolHijos->headerItem()->text(0), QStringLiteral("Evaluacion Inicial Hij@s"));
    }

    void seleccionDeTablas()
    {
        // One row at a time where the editor opens the selected row; several
        // where rows are copied or removed together.
        for (QTableWidget *una : {ui.tablaViolencias, ui.tablaDependientes, ui.tablaAgresor,
                                  ui.tablaAyudas, ui.tablaDerivaciones}) {
            QVERIFY2(una->selectionMode() == QAbstractItemView::SingleSelection,
                     qPrintable(una->objectName()));
            QVERIFY(una->selectionBehavior() == QAbstractItemView::SelectRows);
            QVERIFY(una->editTriggers() == QAbstractItemView::NoEditTriggers);
        }
        for (QTableWidget *varias : {ui.tablaCitas, ui.tablaOrdenJudicial, ui.tablaFicheros,
                                     ui.tablaIncidenciasAtenpro, ui.tablaCentrosEmergencia}) {
            QVERIFY2(varias->selectionMode() == QAbstractItemView::ExtendedSelection,
                     qPrintable(varias->objectName()));
            QVERIFY(varias->selectionBehavior() == QAbstractItemView::SelectRows);
            QVERIFY(varias->editTriggers() == QAbstractItemView::NoEditTriggers);
        }
        // Unlike the tables above, the plan table is edited in place, and typing a key or the edit
        // key starts editing.
        QVERIFY(ui.tablaPlanIndividualizado->editTriggers()
                == (QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed));
        QCOMPARE(ui.tablaOrdenJudicial->horizontalHeader()->defaultSectionSize(), 147);
        QCOMPARE(ui.tablaOrdenJudicial->horizontalHeader()->minimumSectionSize(), 47);
        QVERIFY(!ui.tablaCitas->horizontalHeader()->isSortIndicatorShown());
        // isVisibleTo compares against the table rather than the screen. The dialog is never
        // shown, so plain isVisible would be false for every widget and could not tell a hidden
        // header apart.
        QVERIFY(!ui.tablaDependientes->verticalHeader()->isVisibleTo(ui.tablaDependientes));
    }

    // Qt sets WA_ForceDisabled only on widgets disabled in their own right, not on those disabled
    // through a disabled parent. This collects exactly the widgets the form itself creates
    // disabled.
    void creadosDeshabilitados()
    {
        QStringList deshabilitados;
        // Unnamed widgets, such as Qt's internal children, are left out. Both lists are sorted
        // before comparing, so the order findChildren returns does not matter.
        for (QWidget *w : dialogo.findChildren<QWidget *>())
            if (w->testAttribute(Qt::WA_ForceDisabled) && !w->objectName().isEmpty())
                deshabilitados << w->objectName();
        deshabilitados.sort();
        QStringList esperados = {"idBox",
                                 "dobleNacionalidadBox",
                                 "estadoCivilOtro",
                                 "centroSaludOtro",
                                 "nombreServiciosSociales",
                                 "nombrePsiquiatraBox",
                                 "otroProblemaONecesidadBox",
                                 "procedenciaVictimaOtro",
                                 "parentescoBox",
                                 "motivoConsultaBox",
                                 "situacionViviendaOtro",
                                 "fechaActivacionVIOPET",
                                 "motivoBajaOtraJuridica",
                                 "motivoBajaOtraAtencionSocial",
                                 "motivoBajaOtraAsesoriaPsicologica",
                                 "motivoBajaOtraAsesoriaPsicologicaInfantilMunicipal",
                                 "motivoBajaOtraAsesoriaPsicologicaInfantilItinerante"};
        esperados.sort();
        QCOMPARE(deshabilitados, esperados);
    }

    // Walks the focus chain and keeps only the named stops, so it sees the order a user reaches
    // them with Tab. It then checks where the widgets left out of the form's tab order end up.
    void cadenaDeFoco()
    {
        const QStringList esperada = {
            // Datos Personales, then the bottom buttons
            "fechaAltaSistema", "expedienteMunicipalBox", "nombre", "primerApellido",
            "segundoApellido", "NIE", "fechaNacimiento", "sexoBox", "paisNacimiento",
            "dobleNacionalidadBox", "regionOrigencomboBox", "direccionLocal", "municipio",
            "listaProvincia", "codigoPostal", "telefonoFijo", "telefonoMovil", "telefonoTrabajo",
            "correoElectronico", "estadoCivilComboBox", "estadoCivilOtro", "nivelFormacionBox",
            "situacionLaboralBox", "ingresosBox", "serviciosSocialesBox", "nombreServiciosSociales",
            "saludMentalBox", "nombrePsiquiatraBox", "discapacidadFisicaCheck",
            "discapacidadSensorialCheck", "discapacidadPsiquicaCheck",
            "discapacidadPsiquicaEnfermedad", "descripcionDiscapacidad",
            "problematicaONecesidadesBox", "otroProblemaONecesidadBox", "observacionesText",
            "nuevoRegistro", "cancelar",
            // Analisis de la Demanda
            "procedenciaVictimaBox", "procedenciaVictimaOtro", "tipoExpedienteBox", "parentescoBox",
            "motivosSocialesBox", "motivoConsultaBox", "tablaViolencias", "addViolencia",
            "removeViolencia",
            // Datos Familiares, Agresor, Citas, Orden Judicial
            "situacionViviendaCombobox", "numeroHijosMenores", "situacionViviendaOtro",
            "numeroHijosMayores", "situacionConvivenciaBox", "hijosVistitasPaternasBox",
            "addDependiente", "removeDependiente", "animalCompacomboBox",
            "activacionVIOPETConboBox", "fechaActivacionVIOPET", "tablaAgresor", "addAgresor",
            "removeAgresor", "profesionalCitaBox", "tablaCitas", "nuevaCita", "eliminarCita",
            "tablaOrdenJudicial", "nuevaOrdenJudicial", "eliminarOrdenJudicial",
            // Datos Intervencion
            "asesoriaJuridicaAlta", "diaActualAltaJuridica", "asesoriaJuridicaBaja",
            "diaActualBajaJuridica", "motivoBajaBoxJuridica", "motivoBajaOtraJuridica",
            "asesoriaAtencionSocialAlta", "diaActualAltaSocial", "asesoriaAtencionSocialBaja",
            "diaActualBajaSocial", "motivoBajaBoxAtencionSocial", "motivoBajaOtraAtencionSocial",
            "asesoriaPsicologicaAlta", "diaActualAltaPsicologa", "asesoriaPsicologicaBaja",
            "diaActualBajaPsicologa", "motivoBajaBoxAtencionPsicologica",
            "motivoBajaOtraAsesoriaPsicologica", "asesoriaPsicologicaInfantilMunicipalAlta",
            "diaActualAltaInfantilMunicipal", "asesoriaPsicologicaInfantilMunicipalBaja",
            "diaActualBajaInfantilMunicipal", "motivoBajaBoxAtencionPsicologicaInfantilMunicipal",
            "motivoBajaOtraAsesoriaPsicologicaInfantilMunicipal",
            "asesoriaPsicologicaInfantilItineranteAlta", "diaActualAltaInfantilItinerante",
            "asesoriaPsicologicaInfantilItineranteBaja", "diaActualBajaIntantilItinerante",
            "motivoBajaBoxAtencionPsicologicaItinerante",
            "motivoBajaOtraAsesoriaPsicologicaInfantilItinerante",
            // Gestiones
            "tablaAyudas", "addAyudaEconomica", "removeAyudaEconomica", "tablaDerivaciones",
            "addDerivacion", "removeDerivacion", "numeroAtenpro", "fechaAltaAtenpro",
            "fechaAltaAtenproDiaActual", "gestionAtenproBox", "fechaBajaAtenpro",
            "fechaBajaAtenproDiaActual", "fechaVencimientoAtenpro",
            "fechaVencimientoAtenproDiaActual", "tablaIncidenciasAtenpro", "addIncidencia",
            "removeIncidencia", "tablaCentrosEmergencia", "addSolicitudCentroEmergencia",
            "removeSolicitudCentroEmergencia",
            // Ficheros, Valoracion, Diseño Intervencion, Informe Evaluacion
            "tablaFicheros", "nuevosFicheros", "eliminarFicheros", "generarInformeRiesgos",
            "escalaRiesgo", "tablaPlanIndividualizado", "generarPlanIndividualizado", "treeWidget",
            "arbolHijos", "addHijoEvaluacionInicial", "eliminarHijoEvaluacionInicial",
            "generarInformeEvaluacionInicial",
            // the end of the chain
            "tabWidget", "tablaDependientes", "idBox", "GenerarHojaSeguimiento", "bajaButton"};
        // Guards the offsets below. With 135 names, position 36 is nuevoRegistro, 130 is
        // tabWidget, and 131 to 134 are the closing four.
        QCOMPARE(esperada.size(), 135);
        // The walk passes through every widget in the chain, including labels and unlisted fields.
        // Only names in this set are recorded.
        const QSet<QString> nombres(esperada.begin(), esperada.end());

        // Walk the whole chain once from its first stop.
        QStringList vistos;
        // Starting at the first stop means the ring is read from fechaAltaSistema. The resulting
        // list therefore begins with the first page's fields.
        QWidget *inicio = ui.fechaAltaSistema;
        QWidget *w = inicio;
        // Qt's focus chain is circular. The walk stops on returning to the start, or on a null
        // link if the ring were ever broken.
        do {
            if (nombres.contains(w->objectName()))
                vistos << w->objectName();
            w = w->nextInFocusChain();
        } while (w && w != inicio);
        // The form sets the stops in the order above. The tab widget holds
        // every page, and Qt moves a widget together with the stops of its
        // children that follow it: set after the last page, it takes the first
        // page's stops along, so the closing four land between the first
        // page's fields and the bottom buttons, and the tab bar closes the ring.
        const QStringList resultante = esperada.mid(0, 36) + esperada.mid(131, 4)
            + esperada.mid(36, 94) + esperada.mid(130, 1);
        // For example, the stop after observacionesText is tablaDependientes rather than
        // nuevoRegistro, and tabWidget is the last stop before the ring closes on
        // fechaAltaSistema.
        QCOMPARE(vistos, resultante);

        // The widgets the chain does not name follow the visible order of
        // their page: the legal and health-centre row after the income, the
        // group sessions after the new appointment, the minors' plan after
        // the adult one.
        auto siguiente = [](QWidget *desde) {
            // Skips widgets that Tab never stops at, such as labels. It returns the next one a Tab
            // press would reach, or null if the chain ends first.
            QWidget *s = desde->nextInFocusChain();
            while (s && !(s->focusPolicy() & Qt::TabFocus))
                s = s->nextInFocusChain();
            return s;
        };
        // The legal-situation and health-centre widgets are missing from the named list. They must
        // follow the income list in this order and hand back to serviciosSocialesBox.
        QCOMPARE(siguiente(ui.ingresosBox), ui.situacionLegalInicialBox);
        QCOMPARE(siguiente(ui.situacionLegalInicialBox), ui.centroSaludBox);
        QCOMPARE(siguiente(ui.centroSaludBox), ui.centroSaludOtro);
        QCOMPARE(siguiente(ui.centroSaludOtro), ui.situacionLegalBox);
        QCOMPARE(siguiente(ui.situacionLegalBox), ui.serviciosSocialesBox);
        // The group-appointment button sits between the new-appointment and delete-appointment
        // buttons.
        QCOMPARE(siguiente(ui.nuevaCita), ui.nuevaCitaGrupal);
        QCOMPARE(siguiente(ui.nuevaCitaGrupal), ui.eliminarCita);
        // The minors' plan table follows the adult plan's generate button.
        QCOMPARE(siguiente(ui.generarPlanIndividualizado), ui.tablaPlanIndividualizadoMenor);
    }
};

// Creates the application object that the widgets need, then runs every private slot of the class
// in declaration order.
QTEST_MAIN(tst_formularioExpediente)
#include "tst_formularioExpediente.moc"
