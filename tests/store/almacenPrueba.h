/*
 * Builds test fixtures around one object, baseDatosPrueba. It copies the bundled template database
 * into its own temporary folder, adapts the copy to the run's installation kind and opens it on a
 * connection with a unique name. Tests then inspect that database directly through valor, contar,
 * ejecutar, volcado and textoLog, separately from the code under test. fijarClavesPrueba installs
 * fixed cipher keys, and descifrar deciphers with the same installation kind the database was
 * adapted to. mujerCompleta builds the in-memory case file that a test saves, and tamanoExpediente
 * sets how many child rows of each kind it gets.
 */
#ifndef ALMACENPRUEBA_H
#define ALMACENPRUEBA_H

// Small fixtures for the store's tests and benchmark: a temporary copy of the
// template database with its own connection, test cipher keys, complete case
// files, and a dump of every table to compare a database before and after.

#include "cifrado.h"
#include "objetoAuxiliar.h"
#include "odbcPrueba.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <atomic>

namespace almacenPrueba {

// Keys for tests only; an installation reads its own from its key file.
inline bool fijarClavesPrueba()
{
    // Returns whatever fijarClavesCifrado answers, so a caller can fail the test at once when the
    // keys are refused.
    return fijarClavesCifrado(QStringLiteral("00112233445566778899aabbccddeeff00112233445566778899aabbccdd"),
                              QStringLiteral("ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433ff"),
                              0x1234567890abcdefULL);
}

// Installation of the run's kind (1, a SQLite file, unless the run asks for a
// server kind) with the generic parameter file.
inline objetoAuxiliar::datosAyuntamiento instalacionPrueba(int tipo = pruebas::tipoInstalacionPrueba())
{
    objetoAuxiliar::datosAyuntamiento d;
    d.nombreAyuntamiento = QStringLiteral("Desarrollo");
    d.codigoAyuntamiento = QStringLiteral("000000000000");
    // Only these three members differ from a default datosAyuntamiento; every other member keeps
    // its default value.
    d.tipoInstalacion = tipo;
    return d;
}

// The stored value is turned into text first, so a null column reaches descifrarTexto as an empty
// string. The mode should match the kind the database was adapted to, which is why both default to
// the run's kind.
inline QString descifrar(const QVariant &v, int modo = pruebas::tipoInstalacionPrueba())
{
    return objetoAuxiliar::descifrarTexto(v.toString(), modo);
}

// A copy of the template in a temporary folder, open on a connection of its own
// (through ODBC when the run's installation kind is a server kind).
class baseDatosPrueba
{
public:
    baseDatosPrueba()
    {
        // The counter is shared by every instance and atomic, so two fixtures alive at once, even
        // on different threads, never register the same Qt connection name. For example, the first
        // fixture gets prueba_0 and the third gets prueba_2.
        static std::atomic<int> contador{0};
        nombreConexion = QStringLiteral("prueba_%1").arg(contador++);
        rutaDb = dir.filePath(QStringLiteral("dbMujer.sqlite"));
        rutaLog = dir.filePath(QStringLiteral("sesion.log"));
        // A file copied out of a Qt resource keeps the resource's read-only permissions, so owner
        // read and write are granted before the file is adapted or opened. If the copy fails, the
        // adaptation is skipped but the connection is still defined below.
        if (QFile::copy(QStringLiteral(":/datos/dbMujer.sqlite"), rutaDb)) {
            QFile::setPermissions(rutaDb, QFile::ReadOwner | QFile::WriteOwner);
            pruebas::adaptarBaseDatosPrueba(rutaDb, pruebas::tipoInstalacionPrueba());
        }
        db = pruebas::definirConexionPrueba(rutaDb, pruebas::tipoInstalacionPrueba(), nombreConexion);
        // The result of open is not checked here; callers learn it through valida().
        db.open();
    }
    ~baseDatosPrueba()
    {
        db.close();
        // The member handle is reset before removeDatabase because Qt warns, and keeps the
        // connection registered, while any QSqlDatabase still refers to it.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nombreConexion);
    }
    // Copies are refused: the connection name is registered once, and each destructor removes it.
    baseDatosPrueba(const baseDatosPrueba &) = delete;
    baseDatosPrueba &operator=(const baseDatosPrueba &) = delete;

    // False when the temporary folder could not be created or the connection did not open.
    bool valida() const { return dir.isValid() && db.isOpen(); }

    // The writer's database path: the SQLite file, or for server installations
    // the folder for attached files.
    QString pathDb() const
    {
        // canonicalPath resolves any symbolic links in the temporary folder's path, and it is
        // empty if the folder no longer exists.
        return pruebas::esTipoServidor(pruebas::tipoInstalacionPrueba()) ? QDir(dir.path()).canonicalPath() : rutaDb;
    }

    // First column of the first row, or an invalid value.
    QVariant valor(const QString &sql, const QVariantList &parametros = {}) const
    {
        // Parameters bind positionally, in list order, to the ? placeholders in sql.
        QSqlQuery q(db);
        q.prepare(sql);
        for (const QVariant &p : parametros)
            q.addBindValue(p);
        // A failed statement and an empty result both give an invalid QVariant, so callers cannot
        // tell them apart.
        if (!q.exec() || !q.next())
            return QVariant();
        return q.value(0);
    }

    int contar(const QString &tabla, const QString &condicion = QString(), const QVariantList &parametros = {}) const
    {
        // Only the values are bound; the table name and the condition are pasted into the text.
        // For example, contar("T", "id = ?", {5}) runs SELECT COUNT(*) FROM T WHERE id = ? with 5
        // bound. A failed query gives an invalid value, whose toInt() is 0.
        return valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabla
                         + (condicion.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicion),
                     parametros).toInt();
    }

    bool ejecutar(const QString &sql) const
    {
        QSqlQuery q(db);
        // Runs sql unprepared and without bindings, and answers only whether it executed.
        return q.exec(sql);
    }

    // Every row of every table (and the key counters) as text, to compare states.
    QStringList volcado() const
    {
        QStringList lineas;
        QSqlQuery tablas(db);
        // Tables come in name order, and each table's rows are sorted by their first two columns,
        // so two dumps of equal data compare equal line by line.
        tablas.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
        while (tablas.next()) {
            const QString tabla = tablas.value(0).toString();
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(tabla));
            while (q.next()) {
                QStringList celdas{tabla};
                for (int i = 0; i < q.record().count(); ++i)
                    celdas << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
                lineas << celdas.join(QLatin1Char('|'));
            }
        }
        return lineas;
    }

    QString textoLog() const
    {
        QFile f(rutaLog);
        // A log that does not exist yet, or cannot be opened, gives an empty string, the same as
        // an empty log.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Declared first, so it exists before the paths are taken from it and is destroyed last, after
    // the connection is gone. Its removal deletes the copied database and the log with it.
    QTemporaryDir dir;
    // The key under which Qt registers this fixture's connection; it is unique per instance and is
    // never the default connection.
    QString nombreConexion;
    QString rutaDb;
    QString rutaLog;
    QSqlDatabase db;
};

// How many child rows of each kind a complete case file carries.
struct tamanoExpediente {
    // The defaults give one row of each kind, so {} is the smallest complete case file.
    int agresores = 1, dependientes = 1, ordenes = 1, violencias = 1, ayudas = 1, derivaciones = 1;
    int citas = 1, escala = 1, plan = 1, planMenor = 1, evaluacion = 1, incidencias = 1, centros = 1;
    // Starts at 0, so attached files are built only when a caller asks for them.
    int ficheros = 0;
};

// A new woman (state 1) with every member set and new child records of every
// kind. Attached files point at `ficheroOrigen`.
inline objetoAuxiliar::datosMujer mujerCompleta(quint64 id, const tamanoExpediente &n = {},
                                                const QString &ficheroOrigen = QString())
{
    objetoAuxiliar::datosMujer m;
    // The woman and every child record built below carry estadoEnBaseDatos 1, and each child's id
    // is the woman's id.
    m.estadoEnBaseDatos = 1;
    m.id = id;
    // The file number follows the id, so id 42 gives EXP-42/2024, and women built with different
    // ids never share a number.
    m.numeroExpedienteMunicipal = QStringLiteral("EXP-%1/2024").arg(id);
    m.nombre = QStringLiteral("María");
    m.apellido1 = QStringLiteral("Núñez");
    m.apellido2 = QStringLiteral("Peña");
    m.sexo = 1;
    m.fechaNacimiento = QDate(1985, 3, 7);
    m.fechaPrimeraAtencion = QDate(2024, 2, 1);
    m.annoAtencion = 2024;
    m.rangoEdad = 3;
    m.dni = QStringLiteral("12345678Z");
    m.situacionLegal = 2;
    m.situacionLegalInicial = 1;
    m.estadoCivil = 2;
    // The free-text members are filled even where a choice code is also set, so every member
    // differs from its default and a read-back that loses one shows in a comparison.
    m.estadoCivilOtro = QStringLiteral("otro estado");
    m.vivienda.estadoVivienda = 2;
    m.vivienda.situacionConvivencia = 1;
    m.vivienda.estadoViviendaOtro = QStringLiteral("vivienda otra");
    m.vivienda.numeroHijosMenores = 2;
    m.vivienda.fechaActivacionVIOPET = QDate(2023, 5, 4);
    m.atenpro.numero = QStringLiteral("AT-99");
    m.atenpro.fechaAlta = QDate(2024, 1, 2);
    m.atenpro.tipoGestion = 1;
    m.telefonoMovil = QStringLiteral("600 000 000");
    m.direccion = QStringLiteral("Calle Mayor 1");
    m.codigoPostal = QStringLiteral("07001");
    m.municipio = QStringLiteral("Palma");
    m.provincia = QStringLiteral("Illes Balears");
    m.situacionLaboral = 4;
    m.observaciones = QStringLiteral("Sin observaciones");
    m.email = QStringLiteral("maria@example.org");
    m.expediente = 1;
    m.procedenciaVictima = 5;
    m.motivoConsultaEspecializada = 5;
    m.paisOrigen = QStringLiteral("España");
    m.discapacidadFisica = true;
    m.problematicaNecesidades = 2;
    m.nivelEstudios = 3;
    m.centroSalud = 2;
    m.baja.motivoBajaOtro = QStringLiteral("baja otra");
    m.baja.fechaBaja = QDate(2024, 6, 30);
    m.ingresos = 2;
    m.serviciosSociales = true;
    m.nombreServiciosSociales = QStringLiteral("UTS Centro");
    m.parentesco = 1;
    m.asesoriaJuridica.altaFecha = QDate(2024, 2, 2);
    m.asesoriaJuridica.motivoBajaOtro = QStringLiteral("juridica otra");
    m.asesoriaPsicologica.motivoBaja = 2;

    for (int i = 0; i < n.agresores; ++i) {
        objetoAuxiliar::datosAgresor a;
        a.estadoEnBaseDatos = 1;
        a.id = id;
        a.nombre = QStringLiteral("Agresor %1").arg(i);
        // The expression i % 28 keeps the day in 1..28, which is valid in any month. For example,
        // i = 30 gives 1980-01-03.
        a.fechaNacimiento = QDate(1980, 1, 1 + i % 28);
        a.relacionAgresor = 2;
        a.convivenciaVictima = true;
        m.agresores << a;
    }
    for (int i = 0; i < n.citas; ++i) {
        objetoAuxiliar::datosCita c;
        c.estadoEnBaseDatos = 1;
        c.id = id;
        c.fechaCreacion = QDate(2024, 2, 1);
        // The day 1 + i % 28 and the hour 9 + i % 8 stay valid for any count. For example, i = 10
        // gives 2024-03-11 at 11:30, and the same date and time come back only at i = 56.
        c.fechaCita = QDateTime(QDate(2024, 3, 1 + i % 28), QTime(9 + i % 8, 30));
        c.profesional = 3;
        c.comentarioEmergencia = QStringLiteral("sin emergencia");
        c.observaciones = QStringLiteral("cita %1").arg(i);
        m.citas << c;
    }
    for (int i = 0; i < n.derivaciones; ++i) {
        objetoAuxiliar::derivaciones d;
        d.estadoEnBaseDatos = 1;
        d.id = id;
        d.destino = 4;
        d.destinoOtro = QStringLiteral("destino %1").arg(i);
        m.derivaciones << d;
    }
    for (int i = 0; i < n.dependientes; ++i) {
        objetoAuxiliar::datosDependiente d;
        d.estadoEnBaseDatos = 1;
        d.id = id;
        d.nombre = QStringLiteral("Hija %1").arg(i);
        d.fechaNacimiento = QDate(2015, 6, 1);
        d.custodia = 1;
        m.dependientes << d;
    }
    for (int i = 0; i < n.ordenes; ++i) {
        objetoAuxiliar::datosOrdenJudicial o;
        o.estadoEnBaseDatos = 1;
        o.id = id;
        o.ordenDeProteccion = true;
        o.juzgado = QStringLiteral("Juzgado %1").arg(i);
        m.ordenesJudiciales << o;
    }
    for (int i = 0; i < n.violencias; ++i) {
        objetoAuxiliar::datosViolencia v;
        v.estadoEnBaseDatos = 1;
        v.id = id;
        // The type rises with the index, starting at 1: i = 2 gives 3.
        v.violenciaSufrida = quint8(1 + i);
        v.violenciaSufridaOtro = QStringLiteral("violencia %1").arg(i);
        m.tipoViolencias << v;
    }
    for (int i = 0; i < n.ayudas; ++i) {
        objetoAuxiliar::ayudasEconomicas a;
        a.estadoEnBaseDatos = 1;
        a.id = id;
        // The amount grows with the index: i = 0 gives "100,50 €" and i = 2 gives "300,50 €".
        a.cuantia = QStringLiteral("%1,50 €").arg(100 * (i + 1));
        a.fechaDecreto = QDate(2024, 4, 1);
        m.ayudas << a;
    }
    for (int i = 0; i < n.incidencias; ++i) {
        objetoAuxiliar::incidenciaAtenpro inc;
        inc.estadoEnBaseDatos = 1;
        inc.id = id;
        inc.fechaIncidencia = QDateTime(QDate(2024, 5, 5), QTime(22, 15));
        inc.comentarioIncidencia = QStringLiteral("incidencia %1").arg(i);
        m.incidenciasAtenpro << inc;
    }
    for (int i = 0; i < n.centros; ++i) {
        objetoAuxiliar::centroEmergencia c;
        c.estadoEnBaseDatos = 1;
        c.id = id;
        c.fechaSolicitud = QDate(2024, 5, 6);
        c.comentario = QStringLiteral("centro %1").arg(i);
        c.estadoSolicitud = 2;
        m.centrosEmergencia << c;
    }
    for (int i = 0; i < n.ficheros; ++i) {
        objetoAuxiliar::ficheros f;
        f.estadoEnBaseDatos = 1;
        f.id = id;
        f.profesional = 2;
        // Every attached file points at the same source path; with the default argument that path
        // is empty.
        f.pathFichero = ficheroOrigen;
        f.comentarios = QStringLiteral("fichero %1").arg(i);
        f.fechaSubida = QDate(2024, 2, 3);
        m.ficheros << f;
    }
    for (int i = 0; i < n.escala; ++i) {
        objetoAuxiliar::tipoEscalaRiesgo e;
        e.estadoEnBaseDatos = 1;
        e.id = id;
        e.indiceEscala = i;
        // indiceEscala numbers the questions from 0, while indiceRiesgo cycles through 0, 1 and 2.
        e.indiceRiesgo = i % 3;
        e.descripcion = QStringLiteral("pregunta %1").arg(i);
        m.escalaRiesgo << e;
    }
    // One loop builds both plans. The first n.plan indices go to planIndividualizado with
    // indice_plan equal to i, and the rest go to planIndividualizadoMenor, numbered from 100. For
    // example, plan 2 and planMenor 1 give 0, 1 and 100.
    for (int i = 0; i < n.plan + n.planMenor; ++i) {
        objetoAuxiliar::datosPlanIndividualizado p;
        p.estadoEnBaseDatos = 1;
        p.id = id;
        const bool menor = i >= n.plan;
        p.indice_plan = menor ? 100 + (i - n.plan) : i;
        p.metodologia_indicador = QStringLiteral("indicador %1").arg(i);
        p.metodologia_individual = true;
        p.proxima_revision = QDate(2024, 9, 15);
        (menor ? m.planIndividualizadoMenor : m.planIndividualizado) << p;
    }
    for (int i = 0; i < n.evaluacion; ++i) {
        objetoAuxiliar::datosEvaluacionInicial e;
        e.estadoEnBaseDatos = 1;
        e.id = id;
        // Evaluation keys are text: P0, P1 and so on.
        e.indice_plan = QStringLiteral("P%1").arg(i);
        e.valor = QStringLiteral("respuesta %1").arg(i);
        m.evaluacionInicial << e;
    }
    return m;
}

} // namespace almacenPrueba

#endif // ALMACENPRUEBA_H
