// The CSV backup's files: a small fixture written and compared byte for byte
// with the expected files kept beside this test (copiaCsv/), the quoting of
// values, the files made with no women, their modes, and a file that cannot
// be made.

#include <QtTest>

#include <sys/stat.h>

#include "exchange/reglas/copiaTablasCSV.h"
#include "ficherosPrueba.h"
#include "registrosPrueba.h"

using OA = objetoAuxiliar;

namespace {

// The fifteen files a backup with at least one woman writes; the order here is also the order in
// which they are compared byte for byte.
const QStringList todos{"Agresores.csv",
                        "Ayudas.csv",
                        "Citas.csv",
                        "Dependientes.csv",
                        "Derivaciones.csv",
                        "Ficheros.csv",
                        "OrdenJudicial.csv",
                        "Mujeres.csv",
                        "DatosAtenpro.csv",
                        "DatosVivienda.csv",
                        "IncidenciasAtenpro.csv",
                        "DatosViolencia.csv",
                        "DatosBaja.csv",
                        "DatosAsistencia.csv",
                        "EventosCalendario.csv"};

// Code lists for the professionals and the group appointments; the fixture uses codes both in them
// (1, 5, 2) and outside them (42, 99, 9, 8), so the expected files cover known and unknown codes.
intercambio::Listas listas()
{
    intercambio::Listas l;
    l.profesionales = {{0, QStringLiteral("Desconocido")},
                       {1, QStringLiteral("Trabajadora Social 1")},
                       {5, QStringLiteral("Abogada")}};
    l.citasGrupales = {{0, QStringLiteral("Ninguna")}, {2, QStringLiteral("Taller de Autoestima")}};
    return l;
}

// Two women in ascending id order (the first with three aggressors, the second
// with none) and two events: every file gets lines, every form of value
// appears, and texts hold ";", quotes, line breaks and Spanish letters.
QList<OA::datosMujer> mujeresFixture()
{
    OA::datosMujer a
        = pruebas::mujer(1700000000001ULL, QStringLiteral("María José"), QStringLiteral("Peña"));
    a.indexDB = 7;
    a.apellido2 = QStringLiteral("Ibáñez; de la \"Torre\"");
    a.fechaNacimiento = QDate(1980, 3, 5);
    a.fechaPrimeraAtencion = QDate(2024, 1, 15);
    a.annoAtencion = 2024;
    a.numeroExpedienteMunicipal = QStringLiteral("EXP-1/2024");
    a.rangoEdad = 4;
    a.dni = QStringLiteral("12345678Z");
    a.situacionLegal = 255; // no key
    a.estadoCivil = 3;
    a.telefonoMovil = QStringLiteral("600000001");
    a.direccion = QStringLiteral("Calle Mayor, 1");
    a.municipio = QStringLiteral("Móstoles");
    a.provincia = QStringLiteral("Madrid");
    a.situacionLaboral = 2;
    a.observaciones = QStringLiteral("Primera línea\r\nsegunda línea");
    a.email = QStringLiteral("maria@example.org");
    a.expediente = 1;
    a.procedenciaVictima = 14;
    a.paisOrigen = QStringLiteral("Española");
    a.zonaGeografica = QStringLiteral("España");
    a.discapacidadSensorial = true;
    a.nivelEstudios = 3;
    a.ingresos = 2;
    a.saludMental = true;
    a.problematicaNecesidades = 3;
    a.centroSalud = 3;
    a.parentesco = 0;
    a.motivoConsultaEspecializada = 2;
    a.vivienda.id = 11;
    a.vivienda.estadoVivienda = 3;
    a.vivienda.situacionConvivencia = 1;
    a.vivienda.numeroHijosMenores = 2;
    a.vivienda.animalesCompania = 1;
    a.vivienda.activacionVIOPET = 1;
    a.atenpro.id = 12;
    a.atenpro.numero = QStringLiteral("AT-77");
    a.atenpro.fechaAlta = QDate(2024, 2, 1);
    a.atenpro.tipoGestion = 1;
    a.baja.id = 13;
    a.baja.profesionalBaja = 42; // not in the list
    a.asesoriaJuridica.id = 21;
    a.asesoriaJuridica.altaFecha = QDate(2024, 1, 20);
    a.asesoriaPsicologica.id = 22;
    a.asesoriaPsicologica.bajaFecha = QDate(2024, 6, 30);
    a.asesoriaPsicologica.motivoBaja = 1;
    a.asesoriaPsicologicaItinerante.id = 23;
    a.asesoriaPsicologicaMunicipal.id = 24;
    a.asesoriaAtencionSocial.id = 25;
    a.asesoriaAtencionSocial.motivoBajaOtro = QStringLiteral("Traslado a Cádiz");

    // Three aggressors with differing values: only the first lives with her, the third has a
    // relation time of -1, and the second's remarks hold quotes and a semicolon, so they must be
    // quoted.
    for (int i = 0; i < 3; ++i) {
        OA::datosAgresor ag;
        ag.indexDB = 31 + i;
        ag.id = a.id;
        ag.nombre = QStringLiteral("Agresor %1").arg(i + 1);
        ag.relacionAgresor = i == 0 ? 6 : 2;
        ag.convivenciaVictima = i == 0;
        ag.tiempoRelacion = i == 2 ? -1 : 3;
        ag.observaciones = i == 1 ? QStringLiteral("dice \"no\"; se va") : QString();
        a.agresores << ag;
    }
    OA::ayudasEconomicas ayuda;
    ayuda.indexDB = 41;
    ayuda.id = a.id;
    ayuda.tipoAyuda = 3;
    // The amount holds a comma and a euro sign; a comma is not the separator, so it is written
    // unquoted.
    ayuda.cuantia = QStringLiteral("300,50 €");
    ayuda.estadoAyuda = 2;
    ayuda.fechaDecreto = QDate(2024, 4, 2);
    a.ayudas << ayuda;
    // Two appointments: the second copies the first, then gets a null date, a professional and a
    // group code not in the lists, and no follow-up text.
    OA::datosCita cita = pruebas::cita(a.id, QDateTime(QDate(2025, 3, 3), QTime(9, 5)), 1, true,
                                       QDate(2025, 2, 20));
    cita.indexDB = 51;
    cita.tipoCita = 5;
    cita.tipoCitaGrupal = 2;
    cita.acude = 2;
    cita.seguimiento = QStringLiteral("Acude con su hija.\nSe cita de nuevo.");
    a.citas << cita;
    cita.indexDB = 52;
    cita.fechaCita = QDateTime();
    cita.profesional = 99;
    cita.tipoCitaGrupal = 9;
    cita.seguimiento.clear();
    a.citas << cita;
    OA::datosDependiente hijo;
    hijo.indexDB = 61;
    hijo.id = a.id;
    hijo.nombre = QStringLiteral("Íñigo");
    hijo.parentesco = 6;
    hijo.fechaNacimiento = QDate(2015, 12, 31);
    hijo.discapacidadPsiquica = true;
    hijo.cuestionarioSintomas = 2;
    hijo.parentescoOtro = QStringLiteral("sobrino");
    a.dependientes << hijo;
    OA::derivaciones derivacion;
    derivacion.indexDB = 71;
    derivacion.id = a.id;
    derivacion.fechaCita = QDate(2024, 5, 6);
    derivacion.profesional = 5;
    derivacion.destino = 6;
    a.derivaciones << derivacion;
    OA::ficheros fichero;
    fichero.indexDB = 81;
    fichero.id = a.id;
    fichero.pathFichero = QStringLiteral("Ficheros/1/informe.pdf");
    fichero.profesional = 1;
    fichero.fechaSubida = QDate(2024, 5, 7);
    fichero.comentarios = QStringLiteral("informe médico");
    a.ficheros << fichero;
    OA::datosOrdenJudicial orden;
    orden.indexDB = 91;
    orden.id = a.id;
    orden.ordenDeProteccion = true;
    orden.tipoOrden = 1;
    orden.juzgado = QStringLiteral("Juzgado nº 2");
    orden.abogadoTipo = 1;
    orden.denuncia = true;
    orden.comentariosOrden = QStringLiteral("Orden de alejamiento");
    a.ordenesJudiciales << orden;
    OA::incidenciaAtenpro incidencia;
    incidencia.indexDB = 101;
    incidencia.id = a.id;
    incidencia.fechaIncidencia = QDateTime(QDate(2024, 11, 2), QTime(23, 59));
    incidencia.comentarioIncidencia = QStringLiteral("Llamada de aviso");
    a.incidenciasAtenpro << incidencia;
    OA::datosViolencia violencia;
    violencia.indexDB = 111;
    // Two violence records of the same woman: code 0 without other text, and code 15 with the
    // "other" text filled.
    violencia.id = a.id;
    violencia.violenciaSufrida = 0;
    a.tipoViolencias << violencia;
    violencia.indexDB = 112;
    violencia.violenciaSufrida = 15;
    violencia.violenciaSufridaOtro = QStringLiteral("Vicaria");
    a.tipoViolencias << violencia;

    // The second woman has only discharge data and no child records, so she appears only in the
    // files with one line per woman.
    OA::datosMujer b
        = pruebas::mujer(1700000000002ULL, QStringLiteral("Ana"), QStringLiteral("Ruiz"));
    b.indexDB = 8;
    b.baja.baja = true;
    b.baja.id = 14;
    b.baja.fechaBaja = QDate(2024, 12, 1);
    b.baja.profesionalBaja = 5;
    b.baja.motivoBaja = 4;
    return {a, b};
}

QList<OA::datosEventos> eventosFixture()
{
    // Two events: the second has no end time, a professional not in the list and no comment.
    OA::datosEventos e;
    e.indexDB = 3;
    e.id = 1700000000100ULL;
    e.fecha = QDate(2025, 1, 7);
    e.horaInicio = QTime(10, 0);
    e.horaFin = QTime(11, 30);
    e.profesional = 5;
    e.comentario = QStringLiteral("Reunión de coordinación; sala 2");
    QList<OA::datosEventos> eventos{e};
    e.indexDB = 4;
    e.fecha = QDate(2025, 1, 14);
    e.horaFin = QTime(); // no end time
    e.profesional = 8;   // not in the list
    e.comentario.clear();
    eventos << e;
    return eventos;
}

// Files and folders of the folder, without hidden entries, sorted by name, so a stray folder left
// by the export would show up in the comparison.
QStringList ficherosDe(const QString &carpeta)
{
    QStringList lista
        = QDir(carpeta).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    return lista;
}

QStringList ordenados(QStringList lista)
{
    lista.sort();
    return lista;
}

} // namespace

class tst_copiaTablasCSV : public QObject
{
    Q_OBJECT

private slots:
    void columnasConCampoYEnumeracion();
    void valoresEntreComillas_data();
    void valoresEntreComillas();
    void ficherosComoLosEsperados();
    void lineasPorMujer();
    void sinMujeresSoloEventos();
    void ficherosSoloDelPropietario();
    void ficheroQueNoSePuedeCrear();
};

// Names each column marked not valid as "file:header", so a failure lists every bad column at
// once.
template <typename R> QStringList invalidas(const copiaCsv::FicheroCsv<R> &f)
{
    QStringList r;
    for (const auto &c : f.columnas)
        if (!c.valida)
            r << f.nombre + QLatin1Char(':') + c.cabecera;
    return r;
}

// Every column names a field of its record's table and, for a coded value, an
// enumeration that exists: a misspelt name would give an empty column.
void tst_copiaTablasCSV::columnasConCampoYEnumeracion()
{
    using namespace copiaCsv;
    QStringList malas;
    malas << invalidas(ficheroMujeres()) << invalidas(ficheroVivienda())
          << invalidas(ficheroAtenpro()) << invalidas(ficheroBaja())
          << invalidas(ficheroAsistencia()) << invalidas(ficheroAgresores())
          << invalidas(ficheroAyudas()) << invalidas(ficheroCitas())
          << invalidas(ficheroDependientes()) << invalidas(ficheroDerivaciones())
          << invalidas(ficheroFicheros()) << invalidas(ficheroOrdenes())
          << invalidas(ficheroIncidencias()) << invalidas(ficheroViolencias())
          << invalidas(ficheroEventos());
    QVERIFY2(malas.isEmpty(), qPrintable(malas.join(", ")));
}

void tst_copiaTablasCSV::valoresEntreComillas_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("escrito");
    // A value is put in quotes only when it holds ";", a quote, CR or LF, and each inner quote is
    // doubled: dice "no" becomes "dice ""no""".
    QTest::newRow("simple") << "Peña Ibáñez"
                            << "Peña Ibáñez";
    QTest::newRow("vacio") << ""
                           << "";
    QTest::newRow("punto y coma") << "a;b"
                                  << "\"a;b\"";
    QTest::newRow("comillas") << "dice \"no\""
                              << "\"dice \"\"no\"\"\"";
    QTest::newRow("salto LF") << "a\nb"
                              << "\"a\nb\"";
    QTest::newRow("salto CR") << "a\rb"
                              << "\"a\rb\"";
    // No prefix: the backup is the exact copy of what is stored.
    QTest::newRow("como formula") << "=1+1"
                                  << "=1+1";
    QTest::newRow("coma") << "300,50"
                          << "300,50";
}

void tst_copiaTablasCSV::valoresEntreComillas()
{
    QFETCH(QString, valor);
    QFETCH(QString, escrito);
    QCOMPARE(copiaCsv::valorCsv(valor), escrito);
}

void tst_copiaTablasCSV::ficherosComoLosEsperados()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    copiaTablasCSV copia(listas());
    // The folder path is passed with a trailing slash.
    copia.exportarTablasCSV(dir.path() + QLatin1Char('/'), mujeresFixture(), eventosFixture());
    QVERIFY(copia.ficherosFallidos().isEmpty());
    QCOMPARE(ficherosDe(dir.path()), ordenados(todos));

    const QString esperados = QStringLiteral(BEXILO_SOURCE_DIR "/tests/exchange/reglas/copiaCsv/");
    for (const QString &nombre : todos) {
        const QByteArray obtenido = pruebas::leerFichero(dir.filePath(nombre));
        const QByteArray esperado = pruebas::leerFichero(esperados + nombre);
        // A missing expected file reads as empty; without this check an export that wrote an empty
        // file would match it.
        QVERIFY2(!esperado.isEmpty(), qPrintable(nombre));
        if (obtenido != esperado) {
            // The first differing line, to see what changed.
            const QList<QByteArray> a = obtenido.split('\n');
            const QList<QByteArray> b = esperado.split('\n');
            // Running to the longer list with value() reports a line missing or added at the end
            // as a difference with an empty side.
            for (int i = 0; i < qMax(a.size(), b.size()); ++i)
                if (a.value(i) != b.value(i))
                    QFAIL(qPrintable(
                        QStringLiteral("%1, línea %2:\n  obtenida %3\n  esperada %4")
                            .arg(nombre)
                            .arg(i + 1)
                            .arg(QString::fromUtf8(a.value(i)), QString::fromUtf8(b.value(i)))));
        }
    }
}

void tst_copiaTablasCSV::lineasPorMujer()
{
    // Records without line breaks, so that lines and records correspond.
    QList<OA::datosMujer> mujeres;
    for (int i = 0; i < 3; ++i) {
        OA::datosMujer m = pruebas::mujer(1700000000010ULL + i);
        OA::datosAgresor ag;
        ag.id = m.id;
        if (i == 0)
            m.agresores << ag << ag << ag;
        mujeres << m;
    }
    QTemporaryDir dir;
    copiaTablasCSV copia(listas());
    copia.exportarTablasCSV(dir.path() + QLatin1Char('/'), mujeres, {});
    auto lineas = [&](const char *nombre) {
        // Each line ends in CRLF, so counting them counts the header plus the records.
        return pruebas::leerFichero(dir.filePath(QLatin1String(nombre))).count("\r\n");
    };
    // Five lines per woman for three women, plus the header: 1 + 15 = 16.
    QCOMPARE(lineas("DatosAsistencia.csv"), 1 + 5 * 3);
    // One line per woman even when her vivienda, baja and atenpro records are left unfilled.
    for (const char *nombre :
         {"Mujeres.csv", "DatosVivienda.csv", "DatosBaja.csv", "DatosAtenpro.csv"})
        QCOMPARE(lineas(nombre), 1 + 3);
    // All three aggressors belong to the first woman; the other two women add none.
    QCOMPARE(lineas("Agresores.csv"), 1 + 3);
    QCOMPARE(lineas("Citas.csv"), 1);             // header only
    QCOMPARE(lineas("EventosCalendario.csv"), 1); // header only
    // Every line of the aggressors names the first woman.
    const QList<QByteArray> filas
        = pruebas::leerFichero(dir.filePath("Agresores.csv")).split('\n').mid(1, 3);
    for (const QByteArray &f : filas)
        QVERIFY(f.startsWith("0;1700000000010;"));
}

void tst_copiaTablasCSV::sinMujeresSoloEventos()
{
    QTemporaryDir dir;
    copiaTablasCSV copia(listas());
    copia.exportarTablasCSV(dir.path() + QLatin1Char('/'), {}, eventosFixture());
    // With no women only the events file is written, with the header and the two events: three
    // lines.
    QCOMPARE(ficherosDe(dir.path()), QStringList({"EventosCalendario.csv"}));
    QCOMPARE(pruebas::leerFichero(dir.filePath("EventosCalendario.csv")).count("\r\n"), 3);

    QTemporaryDir vacio;
    copiaTablasCSV sinNada(listas());
    // With nothing at all the events file is still made: copiaCsv::marcaOrden, then the header,
    // which like every line ends in ";" before CRLF.
    sinNada.exportarTablasCSV(vacio.path() + QLatin1Char('/'), {}, {});
    QCOMPARE(pruebas::leerFichero(vacio.filePath("EventosCalendario.csv")),
             copiaCsv::marcaOrden + "IndexDB;ID;Fecha;Hora;Profesional;Comentarios;\r\n");
}

void tst_copiaTablasCSV::ficherosSoloDelPropietario()
{
    // With nothing masked, a 0600 mode can only come from the writer itself; the old mask is
    // restored right after the export, before any comparison can end the test.
    const mode_t anterior = ::umask(0); // even with nothing masked
    QTemporaryDir dir;
    copiaTablasCSV copia(listas());
    copia.exportarTablasCSV(dir.path() + QLatin1Char('/'), mujeresFixture(), eventosFixture());
    ::umask(anterior);
    for (const QString &nombre : todos) {
        struct stat estado;
        QCOMPARE(::stat(QFile::encodeName(dir.filePath(nombre)).constData(), &estado), 0);
        // Only the owner's read and write bits may be set.
        QCOMPARE(int(estado.st_mode & 0777), 0600);
    }
}

void tst_copiaTablasCSV::ficheroQueNoSePuedeCrear()
{
    QTemporaryDir dir;
    // An entry of that name already there: it is never touched, and the file
    // is reported as not written while the others are complete.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Mujeres.csv")));
    // A regular file already there with its own bytes: the export leaves it as it is and reports
    // it.
    QFile ajeno(dir.filePath("Ayudas.csv"));
    QVERIFY(ajeno.open(QIODevice::WriteOnly));
    ajeno.write("ajeno");
    ajeno.close();

    copiaTablasCSV copia(listas());
    copia.exportarTablasCSV(dir.path() + QLatin1Char('/'), mujeresFixture(), eventosFixture());
    // Both entries that were there are reported, Ayudas.csv first, and no other file.
    QCOMPARE(copia.ficherosFallidos(), QStringList({"Ayudas.csv", "Mujeres.csv"}));
    QVERIFY(QFileInfo(dir.filePath("Mujeres.csv")).isDir());
    QCOMPARE(pruebas::leerFichero(dir.filePath("Ayudas.csv")), QByteArray("ajeno"));
    // The other files are still written whole: the header plus one line for each of the two women.
    QCOMPARE(pruebas::leerFichero(dir.filePath("DatosBaja.csv")).count("\r\n"), 3);
}

QTEST_APPLESS_MAIN(tst_copiaTablasCSV)
#include "tst_copiaTablasCSV.moc"
