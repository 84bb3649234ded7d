// Installation kinds: 0 3
#include <QtTest>
#include <QTemporaryDir>
#include <QApplication>
#include <QMessageBox>

#include "baseDatosPrueba.h"
#include "entornoPruebas.h"
#include "store/dialectoBaseDatos.h"
#include "store/guardarBaseDatos.h"

#include <functional>
#include <memory>

using namespace pruebas;
using M = objetoAuxiliar;

// Puts one child record (key, state, marker text) into a woman's lists.
using anadirHija = std::function<void(M::datosMujer &, int indexDB, int estado, QString marca)>;
// Registers the std::function alias as a metatype so that QTest can carry a record-building
// callback in a data column of filasHijasPorEstado_data.
Q_DECLARE_METATYPE(anadirHija)

namespace {

// How each child table is reached from a woman, and the enciphered text column
// that tells its rows apart.
struct tablaHija
{
    const char *tabla;
    const char *columnaMarca;
    const char *actualizando; // log prefixes of an update and of a delete
    const char *eliminando;
    // Builds one record of this table's type from key, state and marker text, and appends it to
    // the matching list of the woman passed in.
    anadirHija anadir;
};

// Fills the header that every sub-record shares, namely key, row state and owning woman id. For
// example, cabecera<M::datosCita>(0, 1, id) is an appointment that has no key yet and is marked
// new.
template <typename R> R cabecera(int indexDB, int estado, quint64 id)
{
    R r;
    r.indexDB = indexDB;
    r.estadoEnBaseDatos = estado;
    r.id = id;
    return r;
}

// Fourteen entries, with planIndividualizado listed twice because the adult and minors' plans fill
// different lists but are written to the same table; the data function numbers rows so the
// repeated table name still gives unique row names.
QList<tablaHija> tablasHijas()
{
    return {
        {"Agresor", "nombre", "Actualizacion del Agresor: ", "Eliminado el Agresor: ",
         [](M::datosMujer &m, int k, int e, QString s) {
             auto r = cabecera<M::datosAgresor>(k, e, m.id);
             r.nombre = s;
             m.agresores << r;
         }},
        {"Citas", "observaciones", "Actualizando Cita: ", "Eliminando Cita: ",
         [](M::datosMujer &m, int k, int e, QString s) {
             auto r = cabecera<M::datosCita>(k, e, m.id);
             r.observaciones = s;
             m.citas << r;
         }},
        {"Derivaciones", "destinoOtro", "Actualizando Derivacion: ", "Eliminando Derivacion: ",
         [](M::datosMujer &m, int k, int e, QString s) {
             auto r = cabecera<M::derivaciones>(k, e, m.id);
             r.destinoOtro = s;
             m.derivaciones << r;
         }},
        {"Dependiente", "nombre", "Actualizando Dependiente: ", "Eliminando Dependiente: ",
         [](M::datosMujer &m, int k, int e, QString s) {
             auto r = cabecera<M::datosDependiente>(k, e, m.id);
             r.nombre = s;
             m.dependientes << r;
         }},
        {"OrdenJudicial", "juzgado", "Actualizando Orden Judicial: ", "Eliminando Orden Judicial: ",
         [](M::datosMujer &m, int k, int e, QString s) {
             auto r = cabecera<M::datosOrdenJudicial>(k, e, m.id);
             r.juzgado = s;
             m.ordenesJudiciales << r;
         }},
        {"tipoViolencias", "violenciaSufridaOtro",
         "Actualizando Violencia: ", "Eliminando la Violencia: ",
         [](M::datosMujer &m, int k, int e, QString s) {
             auto r = cabecera<M::datosViolencia>(k, e, m.id);
             r.violenciaSufridaOtro = s;
             m.tipoViolencias << r;
         }},
        {"Ayudas", "cuantia", "Actualizando Ayuda: ", "Eliminando Ayuda: ",
         [](M::datosMujer &m, int k, int e, QString s) {
             auto r = cabecera<M::ayudasEconomicas>(k, e, m.id);
             r.cuantia = s;
             m.ayudas << r;
         }},
        {"datosIncidenciasAtenpro", "comentarioIncidencia",
         "Actualizando Incidencia Atenpro: ", "Eliminando Incidencia Atenpro: ",
         [](M::datosMujer &m, int k, int e, QString s) {
             auto r = cabecera<M::incidenciaAtenpro>(k, e, m.id);
             r.comentarioIncidencia = s;
             m.incidenciasAtenpro << r;
         }},
        {"datosCentroEmergencia", "comentario", "Actualizando la Solicitud Centro de Emergencia: ",
         "Eliminando la Solicitud Centro de Emergencia: ",
         [](M::datosMujer &m, int k, int e, QString s) {
             auto r = cabecera<M::centroEmergencia>(k, e, m.id);
             r.comentario = s;
             m.centrosEmergencia << r;
         }},
        {"Ficheros", "comentarios", "Actualizando Fichero: ", "Eliminando Fichero: ",
         [](M::datosMujer &m, int k, int e, QString s) {
             // Already in the store's folder: only its row is at stake here.
             auto r = cabecera<M::ficheros>(k, e, m.id);
             r.comentarios = s;
             r.guardado = true;
             r.pathFichero = QStringLiteral("/almacen/Ficheros/x.pdf");
             m.ficheros << r;
         }},
        {"escalaRiesgo", "descripcion",
         "Actualizando Escala de Riesgo: ", "Elminando Escala de Riesgo: ",
         [](M::datosMujer &m, int k, int e, QString s) {
             auto r = cabecera<M::tipoEscalaRiesgo>(k, e, m.id);
             r.descripcion = s;
             m.escalaRiesgo << r;
         }},
        {"planIndividualizado", "metodologia_indicador",
         "Actualizando Plan Individual: ", "Eliminando Plan Individual: ",
         [](M::datosMujer &m, int k, int e, QString s) {
             auto r = cabecera<M::datosPlanIndividualizado>(k, e, m.id);
             // The two plan entries differ in indice_plan, 4 here and 104 below, as well as in the
             // list they fill.
             r.indice_plan = 4;
             r.metodologia_indicador = s;
             m.planIndividualizado << r;
         }},
        {"planIndividualizado", "metodologia_indicador",
         "Actualizando Plan Individual: ", "Eliminando Plan Individual: ",
         [](M::datosMujer &m, int k, int e, QString s) {
             // The minors' plan shares the table and the operation.
             auto r = cabecera<M::datosPlanIndividualizado>(k, e, m.id);
             r.indice_plan = 104;
             r.metodologia_indicador = s;
             m.planIndividualizadoMenor << r;
         }},
        {"evaluacionInicial", "valor",
         "Actualizando Evaluacion Inicial: ", "Eliminando Evaluacion Inicial: ",
         [](M::datosMujer &m, int k, int e, QString s) {
             auto r = cabecera<M::datosEvaluacionInicial>(k, e, m.id);
             r.valor = s;
             m.evaluacionInicial << r;
         }},
    };
}

// A woman with no child records (state 1).
M::datosMujer mujerNueva(quint64 id)
{
    tamanoExpediente sinHijos;
    // With every size zero, mujerCompleta builds the woman with no child record, so each test adds
    // exactly the children it checks.
    sinHijos = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    return mujerCompleta(id, 0, sinHijos);
}

// The stored woman as the editor would hand her back unchanged: state 2, her
// row key and her sub-records' keys (state 0), and no child records.
M::datosMujer mujerGuardada(const BaseDatosPrueba &b, quint64 id)
{
    // Starts from a fresh woman, so if no stored row matches, the caller gets her back unchanged
    // as a new record.
    M::datosMujer m = mujerNueva(id);
    QSqlQuery q(b.db);
    q.prepare("SELECT indexDB, datosVivienda, datosAtenpro, asesoriaJuridica, asesoriaPsicologica,"
              " asesoriaPsicologicaItinerante, asesoriaPsicologicaMunicipal, "
              "asesoriaAtencionSocial, datosBaja, lastUpdate"
              " FROM Mujer WHERE id=?");
    // The id is bound as decimal text, the form in which formasGuardadas shows it is stored in
    // Mujer.
    q.addBindValue(QString::number(id));
    if (!q.exec() || !q.next())
        return m;
    m.estadoEnBaseDatos = 2;
    m.indexDB = q.value(0).toInt();
    // The array order must match SELECT columns 3 to 7, because the loop below reads
    // asistencias[i] from column 3 + i.
    M::datosAsistencia *asistencias[]
        = {&m.asesoriaJuridica, &m.asesoriaPsicologica, &m.asesoriaPsicologicaItinerante,
           &m.asesoriaPsicologicaMunicipal, &m.asesoriaAtencionSocial};
    m.vivienda.id = q.value(1).toInt();
    m.atenpro.id = q.value(2).toInt();
    for (int i = 0; i < 5; ++i)
        asistencias[i]->id = q.value(3 + i).toInt();
    m.baja.id = q.value(8).toInt();
    // The stamp she was read with: a stored woman is written only over it.
    m.lastUpdate = q.value(9).toULongLong();
    // The sub-records carry their stored keys with state 0, so a save of this woman leaves them as
    // they are unless a test changes them.
    m.vivienda.estadoEnBaseDatos = m.atenpro.estadoEnBaseDatos = m.baja.estadoEnBaseDatos = 0;
    for (M::datosAsistencia *a : asistencias)
        a->estadoEnBaseDatos = 0;
    return m;
}

} // namespace

// Each test gets a new BaseDatosPrueba from init and builds new writers through escritor. Warnings
// meant for the user are captured in avisos instead of being shown.
class tst_guardarBaseDatos : public QObject
{
    Q_OBJECT

    std::unique_ptr<BaseDatosPrueba> base;
    // This counter lives as long as the test object, so every test, and every data row, uses a
    // woman id that no earlier test has used.
    quint64 siguienteId = 1700000000000ULL;
    // Each entry is a (title, text) pair passed to the warning callback that escritor installs.
    QList<QPair<QString, QString>> avisos;

    // Builds a writer on the given base's connection, log path and database path. A new writer is
    // made per save, so no test depends on state kept inside one writer.
    std::unique_ptr<guardarBaseDatos> escritor(const BaseDatosPrueba &b)
    {
        auto w
            = std::make_unique<guardarBaseDatos>(b.db, instalacionPrueba(), b.rutaLog, b.pathDb());
        // Replaces the default warning route, which writes to the log as
        // avisoPorDefectoVaAlRegistro shows, with capture into avisos so tests can count and read
        // warnings.
        w->setAvisoUsuario([this](const QString &t, const QString &i) { avisos.append({t, i}); });
        return w;
    }

    // Writes a source file under origen/ in the test folder and returns its path. Subfolders in
    // the name, such as "uno/informe.pdf", are created first so that same-named files can coexist.
    QString ficheroOrigen(const QString &nombre, const QByteArray &contenido = "contenido")
    {
        const QString ruta = base->dir.filePath(QStringLiteral("origen/") + nombre);
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        f.write(contenido);
        return ruta;
    }

    QStringList copiasEnAlmacen() const
    {
        QStringList r;
        // Walks every file under the store's Ficheros folder, subfolders included. Tests compare
        // these lists before and after a save to prove a file was or was not copied.
        QDirIterator it(base->dir.filePath("Ficheros"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            r << it.next();
        return r;
    }

private slots:
    // Aborts the whole run if the test environment cannot be prepared, because every test needs
    // it.
    void initTestCase() { QVERIFY(prepararEntorno()); }

    void init()
    {
        // Each test function, and each data row, starts on a new database, so row counts and dumps
        // are never affected by an earlier test.
        base = std::make_unique<BaseDatosPrueba>();
        QVERIFY(base->valida());
        // Warnings from the previous test are dropped so that avisos.size() counts only this
        // test's warnings.
        avisos.clear();
    }

    // Releasing the base after each test keeps one test's tables, files and log out of the next.
    void cleanup() { base.reset(); }

    // ------------------------------------------------------------------
    // Row states of every child table
    // ------------------------------------------------------------------

    void filasHijasPorEstado_data()
    {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<anadirHija>("anadir");
        QTest::addColumn<bool>("conClave");
        // Row states as the cases use them: 0 unchanged, 1 new, 2 edited, 3 to be removed.
        QTest::addColumn<int>("estado");
        QTest::addColumn<int>("filas");             // her rows afterwards
        QTest::addColumn<QString>("marcaOriginal"); // text of the stored row afterwards ("" = gone)
        QTest::addColumn<QString>("anuncio");       // log prefix of an update or delete, if any

        struct caso
        {
            const char *nombre;
            bool conClave;
            int estado;
            int filas;
            const char *marca;
        };
        // The first save always stores one row with "original", so filas is counted against that
        // row. For example, "sin clave, estado 0" gives 2 because a record without a key is
        // inserted whatever its state, and "clave, borrar" gives 0.
        const caso casos[] = {
            {"clave, sin cambios", true, 0, 1, "original"},
            {"clave, nueva: otra fila", true, 1, 2, "original"},
            {"clave, editada", true, 2, 1, "nuevo"},
            {"clave, borrar", true, 3, 0, ""},
            {"sin clave, estado 0", false, 0, 2, "original"},
            {"sin clave, nueva", false, 1, 2, "original"},
            {"sin clave, editada antes de guardar", false, 2, 2, "original"},
            {"sin clave, quitada antes de guardar", false, 3, 1, "original"},
        };
        // n is the position of the entry in tablasHijas. It makes the row names unique, since
        // planIndividualizado is listed twice.
        int n = 0;
        for (const tablaHija &t : tablasHijas()) {
            ++n;
            for (const caso &c : casos)
                QTest::addRow("%d %s: %s", n, t.tabla, c.nombre)
                    << t.tabla << t.columnaMarca << t.anadir << c.conClave << c.estado << c.filas
                    << c.marca
                    << (c.estado == 3                       ? t.eliminando
                            : (c.conClave && c.estado == 2) ? t.actualizando
                                                            : "");
        }
    }

    void filasHijasPorEstado()
    {
        QFETCH(QString, tabla);
        QFETCH(QString, columna);
        QFETCH(anadirHija, anadir);
        QFETCH(bool, conClave);
        QFETCH(int, estado);
        QFETCH(int, filas);
        QFETCH(QString, marcaOriginal);
        QFETCH(QString, anuncio);

        // The first save stores the woman with one child row in state 1 holding "original". Its
        // key is then read back by woman id, which works because she has exactly one row in that
        // table.
        const quint64 id = siguienteId++;
        M::datosMujer primera = mujerNueva(id);
        anadir(primera, 0, 1, QStringLiteral("original"));
        QVERIFY(escritor(*base)->guardarMujer(primera));
        const QString idTexto = QString::number(id);
        const int clave
            = base->valor(QString("SELECT indexDB FROM %1 WHERE id=?").arg(tabla), {idTexto})
                  .toInt();
        QVERIFY(clave > 0);

        // The second save reloads her as stored, so only the child record added next can change
        // anything, given with or without the real key.
        M::datosMujer segunda = mujerGuardada(*base, id);
        anadir(segunda, conClave ? clave : 0, estado, QStringLiteral("nuevo"));
        QVERIFY(escritor(*base)->guardarMujer(segunda));
        // The log line pairs the announced prefix with the key as given, which is 0 for a keyless
        // record, and the woman id. For example: "Eliminando Cita: 0 del registro: <id>".
        if (!anuncio.isEmpty())
            QVERIFY(base->textoLog().contains(QStringLiteral("%1%2 del registro: %3")
                                                  .arg(anuncio)
                                                  .arg(conClave ? clave : 0)
                                                  .arg(id)));

        QCOMPARE(base->contar(tabla, "id=?", {idTexto}), filas);
        // The original row is looked up by its key. When it was deleted the query yields an
        // invalid QVariant, which is compared as an empty string against the "" marker.
        const QVariant guardada = base->valor(
            QString("SELECT %1 FROM %2 WHERE indexDB=?").arg(columna, tabla), {clave});
        QCOMPARE(guardada.isValid() ? descifrar(guardada) : QString(), marcaOriginal);
        // With two rows, the row that does not carry the original key must be the one just written
        // with "nuevo".
        if (filas == 2) {
            const QVariant otra = base->valor(
                QString("SELECT %1 FROM %2 WHERE id=? AND indexDB<>?").arg(columna, tabla),
                {idTexto, clave});
            QCOMPARE(descifrar(otra), QStringLiteral("nuevo"));
        }
    }

    // A new woman whose only appointment is keyless and marked for removal: nothing is inserted,
    // yet the removal of key 0 is still written to the log.
    void borradoSinClaveSeAnunciaYNoBorraNada()
    {
        const quint64 id = siguienteId++;
        M::datosMujer m = mujerNueva(id);
        m.citas << cabecera<M::datosCita>(0, 3, id);
        QVERIFY(escritor(*base)->guardarMujer(m));
        QCOMPARE(base->contar("Citas"), 0);
        QVERIFY(base->textoLog().contains(
            QStringLiteral("Eliminando Cita: 0 del registro: %1").arg(id)));
    }

    // Checks that a keyed child in state 0 causes neither a write nor a log line, while the
    // woman's own edited row is still logged.
    void filaSinCambiosNoEscribeNiAnuncia()
    {
        const quint64 id = siguienteId++;
        M::datosMujer m = mujerNueva(id);
        m.agresores << cabecera<M::datosAgresor>(0, 1, id);
        QVERIFY(escritor(*base)->guardarMujer(m));
        const int clave = base->valor("SELECT indexDB FROM Agresor").toInt();

        // The log is deleted before the second save so that the absence of "Agresor" proves this
        // save said nothing about it.
        QFile::remove(base->rutaLog);
        M::datosMujer otra = mujerGuardada(*base, id);
        otra.agresores << cabecera<M::datosAgresor>(clave, 0, id);
        QVERIFY(escritor(*base)->guardarMujer(otra));
        const QString log = base->textoLog();
        QVERIFY(!log.contains("Agresor"));
        QVERIFY(log.contains("Actualizacion del registro de la mujer: " + QString::number(id)));
    }

    // ------------------------------------------------------------------
    // An appointment saved on its own
    // ------------------------------------------------------------------

    void citaSueltaDevuelveSuClave()
    {
        // Exercises guardarCita directly through every state. Its return value is the row key: the
        // new key after an insert, the same key after an update or no-op, and 0 after a delete or
        // a failure.
        const quint64 id = siguienteId++;
        auto w = escritor(*base);
        M::datosCita c = cabecera<M::datosCita>(0, 1, id);
        c.fechaCita = QDateTime(QDate(2024, 10, 3), QTime(11, 45));
        const int clave = w->guardarCita(c);
        QVERIFY(clave > 0);
        // The date and time are stored encrypted in the form "dd/MM/yyyy - hh:mm". For example, 3
        // Oct 2024 at 11:45 reads back as "03/10/2024 - 11:45".
        QCOMPARE(descifrar(base->valor("SELECT fechaCita FROM Citas WHERE indexDB=?", {clave})),
                 QStringLiteral("03/10/2024 - 11:45"));

        c.indexDB = clave;
        c.estadoEnBaseDatos = 2;
        c.seguimiento = QStringLiteral("acudió");
        QCOMPARE(w->guardarCita(c), clave);
        QCOMPARE(descifrar(base->valor("SELECT seguimiento FROM Citas WHERE indexDB=?", {clave})),
                 c.seguimiento);

        // State 0 writes nothing but still gives back the key it was given.
        c.estadoEnBaseDatos = 0;
        QCOMPARE(w->guardarCita(c), clave);

        c.estadoEnBaseDatos = 3;
        QCOMPARE(w->guardarCita(c), 0);
        QCOMPARE(base->contar("Citas"), 0);

        // A failed statement gives 0 and logs the woman id with the driver's text.
        QVERIFY(base->ejecutar("DROP TABLE Citas"));
        // The key and state are reset to a new record, so that the failing statement is an insert
        // into the dropped table.
        c.indexDB = 0;
        c.estadoEnBaseDatos = 1;
        QCOMPARE(w->guardarCita(c), 0);
        QVERIFY(base->textoLog().contains(
            QStringLiteral("Error al modificar la cita de la mujer:%1 error: ").arg(id)));
    }

    // ------------------------------------------------------------------
    // One-to-one rows and the woman's links
    // ------------------------------------------------------------------

    void unoAUnoPorEstado_data()
    {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("enlace");
        QTest::addColumn<int>("queSubregistro");
        QTest::addColumn<bool>("conClave");
        QTest::addColumn<int>("estado");
        QTest::addColumn<int>("filasNuevas");
        QTest::addColumn<int>("enlaceEsperado"); // 0: link 0; 1: the same key; 2: a new key
        QTest::addColumn<bool>("cambiaMarca");

        // Each one-to-one table, paired with the Mujer column that links to it. For tipoAsistencia
        // only the asesoriaJuridica link is tested.
        struct sub
        {
            const char *tabla;
            const char *enlace;
        };
        const sub subs[] = {{"datosVivienda", "datosVivienda"},
                            {"datosAtenpro", "datosAtenpro"},
                            {"tipoAsistencia", "asesoriaJuridica"},
                            {"datosBaja", "datosBaja"}};
        struct caso
        {
            const char *nombre;
            bool conClave;
            int estado;
            int filas;
            // Link expectations: 0 means the link is cleared, 1 means it keeps the stored key, and
            // 2 means it points at a newly inserted row.
            int enlace;
            bool cambia;
        };
        // In these cases, a stored one-to-one row is never deleted, even in state 3. A keyed
        // record in state 1 and a keyless record in state 0 both get a new row and a new link. A
        // keyless removal clears the link.
        const caso casos[] = {
            {"clave, sin cambios", true, 0, 0, 1, false},
            {"clave, nueva: otra fila", true, 1, 1, 2, true},
            {"clave, editada", true, 2, 0, 1, true},
            {"clave, borrar: nunca se borra", true, 3, 0, 1, false},
            {"sin clave, estado 0", false, 0, 1, 2, true},
            {"sin clave, borrar", false, 3, 0, 0, false},
        };
        // s is both the index into subs and the value of queSubregistro, which picks the marker
        // column and the switch branch in the test. The three orders must stay aligned.
        for (int s = 0; s < 4; ++s)
            for (const caso &c : casos)
                QTest::addRow("%s: %s", subs[s].tabla, c.nombre)
                    << subs[s].tabla << subs[s].enlace << s << c.conClave << c.estado << c.filas
                    << c.enlace << c.cambia;
    }

    void unoAUnoPorEstado()
    {
        QFETCH(QString, tabla);
        QFETCH(QString, enlace);
        QFETCH(int, queSubregistro);
        QFETCH(bool, conClave);
        QFETCH(int, estado);
        QFETCH(int, filasNuevas);
        QFETCH(int, enlaceEsperado);
        QFETCH(bool, cambiaMarca);

        // Holds the encrypted text column used as a marker in each one-to-one table, in the same
        // order as subs.
        static const char *const columnaMarca[]
            = {"estadoViviendaOtro", "numero", "motivoBajaOtro", "motivoBajaOtro"};
        const quint64 id = siguienteId++;
        QVERIFY(escritor(*base)->guardarMujer(mujerNueva(id)));
        const QString idTexto = QString::number(id);
        const int clave
            = base->valor(QString("SELECT %1 FROM Mujer WHERE id=?").arg(enlace), {idTexto})
                  .toInt();
        QVERIFY(clave > 0);
        // The whole table is counted, not just her rows, because the five assistance records of
        // one woman share tipoAsistencia.
        const int filasAntes = base->contar(tabla);
        const QString marcaAntes = descifrar(base->valor(
            QString("SELECT %1 FROM %2 WHERE id=?").arg(columnaMarca[queSubregistro], tabla),
            {clave}));

        M::datosMujer m = mujerGuardada(*base, id);
        const QString marca = QStringLiteral("cambiado");
        // The stored key or 0 decides whether the writer sees this sub-record as already stored or
        // as having no row.
        const int claveDada = conClave ? clave : 0;
        switch (queSubregistro) {
        case 0:
            m.vivienda.id = claveDada;
            m.vivienda.estadoEnBaseDatos = estado;
            m.vivienda.estadoViviendaOtro = marca;
            break;
        case 1:
            m.atenpro.id = claveDada;
            m.atenpro.estadoEnBaseDatos = estado;
            m.atenpro.numero = marca;
            break;
        case 2:
            m.asesoriaJuridica.id = claveDada;
            m.asesoriaJuridica.estadoEnBaseDatos = estado;
            m.asesoriaJuridica.motivoBajaOtro = marca;
            break;
        case 3:
            m.baja.id = claveDada;
            m.baja.estadoEnBaseDatos = estado;
            m.baja.motivoBajaOtro = marca;
            break;
        }
        QVERIFY(escritor(*base)->guardarMujer(m));

        QCOMPARE(base->contar(tabla), filasAntes + filasNuevas);
        const int enlaceDespues
            = base->valor(QString("SELECT %1 FROM Mujer WHERE id=?").arg(enlace), {idTexto})
                  .toInt();
        switch (enlaceEsperado) {
        case 0: QCOMPARE(enlaceDespues, 0); break;
        case 1: QCOMPARE(enlaceDespues, clave); break;
        // A fresh row must get a key above the stored one. Only the direction is checked, since
        // the exact value depends on the database.
        case 2: QVERIFY(enlaceDespues > clave); break;
        }
        // The earlier row always stays as it was unless it was updated in place.
        const QString marcaEnlazada = enlaceDespues
            ? descifrar(base->valor(
                QString("SELECT %1 FROM %2 WHERE id=?").arg(columnaMarca[queSubregistro], tabla),
                {enlaceDespues}))
            : QString();
        // If the link points at a row, that row shows the new marker when the case writes, and
        // otherwise the marker it had before.
        if (enlaceDespues)
            QCOMPARE(marcaEnlazada, cambiaMarca ? marca : marcaAntes);
        // When the link moved away or was cleared, the old row must still exist with its old
        // marker, because nothing deletes or rewrites it.
        if (enlaceDespues != clave)
            QCOMPARE(descifrar(base->valor(QString("SELECT %1 FROM %2 WHERE id=?")
                                               .arg(columnaMarca[queSubregistro], tabla),
                                           {clave})),
                     marcaAntes);
    }

    // ------------------------------------------------------------------
    // The woman's own row
    // ------------------------------------------------------------------

    void mujerNuevaYActualizada()
    {
        const quint64 id = siguienteId++;
        // The two clock readings bracket the save, so the stored lastUpdate must be a millisecond
        // stamp taken during it.
        const qint64 antes = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(escritor(*base)->guardarMujer(mujerNueva(id)));
        const qint64 despues = QDateTime::currentMSecsSinceEpoch();

        QCOMPARE(base->contar("Mujer"), 1);
        QCOMPARE(base->contar("datosVivienda"), 1);
        QCOMPARE(base->contar("datosAtenpro"), 1);
        QCOMPARE(base->contar("tipoAsistencia"), 5);
        QCOMPARE(base->contar("datosBaja"), 1);
        // Every link holds the key of a row of its table, and no two links share one.
        QSet<int> asistencias;
        for (const char *c :
             {"asesoriaJuridica", "asesoriaPsicologica", "asesoriaPsicologicaItinerante",
              "asesoriaPsicologicaMunicipal", "asesoriaAtencionSocial"}) {
            const int k = base->valor(QString("SELECT %1 FROM Mujer").arg(c)).toInt();
            QCOMPARE(base->contar("tipoAsistencia", "id=?", {k}), 1);
            asistencias.insert(k);
        }
        QCOMPARE(asistencias.size(), 5);
        QCOMPARE(base->contar("datosVivienda", "id=(SELECT datosVivienda FROM Mujer)"), 1);
        QCOMPARE(base->contar("datosAtenpro", "id=(SELECT datosAtenpro FROM Mujer)"), 1);
        QCOMPARE(base->contar("datosBaja", "id=(SELECT datosBaja FROM Mujer)"), 1);
        const qint64 sello = base->valor("SELECT lastUpdate FROM Mujer").toLongLong();
        QVERIFY(sello >= antes && sello <= despues);

        // The log tells the steps in their order.
        const QString log = base->textoLog();
        // Each step's line must appear after the previous one: the new record announced, then the
        // Mujer query, then the housing data, then the withdrawal data.
        const int a = log.indexOf("Agregando nuevo registro: " + QString::number(id));
        const int b = log.indexOf("Creando Query Mujer");
        const int c = log.indexOf("Nuevo Datos Vivienda");
        const int d = log.indexOf("Nuevo Dato Baja");
        QVERIFY(a >= 0 && a < b && b < c && c < d);

        // Saved again unchanged: no further one-to-one rows; an edit reaches her row.
        M::datosMujer m = mujerGuardada(*base, id);
        m.nombre = QStringLiteral("Lucía");
        QVERIFY(escritor(*base)->guardarMujer(m));
        QCOMPARE(base->contar("Mujer"), 1);
        QCOMPARE(base->contar("datosVivienda"), 1);
        QCOMPARE(base->contar("tipoAsistencia"), 5);
        QCOMPARE(descifrar(base->valor("SELECT nombre FROM Mujer")), QStringLiteral("Lucía"));
        // The woman id is stored as decimal text and survives the update unchanged.
        QCOMPARE(base->valor("SELECT id FROM Mujer").toString(), QString::number(id));
    }

    void mujerSinCambiosNoEscribeNada()
    {
        const quint64 id = siguienteId++;
        // A complete woman marked unchanged as a whole: the identical dump and the empty log show
        // the writer skipped her and every child record she carries.
        M::datosMujer m = mujerCompleta(id);
        m.estadoEnBaseDatos = 0;
        const QStringList antes = base->volcado();
        QVERIFY(escritor(*base)->guardarMujer(m));
        QCOMPARE(base->volcado(), antes);
        QVERIFY(base->textoLog().isEmpty());
    }

    void estadoDeMujerNoValidoFalla()
    {
        M::datosMujer m = mujerCompleta(siguienteId++);
        // State 3 is not accepted for the woman herself. The save reports failure and the dump
        // shows nothing was written.
        m.estadoEnBaseDatos = 3;
        const QStringList antes = base->volcado();
        QVERIFY(!escritor(*base)->guardarMujer(m));
        QCOMPARE(base->volcado(), antes);
    }

    // ------------------------------------------------------------------
    // Stored forms
    // ------------------------------------------------------------------

    void formasGuardadas_data()
    {
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<bool>("cifrado");
        QTest::addColumn<QString>("esperado");
        // typeof() reports how SQLite actually stored the value (text, integer or null), which may
        // differ from the declared column type.
        QTest::addColumn<QString>("tipoSqlite"); // typeof() of the stored value

        auto fila = [](const char *nombre, const char *sql, bool cifrado, const QString &esperado,
                       const char *tipo) {
            QTest::newRow(nombre) << QString::fromUtf8(sql) << cifrado << esperado
                                  << QString::fromLatin1(tipo);
        };
        // Matches the id passed to mujerCompleta in formasGuardadas, so the id rows can compare
        // exactly.
        const QString id = QStringLiteral("1600000000123");
        fila("id de la mujer, decimal", "SELECT id FROM Mujer", false, id, "text");
        fila("texto", "SELECT nombre FROM Mujer", true, QStringLiteral("Nombre0"), "text");
        fila("texto con acentos", "SELECT paisOrigen FROM Mujer", true, QStringLiteral("España"),
             "text");
        fila("fecha", "SELECT fechaNacimiento FROM Mujer", true, "17/05/1980", "text");
        // The 1900-01-01 date set below is still stored as an encrypted date, not as an empty
        // value.
        fila("fecha sin fijar", "SELECT fechaNacimiento FROM Agresor", true, "01/01/1900", "text");
        fila("entero", "SELECT sexo FROM Mujer", false, "1", "integer");
        fila("codigo", "SELECT situacionLaboral FROM Mujer", false, "1", "integer");
        fila("booleano", "SELECT discapacidadFisica FROM Mujer", false, "1", "integer");
        fila("booleano falso", "SELECT saludMental FROM Mujer", false, "0", "integer");
        fila("entero declarado TEXT", "SELECT motivoConsultaEspecializada FROM Mujer", false, "2",
             "text");
        // An unset column must stay SQL NULL, which the test reads as an empty string.
        fila("columna sin valor", "SELECT asesoriaPsicologicaMenores FROM Mujer", false, "",
             "null");
        fila("fecha y hora", "SELECT fechaCita FROM Citas", true, "15/09/2023 - 09:45", "text");
        fila("texto en columna INTEGER", "SELECT comentarioEmergencia FROM Citas", true,
             "emergencia", "text");
        fila("incidencia fecha y hora", "SELECT fechaIncidencia FROM datosIncidenciasAtenpro", true,
             "07/06/2023 - 10:30", "text");
        // A null date is stored as the encryption of an empty string, so the raw value is not
        // empty even though it decrypts to "".
        fila("fecha nula: texto vacío cifrado", "SELECT fechaSolicitud FROM datosCentroEmergencia",
             true, "", "text");
        fila("codigo como texto decimal", "SELECT estadoSolicitud FROM datosCentroEmergencia",
             false, "1", "integer");
        fila("fecha plana", "SELECT proxima_revision FROM planIndividualizado", false, "2024-03-01",
             "text");
        fila("indice del plan entero", "SELECT indice_plan FROM planIndividualizado", false, "5",
             "integer");
        fila("indice de evaluacion cifrado", "SELECT indice_plan FROM evaluacionInicial", true,
             "pregunta1", "text");
        fila("violenciaOrden sin valor", "SELECT violenciaOrden FROM OrdenJudicial", false, "",
             "null");
        fila("fecha de orden por defecto", "SELECT inicioOrden FROM OrdenJudicial", true,
             "01/01/2000", "text");
        // The same id is an integer in Ayudas but text in Agresor, and each table keeps its own
        // form.
        fila("id numerico en Ayudas", "SELECT id FROM Ayudas", false, id, "integer");
        fila("id de hija en texto", "SELECT id FROM Agresor", false, id, "text");
        fila("cuantia cifrada", "SELECT cuantia FROM Ayudas", true, QStringLiteral("1200,50 €"),
             "text");
        fila("fecha de uno a uno", "SELECT fechaActivacionVIOPET FROM datosVivienda", true,
             "03/02/2023", "text");
        fila("codigo de uno a uno", "SELECT tipoGestion FROM datosAtenpro", false, "1", "integer");
    }

    void formasGuardadas()
    {
        QFETCH(QString, consulta);
        QFETCH(bool, cifrado);
        QFETCH(QString, esperado);
        QFETCH(QString, tipoSqlite);

        M::datosMujer m = mujerCompleta(1600000000123ULL);
        // These four changes create the edge values the data rows expect: a null request date, a
        // 1900 birth date, the default order start date and a false boolean.
        m.centrosEmergencia[0].fechaSolicitud = QDate();
        m.agresores[0].fechaNacimiento = QDate(1900, 1, 1);
        m.ordenesJudiciales[0].inicioOrden
            = M::datosOrdenJudicial().inicioOrden; // left at its default
        m.saludMental = false;
        QVERIFY(escritor(*base)->guardarMujer(m));

        const QString tipo = consulta;
        // Rewrites the query to ask for the storage type of the same column. For example, "SELECT
        // id FROM Mujer" becomes "SELECT typeof(id) FROM Mujer".
        QCOMPARE(base->valor(QString(tipo).replace(QRegularExpression("^SELECT (\\w+)"),
                                                   "SELECT typeof(\\1)"))
                     .toString(),
                 tipoSqlite);
        const QVariant bruto = base->valor(consulta);
        // An encrypted value must be non-empty and must differ from its plain form, except when
        // the plain form is empty. It must also decrypt back to the expected text.
        if (cifrado) {
            QVERIFY(!bruto.toString().isEmpty());
            QVERIFY(bruto.toString() != esperado || esperado.isEmpty());
            QCOMPARE(descifrar(bruto), esperado);
        } else {
            // A plain value is compared as text, with a NULL read as an empty string.
            QCOMPARE(bruto.isNull() ? QString() : bruto.toString(), esperado);
        }
    }

    void textoDeObservaciones()
    {
        const QString obs = QStringLiteral("Dijo \"basta\"\ny se fue; ñandú \\ fin");
        // The expected text is the indented JSON form: four-space indent, quotes, newline and
        // backslash escaped, non-ASCII letters kept as they are, and a closing newline.
        const QString esperado = QStringLiteral(
            "{\n    \"observaciones\": \"Dijo \\\"basta\\\"\\ny se fue; ñandú \\\\ fin\",\n"
            "    \"situacionLegalInicial\": 3\n}\n");
        QCOMPARE(guardarBaseDatos::textoObservaciones(obs, 3), esperado);

        M::datosMujer m = mujerNueva(siguienteId++);
        m.observaciones = obs;
        m.situacionLegalInicial = 3;
        QVERIFY(escritor(*base)->guardarMujer(m));
        const QString guardado = descifrar(base->valor("SELECT observaciones FROM Mujer"));
        QCOMPARE(guardado, esperado);
        // Parsing the stored text back proves both fields survive the round trip, not only the
        // exact formatting.
        const QJsonObject o = QJsonDocument::fromJson(guardado.toUtf8()).object();
        QCOMPARE(o.value("observaciones").toString(), obs);
        QCOMPARE(o.value("situacionLegalInicial").toInt(), 3);
    }

    void valorHostilVuelveIntacto()
    {
        // The value mixes quotes, statement separators, a comment marker, SQL keywords, Qt's %1
        // and a named placeholder, several scripts and an emoji. Each must come back byte for
        // byte.
        const QString hostil = QStringLiteral(
            "O'Brien\"); DROP TABLE Mujer; --\n' OR '1'='1; SELECT * FROM Usuarios;"
            " 名前 Ωμέγα العربية Ñandú 😀 \\ %1 :id");
        M::datosMujer m = mujerCompleta(siguienteId++);
        m.nombre = hostil;
        m.observaciones = hostil;
        m.agresores[0].nombre = hostil;
        m.citas[0].observaciones = hostil;
        m.evaluacionInicial[0].indice_plan = hostil;
        QVERIFY(escritor(*base)->guardarMujer(m));

        // A single Mujer row shows the value was written as data only: no extra statement ran and
        // no table was dropped.
        QCOMPARE(base->contar("Mujer"), 1);
        QCOMPARE(descifrar(base->valor("SELECT nombre FROM Mujer")), hostil);
        QCOMPARE(QJsonDocument::fromJson(
                     descifrar(base->valor("SELECT observaciones FROM Mujer")).toUtf8())
                     .object()
                     .value("observaciones")
                     .toString(),
                 hostil);
        QCOMPARE(descifrar(base->valor("SELECT nombre FROM Agresor")), hostil);
        QCOMPARE(descifrar(base->valor("SELECT observaciones FROM Citas")), hostil);
        QCOMPARE(descifrar(base->valor("SELECT indice_plan FROM evaluacionInicial")), hostil);
    }

    // ------------------------------------------------------------------
    // Attached files
    // ------------------------------------------------------------------

    void ficheroNuevoSeCopia_data()
    {
        QTest::addColumn<QString>("origen");
        QTest::addColumn<int>("profesional");
        // The folder is named after the professional; 99 is not a listed professional, so its
        // folder part is empty.
        QTest::addColumn<QString>("carpeta"); // under <db folder>/Ficheros/
        // The expected name is the base name before the first dot, then the woman id and 15
        // digits, then the last suffix. For example, informe.final.pdf becomes informe_<id>_<15
        // digits>.pdf, and LEEME ends in a bare dot.
        QTest::addColumn<QString>("patron");  // file name, %1 the woman id

        QTest::newRow("nombre con puntos") << "informe.final.pdf" << 2 << "Trabajadora Social 2"
                                           << "informe_%1_\\d{15}\\.pdf";
        QTest::newRow("sin sufijo") << "LEEME" << 8 << "Coordinadora"
                                    << "LEEME_%1_\\d{15}\\.";
        QTest::newRow("profesional fuera de la lista") << "nota.txt" << 99 << ""
                                                       << "nota_%1_\\d{15}\\.txt";
    }

    void ficheroNuevoSeCopia()
    {
        QFETCH(QString, origen);
        QFETCH(int, profesional);
        QFETCH(QString, carpeta);
        QFETCH(QString, patron);

        const quint64 id = siguienteId++;
        const QString fuente = ficheroOrigen(origen, "datos del informe");
        M::datosMujer m = mujerNueva(id);
        M::ficheros f = cabecera<M::ficheros>(0, 1, id);
        f.pathFichero = fuente;
        f.profesional = profesional;
        m.ficheros << f;
        QVERIFY(escritor(*base)->guardarMujer(m));

        // The stored path is the copy inside the store, found through the canonical root. The tail
        // after the expected folder is checked against the pattern.
        const QString guardada = descifrar(base->valor("SELECT pathFichero FROM Ficheros"));
        const QString raiz = QDir(base->dir.path()).canonicalPath();
        const QString carpetaEsperada
            = raiz + "/Ficheros/" + carpeta + "/" + QString::number(id) + "/";
        QVERIFY2(guardada.startsWith(carpetaEsperada), qPrintable(guardada));
        const QString nombre = guardada.mid(carpetaEsperada.size());
        QVERIFY2(QRegularExpression("^" + patron.arg(id) + "$").match(nombre).hasMatch(),
                 qPrintable(nombre));
        QFile copia(guardada);
        QVERIFY(copia.open(QIODevice::ReadOnly));
        QCOMPARE(copia.readAll(), QByteArray("datos del informe"));
        // The source is copied, not moved, so it must still exist. No warning is raised on
        // success.
        QVERIFY(QFile::exists(fuente));
        QVERIFY(avisos.isEmpty());

        // The copy and the folders made for it are their owner's alone, whatever
        // the source allowed.
        const QFileDevice::Permissions ajenos = QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
            | QFileDevice::ExeOther;
        // Confirms the source really was readable by others, so the checks below show that the
        // copy's permissions were set rather than inherited.
        QVERIFY(QFile::permissions(fuente) & QFileDevice::ReadOther);
        QCOMPARE(QFile::permissions(guardada) & ajenos, QFileDevice::Permissions());
        QCOMPARE(QFile::permissions(guardada) & QFileDevice::ReadOwner, QFileDevice::ReadOwner);
        // Walks up from the copy's folder until it reaches the store root, checking that each
        // folder made for the copy has no group or other permission bits.
        for (QString c = QFileInfo(guardada).path(); c.size() > raiz.size();
             c = QFileInfo(c).path())
            QVERIFY2((QFile::permissions(c) & ajenos) == QFileDevice::Permissions(), qPrintable(c));
    }

    void ficheroGuardadoNoSeCopiaOtraVez()
    {
        const quint64 id = siguienteId++;
        M::datosMujer m = mujerNueva(id);
        M::ficheros f = cabecera<M::ficheros>(0, 1, id);
        f.pathFichero = ficheroOrigen("acta.pdf");
        m.ficheros << f;
        QVERIFY(escritor(*base)->guardarMujer(m));
        const QStringList copias = copiasEnAlmacen();
        QCOMPARE(copias.size(), 1);

        // Reloading the file as already stored (guardado true, path inside the store, state 2)
        // must update only its row. The file list stays identical and the stored path is kept.
        M::datosMujer otra = mujerGuardada(*base, id);
        f.indexDB = base->valor("SELECT indexDB FROM Ficheros").toInt();
        f.estadoEnBaseDatos = 2;
        f.guardado = true;
        f.pathFichero = copias.first();
        f.comentarios = QStringLiteral("comentario nuevo");
        otra.ficheros << f;
        QVERIFY(escritor(*base)->guardarMujer(otra));
        QCOMPARE(copiasEnAlmacen(), copias);
        QCOMPARE(base->contar("Ficheros"), 1);
        QCOMPARE(descifrar(base->valor("SELECT comentarios FROM Ficheros")), f.comentarios);
        QCOMPARE(descifrar(base->valor("SELECT pathFichero FROM Ficheros")), copias.first());
    }

    void ficherosDelMismoNombreNoSeMezclan()
    {
        // Two different files called alike, attached in one save (same millisecond).
        const quint64 id = siguienteId++;
        M::datosMujer m = mujerNueva(id);
        // Both sources are named informe.pdf but hold different bytes, "uno" and "dos". They are
        // attached in one save, so their copies must get distinct names.
        for (const char *carpeta : {"uno", "dos"}) {
            M::ficheros f = cabecera<M::ficheros>(0, 1, id);
            f.pathFichero = ficheroOrigen(QString("%1/informe.pdf").arg(carpeta), carpeta);
            m.ficheros << f;
        }
        QVERIFY(escritor(*base)->guardarMujer(m));
        QSqlQuery q(base->db);
        QVERIFY(q.exec("SELECT pathFichero FROM Ficheros ORDER BY indexDB"));
        QByteArrayList contenidos;
        while (q.next()) {
            QFile copia(descifrar(q.value(0)));
            QVERIFY(copia.open(QIODevice::ReadOnly));
            contenidos << copia.readAll();
        }
        // Read in key order, each row's copy must hold its own source's bytes. If the copies had
        // collided, one content would appear twice.
        QCOMPARE(contenidos, (QByteArrayList{"uno", "dos"}));
    }

    void ficheroQuitadoAntesDeGuardarNoSeCopia()
    {
        const quint64 id = siguienteId++;
        M::datosMujer m = mujerNueva(id);
        // A file that is new and marked for removal in the same save is neither copied nor given a
        // row.
        M::ficheros f = cabecera<M::ficheros>(0, 3, id);
        f.pathFichero = ficheroOrigen("borrador.docx");
        m.ficheros << f;
        QVERIFY(escritor(*base)->guardarMujer(m));
        QVERIFY(copiasEnAlmacen().isEmpty());
        QCOMPARE(base->contar("Ficheros"), 0);
    }

    void ficheroQueNoSePuedeCopiar_data()
    {
        QTest::addColumn<bool>("carpetaImposible");
        QTest::addColumn<QString>("texto");
        QTest::newRow("el origen no existe") << false << "Error al copiar el fichero";
        QTest::newRow("la carpeta no se puede crear") << true << "Error al crear la carpeta";
    }

    void ficheroQueNoSePuedeCopiar()
    {
        QFETCH(bool, carpetaImposible);
        QFETCH(QString, texto);

        const quint64 id = siguienteId++;
        QString fuente = base->dir.filePath("no-existe.pdf");
        if (carpetaImposible) {
            fuente = ficheroOrigen("bueno.pdf");
            // A plain file named Ficheros takes the place of the store's folder, so creating the
            // folders for the copy fails.
            QFile bloqueo(base->dir.filePath("Ficheros")); // a file where the folder should go
            QVERIFY(bloqueo.open(QIODevice::WriteOnly));
        }
        M::datosMujer m = mujerCompleta(id);
        M::ficheros f = cabecera<M::ficheros>(0, 1, id);
        f.pathFichero = fuente;
        m.ficheros << f;
        // The save still succeeds: a file that cannot be copied produces one warning and no row,
        // and the rest of the record is stored.
        QVERIFY(escritor(*base)->guardarMujer(m));

        QCOMPARE(avisos.size(), 1);
        QCOMPARE(avisos.first().first, texto);
        // The warning text names the missing source path; for the blocked folder only its prefix
        // is fixed.
        if (!carpetaImposible)
            QCOMPARE(avisos.first().second, "No se ha guardado el fichero: " + fuente);
        else
            QVERIFY(avisos.first().second.startsWith("No se ha creado la carpeta: "));
        QCOMPARE(base->contar("Ficheros"), 0);
        // The rest of her case file is stored all the same.
        QCOMPARE(base->contar("Mujer"), 1);
        QCOMPARE(base->contar("Agresor"), 1);
        QCOMPARE(base->contar("evaluacionInicial"), 1);
        QVERIFY(base->textoLog().contains(carpetaImposible
                                              ? "Error al crear la carpeta: "
                                              : "Error al copiar el Fichero a la ruta: "));
    }

    void avisoPorDefectoVaAlRegistro()
    {
        // The store shows no window of its own: without the controller's box the
        // warning for the user is one line of the session log, and no box opens.
        const quint64 id = siguienteId++;
        M::datosMujer m = mujerNueva(id);
        M::ficheros f = cabecera<M::ficheros>(0, 1, id);
        f.pathFichero = base->dir.filePath("falta.pdf");
        m.ficheros << f;

        // The dialog driver counts and closes any window that opens during the save. A count of
        // zero shows no message box was shown.
        int cajas = 0;
        ConductorDialogos conductor;
        conductor.responder([&](QWidget *ventana) {
            ++cajas;
            ventana->close();
        });
        // Built directly, without setAvisoUsuario, so the writer's default warning route is the
        // one under test.
        guardarBaseDatos w(base->db, instalacionPrueba(), base->rutaLog, base->pathDb());
        QVERIFY(w.guardarMujer(m));
        QCOMPARE(cajas, 0);
        // By default the warning is logged as its title and text joined by " - ".
        QVERIFY(base->textoLog().contains(
            "Error al copiar el fichero - No se ha guardado el fichero: " + f.pathFichero));
    }

    void servidorSinCarpetaDeFicheros()
    {
        // A server user without a files folder: nothing lands at the top of the disk.
        const bool habia = QFileInfo::exists("/Ficheros");
        const quint64 id = siguienteId++;
        M::datosMujer m = mujerNueva(id);
        M::ficheros f = cabecera<M::ficheros>(0, 1, id);
        f.pathFichero = ficheroOrigen("acta.pdf");
        m.ficheros << f;
        // Installation kind 2 with an empty database path leaves the writer no store folder. The
        // copy must fail with a warning, without creating Ficheros at the root of the disk.
        guardarBaseDatos w(base->db, instalacionPrueba(2), base->rutaLog, QString());
        w.setAvisoUsuario([this](const QString &t, const QString &i) { avisos.append({t, i}); });
        QVERIFY(w.guardarMujer(m));
        QCOMPARE(avisos.size(), 1);
        QCOMPARE(avisos.first().first, QStringLiteral("Error al crear la carpeta"));
        QCOMPARE(base->contar("Ficheros"), 0);
        QCOMPARE(base->contar("Mujer"), 1);
        QCOMPARE(QFileInfo::exists("/Ficheros"), habia);
    }

    void nombreDeCarpetaSeguro_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("seguro");
        // Examples of the expected names: a slash or backslash becomes one underscore, each ".."
        // becomes one underscore (so "../../etc" gives four underscores then "etc"), a leading dot
        // is dropped, and empty stays empty.
        QTest::newRow("normal") << "Psicologa Infantil DGI"
                                << "Psicologa Infantil DGI";
        QTest::newRow("barras") << "a/b\\c"
                                << "a_b_c";
        QTest::newRow("subir") << "../../etc"
                               << "____etc";
        QTest::newRow("solo puntos") << ".."
                                     << "_";
        QTest::newRow("oculto") << ".oculto"
                                << "oculto";
        QTest::newRow("vacio") << ""
                               << "";
    }

    void nombreDeCarpetaSeguro()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, seguro);
        QCOMPARE(guardarBaseDatos::nombreCarpetaSegura(nombre), seguro);
    }

    // ------------------------------------------------------------------
    // All or nothing
    // ------------------------------------------------------------------

    void falloDejaLaBaseComoEstaba_data()
    {
        QTest::addColumn<QString>("tablaQuitada");
        QTest::addColumn<bool>("actualizacion");
        QTest::addColumn<QString>("textoError");
        // Dropping any of these tables must make the save of a complete new woman fail. These rows
        // check only the common error lines, not a table-specific text.
        for (const char *t : {"datosVivienda", "tipoAsistencia", "datosBaja", "Citas", "Ficheros",
                              "evaluacionInicial"})
            QTest::addRow("nueva, sin %s", t) << t << false << "";
        QTest::newRow("nueva, sin Agresor")
            << "Agresor" << false << "Error al modificar el Agresor de la mujer:%1 error: ";
        QTest::newRow("nueva, sin Mujer") << "Mujer" << false << "Error al modificar la Mujer: ";
        QTest::newRow("editada, sin escalaRiesgo")
            << "escalaRiesgo" << true << "Error al modificar la escala de riesgo: ";
        QTest::newRow("editada, sin datosAtenpro")
            << "datosAtenpro" << true << "Error al ejecutar la Query de Datos Atenpro: ";
    }

    void falloDejaLaBaseComoEstaba()
    {
        QFETCH(QString, tablaQuitada);
        QFETCH(bool, actualizacion);
        QFETCH(QString, textoError);

        // The complete record carries one file from this source. A test that finds no copy left in
        // the store shows the copy was undone along with the database writes.
        const QString fuente = ficheroOrigen("parte.pdf");
        tamanoExpediente n;
        n.ficheros = 1;
        const quint64 id = siguienteId++;
        M::datosMujer m = mujerCompleta(id, 0, n, fuente);
        // The update variant stores a bare woman first, then reuses every stored key and stamp, so
        // the failing save is an edit of her ATENPRO data plus new children, not a second insert.
        if (actualizacion) {
            // A stored woman whose edit touches her ATENPRO data and adds children.
            QVERIFY(escritor(*base)->guardarMujer(mujerNueva(id)));
            const M::datosMujer guardada = mujerGuardada(*base, id);
            m.indexDB = guardada.indexDB;
            m.estadoEnBaseDatos = 2;
            m.lastUpdate = guardada.lastUpdate;
            m.vivienda.id = guardada.vivienda.id;
            m.atenpro.id = guardada.atenpro.id;
            m.atenpro.estadoEnBaseDatos = 2;
            m.baja.id = guardada.baja.id;
            m.asesoriaJuridica.id = guardada.asesoriaJuridica.id;
            m.asesoriaPsicologica.id = guardada.asesoriaPsicologica.id;
            m.asesoriaPsicologicaItinerante.id = guardada.asesoriaPsicologicaItinerante.id;
            m.asesoriaPsicologicaMunicipal.id = guardada.asesoriaPsicologicaMunicipal.id;
            m.asesoriaAtencionSocial.id = guardada.asesoriaAtencionSocial.id;
            m.nombre = QStringLiteral("cambio que no debe quedar");
        }
        // The dump is taken after the drop, so it is the exact state that the failing save must
        // leave behind.
        QVERIFY(base->ejecutar("DROP TABLE " + tablaQuitada));
        const QStringList antes = base->volcado();
        // The log is cleared so that the error lines checked below come only from the failing
        // save.
        QFile::remove(base->rutaLog);

        QVERIFY(!escritor(*base)->guardarMujer(m));
        QCOMPARE(base->volcado(), antes);
        QVERIFY2(copiasEnAlmacen().isEmpty(), qPrintable(copiasEnAlmacen().join(", ")));
        const QString log = base->textoLog();
        QVERIFY(log.contains("[ ERRORES ]"));
        QVERIFY(
            log.contains(QStringLiteral("No se ha guardado el registro de la mujer %1").arg(id)));
        if (!textoError.isEmpty())
            QVERIFY2(log.contains(textoError.contains("%1") ? textoError.arg(id) : textoError),
                     qPrintable(log));
    }

    // ------------------------------------------------------------------
    // Deleting a woman and stamping her
    // ------------------------------------------------------------------

    void eliminarMujerBorraTodoSuExpediente()
    {
        tamanoExpediente n;
        n.ficheros = 2;
        // Two women each with two files, so there are four copies in the store. Deleting the first
        // must leave the second's rows, folder and copies untouched.
        const quint64 idA = siguienteId++, idB = siguienteId++;
        QVERIFY(escritor(*base)->guardarMujer(mujerCompleta(idA, 0, n, ficheroOrigen("a.pdf"))));
        QVERIFY(escritor(*base)->guardarMujer(mujerCompleta(idB, 0, n, ficheroOrigen("b.pdf"))));
        const M::datosMujer a = mujerGuardada(*base, idA);
        const M::datosMujer b = mujerGuardada(*base, idB);
        const QString carpetaA = QDir(base->dir.path()).canonicalPath()
            + "/Ficheros/Trabajadora Social 2/" + QString::number(idA);
        const QString carpetaB = QDir(base->dir.path()).canonicalPath()
            + "/Ficheros/Trabajadora Social 2/" + QString::number(idB);
        QVERIFY(QFileInfo(carpetaA).isDir());
        QCOMPARE(copiasEnAlmacen().size(), 4);

        QVERIFY(escritor(*base)->eliminarMujer(a.indexDB));

        // Every child table of the first woman must be empty for her id, while each still holds
        // rows of the second, which shows the delete is limited to her id.
        for (const char *t :
             {"Agresor", "Citas", "Derivaciones", "Dependiente", "OrdenJudicial", "tipoViolencias",
              "Ayudas", "datosIncidenciasAtenpro", "datosCentroEmergencia", "Ficheros",
              "escalaRiesgo", "planIndividualizado", "evaluacionInicial"}) {
            QCOMPARE(base->contar(t, "id=?", {QString::number(idA)}), 0);
            QVERIFY2(base->contar(t, "id=?", {QString::number(idB)}) > 0, t);
        }
        // Her one-to-one rows go too: one of each remains, and five assistance rows, all belonging
        // to the second woman as the checks by key confirm.
        QCOMPARE(base->contar("Mujer"), 1);
        QCOMPARE(base->contar("datosVivienda"), 1);
        QCOMPARE(base->contar("datosAtenpro"), 1);
        QCOMPARE(base->contar("datosBaja"), 1);
        QCOMPARE(base->contar("tipoAsistencia"), 5);
        QCOMPARE(base->contar("datosVivienda", "id=?", {b.vivienda.id}), 1);
        QCOMPARE(base->contar("tipoAsistencia", "id=?", {b.asesoriaAtencionSocial.id}), 1);
        QVERIFY(!QFileInfo::exists(carpetaA));
        QVERIFY(QFileInfo(carpetaB).isDir());
        QCOMPARE(copiasEnAlmacen().size(), 2);
        QVERIFY(base->textoLog().contains("Eliminar Mujer ID: " + QString::number(a.indexDB)));
    }

    void eliminarMujerInexistenteNoCambiaNada()
    {
        QVERIFY(escritor(*base)->guardarMujer(mujerCompleta(siguienteId++)));
        const QStringList antes = base->volcado();
        // Deleting a key that has no woman reports success and changes nothing.
        QVERIFY(escritor(*base)->eliminarMujer(999));
        QCOMPARE(base->volcado(), antes);
    }

    void eliminarMujerQueFallaNoBorraNada()
    {
        tamanoExpediente n;
        n.ficheros = 1;
        const quint64 id = siguienteId++;
        QVERIFY(escritor(*base)->guardarMujer(mujerCompleta(id, 0, n, ficheroOrigen("c.pdf"))));
        const int clave = mujerGuardada(*base, id).indexDB;
        // With planIndividualizado gone, the delete fails partway. Both the dump and the file list
        // must match the state before it.
        QVERIFY(base->ejecutar("DROP TABLE planIndividualizado"));
        const QStringList antes = base->volcado();
        const QStringList copias = copiasEnAlmacen();

        QVERIFY(!escritor(*base)->eliminarMujer(clave));
        QCOMPARE(base->volcado(), antes);
        QCOMPARE(copiasEnAlmacen(), copias);
        QVERIFY(base->textoLog().contains("Error al eliminar la Mujer: "));
    }

    void eliminarNoSaleDeSuCarpeta()
    {
        // A stored path that points elsewhere never makes anything outside her folder go.
        const quint64 id = siguienteId++;
        QVERIFY(escritor(*base)->guardarMujer(mujerNueva(id)));
        // A Ficheros row is inserted by hand whose encrypted path names a file outside the store.
        // The delete must drop the row but keep the file.
        const QString ajeno = ficheroOrigen("ajeno.txt");
        QSqlQuery q(base->db);
        q.prepare("INSERT INTO Ficheros (id, pathFichero) VALUES (?, ?)");
        q.addBindValue(QString::number(id));
        q.addBindValue(objetoAuxiliar::cifrarTexto(ajeno, 1));
        QVERIFY(q.exec());
        QVERIFY(escritor(*base)->eliminarMujer(mujerGuardada(*base, id).indexDB));
        QVERIFY(QFile::exists(ajeno));
        QCOMPARE(base->contar("Ficheros"), 0);
    }

    // Only her folders under the store's own Ficheros folder go: not a folder
    // a stored path names elsewhere, not one reached through a link.
    void eliminarSoloSusCarpetasDelAlmacen_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("ruta guardada que apunta fuera") << "ruta";
        QTest::newRow("carpeta de profesional que es un enlace") << "enlaceProfesional";
        QTest::newRow("su carpeta es un enlace") << "enlaceMujer";
        QTest::newRow("Ficheros es un enlace") << "enlaceFicheros";
    }

    void eliminarSoloSusCarpetasDelAlmacen()
    {
        QFETCH(QString, caso);
        tamanoExpediente n;
        n.ficheros = 1;
        const quint64 id = siguienteId++;
        const QString idTexto = QString::number(id);
        const QString raiz = QDir(base->dir.path()).canonicalPath();
        const QString ficheros = raiz + "/Ficheros";

        // Somewhere else on the disk, a folder shaped like hers.
        QTemporaryDir otra;
        // The outside folder copies the shape Ficheros/<professional>/<id> so that a delete guided
        // by names alone would find a match there.
        const QString fuera = QDir(otra.path()).canonicalPath() + "/Ficheros/Abogada/" + idTexto;
        QVERIFY(QDir().mkpath(fuera));
        QFile ajeno(fuera + "/ajeno.pdf");
        QVERIFY(ajeno.open(QIODevice::WriteOnly));
        ajeno.close();

        if (caso == "enlaceFicheros") {
            // Here the store's whole Ficheros folder is a link to the outside tree, and she is
            // saved without files, so only the survival of the outside file is checked.
            QVERIFY(QFile::link(QDir(otra.path()).canonicalPath() + "/Ficheros", ficheros));
            QVERIFY(escritor(*base)->guardarMujer(mujerNueva(id)));
        } else {
            QVERIFY(escritor(*base)->guardarMujer(
                mujerCompleta(id, 0, n, ficheroOrigen("informe.pdf"))));
        }
        const QString suya = ficheros + "/Trabajadora Social 2/" + idTexto;
        if (caso == "ruta") {
            QSqlQuery q(base->db);
            q.prepare("INSERT INTO Ficheros (id, pathFichero) VALUES (?, ?)");
            q.addBindValue(idTexto);
            q.addBindValue(objetoAuxiliar::cifrarTexto(ajeno.fileName(), 1));
            QVERIFY(q.exec());
        } else if (caso == "enlaceProfesional") {
            QVERIFY(QFile::link(QDir(otra.path()).canonicalPath() + "/Ficheros/Abogada",
                                ficheros + "/Abogada"));
        } else if (caso == "enlaceMujer") {
            QVERIFY(QDir().mkpath(ficheros + "/Psicologa"));
            QVERIFY(QFile::link(fuera, ficheros + "/Psicologa/" + idTexto));
        }

        QVERIFY(escritor(*base)->eliminarMujer(mujerGuardada(*base, id).indexDB));
        // In every case the outside file must survive. Her real folder in the store must be gone,
        // except when the store's Ficheros is itself a link.
        QVERIFY2(QFile::exists(ajeno.fileName()), qPrintable(caso));
        if (caso != "enlaceFicheros")
            QVERIFY(!QFileInfo::exists(suya));
        QCOMPARE(base->contar("Ficheros"), 0);
    }

    void selloDeUltimaModificacion()
    {
        QVERIFY(escritor(*base)->guardarMujer(mujerNueva(siguienteId++)));
        // A known small stamp makes any change visible.
        QVERIFY(base->ejecutar("UPDATE Mujer SET lastUpdate=5"));
        const int clave = base->valor("SELECT indexDB FROM Mujer").toInt();
        QFile::remove(base->rutaLog);

        // A key with no woman row returns true, leaves the stamp at 5 and writes nothing to the
        // log.
        QVERIFY(escritor(*base)->actualizarLastUpdate(clave + 1));
        QCOMPARE(base->valor("SELECT lastUpdate FROM Mujer").toLongLong(), 5LL);
        QVERIFY(base->textoLog().isEmpty());

        const qint64 antes = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(escritor(*base)->actualizarLastUpdate(clave));
        // The real key gets a current millisecond stamp, stored as an integer.
        QVERIFY(base->valor("SELECT lastUpdate FROM Mujer").toLongLong() >= antes);
        QCOMPARE(base->valor("SELECT typeof(lastUpdate) FROM Mujer").toString(),
                 QStringLiteral("integer"));

        QVERIFY(base->ejecutar("DROP TABLE Mujer"));
        // With Mujer dropped, the stamp update fails and logs the key with the driver's error.
        QVERIFY(!escritor(*base)->actualizarLastUpdate(clave));
        QVERIFY(base->textoLog().contains(
            QStringLiteral("Error al actualizar la mujer: %1 Error: ").arg(clave)));
    }

    // An insert whose new key cannot be learnt is a failed statement: the
    // woman's save is undone, never stored with a link of 0.
    void claveNuevaDesconocidaDeshaceElGuardado()
    {
        // The row is skipped without an error, so the database has no key to give.
        QVERIFY(base->ejecutar("CREATE TRIGGER sinFila BEFORE INSERT ON datosVivienda BEGIN SELECT "
                               "RAISE(IGNORE); END"));
        const QStringList antes = base->volcado();
        const quint64 id = siguienteId++;
        QVERIFY(!escritor(*base)->guardarMujer(mujerCompleta(id)));
        QCOMPARE(base->volcado(), antes);
        const QString log = base->textoLog();
        // The error line sits under the "[ ERRORES ]" mark and is followed by the line naming the
        // woman whose save was undone.
        QVERIFY2(log.contains("[ ERRORES ] - [")
                     && log.contains("] Error al modificar los datosVivienda: "
                                     "no se ha podido obtener la clave de la fila nueva"),
                 qPrintable(log));
        QVERIFY(
            log.contains(QStringLiteral("No se ha guardado el registro de la mujer %1").arg(id)));
    }

    // What the driver is asked to prepare never holds a value of the record:
    // every value travels bound. Seen in the statements the SQLite driver
    // behind ODBC received.
    void sentenciasSinValoresDelRegistro()
    {
        // Only server installation kinds go through the ODBC driver whose trace lists the
        // statements. Other kinds skip the test.
        if (!esTipoServidor(tipoInstalacionPrueba()))
            QSKIP("Solo las instalaciones de servidor pasan por el controlador ODBC que traza las "
                  "sentencias");
        // The trace must exist before the database opens, hence a local BaseDatosPrueba rather
        // than the fixture's.
        TrazaOdbc traza;
        BaseDatosPrueba b; // opened while the trace lives
        QVERIFY(b.valida());

        // A quote, a semicolon, a keyword and the text MARCA: any of these appearing in a prepared
        // statement would show that a value reached the SQL text.
        const QString marca = QStringLiteral("MARCA'7x; DROP");
        const quint64 id = 1799999999999ULL;
        tamanoExpediente n;
        n.ficheros = 1;
        M::datosMujer m = mujerCompleta(id, 0, n, ficheroOrigen("marca.txt"));
        m.nombre = m.observaciones = m.dni = marca;
        m.agresores[0].nombre = marca;
        m.citas[0].observaciones = marca;
        // Every write path runs once on the traced connection: a full save with a file, a separate
        // appointment, a stamp update and the delete.
        QVERIFY(escritor(b)->guardarMujer(m));
        M::datosCita cita = m.citas[0];
        cita.indexDB = 0;
        cita.estadoEnBaseDatos = 1;
        QVERIFY(escritor(b)->guardarCita(cita) > 0);
        const int indexDB = b.valor("SELECT indexDB FROM Mujer").toInt();
        QVERIFY(escritor(b)->actualizarLastUpdate(indexDB));
        QVERIFY(escritor(b)->eliminarMujer(indexDB));
        QCOMPARE(b.contar("Mujer"), 0);

        // The writer also sends the connection's fixed write statements
        // (PRAGMAs, indices), which name no value of the record.
        const QStringList fijas = dialectoBaseDatos::sentenciasEscritura(tipoInstalacionPrueba())
            + dialectoBaseDatos::sentenciasIndices(tipoInstalacionPrueba());
        QStringList preparadas;
        for (const QString &linea : traza.sentencias().split(QLatin1Char('\n')))
            // Qt's ODBC driver asks "select 'test'" of its own when it connects.
            if (linea.startsWith(QLatin1String("-- sqlite3_prepare"))
                && !linea.endsWith(QLatin1String("select 'test'"))
                && !fijas.contains(linea.mid(linea.indexOf(QLatin1String(": ")) + 2)))
                preparadas << linea;
        // More than twenty prepared statements, including the Mujer insert, show that the filter
        // kept the real write statements and did not leave the list nearly empty.
        QVERIFY2(preparadas.size() > 20, qPrintable(traza.sentencias().left(2000)));
        QVERIFY(preparadas.join('\n').contains("INSERT INTO Mujer"));
        // No text literal, no number compared or listed, none of the record's values.
        const QRegularExpression numeroLiteral(QStringLiteral("(=|<|>|\\bIN\\s*\\()\\s*-?\\d"),
                                               QRegularExpression::CaseInsensitiveOption);
        for (const QString &s : qAsConst(preparadas)) {
            QVERIFY2(!s.contains(QString::number(id)) && !s.contains(QLatin1Char('\''))
                         && !s.contains(QStringLiteral("MARCA"))
                         && !numeroLiteral.match(s).hasMatch(),
                     qPrintable(s));
        }
    }
};

// QTEST_MAIN creates the QApplication that the dialog driver needs and runs each private slot,
// calling init before and cleanup after every test and every data row.
QTEST_MAIN(tst_guardarBaseDatos)
#include "tst_guardarBaseDatos.moc"
