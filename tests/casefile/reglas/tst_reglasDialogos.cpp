// The widget-free rules of the child-record dialogs: lists from parameter maps,
// the header of a record handed back, the codes and dates kept from a loaded
// record, the grant's expiry, the questionnaire answer entries and the texts
// of titles and log lines.

#include <QtTest>

#include "casefile/reglas/reglasDialogos.h"
#include "core/objetoAuxiliar.h"

using namespace reglasDialogos;
using Mapa = QMap<int, QString>;

// Registering dialogo as a metatype lets the enum travel through QTest::addColumn and QFETCH in
// the text tests' data rows.
Q_DECLARE_METATYPE(reglasDialogos::dialogo)

class tst_reglasDialogos : public QObject
{
    Q_OBJECT

private slots:
    // Each _data slot fills a table, and QtTest runs the slot of the same name once per row of it.
    void itemsDeUnMapa_data();
    void itemsDeUnMapa();
    void idDeUnTexto_data();
    void idDeUnTexto();
    void cabeceraDelRegistro();
    void codigoQueSeConserva_data();
    void codigoQueSeConserva();
    void fechaQueSeConserva();
    void vencimientoDeAyuda_data();
    void vencimientoDeAyuda();
    void entradaDeCuestionario_data();
    void entradaDeCuestionario();
    void textosDeCadaDialogo_data();
    void textosDeCadaDialogo();
    void lineaDeBaja();
};

void tst_reglasDialogos::itemsDeUnMapa_data()
{
    QTest::addColumn<Mapa>("mapa");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("vacio") << Mapa() << QStringList();
    // With keys 0 and 1 the map becomes a list in key order, one item per entry.
    QTest::newRow("seguido") << Mapa{{0, "Desconocido"}, {1, "Abogada"}}
                             << QStringList{"Desconocido", "Abogada"};
    // Three entries give three items: key 2 is missing (empty item) and key 3
    // lies beyond the count.
    QTest::newRow("hueco") << Mapa{{0, "A"}, {1, "B"}, {3, "D"}} << QStringList{"A", "B", ""};
    // With no key 0, two entries still give two items: index 0 is empty, index 1 is "B", and key 2
    // is beyond the count.
    QTest::newRow("sin clave cero") << Mapa{{1, "B"}, {2, "C"}} << QStringList{"", "B"};
    // A negative key counts toward the size but is never read: the size is 2, index 0 gives "A"
    // and the absent key 1 gives an empty item.
    QTest::newRow("claves negativas") << Mapa{{-1, "X"}, {0, "A"}} << QStringList{"A", ""};
}

void tst_reglasDialogos::itemsDeUnMapa()
{
    QFETCH(Mapa, mapa);
    QFETCH(QStringList, items);
    // itemsDesdeMapa and listaProfesionales must agree on every row, gaps and negative keys
    // included.
    QCOMPARE(itemsDesdeMapa(mapa), items);
    QCOMPARE(listaProfesionales(mapa), items);
}

void tst_reglasDialogos::idDeUnTexto_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<quint64>("id");
    // A 13-digit case-file id fits easily in quint64 and comes back unchanged.
    QTest::newRow("id de expediente") << "1700000000123" << quint64(1700000000123ULL);
    QTest::newRow("cero") << "0" << quint64(0);
    // Leading zeros are accepted and dropped.
    QTest::newRow("ceros delante") << "007" << quint64(7);
    // The largest quint64 value still parses.
    QTest::newRow("maximo") << "18446744073709551615" << quint64(18446744073709551615ULL);
    // One past the quint64 maximum overflows, and the result is 0 rather than a wrapped value.
    QTest::newRow("desborda") << "18446744073709551616" << quint64(0);
    QTest::newRow("muy largo") << "123456789012345678901234" << quint64(0);
    // Every row from here on yields 0, so a result of 0 does not tell a failed parse apart from
    // the text "0".
    QTest::newRow("vacio") << "" << quint64(0);
    QTest::newRow("letras") << "12a" << quint64(0);
    // Signs, surrounding blanks and a decimal point are each rejected outright, not trimmed or
    // truncated.
    QTest::newRow("signo menos") << "-5" << quint64(0);
    QTest::newRow("signo mas") << "+5" << quint64(0);
    QTest::newRow("blancos") << " 5 " << quint64(0);
    QTest::newRow("decimal") << "5.0" << quint64(0);
    // An Arabic-Indic digit is refused, so only ASCII digits count.
    QTest::newRow("cifras arabes") << QString::fromUtf8("\u0665") << quint64(0);
}

void tst_reglasDialogos::idDeUnTexto()
{
    QFETCH(QString, texto);
    QFETCH(quint64, id);
    QCOMPARE(idDesdeTexto(texto), id);
}

void tst_reglasDialogos::cabeceraDelRegistro()
{
    // cabecera carries the database index, the row state and the id as text; registroConCabecera
    // copies these three into a fresh record of the requested type.
    const auto nuevo = registroConCabecera<objetoAuxiliar::datosAgresor>(
        cabecera(0, 1, QStringLiteral("1700000000001")));
    QCOMPARE(nuevo.indexDB, 0);
    QCOMPARE(nuevo.estadoEnBaseDatos, 1);
    QCOMPARE(nuevo.id, quint64(1700000000001ULL));
    // The rest of the record stays at its defaults.
    QCOMPARE(nuevo.fechaNacimiento, QDate(1900, 1, 1));

    // The id text "x" is not a number, so the id comes back 0, while the index and state are still
    // taken.
    const auto editado = registroConCabecera<objetoAuxiliar::datosOrdenJudicial>(
        cabecera(42, 2, QStringLiteral("x")));
    QCOMPARE(editado.indexDB, 42);
    QCOMPARE(editado.estadoEnBaseDatos, 2);
    QCOMPARE(editado.id, quint64(0));
    // The order-start date keeps its default of 2000-01-01.
    QCOMPARE(editado.inicioOrden, QDate(2000, 1, 1));
}

void tst_reglasDialogos::codigoQueSeConserva_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("cargado");
    QTest::addColumn<int>("devuelto");
    // Any index of zero or more is returned as it is, whether or not it matches the loaded code.
    QTest::newRow("elegido") << 3 << 3 << 3;
    QTest::newRow("cambiado") << 5 << 3 << 5;
    // Index 0 is a real choice and wins over the loaded 22.
    QTest::newRow("elegido cero") << 0 << 22 << 0;
    // Index -1 means the list has no current item, so the loaded code is kept.
    QTest::newRow("sin elemento") << -1 << 22 << 22;
    QTest::newRow("sin elemento ni carga") << -1 << 0 << 0;
}

void tst_reglasDialogos::codigoQueSeConserva()
{
    QFETCH(int, indice);
    QFETCH(int, cargado);
    QFETCH(int, devuelto);
    QCOMPARE(codigoConservado(indice, cargado), devuelto);
}

void tst_reglasDialogos::fechaQueSeConserva()
{
    // The two dates only need to differ, which shows which one each call hands back.
    const QDate mostrada(1752, 9, 14), cargada(1600, 1, 1);
    // When the date was not changed, the loaded date is returned and the shown one is ignored.
    QCOMPARE(fechaConservada(mostrada, cargada, false), cargada);
    QCOMPARE(fechaConservada(mostrada, cargada, true), mostrada);
    // An invalid loaded date stays invalid when the user did not touch the field.
    QCOMPARE(fechaConservada(mostrada, QDate(), false), QDate());
    const QDateTime ahora(QDate(2024, 5, 1), QTime(10, 0));
    QCOMPARE(fechaHoraConservada(ahora, QDateTime(), false), QDateTime());
    // Once changed, the shown date-time replaces even an invalid loaded one.
    QCOMPARE(fechaHoraConservada(ahora, QDateTime(), true), ahora);
}

void tst_reglasDialogos::vencimientoDeAyuda_data()
{
    QTest::addColumn<QDate>("decreto");
    QTest::addColumn<QDate>("vencimiento");
    // The expiry is the decree date plus 30 days, not one month: 31 January 2023 plus one day is 1
    // February, and 28 more days of February give 1 March, then 2 March.
    QTest::newRow("31 de enero") << QDate(2023, 1, 31) << QDate(2023, 3, 2);
    // In the leap year February has 29 days, so the same 30 days end on 1 March.
    QTest::newRow("31 de enero bisiesto") << QDate(2024, 1, 31) << QDate(2024, 3, 1);
    QTest::newRow("15 de enero") << QDate(2024, 1, 15) << QDate(2024, 2, 14);
    // From 29 February, 30 days land on 30 March.
    QTest::newRow("fin de febrero bisiesto") << QDate(2024, 2, 29) << QDate(2024, 3, 30);
    // The count rolls over into the next year: 15 December plus 30 days is 14 January.
    QTest::newRow("fin de anno") << QDate(2024, 12, 15) << QDate(2025, 1, 14);
    // 1900 is not a leap year, so February has 28 days and 1 February plus 30 days is 3 March.
    QTest::newRow("siglo no bisiesto") << QDate(1900, 2, 1) << QDate(1900, 3, 3);
}

void tst_reglasDialogos::vencimientoDeAyuda()
{
    QFETCH(QDate, decreto);
    QFETCH(QDate, vencimiento);
    QCOMPARE(vencimientoAyuda(decreto), vencimiento);
}

void tst_reglasDialogos::entradaDeCuestionario_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<QString>("comentario");
    QTest::addColumn<QString>("entrada");
    // An entry is id||answer||comment followed by ';'; in the comment each "||" becomes "-" and
    // each ";" becomes ".", so "a||b;c" gives "a-b.c".
    QTest::newRow("ejemplo") << "7" << 1 << "a||b;c"
                             << "7||1||a-b.c;";
    QTest::newRow("vacio") << "39" << 0 << ""
                           << "39||0||;";
    // Pairs are replaced from the left: in "a|||b" the first two bars become "-" and the third
    // stays, giving "a-|b".
    QTest::newRow("tres barras") << "1" << 0 << "a|||b"
                                 << "1||0||a-|b;";
    // A single bar is not a separator and is kept.
    QTest::newRow("barra sola") << "2" << 1 << "a|b"
                                << "2||1||a|b;";
    QTest::newRow("varios") << "3" << 1 << ";;||"
                            << "3||1||..-;";
    // Accented letters and commas pass through unchanged.
    QTest::newRow("acentos") << "4" << 1 << "Sí, llora"
                             << "4||1||Sí, llora;";
}

void tst_reglasDialogos::entradaDeCuestionario()
{
    QFETCH(QString, id);
    QFETCH(int, respuesta);
    QFETCH(QString, comentario);
    QFETCH(QString, entrada);
    const QString hecha = entradaCuestionario(id, respuesta, comentario);
    QCOMPARE(hecha, entrada);
    // Whatever the comment, the entry splits back into its three fields.
    const QString sinCierre = hecha.chopped(1);
    QVERIFY(!sinCierre.contains(QLatin1Char(';')));
    // Exactly two "||" remain, so "a-|b" cannot be split into a fourth field.
    QCOMPARE(sinCierre.split(QStringLiteral("||")).size(), 3);
}

void tst_reglasDialogos::textosDeCadaDialogo_data()
{
    QTest::addColumn<dialogo>("d");
    QTest::addColumn<QString>("nuevo");
    QTest::addColumn<QString>("edicion");
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QString>("devolucion");
    // Loaded record: indexDB 12, woman 1700000000999; handed back: woman 1700000000999, key -3.
    QTest::newRow("orden") << dialogo::OrdenJudicial << "Nueva Orden Judicial"
                           << "Actualizar datos de la orden judicial"
                           << "Actualizar Orden Judicial"
                           << "Consulta valores de la Orden Judicial: 12 del perfil: 1700000000999"
                           << "Añadido nueva Orden Judicial al perfil: 1700000000999 con ID: -3";
    // The Atenpro incident logs give only the record index when queried and only the profile when
    // handed back, with no ID.
    QTest::newRow("incidencia") << dialogo::IncidenciaAtenpro << "Añadir Nueva Incidencia Atenpro"
                                << "Editar Incidencia Atenpro"
                                << "Actualizar Incidencia"
                                << "Consulta valores de la Incidencia Atenpro: 12"
                                << "Añadida nueva Incidencia Atenpro al perfil: 1700000000999";
    QTest::newRow("agresor") << dialogo::Agresor << "Nuevo Agresor"
                             << "Actualizar datos del agresor"
                             << "Actualizar Agresor"
                             << "Consulta valores Agresor: 12 del perfil: 1700000000999"
                             << "Añadido nuevo Agresor al perfil: 1700000000999 con ID: -3";
    QTest::newRow("dependiente")
        << dialogo::Dependiente << "Nuevo Dependiente"
        << "Actualizar datos del dependiente"
        << "Actualizar Dependiente"
        << "Consulta valores del tipo Dependiente: 12 del perfil: 1700000000999"
        << "Añadido nuevo Dependiente al perfil: 1700000000999 con ID: -3";
    // The expected handed-back line for violence has two spaces before "Violencia", and the
    // comparison needs them character for character.
    QTest::newRow("violencia")
        << dialogo::Violencia << "Añadir nuevo tipo de violencia"
        << "Editar Violencia"
        << "Actualizar Violencia"
        << "Consulta valores del tipo Violencia: 12 del perfil: 1700000000999"
        << "Añadido nuevo tipo de  Violencia al perfil: 1700000000999 con "
           "ID: -3";
    // Referral and emergency-centre logs, like the incident ones, leave out the profile on query
    // and the ID on hand-back.
    QTest::newRow("derivacion") << dialogo::Derivacion << "Añadir Nueva Derivacion"
                                << "Editar Derivacion"
                                << "Actualizar Derivacion"
                                << "Consulta valores de la Derivacion: 12"
                                << "Añadido nueva Derivacion al perfil: 1700000000999";
    QTest::newRow("centro") << dialogo::CentroEmergencia << "Añadir Nuevo Centro de Emergencia"
                            << "Editar Centro Emergencia"
                            << "Actualizar Centro Emergencia"
                            << "Consulta valores del Centro de Emergencia: 12"
                            << "Añadida nuevo Centro de Emergencia al perfil: 1700000000999";
    // The grant's hand-back line names only the new key, with no profile.
    QTest::newRow("ayudas") << dialogo::Ayudas << "Añadir Nueva Ayuda"
                            << "Editar Ayuda"
                            << "Actualizar Ayuda"
                            << "Consulta valores de la Ayuda: 12"
                            << "Añadido nuevo valores de Ayuda: -3";
    QTest::newRow("fichero") << dialogo::Fichero << "Añadir Nuevo Fichero"
                             << "Editar Fichero"
                             << "Actualizar Fichero"
                             << "Consulta valores del Fichero: 12 del perfil: 1700000000999"
                             << "Añadido nuevo Fichero al perfil: 1700000000999 con ID: -3";
}

void tst_reglasDialogos::textosDeCadaDialogo()
{
    QFETCH(dialogo, d);
    QFETCH(QString, nuevo);
    QFETCH(QString, edicion);
    QFETCH(QString, boton);
    QFETCH(QString, consulta);
    QFETCH(QString, devolucion);
    QCOMPARE(tituloNuevo(d), nuevo);
    QCOMPARE(tituloEdicion(d), edicion);
    QCOMPARE(botonEdicion(d), boton);
    // The woman's id goes in as an unsigned 64-bit number and the handed-back key is negative, so
    // both logs must print the full width and the sign.
    QCOMPARE(logConsulta(d, 12, 1700000000999ULL), consulta);
    QCOMPARE(logDevolucion(d, 1700000000999ULL, -3), devolucion);
}

void tst_reglasDialogos::lineaDeBaja()
{
    QCOMPARE(tituloNuevo(dialogo::Baja), QStringLiteral("Dar de baja"));
    QCOMPARE(tituloEdicion(dialogo::Baja), QStringLiteral("Actualizar datos Baja"));
    QCOMPARE(botonEdicion(dialogo::Baja), QStringLiteral("Actualizar Baja"));
    // The leave dialog's query line uses only the index -7 and does not include the profile 123
    // passed in.
    QCOMPARE(logConsulta(dialogo::Baja, -7, 123),
             QStringLiteral("Consulta valores de la baja de : -7"));
    // logBaja writes "Baja" when its flag is false and "Alta" when it is true, followed by the
    // profile text.
    QCOMPARE(logBaja(false, QStringLiteral("1700000000999")),
             QStringLiteral("Añadido nueva Baja al perfil: 1700000000999"));
    QCOMPARE(logBaja(true, QStringLiteral("1700000000999")),
             QStringLiteral("Añadido nueva Alta al perfil: 1700000000999"));
}

// QTEST_APPLESS_MAIN builds no application object, so the rules are checked without widgets.
QTEST_APPLESS_MAIN(tst_reglasDialogos)
#include "tst_reglasDialogos.moc"
