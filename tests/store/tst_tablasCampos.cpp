/*
 * Tests the field tables of tablasCampos in four ways. The columns each listed record type's table
 * names must be found in the template SQLite database. A record passed through its fields and read
 * back must equal the original. identificador must turn a stored id into a number as
 * QVariant::toULongLong does. LectorFilas must read whole or partial result rows. The round trip
 * in idaYVuelta feeds each value valorGuardado yields into leerValor on a fresh record and then
 * runs the table's trasLeer hook, with no database in between. initTestCase must prepare the
 * environment before any case runs.
 */
#include <QtTest>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "expedientesPrueba.h"
#include "instalacionPrueba.h"
#include "store/tablasCampos.h"

using OA = objetoAuxiliar;
namespace tc = tablasCampos;

namespace {

// Every written field of the record stored and read back into a new record,
// as a save and a read do, without a database.
template <typename R> R idaYVuelta(const R &registro, int modo)
{
    // A default-constructed record, so every member that no field writes keeps its default value.
    R leido;
    for (const auto &campo : tc::tabla<R>().campos) {
        // An invalid value means the field yields nothing in this mode, so leerValor is skipped
        // and the member of leido stays at its default.
        const QVariant valor = tc::valorGuardado(campo, registro, modo);
        if (valor.isValid())
            tc::leerValor(campo, leido, valor, modo);
    }
    // The optional trasLeer hook runs once, after all fields are read, as it would after a real
    // read.
    if (const auto ajustar = tc::tabla<R>().trasLeer)
        ajustar(leido);
    return leido;
}

// Applies the single-record round trip to each element, keeping their order; an empty list gives
// an empty list.
template <typename R> QList<R> idaYVuelta(const QList<R> &lista, int modo)
{
    QList<R> leida;
    for (const R &r : lista)
        leida << idaYVuelta(r, modo);
    return leida;
}

// The columns of a table of the template database.
QStringList columnasPlantilla(QSqlDatabase db, const QString &tabla)
{
    QStringList columnas;
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(tabla));
    while (q.next())
        columnas << q.value(1).toString();
    return columnas;
}

// One column name per field, in the order the field table lists them.
template <typename R> QStringList columnasTabla()
{
    QStringList columnas;
    for (const auto &campo : tc::tabla<R>().campos)
        columnas << QString::fromLatin1(campo.columna);
    return columnas;
}

// A table's name paired with the columns its field table writes, for the comparison against the
// template.
struct TablaEnPlantilla
{
    QString nombre;
    QStringList columnas;
};
using ListaTablas = QList<TablaEnPlantilla>;

// The pack expands to one entry per record type, in the order the types are given.
template <typename... R> ListaTablas tablas()
{
    return {{QString::fromLatin1(tc::tabla<R>().nombre), columnasTabla<R>()}...};
}

} // namespace

// The field tables: each names columns the template database has, and a
// record stored and read back through them is the record it was.
class tst_tablasCampos : public QObject
{
    Q_OBJECT

private slots:
    // A failure here stops the whole run, since every case needs the prepared environment.
    void initTestCase() { QVERIFY(pruebas::prepararEntorno()); }

    // Only the columns kept by older versions for nothing are left out.
    void columnasDeLaPlantilla()
    {
        // The temporary folder and the copy inside it are removed when dir goes out of scope at
        // the end of the case.
        QTemporaryDir dir;
        const QString ruta = pruebas::copiarBaseDatosPlantilla(dir.path());
        QVERIFY(!ruta.isEmpty());
        {
            // Kept in an inner scope so that db is destroyed before removeDatabase runs; otherwise
            // the named connection would still be in use.
            QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plantilla"));
            db.setDatabaseName(ruta);
            QVERIFY(db.open());
            // For each table, the template columns that no field reads or writes. Tables missing
            // from the map get an empty list through value().
            const QMap<QString, QStringList> sinMiembro{
                {"datosVivienda", {"situacionConvivenciaOtro"}}, {"Citas", {"horaCita"}}};
            const ListaTablas todas
                = tablas<OA::datosMujer, OA::datosVivienda, OA::datosAtenpro, OA::datosBaja,
                         OA::datosAsistencia, OA::datosAgresor, OA::datosCita, OA::datosDependiente,
                         OA::derivaciones, OA::ayudasEconomicas, OA::incidenciaAtenpro,
                         OA::centroEmergencia, OA::datosOrdenJudicial, OA::datosViolencia,
                         OA::ficheros, OA::tipoEscalaRiesgo, OA::datosPlanIndividualizado,
                         OA::datosEvaluacionInicial, OA::datosEventos, OA::datosUsuario>();
            for (const TablaEnPlantilla &t : todas) {
                QStringList enPlantilla = columnasPlantilla(db, t.nombre);
                QVERIFY2(!enPlantilla.isEmpty(), qPrintable(t.nombre));
                // removeAll returning exactly 1 means the column appears once in the template. It
                // also catches a column listed twice in the field table, because the second
                // removal finds nothing.
                for (const QString &c : t.columnas)
                    QVERIFY2(enPlantilla.removeAll(c) == 1, qPrintable(t.nombre + "." + c));
                // Whatever is left must equal the allowed leftovers exactly, in the template's
                // column order.
                QCOMPARE(enPlantilla, sinMiembro.value(t.nombre));
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("plantilla"));
    }

    void idaYVueltaDeUnExpediente_data()
    {
        QTest::addColumn<int>("modo");
        // Each row runs the whole round trip with that modo value passed to the field tables.
        QTest::newRow("fichero SQLite") << 1;
        QTest::newRow("servidor") << 3;
    }

    void idaYVueltaDeUnExpediente()
    {
        QFETCH(int, modo);
        pruebas::tamanoExpediente filas;
        // One file row, so that a ficheros entry exists for the check after the comparison.
        filas.ficheros = 1;
        const OA::datosMujer m = pruebas::mujerCompleta(1700000000042ULL, 7, filas,
                                                        QStringLiteral("/origen/informe.pdf"));
        OA::datosMujer leida = idaYVuelta(m, modo);
        // Each one-to-one part and child list goes through its own field table, and its result
        // replaces the member in leida, so diferenciasMujer compares the complete record.
        leida.vivienda = idaYVuelta(m.vivienda, modo);
        leida.atenpro = idaYVuelta(m.atenpro, modo);
        leida.baja = idaYVuelta(m.baja, modo);
        leida.asesoriaJuridica = idaYVuelta(m.asesoriaJuridica, modo);
        leida.asesoriaPsicologica = idaYVuelta(m.asesoriaPsicologica, modo);
        leida.asesoriaPsicologicaItinerante = idaYVuelta(m.asesoriaPsicologicaItinerante, modo);
        leida.asesoriaPsicologicaMunicipal = idaYVuelta(m.asesoriaPsicologicaMunicipal, modo);
        leida.asesoriaAtencionSocial = idaYVuelta(m.asesoriaAtencionSocial, modo);
        leida.tipoViolencias = idaYVuelta(m.tipoViolencias, modo);
        leida.derivaciones = idaYVuelta(m.derivaciones, modo);
        leida.ayudas = idaYVuelta(m.ayudas, modo);
        leida.incidenciasAtenpro = idaYVuelta(m.incidenciasAtenpro, modo);
        leida.centrosEmergencia = idaYVuelta(m.centrosEmergencia, modo);
        leida.agresores = idaYVuelta(m.agresores, modo);
        leida.ordenesJudiciales = idaYVuelta(m.ordenesJudiciales, modo);
        leida.dependientes = idaYVuelta(m.dependientes, modo);
        leida.citas = idaYVuelta(m.citas, modo);
        leida.ficheros = idaYVuelta(m.ficheros, modo);
        leida.escalaRiesgo = idaYVuelta(m.escalaRiesgo, modo);
        leida.planIndividualizado = idaYVuelta(m.planIndividualizado, modo);
        leida.planIndividualizadoMenor = idaYVuelta(m.planIndividualizadoMenor, modo);
        leida.evaluacionInicial = idaYVuelta(m.evaluacionInicial, modo);
        // An empty list means every compared member matched; on failure QCOMPARE prints the dotted
        // names that differ.
        QCOMPARE(pruebas::diferenciasMujer(m, leida), QStringList());
        // The links carry the one-to-one rows' keys; a stored file is in the store.
        QCOMPARE(leida.vivienda.id, 0);
        QVERIFY(leida.ficheros.first().guardado);

        OA::datosEventos e;
        e.id = 1700000000099ULL;
        // Edge values: a leap day, an end time at the last minute of the day, non-ASCII text and a
        // colour given in hex.
        e.fecha = QDate(2024, 2, 29);
        e.horaInicio = QTime(8, 5);
        e.horaFin = QTime(23, 59);
        e.profesional = 4;
        e.comentario = QStringLiteral("Sesión «grupal»");
        e.color = QColor(QStringLiteral("#0a0b0c"));
        e.eventoGrupal = 2;
        e.eventoOtro = QStringLiteral("otro");
        e.prioridad = 1;
        // Checked member by member, because diferenciasMujer does not cover event records.
        const OA::datosEventos ev = idaYVuelta(e, modo);
        QCOMPARE(ev.id, e.id);
        QCOMPARE(ev.fecha, e.fecha);
        QCOMPARE(ev.horaInicio, e.horaInicio);
        QCOMPARE(ev.horaFin, e.horaFin);
        QCOMPARE(ev.profesional, e.profesional);
        QCOMPARE(ev.comentario, e.comentario);
        QCOMPARE(ev.color, e.color);
        QCOMPARE(ev.eventoGrupal, e.eventoGrupal);
        QCOMPARE(ev.eventoOtro, e.eventoOtro);
        QCOMPARE(ev.prioridad, e.prioridad);
    }

    // A woman's id as child rows hold it reads as QVariant's own conversion
    // read it: the digits a save writes, and whatever else a column may hold.
    void identificadoresComoAntes_data()
    {
        QTest::addColumn<QVariant>("valor");
        // Plain digits, leading zeros, texts at and past the quint64 limit, signs, spaces,
        // exponent, decimal, hex and mixed texts. Each one is its own row name.
        const char *textos[] = {"0",
                                "7",
                                "17",
                                "0017",
                                "1700000000042",
                                "9999999999999999999",
                                "18446744073709551615",
                                "18446744073709551616",
                                "99999999999999999999",
                                "00000000000000000000017",
                                "",
                                " 17",
                                "17 ",
                                "+17",
                                "-17",
                                "1e3",
                                "12.0",
                                "0x10",
                                "12abc",
                                "1 7"};
        for (const char *t : textos)
            QTest::newRow(t) << QVariant(QString::fromLatin1(t));
        QTest::newRow("cifras arabes") << QVariant(QString::fromUtf8("١٧"));
        QTest::newRow("cifras de ancho completo") << QVariant(QString::fromUtf8("１７"));
        QTest::newRow("texto nulo") << QVariant(QString());
        QTest::newRow("NULL") << QVariant();
        // A null variant that still carries a LongLong type.
        QTest::newRow("NULL entero") << QVariant(QVariant::LongLong);
        QTest::newRow("entero") << QVariant(qlonglong(1700000000042LL));
        QTest::newRow("entero negativo") << QVariant(qlonglong(-5));
        QTest::newRow("real") << QVariant(17.0);
        QTest::newRow("bytes") << QVariant(QByteArray("17"));
    }

    void identificadoresComoAntes()
    {
        QFETCH(QVariant, valor);
        bool ok = false;
        const quint64 n = valor.toULongLong(&ok);
        // The expected value is 0 when the variant is null or the conversion fails, and the
        // converted number otherwise. For example, "0017" converts with ok true, so it must give
        // 17, while "12abc" fails and must give 0.
        QCOMPARE(tc::identificador(valor), valor.isNull() || !ok ? quint64(0) : n);
    }

    // A row read with only some columns leaves the other members as they were;
    // a full read of a result without a column reads that column as NULL.
    void columnasQueFaltan()
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("memoria"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
        {
            QSqlQuery q(db);
            // A one-row result with an integer indexDB, an id held as text and an integer acude.
            QVERIFY(q.exec(QStringLiteral("SELECT 5 AS indexDB, '17' AS id, 3 AS acude")));
            QVERIFY(q.next());

            OA::datosCita parcial;
            // Restricted to the listed columns. The id arrives as the text '17' and reads as 17
            // through identificador.
            const tc::LectorFilas<OA::datosCita> soloAcude(q.record(), 1, {"acude", "id"});
            soloAcude.leer(q, parcial);
            QCOMPARE(parcial.acude, 3);
            QCOMPARE(parcial.id, quint64(17));
            // Members outside the list keep the values a new datosCita holds: 0, 1 and 1900-01-01.
            QCOMPARE(parcial.indexDB, 0);
            QCOMPARE(parcial.valoracionRiesgo, 1);
            QCOMPARE(parcial.fechaCreacion, QDate(1900, 1, 1));

            OA::datosCita completa;
            // A full read with no column list. Fields whose columns the result lacks are read as
            // NULL, which turns valoracionRiesgo into 0 and leaves fechaCreacion as an invalid
            // date.
            const tc::LectorFilas<OA::datosCita> todo(q.record(), 1);
            todo.leer(q, completa);
            QCOMPARE(completa.indexDB, 5);
            QCOMPARE(completa.acude, 3);
            QCOMPARE(completa.valoracionRiesgo, 0);
            QVERIFY(!completa.fechaCreacion.isValid());
            // posicion is the column's index in the record, counted from 0, and -1 for a column
            // the result does not have.
            QCOMPARE(todo.posicion("acude"), 2);
            QCOMPARE(todo.posicion("seguimiento"), -1);
        }
        // Close, then drop the last handle, and only then remove the connection name, so that no
        // live QSqlDatabase refers to it.
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("memoria"));
    }
};

// A main function with a QCoreApplication only; the tests need no GUI.
QTEST_GUILESS_MAIN(tst_tablasCampos)
#include "tst_tablasCampos.moc"
