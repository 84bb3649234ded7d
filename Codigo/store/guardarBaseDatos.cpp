#include "store/guardarBaseDatos.h"

#include "store/dialectoBaseDatos.h"
#include "core/registroLog.h"
#include "core/estadoFila.h"
#include "core/tiposInstalacion.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>

#include <iterator>

namespace {

const char *const formatoFecha = "dd/MM/yyyy";
const char *const formatoFechaHora = "dd/MM/yyyy - HH:mm";
const char *const formatoFechaPlana = "yyyy-MM-dd";

// The child tables with the woman's id in column `id`, in the order of a save.
const char *const tablasHijas[] = {
    "Agresor",
    "Citas",
    "Derivaciones",
    "Dependiente",
    "OrdenJudicial",
    "tipoViolencias",
    "Ayudas",
    "datosIncidenciasAtenpro",
    "datosCentroEmergencia",
    "Ficheros",
    "escalaRiesgo",
    "planIndividualizado",
    "evaluacionInicial",
};

// Without a window to show it in, a warning for the user goes to the session
// log; the controller hands the writer its message box.
guardarBaseDatos::avisoUsuario avisoEnLog(const QString &pathLog)
{
    return [pathLog](const QString &texto, const QString &informativo) {
        escribirLog(Errores, texto + QStringLiteral(" - ") + informativo, pathLog);
    };
}

} // namespace

guardarBaseDatos::guardarBaseDatos(QSqlDatabase baseDatos,
                                   objetoAuxiliar::datosAyuntamiento datosInstalacion,
                                   QString pathLog, QString pathDb)
    : QObject(nullptr)
    , baseDatos(baseDatos)
    , pathLog(pathLog)
    , pathDb(pathDb)
    , datosInstalacion(datosInstalacion)
    , aviso(avisoEnLog(pathLog))
{ }

void guardarBaseDatos::setAvisoUsuario(avisoUsuario nuevoAviso)
{
    aviso = nuevoAviso ? nuevoAviso : avisoEnLog(pathLog);
}

void guardarBaseDatos::log(quint8 tipo, const QString &textoLog) const
{
    escribirLog(tipoLog(tipo), textoLog, pathLog);
}

// ---------------------------------------------------------------------------
// Stored forms
// ---------------------------------------------------------------------------

QVariant guardarBaseDatos::texto(const QString &valor) const
{
    return objetoAuxiliar::cifrarTexto(valor, datosInstalacion.tipoInstalacion);
}

QVariant guardarBaseDatos::fecha(const QDate &valor) const
{
    return texto(valor.isValid() ? valor.toString(formatoFecha) : QString());
}

QVariant guardarBaseDatos::fechaHora(const QDateTime &valor) const
{
    return texto(valor.isValid() ? valor.toString(formatoFechaHora) : QString());
}

QVariant guardarBaseDatos::fechaPlana(const QDate &valor)
{
    return valor.isValid() ? valor.toString(formatoFechaPlana) : QString();
}

QVariant guardarBaseDatos::idMujerTexto(quint64 id)
{
    return QString::number(id);
}

QVariant guardarBaseDatos::entero(int valor)
{
    return valor;
}

QVariant guardarBaseDatos::codigo(quint8 valor)
{
    return int(valor);
}

QVariant guardarBaseDatos::booleano(bool valor)
{
    return valor ? 1 : 0;
}

QVariant guardarBaseDatos::sinValor()
{
    return QVariant(QVariant::Int);
}

QString guardarBaseDatos::textoObservaciones(const QString &observaciones,
                                             quint8 situacionLegalInicial)
{
    QJsonObject objeto;
    objeto.insert(QStringLiteral("observaciones"), observaciones);
    objeto.insert(QStringLiteral("situacionLegalInicial"), int(situacionLegalInicial));
    return QString::fromUtf8(QJsonDocument(objeto).toJson(QJsonDocument::Indented));
}

// ---------------------------------------------------------------------------
// Statement mechanics
// ---------------------------------------------------------------------------

bool guardarBaseDatos::ejecutar(QSqlQuery &consulta, const QString &sql, const campos &valores)
{
    if (!consulta.prepare(sql))
        return false;
    for (const campo &c : valores)
        consulta.bindValue(QLatin1Char(':') + c.columna, c.valor);
    return consulta.exec();
}

guardarBaseDatos::accionFila guardarBaseDatos::accionHija(int indexDB, int estado)
{
    if (indexDB > 0) {
        switch (estado) {
        case estadoFila::Nueva: return accionFila::Insertar;
        case estadoFila::Editada: return accionFila::Actualizar;
        case estadoFila::Eliminar: return accionFila::Eliminar;
        default: return accionFila::Nada;
        }
    }
    // Never stored: inserted whatever its state, unless it was removed again.
    return estado == estadoFila::Eliminar ? accionFila::Eliminar : accionFila::Insertar;
}

guardarBaseDatos::resultadoFila guardarBaseDatos::guardarFilaHija(const textosHija &t, int indexDB,
                                                                  int estado, quint64 id,
                                                                  const campos &columnas)
{
    resultadoFila resultado;
    const accionFila accion = accionHija(indexDB, estado);
    const QString idTexto = QString::number(id);
    QSqlQuery consulta(baseDatos);

    auto textoError = [&](const char *prefijo) {
        return t.errorConIdMujer ? QString::fromUtf8(prefijo) + idTexto + QStringLiteral(" error: ")
                + consulta.lastError().text()
                                 : QString::fromUtf8(prefijo) + consulta.lastError().text();
    };

    switch (accion) {
    case accionFila::Nada: resultado.clave = indexDB; return resultado;

    case accionFila::Eliminar: {
        log(Modificacion_Datos,
            QString::fromUtf8(t.eliminando) + QString::number(indexDB)
                + QStringLiteral(" del registro: ") + idTexto);
        const QString sql
            = QStringLiteral("DELETE FROM %1 WHERE indexDB=:indexdb;").arg(QLatin1String(t.tabla));
        if (!ejecutar(consulta, sql, {{QStringLiteral("indexdb"), indexDB}})) {
            log(Errores, textoError(t.errorEliminar));
            resultado.correcto = false;
        }
        return resultado;
    }

    case accionFila::Insertar:
    case accionFila::Actualizar: break;
    }

    campos valores;
    valores.reserve(columnas.size() + 2);
    valores.append({QStringLiteral("id"), idMujerTexto(id)});
    valores += columnas;

    QStringList nombres;
    for (const campo &c : valores)
        nombres << c.columna;

    QString sql;
    if (accion == accionFila::Insertar) {
        log(Modificacion_Datos, QString::fromUtf8(t.nuevo));
        sql = QStringLiteral("INSERT INTO %1 (%2)VALUES (:%3);")
                  .arg(QLatin1String(t.tabla), nombres.join(QLatin1Char(',')),
                       nombres.join(QStringLiteral(",:")));
    } else {
        log(Modificacion_Datos,
            QString::fromUtf8(t.actualizando) + QString::number(indexDB)
                + QStringLiteral(" del registro: ") + idTexto);
        QStringList asignaciones;
        for (const QString &n : nombres)
            asignaciones << n + QStringLiteral("=:") + n;
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE indexDB=:indexdb")
                  .arg(QLatin1String(t.tabla), asignaciones.join(QLatin1Char(',')));
        valores.append({QStringLiteral("indexdb"), indexDB});
    }

    if (!ejecutar(consulta, sql, valores)) {
        log(Errores, textoError(t.errorGuardar));
        resultado.correcto = false;
        return resultado;
    }
    if (accion == accionFila::Actualizar) {
        resultado.clave = indexDB;
        return resultado;
    }
    resultado.clave = dialectoBaseDatos::claveInsertada(consulta, baseDatos);
    if (resultado.clave == 0) {
        log(Errores,
            QString::fromUtf8(t.errorGuardar)
                + QStringLiteral("no se ha podido obtener la clave de la fila nueva"));
        resultado.correcto = false;
    }
    return resultado;
}

guardarBaseDatos::resultadoFila guardarBaseDatos::guardarFilaUnoAUno(const textosUnoAUno &t, int id,
                                                                     int estado,
                                                                     const campos &columnas)
{
    resultadoFila resultado;
    bool insertar = false;
    if (id == 0) {
        if (estado == estadoFila::Eliminar)
            return resultado; // never stored and removed: no row, link 0
        insertar = true;
    } else if (estado == estadoFila::Nueva) {
        insertar = true;
    } else if (estado != estadoFila::Editada) {
        resultado.clave = id; // unchanged, or marked 3: one-to-one rows are never deleted
        return resultado;
    }

    QStringList nombres;
    for (const campo &c : columnas)
        nombres << c.columna;

    campos valores = columnas;
    QString sql;
    if (insertar) {
        log(Modificacion_Datos,
            t.nuevoConId ? QString::fromUtf8(t.nuevo) + QString::number(id)
                         : QString::fromUtf8(t.nuevo));
        sql = QStringLiteral("INSERT INTO %1 (%2)VALUES (:%3)")
                  .arg(QLatin1String(t.tabla), nombres.join(QLatin1Char(',')),
                       nombres.join(QStringLiteral(",:")));
    } else {
        log(Modificacion_Datos, QString::fromUtf8(t.actualizando) + QString::number(id));
        QStringList asignaciones;
        for (const QString &n : nombres)
            asignaciones << n + QStringLiteral("=:") + n;
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE id=:indexdb")
                  .arg(QLatin1String(t.tabla), asignaciones.join(QLatin1Char(',')));
        valores.append({QStringLiteral("indexdb"), id});
    }

    QSqlQuery consulta(baseDatos);
    if (!ejecutar(consulta, sql, valores)) {
        log(Errores, QString::fromUtf8(t.error) + consulta.lastError().text());
        resultado.correcto = false;
        return resultado;
    }
    if (!insertar) {
        resultado.clave = id;
        return resultado;
    }
    resultado.clave = dialectoBaseDatos::claveInsertada(consulta, baseDatos);
    if (resultado.clave == 0) {
        log(Errores,
            QString::fromUtf8(t.error)
                + QStringLiteral("no se ha podido obtener la clave de la fila nueva"));
        resultado.correcto = false;
    }
    return resultado;
}

// ---------------------------------------------------------------------------
// One-to-one rows
// ---------------------------------------------------------------------------

guardarBaseDatos::resultadoFila
guardarBaseDatos::guardarDatosVivienda(objetoAuxiliar::datosVivienda v)
{
    static const textosUnoAUno t{
        "datosVivienda", "Nuevo Datos Vivienda", false,
        "Actualizando Datos Vivienda: ", "Error al modificar los datosVivienda: "};
    return guardarFilaUnoAUno(t, v.id, v.estadoEnBaseDatos,
                              {
                                  {"estadoVivienda", codigo(v.estadoVivienda)},
                                  {"estadoViviendaOtro", texto(v.estadoViviendaOtro)},
                                  {"situacionConvivencia", codigo(v.situacionConvivencia)},
                                  {"numeroHijosMayores", entero(v.numeroHijosMayores)},
                                  {"numeroHijosMenores", entero(v.numeroHijosMenores)},
                                  {"numeroFamiliaDependiente", entero(v.numeroFamiliaDependiente)},
                                  {"animalesCompania", entero(v.animalesCompania)},
                                  {"activacionVIOPET", entero(v.activacionVIOPET)},
                                  {"fechaActivacionVIOPET", fecha(v.fechaActivacionVIOPET)},
                                  {"visitasPaternas", codigo(v.visitasPaternas)},
                              });
}

guardarBaseDatos::resultadoFila
guardarBaseDatos::guardarDatosAtenpro(objetoAuxiliar::datosAtenpro a)
{
    static const textosUnoAUno t{
        "datosAtenpro", "Nuevos Datos ATENPRO: ", true,
        "Actualizando Datos ATENPRO: ", "Error al ejecutar la Query de Datos Atenpro: "};
    log(Modificacion_Datos, QStringLiteral("Modificando Datos ATENPRO: ") + QString::number(a.id));
    return guardarFilaUnoAUno(t, a.id, a.estadoEnBaseDatos,
                              {
                                  {"numero", texto(a.numero)},
                                  {"fechaAlta", fecha(a.fechaAlta)},
                                  {"fechaBaja", fecha(a.fechaBaja)},
                                  {"fechaVencimiento", fecha(a.fechaVencimiento)},
                                  {"tipoGestion", codigo(a.tipoGestion)},
                              });
}

guardarBaseDatos::resultadoFila
guardarBaseDatos::guardarDatosAsistencia(objetoAuxiliar::datosAsistencia a)
{
    static const textosUnoAUno t{
        "tipoAsistencia", "Nuevo Dato Asistencia", false,
        "Actualizando Dato Asistencia: ", "Error al ejecutar la Query de datos de Asistencia: "};
    return guardarFilaUnoAUno(t, a.id, a.estadoEnBaseDatos,
                              {
                                  {"altaFecha", fecha(a.altaFecha)},
                                  {"bajaFecha", fecha(a.bajaFecha)},
                                  {"motivoBaja", codigo(a.motivoBaja)},
                                  {"motivoBajaOtro", texto(a.motivoBajaOtro)},
                              });
}

guardarBaseDatos::resultadoFila guardarBaseDatos::guardarDatosBaja(objetoAuxiliar::datosBaja b)
{
    static const textosUnoAUno t{"datosBaja", "Nuevo Dato Baja", false, "Actualizando Dato Baja: ",
                                 "Error al ejecutar la Query de Datos Baja: "};
    return guardarFilaUnoAUno(t, b.id, b.estadoEnBaseDatos,
                              {
                                  {"baja", booleano(b.baja)},
                                  {"fechaBaja", fecha(b.fechaBaja)},
                                  {"fechaBajaExpediente", fecha(b.fechaBajaExpediente)},
                                  {"profesionalBaja", entero(b.profesionalBaja)},
                                  {"motivoBaja", codigo(b.motivoBaja)},
                                  {"motivoBajaOtro", texto(b.motivoBajaOtro)},
                              });
}

// ---------------------------------------------------------------------------
// Child rows
// ---------------------------------------------------------------------------

guardarBaseDatos::resultadoFila guardarBaseDatos::guardarAgresor(objetoAuxiliar::datosAgresor a)
{
    static const textosHija t{"Agresor",
                              "Nuevo registro de Agresor de la mujer",
                              "Actualizacion del Agresor: ",
                              "Eliminado el Agresor: ",
                              "Error al modificar el Agresor de la mujer:",
                              "Error al eliminar el Agresor de la mujer:",
                              true};
    return guardarFilaHija(t, a.indexDB, a.estadoEnBaseDatos, a.id,
                           {
                               {"nombre", texto(a.nombre)},
                               {"apellido1", texto(a.apellido1)},
                               {"apellido2", texto(a.apellido2)},
                               {"fechaNacimiento", fecha(a.fechaNacimiento)},
                               {"rangoEdad", codigo(a.rangoEdad)},
                               {"dni", texto(a.dni)},
                               {"telefonoCasa", texto(a.telefonoCasa)},
                               {"telefonoTrabajo", texto(a.telefonoTrabajo)},
                               {"telefonoMovil", texto(a.telefonoMovil)},
                               {"paisOrigen", texto(a.paisOrigen)},
                               {"zonaGeografica", texto(a.zonaGeografica)},
                               {"situacionLaboral", codigo(a.situacionLaboral)},
                               {"nivelEstudios", codigo(a.nivelEstudios)},
                               {"relacionAgresor", entero(a.relacionAgresor)},
                               {"relacionAgresorOtro", texto(a.relacionAgresorOtro)},
                               {"situacionLegal", codigo(a.situacionLegal)},
                               {"convivenciaVictima", booleano(a.convivenciaVictima)},
                               {"tiempoRelacion", entero(a.tiempoRelacion)},
                               {"observaciones", texto(a.observaciones)},
                           });
}

guardarBaseDatos::resultadoFila
guardarBaseDatos::guardarFilaCita(const objetoAuxiliar::datosCita &c)
{
    static const textosHija t{"Citas",
                              "Nueva Cita del Registro",
                              "Actualizando Cita: ",
                              "Eliminando Cita: ",
                              "Error al modificar la cita de la mujer:",
                              "Error al eliminar la cita de la mujer:",
                              true};
    return guardarFilaHija(t, c.indexDB, c.estadoEnBaseDatos, c.id,
                           {
                               {"fechaCreacion", fecha(c.fechaCreacion)},
                               {"fechaCita", fechaHora(c.fechaCita)},
                               {"profesional", entero(c.profesional)},
                               {"tipoCita", entero(c.tipoCita)},
                               {"tipoCitaOtra", texto(c.tipoCitaOtra)},
                               {"tipoCitaGrupal", entero(c.tipoCitaGrupal)},
                               {"acude", entero(c.acude)},
                               {"modalidadCita", entero(c.modalidadCita)},
                               {"listaEspera", booleano(c.listaEspera)},
                               {"emergenciaVG", entero(c.emergenciaVG)},
                               {"valoracionRiesgo", entero(c.valoracionRiesgo)},
                               {"comentarioEmergencia", texto(c.comentarioEmergencia)},
                               {"citaConjunta", codigo(c.citaConjunta)},
                               {"seguimiento", texto(c.seguimiento)},
                               {"observaciones", texto(c.observaciones)},
                           });
}

int guardarBaseDatos::guardarCita(objetoAuxiliar::datosCita cita)
{
    const resultadoFila r = guardarFilaCita(cita);
    return r.correcto ? r.clave : 0;
}

guardarBaseDatos::resultadoFila guardarBaseDatos::guardarDerivacion(objetoAuxiliar::derivaciones d)
{
    static const textosHija t{"Derivaciones",
                              "Nueva Derivacion del registro",
                              "Actualizando Derivacion: ",
                              "Eliminando Derivacion: ",
                              "Error al modificar las derivaciones: ",
                              "Error al eliminar la derivacion: ",
                              false};
    return guardarFilaHija(t, d.indexDB, d.estadoEnBaseDatos, d.id,
                           {
                               {"fechaCita", fecha(d.fechaCita)},
                               {"destino", entero(d.destino)},
                               {"destinoOtro", texto(d.destinoOtro)},
                               {"profesional", entero(d.profesional)},
                           });
}

guardarBaseDatos::resultadoFila
guardarBaseDatos::guardarDependiente(objetoAuxiliar::datosDependiente d)
{
    static const textosHija t{"Dependiente",
                              "Nuevo Dependiente del Registro",
                              "Actualizando Dependiente: ",
                              "Eliminando Dependiente: ",
                              "Error al modificar datos de dependiente: ",
                              "Error al eliminar el dependiente: ",
                              false};
    return guardarFilaHija(
        t, d.indexDB, d.estadoEnBaseDatos, d.id,
        {
            {"parentesco", entero(d.parentesco)},
            {"parentescoOtro", texto(d.parentescoOtro)},
            {"nombre", texto(d.nombre)},
            {"apellido1", texto(d.apellido1)},
            {"apellido2", texto(d.apellido2)},
            {"fechaNacimiento", fecha(d.fechaNacimiento)},
            {"ocupacion", texto(d.ocupacion)},
            {"centroEscolar", texto(d.centroEscolar)},
            {"cuestionarioSintomas", entero(d.cuestionarioSintomas)},
            {"cuestionarioSintomasResultado", texto(d.cuestionarioSintomasResultado)},
            {"discapacidadFisica", booleano(d.discapacidadFisica)},
            {"discapacidadPsiquica", booleano(d.discapacidadPsiquica)},
            {"discapacidadPsiquicaEnfermedad", booleano(d.discapacidadPsiquicaEnfermedad)},
            {"discapacidadSensorial", booleano(d.discapacidadSensorial)},
            {"discapacidadDescripcion", texto(d.discapacidadDescripcion)},
            {"custodia", codigo(d.custodia)},
            {"custodiaComentarios", texto(d.custodiaComentarios)},
        });
}

guardarBaseDatos::resultadoFila
guardarBaseDatos::guardarOrdenJudicial(objetoAuxiliar::datosOrdenJudicial o)
{
    static const textosHija t{"OrdenJudicial",
                              "Nueva Orden Judicial del registro",
                              "Actualizando Orden Judicial: ",
                              "Eliminando Orden Judicial: ",
                              "Error al modificar la orden judicial: ",
                              "Error al eliminar la Orden judicial: ",
                              false};
    return guardarFilaHija(t, o.indexDB, o.estadoEnBaseDatos, o.id,
                           {
                               {"ordenDeProteccion", booleano(o.ordenDeProteccion)},
                               {"tipoOrden", entero(o.tipoOrden)},
                               {"comentariosOrden", texto(o.comentariosOrden)},
                               {"juzgado", texto(o.juzgado)},
                               {"violenciaOrden", sinValor()},
                               {"momentoJuridico", entero(o.momentoJuridico)},
                               {"momentoJuridicoOtro", texto(o.momentoJuridicoOtro)},
                               {"victimaImputada", entero(o.victimaImputada)},
                               {"victimaImputadaOtro", texto(o.victimaImputadaOtro)},
                               {"abogadoTipo", codigo(o.abogadoTipo)},
                               {"nombreAbogado", texto(o.nombreAbogado)},
                               {"telefonoAbogado", texto(o.telefonoAbogado)},
                               {"inicioOrden", fecha(o.inicioOrden)},
                               {"finOrden", fecha(o.finOrden)},
                               {"denuncia", booleano(o.denuncia)},
                           });
}

guardarBaseDatos::resultadoFila guardarBaseDatos::guardarViolencia(objetoAuxiliar::datosViolencia v)
{
    static const textosHija t{"tipoViolencias",
                              "Nueva Violencia del registro",
                              "Actualizando Violencia: ",
                              "Eliminando la Violencia: ",
                              "Error al modificar el tipo de datosGuardar: ",
                              "Error al eliminar el tipo de datosGuardar: ",
                              false};
    return guardarFilaHija(t, v.indexDB, v.estadoEnBaseDatos, v.id,
                           {
                               {"violenciaSufrida", codigo(v.violenciaSufrida)},
                               {"violenciaSufridaOtro", texto(v.violenciaSufridaOtro)},
                           });
}

guardarBaseDatos::resultadoFila guardarBaseDatos::guardarAyuda(objetoAuxiliar::ayudasEconomicas a)
{
    static const textosHija t{"Ayudas",
                              "Nueva Ayuda del registro",
                              "Actualizando Ayuda: ",
                              "Eliminando Ayuda: ",
                              "Error al modificar las ayudas: ",
                              "Error al eliminar la Ayuda: ",
                              false};
    return guardarFilaHija(t, a.indexDB, a.estadoEnBaseDatos, a.id,
                           {
                               {"tipoAyuda", entero(a.tipoAyuda)},
                               {"cuantia", texto(a.cuantia)},
                               {"estadoAyuda", entero(a.estadoAyuda)},
                               {"fechaDecreto", fecha(a.fechaDecreto)},
                               {"fechaVencimiento", fecha(a.fechaVencimiento)},
                               {"tipoAyudaOtra", texto(a.tipoAyudaOtra)},
                           });
}

guardarBaseDatos::resultadoFila
guardarBaseDatos::guardarIncidenciaAtenpro(objetoAuxiliar::incidenciaAtenpro i)
{
    static const textosHija t{"datosIncidenciasAtenpro",
                              "Nueva Incidencia Atenpro del registro",
                              "Actualizando Incidencia Atenpro: ",
                              "Eliminando Incidencia Atenpro: ",
                              "Error al modificar el registro Atenpro: ",
                              "Error al eliminar el Atenpro: ",
                              false};
    return guardarFilaHija(t, i.indexDB, i.estadoEnBaseDatos, i.id,
                           {
                               {"fechaIncidencia", fechaHora(i.fechaIncidencia)},
                               {"comentarioIncidencia", texto(i.comentarioIncidencia)},
                           });
}

guardarBaseDatos::resultadoFila
guardarBaseDatos::guardarCentroEmergencia(objetoAuxiliar::centroEmergencia c)
{
    static const textosHija t{"datosCentroEmergencia",
                              "Nueva la Solicitud Centro de Emergencia del registro",
                              "Actualizando la Solicitud Centro de Emergencia: ",
                              "Eliminando la Solicitud Centro de Emergencia: ",
                              "Error al modificar el registro Centro de Emergencia: ",
                              "Error al eliminar la Solicitud Centro de Emergencia: ",
                              false};
    return guardarFilaHija(t, c.indexDB, c.estadoEnBaseDatos, c.id,
                           {
                               {"fechaSolicitud", fecha(c.fechaSolicitud)},
                               {"comentario", texto(c.comentario)},
                               {"estadoSolicitud", QString::number(c.estadoSolicitud)},
                           });
}

guardarBaseDatos::resultadoFila
guardarBaseDatos::guardarEscalaRiesgo(objetoAuxiliar::tipoEscalaRiesgo e)
{
    static const textosHija t{"escalaRiesgo",
                              "Nueva Escala de Riesgo del registro",
                              "Actualizando Escala de Riesgo: ",
                              "Elminando Escala de Riesgo: ",
                              "Error al modificar la escala de riesgo: ",
                              "Error al eliminar la escala de riesgo: ",
                              false};
    return guardarFilaHija(t, e.indexDB, e.estadoEnBaseDatos, e.id,
                           {
                               {"indiceEscala", entero(e.indiceEscala)},
                               {"indiceRiesgo", entero(e.indiceRiesgo)},
                               {"descripcion", texto(e.descripcion)},
                           });
}

guardarBaseDatos::resultadoFila
guardarBaseDatos::guardarPlanIndividualizado(objetoAuxiliar::datosPlanIndividualizado p)
{
    static const textosHija t{"planIndividualizado",
                              "Nuevo Plan Individualizado",
                              "Actualizando Plan Individual: ",
                              "Eliminando Plan Individual: ",
                              "Error al modificar el plan individualizado: ",
                              "Error al eliminar el plan individualizado: ",
                              false};
    return guardarFilaHija(t, p.indexDB, p.estadoEnBaseDatos, p.id,
                           {
                               {"metodologia_indicador", texto(p.metodologia_indicador)},
                               {"metodologia_individual", booleano(p.metodologia_individual)},
                               {"metodologia_grupal", booleano(p.metodologia_grupal)},
                               {"profesional", entero(p.profesional)},
                               {"proxima_revision", fechaPlana(p.proxima_revision)},
                               {"indice_plan", entero(p.indice_plan)},
                           });
}

guardarBaseDatos::resultadoFila
guardarBaseDatos::guardarEvaluacionInicial(objetoAuxiliar::datosEvaluacionInicial e)
{
    static const textosHija t{"evaluacionInicial",
                              "Nuevo registro de Evaluacion Incial de la mujer",
                              "Actualizando Evaluacion Inicial: ",
                              "Eliminando Evaluacion Inicial: ",
                              "Error al modificar la Evaluacion Inicial: ",
                              "Error al eliminar la Evaluacion Inicial: ",
                              false};
    return guardarFilaHija(t, e.indexDB, e.estadoEnBaseDatos, e.id,
                           {
                               {"nombre_hijo", texto(e.nombre_hijo)},
                               {"valor", texto(e.valor)},
                               {"indice_plan", texto(e.indice_plan)},
                           });
}

// ---------------------------------------------------------------------------
// Attached files
// ---------------------------------------------------------------------------

QString guardarBaseDatos::nombreCarpetaSegura(const QString &nombre)
{
    QString seguro = nombre;
    seguro.replace(QLatin1Char('/'), QLatin1Char('_'));
    seguro.replace(QLatin1Char('\\'), QLatin1Char('_'));
    seguro.remove(QChar(0));
    while (seguro.contains(QLatin1String("..")))
        seguro.replace(QLatin1String(".."), QLatin1String("_"));
    while (seguro.startsWith(QLatin1Char('.')))
        seguro.remove(0, 1);
    return seguro;
}

QString guardarBaseDatos::nombreCopiaFichero(const QString &origen, const QString &idMujer,
                                             const QDateTime &momento)
{
    const QFileInfo info(origen);
    return info.baseName() + QLatin1Char('_') + idMujer + QLatin1Char('_')
        + momento.toString(QStringLiteral("ddMMyyHHmmsszzz")) + QLatin1Char('.') + info.suffix();
}

QString guardarBaseDatos::carpetaRaizFicheros() const
{
    if (tiposInstalacion::esServidor(datosInstalacion.tipoInstalacion))
        return pathDb;
    if (pathDb.isEmpty())
        return QString();
    return QFileInfo(pathDb).absoluteDir().canonicalPath();
}

guardarBaseDatos::resultadoFila guardarBaseDatos::guardarFichero(objetoAuxiliar::ficheros f,
                                                                 const QString &idMujer)
{
    static const textosHija t{"Ficheros",
                              "Nuevo Fichero: del registro",
                              "Actualizando Fichero: ",
                              "Eliminando Fichero: ",
                              "Error al ejecutar la Query de Ficheros: ",
                              "Error al eliminar el Fichero: ",
                              false};

    QString rutaGuardada = f.pathFichero;
    const accionFila accion = accionHija(f.indexDB, f.estadoEnBaseDatos);

    // Only a file whose row is going to be written is copied: one removed again
    // before it was ever stored leaves nothing behind.
    if (!f.guardado && (accion == accionFila::Insertar || accion == accionFila::Actualizar)) {
        const QString raiz = carpetaRaizFicheros();
        const QString carpeta = raiz + QStringLiteral("/Ficheros/")
            + nombreCarpetaSegura(objetoAuxiliar::nombreTipoProfesional(f.profesional,
                                                                        datosInstalacion))
            + QLatin1Char('/') + idMujer + QLatin1Char('/');
        // Without a root the folder would land at the top of the file system.
        if (raiz.isEmpty() || !QDir().mkpath(carpeta)) {
            log(Errores, QStringLiteral("Error al crear la carpeta: ") + carpeta);
            avisosPendientes.append({QStringLiteral("Error al crear la carpeta"),
                                     QStringLiteral("No se ha creado la carpeta: ") + carpeta});
            return resultadoFila{}; // the file is not stored; the save goes on
        }
        // An existing file is never overwritten nor shared: two files of the same
        // name attached in the same millisecond each get a copy of their own, the
        // later one stamped a millisecond on.
        QDateTime momento = QDateTime::currentDateTime();
        QString destino = carpeta + nombreCopiaFichero(f.pathFichero, idMujer, momento);
        for (int intento = 0; QFileInfo::exists(destino) && intento < 1000; ++intento) {
            momento = momento.addMSecs(1);
            destino = carpeta + nombreCopiaFichero(f.pathFichero, idMujer, momento);
        }
        if (QFileInfo::exists(destino) || !QFileInfo(f.pathFichero).isFile()
            || !QFile::copy(f.pathFichero, destino)) {
            log(Errores, QStringLiteral("Error al copiar el Fichero a la ruta: ") + destino);
            avisosPendientes.append(
                {QStringLiteral("Error al copiar el fichero"),
                 QStringLiteral("No se ha guardado el fichero: ") + f.pathFichero});
            return resultadoFila{};
        }
        copiasHechas << destino;
        rutaGuardada = destino;
    }

    return guardarFilaHija(t, f.indexDB, f.estadoEnBaseDatos, f.id,
                           {
                               {"pathFichero", texto(rutaGuardada)},
                               {"profesional", entero(f.profesional)},
                               {"comentarios", texto(f.comentarios)},
                               {"fechaSubida", fecha(f.fechaSubida)},
                           });
}

void guardarBaseDatos::deshacerCopias()
{
    for (const QString &copia : qAsConst(copiasHechas))
        QFile::remove(copia);
    copiasHechas.clear();
}

void guardarBaseDatos::mostrarAvisos()
{
    const auto avisos = avisosPendientes;
    avisosPendientes.clear();
    for (const auto &a : avisos)
        aviso(a.first, a.second);
}

// ---------------------------------------------------------------------------
// The woman's save
// ---------------------------------------------------------------------------

QSqlQuery guardarBaseDatos::crearQueryMujer(int estado)
{
    static const QStringList columnas
        = QStringLiteral("lastUpdate,numeroExpedienteMunicipal,nombre,apellido1,apellido2,"
                         "fechaNacimiento,sexo,"
                         "fechaPrimeraAtencion,annoAtencion,rangoEdad,dni,situacionLegal,"
                         "estadoCivil,estadoCivilOtro,datosVivienda,"
                         "datosAtenpro,telefonoCasa,telefonoTrabajo,telefonoMovil,direccion,"
                         "codigoPostal,municipio,provincia,"
                         "situacionLaboral,observaciones,email,expediente,"
                         "motivoConsultaEspecializada,procedenciaVictima,"
                         "procedenciaVictimaOtro,paisOrigen,dobleNacionalidad,zonaGeografica,"
                         "discapacidadFisica,discapacidadPsiquica,"
                         "discapacidadPsiquicaEnfermedad,discapacidadSensorial,"
                         "discapacidadDescripcion,problematicaNecesidades,"
                         "otroProblematicaNecesidades,centroSalud,centroSaludOtro,"
                         "serviciosSociales,nombreServiciosSociales,"
                         "saludMental,nombrePsiquiatra,parentesco,nivelEstudios,motivosSociales,"
                         "ingresos,asesoriaJuridica,"
                         "asesoriaPsicologica,asesoriaPsicologicaMenores,"
                         "asesoriaPsicologicaItinerante,asesoriaPsicologicaMunicipal,"
                         "asesoriaAtencionSocial,datosBaja")
              .split(QLatin1Char(','));

    log(Modificacion_Datos, QStringLiteral("Creando Query Mujer"));
    QSqlQuery consulta(baseDatos);
    if (estado == estadoFila::Nueva) {
        const QStringList todas = QStringList{QStringLiteral("id")} + columnas;
        consulta.prepare(QStringLiteral("INSERT INTO Mujer(%1) VALUES(:%2)")
                             .arg(todas.join(QLatin1Char(',')), todas.join(QStringLiteral(",:"))));
    } else if (estado == estadoFila::Editada) {
        QStringList asignaciones;
        for (const QString &c : columnas)
            asignaciones << c + QStringLiteral("=:") + c;
        consulta.prepare(QStringLiteral("UPDATE Mujer SET %1 WHERE indexDB=:indexdb")
                             .arg(asignaciones.join(QLatin1Char(','))));
    }
    return consulta;
}

bool guardarBaseDatos::guardarFilasDeMujer(objetoAuxiliar::datosMujer &m)
{
    const int estado = m.estadoEnBaseDatos;
    const QString idTexto = QString::number(m.id);

    QSqlQuery consulta = crearQueryMujer(estado);
    if (estado == estadoFila::Nueva)
        consulta.bindValue(QStringLiteral(":id"), idTexto);
    consulta.bindValue(QStringLiteral(":lastUpdate"),
                       QString::number(QDateTime::currentMSecsSinceEpoch()));

    // The one-to-one rows first, in the order of the woman's link columns: a failed
    // one stops the save, so no link is ever written as 0 for a row that failed.
    struct enlace
    {
        const char *columna;
        std::function<resultadoFila()> guardar;
    };
    const enlace enlaces[] = {
        {"datosVivienda", [&] { return guardarDatosVivienda(m.vivienda); }},
        {"datosAtenpro", [&] { return guardarDatosAtenpro(m.atenpro); }},
        {"asesoriaJuridica", [&] { return guardarDatosAsistencia(m.asesoriaJuridica); }},
        {"asesoriaPsicologica", [&] { return guardarDatosAsistencia(m.asesoriaPsicologica); }},
        {"asesoriaPsicologicaItinerante",
         [&] { return guardarDatosAsistencia(m.asesoriaPsicologicaItinerante); }},
        {"asesoriaPsicologicaMunicipal",
         [&] { return guardarDatosAsistencia(m.asesoriaPsicologicaMunicipal); }},
        {"asesoriaAtencionSocial",
         [&] { return guardarDatosAsistencia(m.asesoriaAtencionSocial); }},
        {"datosBaja", [&] { return guardarDatosBaja(m.baja); }},
    };

    campos valores = {
        {"numeroExpedienteMunicipal", texto(m.numeroExpedienteMunicipal)},
        {"nombre", texto(m.nombre)},
        {"apellido1", texto(m.apellido1)},
        {"apellido2", texto(m.apellido2)},
        {"fechaNacimiento", fecha(m.fechaNacimiento)},
        {"sexo", entero(m.sexo)},
        {"fechaPrimeraAtencion", fecha(m.fechaPrimeraAtencion)},
        {"annoAtencion", entero(m.annoAtencion)},
        {"rangoEdad", codigo(m.rangoEdad)},
        {"dni", texto(m.dni)},
        {"situacionLegal", codigo(m.situacionLegal)},
        {"estadoCivil", codigo(m.estadoCivil)},
        {"estadoCivilOtro", texto(m.estadoCivilOtro)},
        {"telefonoCasa", texto(m.telefonoCasa)},
        {"telefonoTrabajo", texto(m.telefonoTrabajo)},
        {"telefonoMovil", texto(m.telefonoMovil)},
        {"direccion", texto(m.direccion)},
        {"codigoPostal", texto(m.codigoPostal)},
        {"municipio", texto(m.municipio)},
        {"provincia", texto(m.provincia)},
        {"situacionLaboral", codigo(m.situacionLaboral)},
        {"observaciones", texto(textoObservaciones(m.observaciones, m.situacionLegalInicial))},
        {"email", texto(m.email)},
        {"expediente", codigo(m.expediente)},
        {"motivoConsultaEspecializada", entero(m.motivoConsultaEspecializada)},
        {"procedenciaVictima", codigo(m.procedenciaVictima)},
        {"procedenciaVictimaOtro", texto(m.procedenciaVictimaOtro)},
        {"paisOrigen", texto(m.paisOrigen)},
        {"dobleNacionalidad", texto(m.dobleNacionalidad)},
        {"zonaGeografica", texto(m.zonaGeografica)},
        {"discapacidadFisica", booleano(m.discapacidadFisica)},
        {"discapacidadPsiquica", booleano(m.discapacidadPsiquica)},
        {"discapacidadPsiquicaEnfermedad", booleano(m.discapacidadPsiquicaEnfermedad)},
        {"discapacidadSensorial", booleano(m.discapacidadSensorial)},
        {"discapacidadDescripcion", texto(m.discapacidadDescripcion)},
        {"problematicaNecesidades", codigo(m.problematicaNecesidades)},
        {"otroProblematicaNecesidades", texto(m.otroProblematicaNecesidades)},
        {"centroSalud", entero(m.centroSalud)},
        {"centroSaludOtro", texto(m.centroSaludOtro)},
        {"serviciosSociales", booleano(m.serviciosSociales)},
        {"nombreServiciosSociales", texto(m.nombreServiciosSociales)},
        {"saludMental", booleano(m.saludMental)},
        {"nombrePsiquiatra", texto(m.nombrePsiquiatra)},
        {"parentesco", entero(m.parentesco)},
        {"nivelEstudios", codigo(m.nivelEstudios)},
        {"motivosSociales", texto(m.motivosSociales)},
        {"ingresos", codigo(m.ingresos)},
        {"asesoriaPsicologicaMenores", sinValor()},
    };
    for (const enlace &e : enlaces) {
        const resultadoFila r = e.guardar();
        if (!r.correcto)
            return false;
        valores.append({QString::fromLatin1(e.columna), r.clave});
    }
    for (const campo &c : qAsConst(valores))
        consulta.bindValue(QLatin1Char(':') + c.columna, c.valor);

    if (estado == estadoFila::Editada) {
        log(Modificacion_Datos,
            QStringLiteral("Actualizacion del registro de la mujer: ") + idTexto);
        consulta.bindValue(QStringLiteral(":indexdb"), m.indexDB);
    }

    // The child lists, each element in list order; the first failure stops the save.
    for (const auto &x : qAsConst(m.agresores))
        if (!guardarAgresor(x).correcto)
            return false;
    for (const auto &x : qAsConst(m.citas))
        if (!guardarFilaCita(x).correcto)
            return false;
    for (const auto &x : qAsConst(m.derivaciones))
        if (!guardarDerivacion(x).correcto)
            return false;
    for (const auto &x : qAsConst(m.dependientes))
        if (!guardarDependiente(x).correcto)
            return false;
    for (const auto &x : qAsConst(m.ordenesJudiciales))
        if (!guardarOrdenJudicial(x).correcto)
            return false;
    for (const auto &x : qAsConst(m.tipoViolencias))
        if (!guardarViolencia(x).correcto)
            return false;
    for (const auto &x : qAsConst(m.ayudas))
        if (!guardarAyuda(x).correcto)
            return false;
    for (const auto &x : qAsConst(m.incidenciasAtenpro))
        if (!guardarIncidenciaAtenpro(x).correcto)
            return false;
    for (const auto &x : qAsConst(m.centrosEmergencia))
        if (!guardarCentroEmergencia(x).correcto)
            return false;
    for (const auto &x : qAsConst(m.ficheros))
        if (!guardarFichero(x, idTexto).correcto)
            return false;
    for (const auto &x : qAsConst(m.escalaRiesgo))
        if (!guardarEscalaRiesgo(x).correcto)
            return false;
    for (const auto &x : qAsConst(m.planIndividualizado))
        if (!guardarPlanIndividualizado(x).correcto)
            return false;
    for (const auto &x : qAsConst(m.planIndividualizadoMenor))
        if (!guardarPlanIndividualizado(x).correcto)
            return false;
    for (const auto &x : qAsConst(m.evaluacionInicial))
        if (!guardarEvaluacionInicial(x).correcto)
            return false;

    // Her own row last.
    if (!consulta.exec()) {
        log(Errores, QStringLiteral("Error al modificar la Mujer: ") + consulta.lastError().text());
        return false;
    }
    return true;
}

bool guardarBaseDatos::guardarMujer(objetoAuxiliar::datosMujer mujer)
{
    const int estado = mujer.estadoEnBaseDatos;
    if (estado == estadoFila::SinCambios)
        return true; // unchanged since it was read: nothing to write
    if (estado != estadoFila::Nueva && estado != estadoFila::Editada) {
        log(Errores,
            QStringLiteral("Error al modificar la Mujer: estado del registro no válido: ")
                + QString::number(estado));
        return false;
    }
    if (estado == estadoFila::Nueva)
        log(Modificacion_Datos,
            QStringLiteral("Agregando nuevo registro: ") + QString::number(mujer.id));

    if (!iniciarTransaccion())
        return false;

    copiasHechas.clear();
    bool correcto = guardarFilasDeMujer(mujer);
    if (correcto && !baseDatos.commit()) {
        log(Errores,
            QStringLiteral("Error al confirmar transacción: ") + baseDatos.lastError().text());
        correcto = false;
    }
    if (!correcto) {
        baseDatos.rollback();
        deshacerCopias();
        log(Errores,
            QStringLiteral("No se ha guardado el registro de la mujer ") + QString::number(mujer.id)
                + QStringLiteral(": se deshacen todos sus cambios"));
    }
    copiasHechas.clear();
    mostrarAvisos();
    return correcto;
}

// ---------------------------------------------------------------------------
// Delete and stamp
// ---------------------------------------------------------------------------

bool guardarBaseDatos::eliminarMujer(int indexDB)
{
    log(Modificacion_Datos, QStringLiteral("Eliminar Mujer ID: ") + QString::number(indexDB));

    if (!iniciarTransaccion())
        return false;

    QString idMujer;
    QStringList rutasGuardadas;
    QString error;

    auto fallar = [&](const QSqlQuery &q) {
        error = q.lastError().text();
        return false;
    };

    auto borrar = [&]() -> bool {
        static const char *const enlacesUnoAUno[][2] = {
            {"datosVivienda", "datosVivienda"},
            {"datosAtenpro", "datosAtenpro"},
            {"datosBaja", "datosBaja"},
            {"asesoriaJuridica", "tipoAsistencia"},
            {"asesoriaPsicologica", "tipoAsistencia"},
            {"asesoriaPsicologicaMenores", "tipoAsistencia"},
            {"asesoriaAtencionSocial", "tipoAsistencia"},
            {"asesoriaPsicologicaItinerante", "tipoAsistencia"},
            {"asesoriaPsicologicaMunicipal", "tipoAsistencia"},
        };

        QStringList columnas{QStringLiteral("id")};
        for (const auto &e : enlacesUnoAUno)
            columnas << QString::fromLatin1(e[0]);
        QSqlQuery q(baseDatos);
        if (!ejecutar(q,
                      QStringLiteral("SELECT %1 FROM Mujer WHERE indexDB=:indexdb")
                          .arg(columnas.join(QLatin1Char(','))),
                      {{QStringLiteral("indexdb"), indexDB}}))
            return fallar(q);
        if (!q.next())
            return true; // no such woman: nothing to delete
        idMujer = q.value(0).toString();
        QVector<QPair<QString, int>> unoAUno;
        for (int i = 0; i < int(std::size(enlacesUnoAUno)); ++i) {
            const int clave = q.value(i + 1).toInt();
            if (clave > 0)
                unoAUno.append({QString::fromLatin1(enlacesUnoAUno[i][1]), clave});
        }
        q.finish();

        // Her stored files, to remove them once the rows are gone.
        if (!ejecutar(q, QStringLiteral("SELECT pathFichero FROM Ficheros WHERE id=:id"),
                      {{QStringLiteral("id"), idMujer}}))
            return fallar(q);
        while (q.next())
            rutasGuardadas << objetoAuxiliar::descifrarTexto(q.value(0).toString(),
                                                             datosInstalacion.tipoInstalacion);
        q.finish();

        if (!idMujer.isEmpty()) {
            for (const char *tabla : tablasHijas) {
                if (!ejecutar(
                        q, QStringLiteral("DELETE FROM %1 WHERE id=:id").arg(QLatin1String(tabla)),
                        {{QStringLiteral("id"), idMujer}}))
                    return fallar(q);
            }
        }
        for (const auto &fila : qAsConst(unoAUno)) {
            if (!ejecutar(q, QStringLiteral("DELETE FROM %1 WHERE id=:indexdb").arg(fila.first),
                          {{QStringLiteral("indexdb"), fila.second}}))
                return fallar(q);
        }
        if (!ejecutar(q, QStringLiteral("DELETE FROM Mujer WHERE indexDB=:indexdb;"),
                      {{QStringLiteral("indexdb"), indexDB}}))
            return fallar(q);
        return true;
    };

    bool correcto = borrar();
    if (correcto && !baseDatos.commit()) {
        error = baseDatos.lastError().text();
        correcto = false;
    }
    if (!correcto) {
        baseDatos.rollback();
        log(Errores, QStringLiteral("Error al eliminar la Mujer: ") + error);
        return false;
    }
    if (!idMujer.isEmpty())
        eliminarFicherosDeMujer(idMujer, rutasGuardadas);
    return true;
}

void guardarBaseDatos::eliminarFicherosDeMujer(const QString &idMujer,
                                               const QStringList &rutasGuardadas)
{
    // Only folders of the form .../Ficheros/<professional>/<her id>/ are touched:
    // a stored path is data, and data never chooses what gets deleted elsewhere.
    bool esId = false;
    idMujer.toULongLong(&esId);
    if (!esId)
        return;

    // Her folder lies right under "Ficheros" when the professional's name was empty.
    auto esCarpetaDeMujer = [&](const QDir &carpeta) {
        if (carpeta.dirName() != idMujer)
            return false;
        QDir arriba = carpeta;
        if (!arriba.cdUp())
            return false;
        if (arriba.dirName() == QLatin1String("Ficheros"))
            return true;
        return arriba.cdUp() && arriba.dirName() == QLatin1String("Ficheros");
    };

    QStringList carpetas;
    const QString raiz = carpetaRaizFicheros();
    if (!raiz.isEmpty()) {
        QDir ficheros(raiz + QStringLiteral("/Ficheros"));
        const auto profesionales
            = ficheros.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString &p : profesionales)
            carpetas << ficheros.filePath(p + QLatin1Char('/') + idMujer);
        carpetas << ficheros.filePath(idMujer); // professional name left empty
    }
    for (const QString &ruta : rutasGuardadas) {
        const QFileInfo info(ruta);
        if (!ruta.isEmpty())
            carpetas << info.absolutePath();
    }

    carpetas.removeDuplicates();
    for (const QString &ruta : qAsConst(carpetas)) {
        const QDir carpeta(QFileInfo(ruta).canonicalFilePath());
        if (!QFileInfo(ruta).isDir() || !esCarpetaDeMujer(carpeta))
            continue;
        if (!QDir(carpeta).removeRecursively())
            log(Errores,
                QStringLiteral("Error al eliminar la carpeta de ficheros: ") + carpeta.path());
    }
}

bool guardarBaseDatos::actualizarLastUpdate(int indexDB)
{
    QSqlQuery consulta(baseDatos);
    if (!ejecutar(
            consulta,
            QStringLiteral("UPDATE Mujer SET lastUpdate=:lastUpdate WHERE indexDB=:indexdb"),
            {{QStringLiteral("lastUpdate"), QString::number(QDateTime::currentMSecsSinceEpoch())},
             {QStringLiteral("indexdb"), indexDB}})) {
        log(Errores,
            QStringLiteral("Error al actualizar la mujer: ") + QString::number(indexDB)
                + QStringLiteral(" Error: ") + consulta.lastError().text());
        return false;
    }
    return true;
}
