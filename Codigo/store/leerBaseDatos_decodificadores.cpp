// Row decoders of the reader: one decoding per table, shared by the three
// forms (one row by its own id, one woman's rows, the whole table).

#include "store/leerBaseDatos.h"
#include "store/filaLeida.h"
#include "core/registroLog.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

using OA = objetoAuxiliar;

// ---- One decoding per table ------------------------------------------------

void decodificar(const FilaLeida &f, OA::datosAtenpro &r)
{
    r.id = f.entero("id");
    r.numero = f.texto("numero");
    r.fechaAlta = f.fecha("fechaAlta");
    r.fechaBaja = f.fecha("fechaBaja");
    r.fechaVencimiento = f.fecha("fechaVencimiento");
    r.tipoGestion = f.codigo("tipoGestion");
}

void decodificar(const FilaLeida &f, OA::datosBaja &r)
{
    r.id = f.entero("id");
    r.baja = f.booleano("baja");
    r.fechaBaja = f.fecha("fechaBaja");
    r.fechaBajaExpediente = f.fecha("fechaBajaExpediente");
    r.profesionalBaja = f.entero("profesionalBaja");
    r.motivoBaja = f.codigo("motivoBaja");
    r.motivoBajaOtro = f.texto("motivoBajaOtro");
}

void decodificar(const FilaLeida &f, OA::datosVivienda &r)
{
    r.id = f.entero("id");
    r.estadoVivienda = f.codigo("estadoVivienda");
    r.estadoViviendaOtro = f.texto("estadoViviendaOtro");
    r.situacionConvivencia = f.codigo("situacionConvivencia");
    r.numeroHijosMayores = f.entero("numeroHijosMayores");
    r.numeroHijosMenores = f.entero("numeroHijosMenores");
    r.numeroFamiliaDependiente = f.entero("numeroFamiliaDependiente");
    r.animalesCompania = f.entero("animalesCompania");
    r.activacionVIOPET = f.entero("activacionVIOPET");
    r.fechaActivacionVIOPET = f.fecha("fechaActivacionVIOPET");
    r.visitasPaternas = f.codigo("visitasPaternas");
}

void decodificar(const FilaLeida &f, OA::datosAsistencia &r)
{
    r.id = f.entero("id");
    r.altaFecha = f.fecha("altaFecha");
    r.bajaFecha = f.fecha("bajaFecha");
    r.motivoBaja = f.codigo("motivoBaja");
    r.motivoBajaOtro = f.texto("motivoBajaOtro");
}

template <typename T> void cabecera(const FilaLeida &f, T &r)
{
    r.indexDB = f.entero("indexDB");
    r.id = f.id64("id");
}

void decodificar(const FilaLeida &f, OA::datosAgresor &r)
{
    cabecera(f, r);
    r.nombre = f.texto("nombre");
    r.apellido1 = f.texto("apellido1");
    r.apellido2 = f.texto("apellido2");
    r.fechaNacimiento = f.fecha("fechaNacimiento");
    r.rangoEdad = f.codigo("rangoEdad");
    r.dni = f.texto("dni");
    r.telefonoCasa = f.texto("telefonoCasa");
    r.telefonoTrabajo = f.texto("telefonoTrabajo");
    r.telefonoMovil = f.texto("telefonoMovil");
    r.paisOrigen = f.texto("paisOrigen");
    r.zonaGeografica = f.texto("zonaGeografica");
    r.situacionLaboral = f.codigo("situacionLaboral");
    r.nivelEstudios = f.codigo("nivelEstudios");
    r.relacionAgresor = f.entero("relacionAgresor");
    r.relacionAgresorOtro = f.texto("relacionAgresorOtro");
    r.situacionLegal = f.codigo("situacionLegal");
    r.convivenciaVictima = f.booleano("convivenciaVictima");
    r.tiempoRelacion = f.entero("tiempoRelacion");
    r.observaciones = f.texto("observaciones");
}

// The list columns of an appointment, the only ones the start-up read takes.
void decodificarResumen(const FilaLeida &f, OA::datosCita &r)
{
    cabecera(f, r);
    r.fechaCreacion = f.fecha("fechaCreacion");
    r.fechaCita = f.fechaHora("fechaCita");
    r.profesional = f.entero("profesional");
    r.tipoCita = f.entero("tipoCita");
    r.tipoCitaGrupal = f.entero("tipoCitaGrupal");
    r.tipoCitaOtra = f.texto("tipoCitaOtra");
    r.acude = f.entero("acude");
    r.modalidadCita = f.entero("modalidadCita");
    r.listaEspera = f.booleano("listaEspera");
}

void decodificar(const FilaLeida &f, OA::datosCita &r)
{
    decodificarResumen(f, r);
    r.seguimiento = f.texto("seguimiento");
    r.observaciones = f.texto("observaciones");
    r.emergenciaVG = f.entero("emergenciaVG");
    r.valoracionRiesgo = f.entero("valoracionRiesgo");
    r.citaConjunta = f.codigo("citaConjunta");
    r.comentarioEmergencia = f.texto("comentarioEmergencia");
}

void decodificar(const FilaLeida &f, OA::datosDependiente &r)
{
    cabecera(f, r);
    r.parentesco = f.entero("parentesco");
    r.nombre = f.texto("nombre");
    r.apellido1 = f.texto("apellido1");
    r.apellido2 = f.texto("apellido2");
    r.fechaNacimiento = f.fecha("fechaNacimiento");
    r.ocupacion = f.texto("ocupacion");
    r.centroEscolar = f.texto("centroEscolar");
    r.cuestionarioSintomas = f.entero("cuestionarioSintomas");
    r.cuestionarioSintomasResultado = f.texto("cuestionarioSintomasResultado");
    r.discapacidadFisica = f.booleano("discapacidadFisica");
    r.discapacidadPsiquica = f.booleano("discapacidadPsiquica");
    r.discapacidadPsiquicaEnfermedad = f.booleano("discapacidadPsiquicaEnfermedad");
    r.discapacidadSensorial = f.booleano("discapacidadSensorial");
    r.discapacidadDescripcion = f.texto("discapacidadDescripcion");
    r.parentescoOtro = f.texto("parentescoOtro");
    r.custodia = f.codigo("custodia");
    r.custodiaComentarios = f.texto("custodiaComentarios");
}

void decodificar(const FilaLeida &f, OA::derivaciones &r)
{
    cabecera(f, r);
    r.fechaCita = f.fecha("fechaCita");
    r.destino = f.entero("destino");
    r.destinoOtro = f.texto("destinoOtro");
    r.profesional = f.entero("profesional");
}

void decodificar(const FilaLeida &f, OA::ayudasEconomicas &r)
{
    cabecera(f, r);
    r.fechaDecreto = f.fecha("fechaDecreto");
    r.fechaVencimiento = f.fecha("fechaVencimiento");
    r.estadoAyuda = f.entero("estadoAyuda");
    r.tipoAyuda = f.entero("tipoAyuda");
    r.tipoAyudaOtra = f.texto("tipoAyudaOtra");
    r.cuantia = f.texto("cuantia");
}

void decodificar(const FilaLeida &f, OA::incidenciaAtenpro &r)
{
    cabecera(f, r);
    r.fechaIncidencia = f.fechaHora("fechaIncidencia");
    r.comentarioIncidencia = f.texto("comentarioIncidencia");
}

void decodificar(const FilaLeida &f, OA::centroEmergencia &r)
{
    cabecera(f, r);
    r.fechaSolicitud = f.fecha("fechaSolicitud");
    r.comentario = f.texto("comentario");
    r.estadoSolicitud = f.codigo("estadoSolicitud");
}

void decodificar(const FilaLeida &f, OA::datosOrdenJudicial &r)
{
    cabecera(f, r);
    r.ordenDeProteccion = f.booleano("ordenDeProteccion");
    r.tipoOrden = f.entero("tipoOrden");
    r.comentariosOrden = f.texto("comentariosOrden");
    r.juzgado = f.texto("juzgado");
    r.momentoJuridico = f.entero("momentoJuridico");
    r.momentoJuridicoOtro = f.texto("momentoJuridicoOtro");
    r.victimaImputada = f.entero("victimaImputada");
    r.victimaImputadaOtro = f.texto("victimaImputadaOtro");
    r.abogadoTipo = f.codigo("abogadoTipo");
    r.nombreAbogado = f.texto("nombreAbogado");
    r.telefonoAbogado = f.texto("telefonoAbogado");
    r.inicioOrden = f.fecha("inicioOrden");
    r.finOrden = f.fecha("finOrden");
    r.denuncia = f.booleano("denuncia");
}

void decodificar(const FilaLeida &f, OA::datosViolencia &r)
{
    cabecera(f, r);
    r.violenciaSufrida = f.codigo("violenciaSufrida");
    r.violenciaSufridaOtro = f.texto("violenciaSufridaOtro");
}

void decodificar(const FilaLeida &f, OA::ficheros &r)
{
    cabecera(f, r);
    r.fechaSubida = f.fecha("fechaSubida");
    r.profesional = f.entero("profesional");
    r.comentarios = f.texto("comentarios");
    r.pathFichero = f.texto("pathFichero");
    // Its file already lies in the store's files folder.
    r.guardado = true;
}

void decodificar(const FilaLeida &f, OA::tipoEscalaRiesgo &r)
{
    cabecera(f, r);
    r.indiceEscala = f.entero("indiceEscala");
    r.indiceRiesgo = f.entero("indiceRiesgo");
    r.descripcion = f.texto("descripcion");
}

void decodificar(const FilaLeida &f, OA::datosPlanIndividualizado &r)
{
    r.indice_plan = f.entero("indice_plan");
    cabecera(f, r);
    r.metodologia_indicador = f.texto("metodologia_indicador");
    r.metodologia_individual = f.booleano("metodologia_individual");
    r.metodologia_grupal = f.booleano("metodologia_grupal");
    r.profesional = f.entero("profesional");
    r.proxima_revision = f.fechaPlana("proxima_revision");
}

void decodificar(const FilaLeida &f, OA::datosEvaluacionInicial &r)
{
    cabecera(f, r);
    r.indice_plan = f.texto("indice_plan");
    r.nombre_hijo = f.texto("nombre_hijo");
    r.valor = f.texto("valor");
}

// The records Part of the vocabulary declares without constructors start the
// decoders from these values; every column is read anyway, so they only show
// where a column is missing.
template <typename T> T registroInicial()
{
    return T();
}

template <> OA::derivaciones registroInicial<OA::derivaciones>()
{
    OA::derivaciones r;
    r.fechaCita = QDate(1900, 1, 1);
    return r;
}

template <> OA::incidenciaAtenpro registroInicial<OA::incidenciaAtenpro>()
{
    OA::incidenciaAtenpro r;
    r.fechaIncidencia = QDateTime();
    return r;
}

template <> OA::centroEmergencia registroInicial<OA::centroEmergencia>()
{
    OA::centroEmergencia r;
    r.fechaSolicitud = QDate();
    return r;
}

template <> OA::datosViolencia registroInicial<OA::datosViolencia>()
{
    OA::datosViolencia r;
    r.violenciaSufrida = 15;
    return r;
}

// Which plan rows a plan decoder keeps.
enum class Plan { Todos, Mujer, Menor };

template <typename T> bool filaAdmitida(const FilaLeida &, Plan)
{
    return true;
}

template <> bool filaAdmitida<OA::datosPlanIndividualizado>(const FilaLeida &f, Plan plan)
{
    const int indice = f.entero("indice_plan");
    if (plan == Plan::Mujer)
        return indice <= 99;
    if (plan == Plan::Menor)
        return indice >= 100;
    return true;
}

} // namespace

// ---- The three forms -------------------------------------------------------

namespace {

struct ContextoLectura
{
    QSqlDatabase db;
    int modo;
    QString pathLog;

    void fallo(const char *mensaje) const
    {
        escribirLog(tipoLog::Errores, QString::fromUtf8(mensaje) + db.lastError().text(), pathLog);
    }
};

bool ejecutar(QSqlQuery &query, const ContextoLectura &c, const char *sql, const char *mensaje,
              const QVariant &valor = QVariant(), bool porNombre = false)
{
    query.setForwardOnly(true);
    if (!query.prepare(QString::fromLatin1(sql))) {
        c.fallo(mensaje);
        return false;
    }
    if (valor.isValid()) {
        if (porNombre)
            query.bindValue(QStringLiteral(":id"), valor);
        else
            query.addBindValue(valor);
    }
    if (!query.exec()) {
        c.fallo(mensaje);
        return false;
    }
    return true;
}

template <typename T>
T leerUno(const ContextoLectura &c, const char *sql, int id, const char *mensaje)
{
    T registro;
    QSqlQuery query(c.db);
    if (!ejecutar(query, c, sql, mensaje, QVariant(id)))
        return T();
    while (query.next()) {
        FilaLeida f(query, c.modo);
        decodificar(f, registro);
    }
    return registro;
}

template <typename T>
QList<T> leerDeMujer(const ContextoLectura &c, const char *sql, quint64 id, const char *mensaje,
                     Plan plan = Plan::Todos)
{
    QList<T> lista;
    QSqlQuery query(c.db);
    // The id column holds the decimal text; LIKE with no wildcard matches it
    // also where a table stores it as an integer.
    if (!ejecutar(query, c, sql, mensaje, QVariant(QString::number(id)), true))
        return lista;
    T registro = registroInicial<T>();
    while (query.next()) {
        FilaLeida f(query, c.modo);
        if (!filaAdmitida<T>(f, plan))
            continue;
        decodificar(f, registro);
        lista.append(registro);
    }
    return lista;
}

template <typename T>
QMap<int, T> leerTablaPorId(const ContextoLectura &c, const char *sql, const char *mensaje)
{
    QMap<int, T> mapa;
    QSqlQuery query(c.db);
    if (!ejecutar(query, c, sql, mensaje))
        return mapa;
    while (query.next()) {
        FilaLeida f(query, c.modo);
        T registro;
        decodificar(f, registro);
        mapa.insert(registro.id, registro);
    }
    return mapa;
}

template <typename T, typename Decodificador>
QMap<quint64, QList<T>> leerTablaPorMujer(const ContextoLectura &c, const char *sql,
                                          const char *mensaje, Decodificador decodificador,
                                          Plan plan = Plan::Todos)
{
    QMap<quint64, QList<T>> mapa;
    QSqlQuery query(c.db);
    if (!ejecutar(query, c, sql, mensaje))
        return mapa;
    while (query.next()) {
        FilaLeida f(query, c.modo);
        if (!filaAdmitida<T>(f, plan))
            continue;
        T registro = registroInicial<T>();
        decodificador(f, registro);
        mapa[registro.id].append(registro);
    }
    return mapa;
}

template <typename T>
QMap<quint64, QList<T>> leerTablaPorMujer(const ContextoLectura &c, const char *sql,
                                          const char *mensaje, Plan plan = Plan::Todos)
{
    return leerTablaPorMujer<T>(
        c, sql, mensaje, [](const FilaLeida &f, T &r) { decodificar(f, r); }, plan);
}

} // namespace

#define CONTEXTO                                                                                   \
    ContextoLectura                                                                                \
    {                                                                                              \
        db, tipoInstalacion, pathLog                                                               \
    }

objetoAuxiliar::datosAtenpro leerBaseDatos::leerDatosAtenpro(QSqlDatabase db, int id)
{
    return leerUno<OA::datosAtenpro>(CONTEXTO, "SELECT * FROM datosAtenpro WHERE id = ?", id,
                                     "Error en la consula de los Datos de Atenpro: ");
}

objetoAuxiliar::datosBaja leerBaseDatos::leerDatosBaja(QSqlDatabase db, int id)
{
    return leerUno<OA::datosBaja>(CONTEXTO, "SELECT * FROM datosBaja WHERE id = ?", id,
                                  "Error en la consula de los Datos de Baja: ");
}

objetoAuxiliar::datosVivienda leerBaseDatos::leerDatosVivienda(QSqlDatabase db, int id)
{
    return leerUno<OA::datosVivienda>(CONTEXTO, "SELECT * FROM datosVivienda WHERE id = ?", id,
                                      "Error en la consula de los datos de Vivienda: ");
}

objetoAuxiliar::datosAsistencia leerBaseDatos::leerAsistencia(QSqlDatabase db, int id)
{
    return leerUno<OA::datosAsistencia>(CONTEXTO, "SELECT * FROM tipoAsistencia WHERE id = ?", id,
                                        "Error en la consula de los Datos de Asistencia: ");
}

QList<objetoAuxiliar::datosAgresor> leerBaseDatos::leerAgresores(QSqlDatabase db, quint64 id)
{
    return leerDeMujer<OA::datosAgresor>(CONTEXTO, "SELECT * FROM Agresor WHERE id LIKE :id", id,
                                         "Error en la consula de los Agresores: ");
}

QList<objetoAuxiliar::datosCita> leerBaseDatos::leerCitas(QSqlDatabase db, quint64 id)
{
    return leerDeMujer<OA::datosCita>(CONTEXTO, "SELECT * FROM Citas WHERE id LIKE :id", id,
                                      "Error en la consula de las Citas: ");
}

QList<objetoAuxiliar::datosDependiente> leerBaseDatos::leerDependientes(QSqlDatabase db, quint64 id)
{
    return leerDeMujer<OA::datosDependiente>(CONTEXTO,
                                             "SELECT * FROM Dependiente WHERE id LIKE :id", id,
                                             "Error en la consula de Dependientes: ");
}

QList<objetoAuxiliar::derivaciones> leerBaseDatos::leerDerivaciones(QSqlDatabase db, quint64 id)
{
    return leerDeMujer<OA::derivaciones>(CONTEXTO, "SELECT * FROM Derivaciones WHERE id LIKE :id",
                                         id, "Error en la consula de las Derivaciones: ");
}

QList<objetoAuxiliar::ayudasEconomicas> leerBaseDatos::leerAyudas(QSqlDatabase db, quint64 id)
{
    return leerDeMujer<OA::ayudasEconomicas>(CONTEXTO, "SELECT * FROM Ayudas WHERE id LIKE :id", id,
                                             "Error en la consula de las Ayudas: ");
}

QList<objetoAuxiliar::incidenciaAtenpro> leerBaseDatos::leerIncidenciasAtenpro(QSqlDatabase db,
                                                                               quint64 id)
{
    return leerDeMujer<OA::incidenciaAtenpro>(
        CONTEXTO, "SELECT * FROM datosIncidenciasAtenpro WHERE id LIKE :id", id,
        "Error en la consula de las Incidencias Atenpro: ");
}

QList<objetoAuxiliar::centroEmergencia> leerBaseDatos::leerCentrosEmergencia(QSqlDatabase db,
                                                                             quint64 id)
{
    return leerDeMujer<OA::centroEmergencia>(
        CONTEXTO, "SELECT * FROM datosCentroEmergencia WHERE id LIKE :id", id,
        "Error en la consula de las Solicitudes de Centro de Emergencia: ");
}

QList<objetoAuxiliar::datosOrdenJudicial> leerBaseDatos::leerOrdenesJudiciales(QSqlDatabase db,
                                                                               quint64 id)
{
    return leerDeMujer<OA::datosOrdenJudicial>(CONTEXTO,
                                               "SELECT * FROM OrdenJudicial WHERE id LIKE :id", id,
                                               "Error en la consula de la Orden Judical: ");
}

QList<objetoAuxiliar::datosViolencia> leerBaseDatos::leerViolencias(QSqlDatabase db, quint64 id)
{
    return leerDeMujer<OA::datosViolencia>(CONTEXTO,
                                           "SELECT * FROM tipoViolencias WHERE id LIKE :id", id,
                                           "Error en la consula de las Violencias: ");
}

QList<objetoAuxiliar::ficheros> leerBaseDatos::leerFicheros(QSqlDatabase db, quint64 id)
{
    return leerDeMujer<OA::ficheros>(CONTEXTO, "SELECT * FROM Ficheros WHERE id LIKE :id", id,
                                     "Error en la consula de los Ficheros: ");
}

QList<objetoAuxiliar::tipoEscalaRiesgo> leerBaseDatos::leerEscalaRiesgo(QSqlDatabase db, quint64 id)
{
    return leerDeMujer<OA::tipoEscalaRiesgo>(CONTEXTO,
                                             "SELECT * FROM escalaRiesgo WHERE id LIKE :id", id,
                                             "Error en la consula de la Escala Riesgo: ");
}

QList<objetoAuxiliar::datosPlanIndividualizado>
leerBaseDatos::leerPlanIndividualizado(QSqlDatabase db, quint64 id)
{
    return leerDeMujer<OA::datosPlanIndividualizado>(
        CONTEXTO, "SELECT * FROM planIndividualizado WHERE id LIKE :id", id,
        "Error en la consula de la Plan Individual: ", Plan::Mujer);
}

QList<objetoAuxiliar::datosPlanIndividualizado>
leerBaseDatos::leerPlanIndividualizadoMenor(QSqlDatabase db, quint64 id)
{
    return leerDeMujer<OA::datosPlanIndividualizado>(
        CONTEXTO, "SELECT * FROM planIndividualizado WHERE id LIKE :id", id,
        "Error en la consula de la Plan Individual: ", Plan::Menor);
}

QList<objetoAuxiliar::datosEvaluacionInicial> leerBaseDatos::leerEvaluacionInicial(QSqlDatabase db,
                                                                                   quint64 id)
{
    return leerDeMujer<OA::datosEvaluacionInicial>(
        CONTEXTO, "SELECT * FROM evaluacionInicial WHERE id LIKE :id", id,
        "Error en la consula de la Evaluacion Inicial: ");
}

QMap<int, objetoAuxiliar::datosBaja> leerBaseDatos::leerTodosDatosBaja(QSqlDatabase db)
{
    return leerTablaPorId<OA::datosBaja>(CONTEXTO, "SELECT * FROM datosBaja",
                                         "Error en la consula la base de datos Baja: ");
}

QMap<int, objetoAuxiliar::datosAsistencia> leerBaseDatos::leerTodasAsistencias(QSqlDatabase db)
{
    return leerTablaPorId<OA::datosAsistencia>(CONTEXTO, "SELECT * FROM tipoAsistencia",
                                               "Error en la consula la base de datos Asistencia: ");
}

QMap<int, objetoAuxiliar::datosVivienda> leerBaseDatos::leerTodasViviendas(QSqlDatabase db)
{
    return leerTablaPorId<OA::datosVivienda>(CONTEXTO, "SELECT * FROM datosVivienda",
                                             "Error en la consula de todas las Viviendas: ");
}

QMap<int, objetoAuxiliar::datosAtenpro> leerBaseDatos::leerTodosDatosAtenpro(QSqlDatabase db)
{
    return leerTablaPorId<OA::datosAtenpro>(CONTEXTO, "SELECT * FROM datosAtenpro",
                                            "Error en la consula de todas los datos Atenpro: ");
}

QMap<quint64, QList<objetoAuxiliar::datosAgresor>>
leerBaseDatos::leerTodosAgresores(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::datosAgresor>(CONTEXTO, "SELECT * FROM Agresor",
                                               "Error en la consula de todos los Agresores: ");
}

QMap<quint64, QList<objetoAuxiliar::datosCita>> leerBaseDatos::leerTodasCitas(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::datosCita>(CONTEXTO, "SELECT * FROM Citas",
                                            "Error en la consula de todas las Citas: ");
}

QMap<quint64, QList<objetoAuxiliar::datosCita>>
leerBaseDatos::leerTodasCitasResumen(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::datosCita>(
        CONTEXTO,
        "SELECT indexDB, id, fechaCreacion, fechaCita, profesional, tipoCita, tipoCitaGrupal, "
        "tipoCitaOtra, acude, modalidadCita, listaEspera FROM Citas",
        "Error en la consula de todas las Citas: ", [](const FilaLeida &f, OA::datosCita &r) {
            decodificarResumen(f, r);
        });
}

QMap<quint64, QList<objetoAuxiliar::datosDependiente>>
leerBaseDatos::leerTodosDependientes(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::datosDependiente>(
        CONTEXTO, "SELECT * FROM Dependiente", "Error en la consula de todos los Dependientes: ");
}

QMap<quint64, QList<objetoAuxiliar::derivaciones>>
leerBaseDatos::leerTodasDerivaciones(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::derivaciones>(CONTEXTO, "SELECT * FROM Derivaciones",
                                               "Error en la consula de todas las Derivaciones: ");
}

QMap<quint64, QList<objetoAuxiliar::ayudasEconomicas>>
leerBaseDatos::leerTodasAyudas(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::ayudasEconomicas>(CONTEXTO, "SELECT * FROM Ayudas",
                                                   "Error en la consula de todas las Ayudas: ");
}

QMap<quint64, QList<objetoAuxiliar::incidenciaAtenpro>>
leerBaseDatos::leerTodasIncidenciasAtenpro(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::incidenciaAtenpro>(
        CONTEXTO, "SELECT * FROM datosIncidenciasAtenpro",
        "Error en la consula de todas las Incidencias Atenpro: ");
}

QMap<quint64, QList<objetoAuxiliar::centroEmergencia>>
leerBaseDatos::leerTodosCentrosEmergencia(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::centroEmergencia>(
        CONTEXTO, "SELECT * FROM datosCentroEmergencia",
        "Error en la consula de todas las Solicitudes de Centro de Emergencia: ");
}

QMap<quint64, QList<objetoAuxiliar::datosOrdenJudicial>>
leerBaseDatos::leerTodasOrdenesJudiciales(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::datosOrdenJudicial>(
        CONTEXTO, "SELECT * FROM OrdenJudicial",
        "Error en la consula de todas las Ordenes Judiciales: ");
}

QMap<quint64, QList<objetoAuxiliar::datosViolencia>>
leerBaseDatos::leerTodasViolencias(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::datosViolencia>(CONTEXTO, "SELECT * FROM tipoViolencias",
                                                 "Error en la consula de todas las Violencias: ");
}

QMap<quint64, QList<objetoAuxiliar::ficheros>> leerBaseDatos::leerTodosFicheros(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::ficheros>(CONTEXTO, "SELECT * FROM Ficheros",
                                           "Error en la consula de todos los Ficheros: ");
}

QMap<quint64, QList<objetoAuxiliar::tipoEscalaRiesgo>>
leerBaseDatos::leerTodasEscalasRiesgo(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::tipoEscalaRiesgo>(
        CONTEXTO, "SELECT * FROM escalaRiesgo",
        "Error en la consula de todas las Escalas de Riesgos: ");
}

QMap<quint64, QList<objetoAuxiliar::datosPlanIndividualizado>>
leerBaseDatos::leerTodosPlanesIndividualizados(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::datosPlanIndividualizado>(
        CONTEXTO, "SELECT * FROM planIndividualizado",
        "Error en la consula de todos los Planes Individuales: ", Plan::Mujer);
}

QMap<quint64, QList<objetoAuxiliar::datosPlanIndividualizado>>
leerBaseDatos::leerTodosPlanesIndividualizadosMenor(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::datosPlanIndividualizado>(
        CONTEXTO, "SELECT * FROM planIndividualizado",
        "Error en la consula de todos los Planes Individuales: ", Plan::Menor);
}

QMap<quint64, QList<objetoAuxiliar::datosEvaluacionInicial>>
leerBaseDatos::leerTodasEvaluacionesIniciales(QSqlDatabase db)
{
    return leerTablaPorMujer<OA::datosEvaluacionInicial>(
        CONTEXTO, "SELECT * FROM evaluacionInicial",
        "Error en la consula de todas las Evaluaciones Individuales: ");
}

#undef CONTEXTO
