// The 2025 statistics: the year's table (2024's statistics and runs but for
// its own), the civil-status cells and the referrals, emergency-centre
// requests and granted aids counted by their own dates, each in a table of
// cases read both as a table and as cells; and across years, the same case
// files one year later giving 2025 what they gave 2024, but for those
// changes.

#include <QtTest>

#include "expedientesPrueba.h"
#include "pruebas2025.h"
#include "reports/reglas/reglas2024.h"

using namespace pruebas2025;

namespace {

// Every statistic of one year on one set of records, by name.
QMap<QString, informes::resultadoEstadistica> todas(const informes::reglasAnno &reglas,
                                                    const QList<datosMujer> &mujeres, int periodo)
{
    QMap<QString, informes::resultadoEstadistica> resultados;
    for (const QString &nombre : reglas.nombres())
        resultados.insert(nombre,
                          pruebas2022::ejecutar(reglas, nombre, mujeres, {reglas.anno, periodo}));
    return resultados;
}

// Where two results of one statistic differ: titles, headers, rows, cells,
// log lines; empty when they agree.
QStringList diferenciasResultado(const informes::resultadoEstadistica &a,
                                 const informes::resultadoEstadistica &b)
{
    QStringList d;
    if (a.tablas.size() != b.tablas.size())
        d << QStringLiteral("tablas %1 / %2").arg(a.tablas.size()).arg(b.tablas.size());
    for (int t = 0; t < qMin(a.tablas.size(), b.tablas.size()); ++t) {
        const informes::tablaInforme &x = a.tablas.at(t);
        const informes::tablaInforme &y = b.tablas.at(t);
        if (x.titulo != y.titulo || x.cabecera != y.cabecera || x.sinCentrar != y.sinCentrar)
            d << QStringLiteral("tabla %1: título o cabecera").arg(t);
        for (int f = 0; f < qMax(x.filas.size(), y.filas.size()); ++f) {
            const QStringList fx = x.filas.value(f);
            const QStringList fy = y.filas.value(f);
            if (fx != fy)
                d << QStringLiteral("tabla %1 fila %2: %3 / %4")
                         .arg(t)
                         .arg(f)
                         .arg(fx.join(QLatin1Char('|')), fy.join(QLatin1Char('|')));
        }
    }
    if (a.valores != b.valores) {
        for (int i = 0; i < qMax(a.valores.size(), b.valores.size()); ++i) {
            const auto x = a.valores.value(i);
            const auto y = b.valores.value(i);
            if (x != y)
                d << QStringLiteral("%1=%2 / %3=%4").arg(x.first, x.second, y.first, y.second);
        }
    }
    if (textosLog(a) != textosLog(b))
        d << QStringLiteral("log: ") + textosLog(a).join(QLatin1Char('|')) + QStringLiteral(" / ")
                + textosLog(b).join(QLatin1Char('|'));
    return d;
}

// A dated item of the fixture from about November of the year before to
// March of the year after.
QDate fechaItem(int anno, int i, int k)
{
    return QDate(anno, 1, 1).addDays((i * 53 + k * 17) % 500 - 60);
}

// Case files of every kind, code and professional area, with appointments,
// closures and items dated over the year before, the year and the start of
// the next; a few items have no date.
QList<datosMujer> variados(int anno)
{
    pruebas::tamanoExpediente n = pruebas::perfilCompleto();
    n.ficheros = 0;
    n.centros = 2;
    const QList<int> profesionalesLista{sinArea,    social,       psicologa, abogada,   municipal,
                                        itinerante, coordinadora, otros,     educadora, noListado};
    const QDate inicio(anno, 1, 1);
    QList<datosMujer> mujeres;
    for (int i = 0; i < 90; ++i) {
        datosMujer m = pruebas::mujerCompleta(5000 + quint64(i), i, n);
        m.expediente = quint8(i % 9);
        m.sexo = i % 5 == 0 ? objetoAuxiliar::Hombre : objetoAuxiliar::Mujer;
        m.estadoCivil = quint8((i + i / 9) % 9); // 8: a code outside the enumeration
        m.rangoEdad = quint8(i % 8);
        m.procedenciaVictima = quint8(i % 21);
        m.parentesco = i % 7;
        m.motivoConsultaEspecializada = quint8(i % 22);
        m.paisOrigen = QStringLiteral("Pais %1").arg(i % 7);
        m.zonaGeografica = QStringLiteral("Region %1").arg(i % 4);
        m.fechaPrimeraAtencion = inicio.addDays((i * 13) % 730 - 365);
        m.annoAtencion = m.fechaPrimeraAtencion.year();
        m.baja.fechaBaja = i % 3 == 0 ? QDate(1900, 1, 1) : inicio.addDays((i * 7) % 500 - 300);
        m.baja.baja = i % 2 == 0;
        for (int k = 0; k < m.citas.size(); ++k) {
            datosCita &c = m.citas[k];
            const QDate dia = inicio.addDays((i * 37 + k * 29) % 420 - 30);
            c.fechaCita = QDateTime(dia, QTime(9 + k % 8, 0));
            c.fechaCreacion = dia.addDays(-QList<int>{0, 10, 90}.at((i + k) % 3));
            c.listaEspera = (i + k) % 7 == 0;
            c.profesional = profesionalesLista.at((i + k) % profesionalesLista.size());
            c.acude = (i + k) % 3;
            c.tipoCita = (i + k) % 9;
        }
        int s = 0;
        for (objetoAuxiliar::datosAsistencia *a :
             {&m.asesoriaPsicologica, &m.asesoriaPsicologicaItinerante,
              &m.asesoriaPsicologicaMunicipal, &m.asesoriaAtencionSocial, &m.asesoriaJuridica}) {
            a->bajaFecha = (i + s) % 3 == 0 ? QDate(1900, 1, 1) : fechaItem(anno, i, s);
            a->motivoBaja = quint8((i + s) % 9);
            ++s;
        }
        m.atenpro.tipoGestion = quint8(i % 3);
        m.atenpro.fechaAlta = fechaItem(anno, i, 1);
        m.atenpro.fechaBaja = i % 2 ? fechaItem(anno, i, 2) : QDate(1900, 1, 1);
        for (int k = 0; k < m.ordenesJudiciales.size(); ++k) {
            m.ordenesJudiciales[k].tipoOrden = (i + i / 9 + k) % 6;
            m.ordenesJudiciales[k].momentoJuridico = (i + i / 9 + 2 * k) % 9;
            m.ordenesJudiciales[k].victimaImputada = (i + i / 9 + k) % 5;
        }
        for (int k = 0; k < m.derivaciones.size(); ++k) {
            m.derivaciones[k].fechaCita = fechaItem(anno, i, k);
            m.derivaciones[k].destino = quint8((i + k) % 26);
            m.derivaciones[k].destinoOtro
                = i % 3 == 0 ? QStringLiteral("Otro %1").arg((i + k) % 4) : QString();
        }
        for (int k = 0; k < m.ayudas.size(); ++k) {
            m.ayudas[k].fechaDecreto = i % 11 == 0 ? QDate(1900, 1, 1) : fechaItem(anno, i, k + 3);
            m.ayudas[k].estadoAyuda = (i + k) % 4;
            m.ayudas[k].tipoAyuda = (i + k) % 9;
        }
        for (int k = 0; k < m.centrosEmergencia.size(); ++k) {
            m.centrosEmergencia[k].fechaSolicitud
                = (i + k) % 5 == 0 ? QDate() : fechaItem(anno, i, k + 5);
            m.centrosEmergencia[k].estadoSolicitud = quint8((i + k) % 3);
        }
        // Codes that vary apart from the kind of case file.
        const int v = i + i / 9;
        m.vivienda.visitasPaternas = quint8(v % 6);
        m.vivienda.situacionConvivencia = quint8(v % 11);
        m.vivienda.estadoVivienda = quint8((v + 3) % 11);
        m.vivienda.numeroHijosMenores = v % 3;
        m.vivienda.numeroHijosMayores = v % 2;
        m.nivelEstudios = quint8(v % 6);
        m.situacionLaboral = quint8(v % 7);
        m.ingresos = quint8(v % 7);
        m.situacionLegal = quint8(v % 4);
        m.problematicaNecesidades = quint8(v % 5);
        for (int k = 0; k < m.agresores.size(); ++k) {
            objetoAuxiliar::datosAgresor &a = m.agresores[k];
            a.fechaNacimiento = QDate(1915 + (i + k) % 80, 1 + k % 12, 1);
            a.rangoEdad = quint8((v + k) % 8);
            a.relacionAgresor = (v + k) % 11;
            a.tiempoRelacion = (v + k) % 9 - 1; // -1: never chosen
            a.convivenciaVictima = (v + k) % 2;
            a.nivelEstudios = quint8((v + k) % 6);
            a.situacionLaboral = quint8((v + k) % 7);
            a.paisOrigen = QStringLiteral("Pais %1").arg((v + k) % 9);
        }
        mujeres << m;
    }
    return mujeres;
}

// The records without their referrals, requests and grants dated outside the
// period: what a year that counts them all sees of what 2025 counts.
QList<datosMujer> soloItemsEnPeriodo(QList<datosMujer> mujeres,
                                     const informes::periodoInforme &periodo)
{
    auto fuera = [&periodo](const QDate &d) { return !informes::enPeriodo(d, periodo); };
    for (datosMujer &m : mujeres) {
        m.derivaciones.erase(std::remove_if(m.derivaciones.begin(), m.derivaciones.end(),
                                            [&](const objetoAuxiliar::derivaciones &d) {
                                                return fuera(d.fechaCita);
                                            }),
                             m.derivaciones.end());
        m.ayudas.erase(std::remove_if(m.ayudas.begin(), m.ayudas.end(),
                                      [&](const objetoAuxiliar::ayudasEconomicas &a) {
                                          return fuera(a.fechaDecreto);
                                      }),
                       m.ayudas.end());
        m.centrosEmergencia.erase(std::remove_if(m.centrosEmergencia.begin(),
                                                 m.centrosEmergencia.end(),
                                                 [&](const objetoAuxiliar::centroEmergencia &c) {
                                                     return fuera(c.fechaSolicitud);
                                                 }),
                                  m.centrosEmergencia.end());
    }
    return mujeres;
}

} // namespace

class tst_estadisticas2025 : public QObject
{
    Q_OBJECT

private slots:
    void tablaDelAnno();
    void estadoCivil_data();
    void estadoCivil();
    void fechaPropia_data();
    void fechaPropia();
    void mismosExpedientesUnAnnoDespues_data();
    void mismosExpedientesUnAnnoDespues();
    void plantillasSinRegistros();
    void rankingsYMomentoJuridico();
};

void tst_estadisticas2025::tablaDelAnno()
{
    const informes::reglasAnno &r = informes::reglas2025();
    const informes::reglasAnno &anterior = informes::reglas2024();
    QCOMPARE(r.anno, 2025);
    // 2024's 47 statistics in 2024's groups and order.
    QCOMPARE(r.nombres(), anterior.nombres());
    QCOMPARE(r.estadisticas.keys(), anterior.estadisticas.keys());
    for (int g = 0; g < anterior.grupos.size(); ++g) {
        QCOMPARE(r.grupos.at(g).nombre, anterior.grupos.at(g).nombre);
        QCOMPARE(r.grupos.at(g).estadisticas, anterior.grupos.at(g).estadisticas);
    }
    // The logo in the second picture of both documents; the start lines name
    // 2025.
    QCOMPARE(r.anual.lineaInicio,
             QStringLiteral("Comienzo de la Exportacion de la Memoria Anual 2025"));
    QCOMPARE(r.anual.nombrePorDefecto, QStringLiteral("1.7_MEMORIA ANUAL VIOLENCIA"));
    QVERIFY(!r.anual.logoEnImagen1);
    QCOMPARE(r.semestral.lineaInicio,
             QStringLiteral("Comienzo de la Exportacion de la Memoria Semestral 2025"));
    QCOMPARE(r.semestral.nombrePorDefecto, QStringLiteral("1.6_MEMORIA ANUAL VIOLENCIA"));
    QVERIFY(!r.semestral.logoEnImagen1);
    QCOMPARE(r.semestrales,
             (QStringList{"personasYServicios", "serviciosPrestados", "objetoDeAyudas"}));
}

void tst_estadisticas2025::estadoCivil_data()
{
    // The code of one victim, the cell she fills (none for "Otro" and the
    // unknown states) and the table row that shows her.
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("celda");
    QTest::addColumn<QString>("fila");
    QTest::newRow("soltera") << int(objetoAuxiliar::Soltera) << "$B250$"
                             << "Soltera";
    QTest::newRow("casada") << int(objetoAuxiliar::Casada) << "$B251$"
                            << "Casada";
    QTest::newRow("separada") << int(objetoAuxiliar::Separada) << "$B252$"
                              << "Separadas/Divorciada";
    QTest::newRow("divorciada") << int(objetoAuxiliar::Divorciada) << "$B252$"
                                << "Separadas/Divorciada";
    QTest::newRow("pareja de hecho") << int(objetoAuxiliar::Pareja_de_hecho) << "$B253$"
                                     << "Pareja de hecho";
    QTest::newRow("viuda") << int(objetoAuxiliar::Viuda) << "$B254$"
                           << "Viuda";
    QTest::newRow("otro") << int(objetoAuxiliar::Otro_Estado_Civil) << QString() << "Otro";
    QTest::newRow("sin elegir") << int(objetoAuxiliar::Desconocido_Estado_Civil) << QString()
                                << "Desconocido";
    QTest::newRow("fuera de la lista") << 9 << QString() << "Desconocido";
}

void tst_estadisticas2025::estadoCivil()
{
    QFETCH(int, codigo);
    QFETCH(QString, celda);
    QFETCH(QString, fila);
    // Two victims (a woman and an adolescent) with the code; a son with it
    // is not a victim and counts nowhere.
    QList<datosMujer> mujeres;
    for (const int expediente :
         {objetoAuxiliar::Mujer_victima_violencia_genero,
          objetoAuxiliar::Menor_victima_violencia_genero, objetoAuxiliar::Menor_hijo_de_victima}) {
        datosMujer m = persona(quint64(10 + expediente), expediente);
        m.estadoCivil = quint8(codigo);
        mujeres << m;
    }
    const informes::resultadoEstadistica r = ejecutar(QStringLiteral("estadoCivil"), mujeres);

    // As cells: the five cells, only hers with 2.
    const QStringList celdas{"$B250$", "$B251$", "$B252$", "$B253$", "$B254$"};
    QCOMPARE(marcadores(r), celdas);
    for (const QString &c : celdas)
        QCOMPARE(valor(r, c), QString(c == celda ? "2" : "0"));

    // As a table: seven rows and the total, hers with 2.
    QCOMPARE(r.tablas.size(), 1);
    QCOMPARE(r.tablas.first().titulo, QStringLiteral("Estado Civil"));
    QCOMPARE(r.tablas.first().cabecera, (QStringList{"ACCESO", "Numero"}));
    const QStringList etiquetas{"Soltera", "Casada", "Separadas/Divorciada", "Pareja de hecho",
                                "Viuda",   "Otro",   "Desconocido",          "Total"};
    Filas esperadas;
    for (const QString &e : etiquetas)
        esperadas << QStringList{e, e == fila || e == QLatin1String("Total") ? "2" : "0"};
    QCOMPARE(r.tablas.first().filas, esperadas);
}

void tst_estadisticas2025::fechaPropia_data()
{
    // An item's own date, the period of the report, and whether it counts.
    QTest::addColumn<QDate>("fecha");
    QTest::addColumn<int>("periodo");
    QTest::addColumn<bool>("cuenta");
    const QList<QPair<const char *, QDate>> fechas{{"31 diciembre anterior", QDate(2024, 12, 31)},
                                                   {"1 enero", QDate(2025, 1, 1)},
                                                   {"30 junio", QDate(2025, 6, 30)},
                                                   {"1 julio", QDate(2025, 7, 1)},
                                                   {"31 diciembre", QDate(2025, 12, 31)},
                                                   {"1 enero siguiente", QDate(2026, 1, 1)},
                                                   {"sin fijar", QDate(1900, 1, 1)},
                                                   {"sin fecha", QDate()}};
    for (const auto &f : fechas) {
        const bool enAnno = f.second.year() == 2025;
        const bool primeraMitad = enAnno && f.second.month() <= 6;
        QTest::addRow("%s, anual", f.first) << f.second << 0 << enAnno;
        QTest::addRow("%s, primer semestre", f.first) << f.second << 1 << primeraMitad;
        QTest::addRow("%s, segundo semestre", f.first)
            << f.second << 2 << (enAnno && !primeraMitad);
    }
}

void tst_estadisticas2025::fechaPropia()
{
    QFETCH(QDate, fecha);
    QFETCH(int, periodo);
    QFETCH(bool, cuenta);
    // Two records of kinds no other statistic would take together (a woman
    // and a specialised consultation): each a referral to social services
    // with a text for "other", an admitted request for an emergency centre
    // and a granted transport aid, all on that date, and a refused aid that
    // never counts.
    QList<datosMujer> mujeres;
    for (const int expediente :
         {objetoAuxiliar::Mujer_victima_violencia_genero, objetoAuxiliar::Atencion_especializada}) {
        datosMujer m = caso(quint64(20 + expediente), expediente, QDate(2025, 3, 1));
        objetoAuxiliar::derivaciones d;
        d.id = m.id;
        d.fechaCita = fecha;
        d.destino = objetoAuxiliar::Servicios_Sociales;
        d.destinoOtro = QStringLiteral("Casa de acogida");
        m.derivaciones << d;
        objetoAuxiliar::centroEmergencia c;
        c.id = m.id;
        c.fechaSolicitud = fecha;
        c.estadoSolicitud = objetoAuxiliar::Solicitud_Admitida;
        m.centrosEmergencia << c;
        for (const int estado : {objetoAuxiliar::Se_Concede, objetoAuxiliar::Denegada}) {
            objetoAuxiliar::ayudasEconomicas a;
            a.id = m.id;
            a.fechaDecreto = fecha;
            a.estadoAyuda = estado;
            a.tipoAyuda = objetoAuxiliar::Transporte;
            m.ayudas << a;
        }
        mujeres << m;
    }
    const QString n = cuenta ? QStringLiteral("2") : QStringLiteral("0");
    const informes::periodoInforme p{2025, periodo};

    const informes::resultadoEstadistica derivaciones
        = ejecutar(QStringLiteral("derivaciones"), mujeres, p);
    QCOMPARE(valor(derivaciones, "$I6$"), n);
    QCOMPARE(derivaciones.tablas.first().filas.at(objetoAuxiliar::Servicios_Sociales).at(1), n);
    // The texts for "other" follow their referral: no list when none counts.
    QCOMPARE(derivaciones.tablas.size(), cuenta ? 2 : 1);
    if (cuenta)
        QCOMPARE(derivaciones.tablas.last().filas, (Filas{{"Casa de acogida", "2"}}));

    const informes::resultadoEstadistica centros
        = ejecutar(QStringLiteral("centroEmergencia"), mujeres, p);
    QCOMPARE(valor(centros, "$I40$"), n);
    QCOMPARE(valor(centros, "$I41$"), n);
    QCOMPARE(centros.tablas.first().filas, (Filas{{n, n}}));

    const informes::resultadoEstadistica ayudas
        = ejecutar(QStringLiteral("objetoDeAyudas"), mujeres, p);
    QCOMPARE(valor(ayudas, "$1248$"), n);
    QCOMPARE(valor(ayudas, "$1240$"), n);
    QCOMPARE(ayudas.tablas.first().filas.at(objetoAuxiliar::Transporte).at(1), n);
    QCOMPARE(ayudas.tablas.first().filas.last(), (QStringList{"Total", n}));
}

void tst_estadisticas2025::mismosExpedientesUnAnnoDespues_data()
{
    QTest::addColumn<int>("periodo");
    QTest::newRow("anual") << 0;
    QTest::newRow("primer semestre") << 1;
    QTest::newRow("segundo semestre") << 2;
}

void tst_estadisticas2025::mismosExpedientesUnAnnoDespues()
{
    QFETCH(int, periodo);
    const QList<datosMujer> de2024 = variados(2024);
    const QList<datosMujer> de2025 = unAnnoDespues(de2024);
    const auto antes = todas(informes::reglas2024(), de2024, periodo);
    const auto despues = todas(informes::reglas2025(), de2025, periodo);
    // 2024 counts every referral, request and grant; 2025 those of its
    // period, which are the ones 2024 counts when the others are taken away.
    const QStringList fechados{"derivaciones", "centroEmergencia", "objetoDeAyudas"};
    const auto antesEnPeriodo
        = todas(informes::reglas2024(), soloItemsEnPeriodo(de2024, {2024, periodo}), periodo);

    QStringList distintas;
    for (const QString &nombre : informes::reglas2025().nombres()) {
        if (nombre == QLatin1String("estadoCivil"))
            continue;
        const QStringList d = diferenciasResultado(
            fechados.contains(nombre) ? antesEnPeriodo.value(nombre) : antes.value(nombre),
            despues.value(nombre));
        if (!d.isEmpty())
            distintas << nombre + QStringLiteral(": ") + d.join(QStringLiteral("; "));
        // The fixture reaches every statistic.
        QVERIFY2(!despues.value(nombre).tablas.isEmpty(), qPrintable(nombre));
    }
    QVERIFY2(distintas.isEmpty(), qPrintable(distintas.join(QLatin1Char('\n'))));
    // Out-of-period items were there to be left out.
    for (const QString &nombre : fechados)
        QVERIFY2(!diferenciasResultado(antes.value(nombre), despues.value(nombre)).isEmpty(),
                 qPrintable(nombre));

    // Civil status: the same first three cells; 2024's widows are 2025's
    // "$B254$"; 2024's last cell holds 2025's registered partners, "Otro"
    // and "Desconocido".
    const informes::resultadoEstadistica &civil24 = antes.value(QStringLiteral("estadoCivil"));
    const informes::resultadoEstadistica &civil25 = despues.value(QStringLiteral("estadoCivil"));
    for (const QString c : {"$B250$", "$B251$", "$B252$"})
        QCOMPARE(valor(civil25, c), valor(civil24, c));
    QCOMPARE(valor(civil25, "$B254$"), valor(civil24, "$B253$"));
    const Filas filas24 = civil24.tablas.first().filas;
    const Filas filas25 = civil25.tablas.first().filas;
    QCOMPARE(filas25.at(3).first(), QStringLiteral("Pareja de hecho"));
    QVERIFY(filas25.at(3).at(1).toInt() > 0);
    QCOMPARE(filas25.at(3).at(1), valor(civil25, "$B253$"));
    QCOMPARE(valor(civil24, "$B254$").toInt(),
             filas25.at(3).at(1).toInt() + filas25.at(5).at(1).toInt()
                 + filas25.at(6).at(1).toInt());
    Filas sinPareja = filas25;
    sinPareja.removeAt(3);
    sinPareja[5][1] = QString::number(filas25.at(6).at(1).toInt() + filas25.at(3).at(1).toInt());
    QCOMPARE(sinPareja, filas24);
}

void tst_estadisticas2025::plantillasSinRegistros()
{
    // The annual template over no records: every cell "0", nothing left but
    // the first line (the rankings have no cells in it).
    const informes::reglasAnno &reglas = informes::reglas2025();
    std::string texto = documentoPlantilla(2025, 0);
    QVERIFY(!texto.empty());
    QStringList errores;
    const QStringList rellenados = pruebas2022::rellenarSinRegistros(
        reglas, texto, errores, [](const QString &) { return false; });
    QVERIFY2(errores.isEmpty(), qPrintable(errores.join(QLatin1Char('\n'))));
    QCOMPARE(QSet<QString>(rellenados.cbegin(), rellenados.cend()).size(), rellenados.size());
    QCOMPARE(rellenados.size(), 839);
    QCOMPARE(marcadoresDe(texto), QStringList{QStringLiteral("$00$")});
    QVERIFY2(errorXml(texto).isEmpty(), qPrintable(errorXml(texto)));

    // The semester run's three statistics fill the semester template.
    for (const int periodo : {1, 2}) {
        std::string semestre = documentoPlantilla(2025, periodo);
        QStringList semestrales;
        for (const QString &nombre : reglas.semestrales) {
            const informes::resultadoEstadistica r = ejecutar(nombre, {}, {2025, periodo});
            semestrales += informes::aplicarValores(semestre, r.valores);
        }
        QCOMPARE(semestrales.size(), 51);
        QCOMPARE(marcadoresDe(semestre), (QStringList{"$00$", "$01$"}));
    }
}

void tst_estadisticas2025::rankingsYMomentoJuridico()
{
    // Thirty-five nationalities, one typed with markup: the table lists all,
    // the cells take the first thirty ranks and the name escaped.
    QList<datosMujer> mujeres;
    for (int i = 0; i < 35; ++i) {
        datosMujer m = persona(quint64(i + 1), objetoAuxiliar::Mujer_victima_violencia_genero);
        m.paisOrigen = i == 0 ? QStringLiteral("<b>Tierra & Mar</b>")
                              : QStringLiteral("pais %1").arg(i, 2, 10, QLatin1Char('0'));
        m.zonaGeografica = m.paisOrigen;
        mujeres << m;
    }
    // Two victims and an aggressor of the name with markup rank it first.
    mujeres << mujeres.first();
    mujeres.last().id = 99;
    mujeres.first().agresores << objetoAuxiliar::datosAgresor();
    mujeres.first().agresores.first().paisOrigen = mujeres.first().paisOrigen;
    mujeres.first().agresores.first().zonaGeografica = mujeres.first().paisOrigen;
    for (const QString nombre : {"nacionalidad", "paisRegionOrigen"}) {
        const informes::resultadoEstadistica r = ejecutar(nombre, mujeres);
        QCOMPARE(r.tablas.first().filas.size(), 36);
        QCOMPARE(r.valores.size(), 120);
        const QStringList todos = marcadores(r);
        QCOMPARE(QSet<QString>(todos.cbegin(), todos.cend()).size(), 120);
    }
    const informes::resultadoEstadistica n = ejecutar(QStringLiteral("nacionalidad"), mujeres);
    QCOMPARE(valor(n, "$B371$"), QStringLiteral("<b>tierra & mar</b>"));
    QCOMPARE(pruebas2022::textoTrasRelleno(n, {"$B371$", "$B401$", "$B431$", "$B400$", "$B490$"}),
             (QStringList{"&lt;b&gt;tierra &amp; mar&lt;/b&gt;", "2", "1", "pais 06", "0"}));
    QCOMPARE(valor(n, "$B491$"), QStringLiteral("<ausente>"));

    // The last court order's stage 5 fills "$B294$"; the first order's does
    // not count.
    datosMujer m = persona(50, objetoAuxiliar::Mujer_victima_violencia_genero);
    for (const int momento : {3, 5}) {
        objetoAuxiliar::datosOrdenJudicial o;
        o.id = m.id;
        o.momentoJuridico = momento;
        m.ordenesJudiciales << o;
    }
    const informes::resultadoEstadistica j = ejecutar(QStringLiteral("momentoJuridico"), {m});
    QCOMPARE(valor(j, "$B294$"), QStringLiteral("1"));
    QCOMPARE(valor(j, "$B292$"), QStringLiteral("0"));
    std::string texto = documentoPlantilla(2025, 0);
    QVERIFY(informes::aplicarValores(texto, j.valores).contains(QStringLiteral("$B294$")));
}

QTEST_GUILESS_MAIN(tst_estadisticas2025)
#include "tst_estadisticas2025.moc"
