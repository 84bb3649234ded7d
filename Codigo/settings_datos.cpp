// The controller's store operations: the connection, reads on the worker
// thread, and the writes of women and appointments.

#include "settings.h"

#include <QMessageBox>

#include "store/comprobacionBaseDatos.h"
#include "store/conexionOdbc.h"
#include "store/dialectoBaseDatos.h"
#include "store/guardarBaseDatos.h"
#include "store/leerBaseDatos.h"
#include "shell/esperaOtroPuesto.h"
#include "shell/processImport.h"
#include "casefile/reglas/duplicadosExpediente.h"
#include "core/derechosUsuario.h"
#include "core/estadoFila.h"
#include "core/registroLog.h"
#include "store/identidadesMujeres.h"
#include "core/tiposInstalacion.h"

#include <QEventLoop>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

// The writer's warnings for the user (a file that could not be copied) are
// shown in a box once its transaction has ended.
void avisoConCaja(const QString &texto, const QString &informativo)
{
    QMessageBox caja;
    caja.setIcon(QMessageBox::Warning);
    caja.setText(texto);
    caja.setInformativeText(informativo);
    caja.exec();
}

} // namespace

void Settings::configurarBaseDatos()
{
    const int tipo = datosInstalacion.tipoInstalacion;
    if (!tiposInstalacion::esServidor(tipo) && pathDb.isEmpty())
        return;

    // The new definition replaces the old one; no handle may keep the old alive.
    const QString nombre = conexionPropia();
    baseDatos = QSqlDatabase();
    if (QSqlDatabase::contains(nombre))
        QSqlDatabase::removeDatabase(nombre);

    if (tiposInstalacion::esServidor(tipo)) {
        // Every value quoted, so that none can add attributes to the connection string.
        baseDatos
            = dialectoBaseDatos::definirConexionServidor(urlDB, nameDB, userDB, passwordDB, nombre);
    } else {
        baseDatos = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        baseDatos.setDatabaseName(pathDb);
        baseDatos.setConnectOptions(dialectoBaseDatos::opcionesConexionSqlite());
    }
}

namespace {
// The controller that holds Qt's default connection, and the number of the
// last connection named otherwise.
const Settings *duenoConexionPorDefecto = nullptr;
int ultimaConexionPropia = 0;
} // namespace

QString Settings::conexionPropia()
{
    if (nombreConexion.isEmpty()) {
        if (!duenoConexionPorDefecto) {
            duenoConexionPorDefecto = this;
            nombreConexion = QLatin1String(QSqlDatabase::defaultConnection);
        } else {
            nombreConexion = QStringLiteral("bexilo_controlador_%1").arg(++ultimaConexionPropia);
        }
    }
    return nombreConexion;
}

void Settings::soltarConexionPropia()
{
    if (duenoConexionPorDefecto == this) {
        duenoConexionPorDefecto = nullptr;
        return;
    }
    if (nombreConexion.isEmpty())
        return;
    baseDatos = QSqlDatabase();
    QSqlDatabase::removeDatabase(nombreConexion);
}

// ---- Reads ---------------------------------------------------------------

void Settings::arrancarHilo()
{
    if (lectorBaseDatos->thread() != hiloLectura)
        lectorBaseDatos->moveToThread(hiloLectura);
    // A thread told to leave its loop after the last read may still be winding
    // down; a start now would do nothing and the request would go unserved.
    if (hiloLectura->isRunning() && lecturasRespondidas == lecturasPedidas)
        hiloLectura->wait();
    if (!hiloLectura->isRunning())
        hiloLectura->start(QThread::InheritPriority);
}

bool Settings::esperarLectura()
{
    const quint64 turno = lecturasPedidas;
    // The busy dialog keeps the user out while the reader works. If it is
    // closed by hand, keep waiting: nothing may use the records before the
    // answer has been taken over. A read asked while another waits in the
    // dialog (from a timer, say) waits in a loop of its own on top of it.
    while (lecturasRespondidas < turno) {
        if (!esperandoEnDialogo) {
            esperandoEnDialogo = true;
            dialogoEspera->iniciarAnimacion();
            dialogoEspera->exec();
            esperandoEnDialogo = false;
        } else {
            QEventLoop espera;
            connect(this, &Settings::finishRead, &espera, &QEventLoop::quit);
            espera.exec();
        }
    }
    return errorLectura;
}

void Settings::avisarErrorLectura()
{
    // A read kept out past its wait by another workstation is no damaged
    // file: the advice to reset the program would be wrong.
    if (tiposInstalacion::esFicheroSqlite(datosInstalacion.tipoInstalacion)
        && comprobacionBaseDatos::enUsoPorOtroPuesto(pathDb)) {
        escribirLog(tipoLog::Errores,
                    QStringLiteral("Lectura no completada: otro puesto esta usando la base de "
                                   "datos"),
                    pathLog);
        QMessageBox caja;
        caja.setIcon(QMessageBox::Warning);
        caja.setText(QStringLiteral("Otro puesto está usando la base de datos"));
        caja.setInformativeText(
            QStringLiteral("Otro puesto está usando la base de datos en este momento y no se han "
                           "podido leer los datos. Espere unos segundos y vuelva a intentarlo."));
        caja.exec();
        return;
    }
    QMessageBox caja;
    caja.setIcon(QMessageBox::Critical);
    caja.setText(QStringLiteral("Error en el fichero de Base de Datos"));
    caja.setInformativeText(QStringLiteral(
        "Hay un error en el fichero de Base de Datos\nPor favor cierre el programa y "
        "vuelva a iniciarlo si persiste  vaya a settings y a restablecer el "
        "programa."));
    caja.exec();
}

bool Settings::prepararLectura()
{
    if (!lectorBaseDatos) {
        // No session yet: no reader to answer, so fail at once instead of waiting.
        escribirLog(tipoLog::Errores, QStringLiteral("Lectura pedida sin sesion iniciada"),
                    pathLog);
        errorLectura = true;
        return false;
    }
    arrancarHilo();
    ++lecturasPedidas;
    return true;
}

bool Settings::leerDatos(objetoAuxiliar::tipoLecturaDatos tipoLectura, QDate fecha)
{
    if (!prepararLectura())
        return true;
    emit startLectura(tipoLectura, fecha);
    return esperarLectura();
}

bool Settings::leerDatos(objetoAuxiliar::tipoLecturaDatos tipoLectura, int indexDB)
{
    if (!prepararLectura())
        return true;
    emit startLectura(tipoLectura, indexDB);
    return esperarLectura();
}

bool Settings::completarRegistros()
{
    // The start-up read leaves out what only the case file shows; a woman
    // read so (or one a failed read left short) makes the full read due once.
    // An empty or unstamped memory has no change time to ask from.
    bool parciales = false;
    bool conSello = false;
    for (const objetoAuxiliar::datosMujer &m : qAsConst(mapaMujeres)) {
        parciales = parciales || m.lecturaParcial;
        conSello = conSello || m.lastUpdate != 0;
    }
    const objetoAuxiliar::tipoLecturaDatos tipo = parciales || !conSello
        ? objetoAuxiliar::tipoLecturaDatos::Todo
        : objetoAuxiliar::tipoLecturaDatos::LastUpdate;
    if (leerDatos(tipo, QDate::currentDate())) {
        avisarErrorLectura();
        return false;
    }
    return true;
}

bool Settings::leerEventosPeriodo(QDate desde, QDate hasta,
                                  QList<objetoAuxiliar::datosEventos> &eventos)
{
    eventos.clear();
    eventosLeidosPeriodo.clear();
    if (!prepararLectura()) {
        avisarErrorLectura();
        return false;
    }
    emit startLecturaEventos(desde, hasta);
    if (esperarLectura()) {
        avisarErrorLectura();
        return false;
    }
    eventos = eventosLeidosPeriodo;
    eventosLeidosPeriodo.clear();
    return true;
}

// ---- Access rights ---------------------------------------------------------

bool Settings::esCoordinadora() const
{
    // Only when the installation's list really names a coordinator.
    const int coordinadora = codigoProfesional(QStringLiteral("Coordinadora"));
    return coordinadora >= 0 && usuarioActual.tipoProfesional == coordinadora;
}

bool Settings::puedeEliminarMujeres() const
{
    return derechosUsuario::puede(usuarioActual.tipoUsuario, derechosUsuario::accion::EliminarMujer,
                                  esCoordinadora());
}

bool Settings::puedeGestionarDatos() const
{
    return derechosUsuario::puede(usuarioActual.tipoUsuario,
                                  derechosUsuario::accion::GestionarDatos, esCoordinadora());
}

bool Settings::permitido(OperacionDatos operacion)
{
    using derechosUsuario::accion;
    const int tipo = usuarioActual.tipoUsuario;
    bool admitida = false;
    QString nombre;
    switch (operacion) {
    case OperacionDatos::GuardarMujer:
        admitida = derechosUsuario::puede(tipo, accion::GuardarExpediente);
        nombre = QStringLiteral("guardar una mujer");
        break;
    case OperacionDatos::GuardarCita:
        admitida = derechosUsuario::puede(tipo, accion::GuardarCita);
        nombre = QStringLiteral("guardar una cita");
        break;
    case OperacionDatos::GuardarEvento:
        admitida = derechosUsuario::puede(tipo, accion::GuardarEvento);
        nombre = QStringLiteral("guardar un evento");
        break;
    case OperacionDatos::EliminarMujer:
        admitida = puedeEliminarMujeres();
        nombre = QStringLiteral("eliminar una mujer");
        break;
    }
    if (!admitida) {
        escribirLog(tipoLog::Errores,
                    QStringLiteral("Operacion no permitida al usuario %1 (tipo %2): %3")
                        .arg(usuarioActual.nombreUsuario)
                        .arg(tipo)
                        .arg(nombre),
                    pathLog);
    }
    return admitida;
}

// ---- Writes ----------------------------------------------------------------

bool Settings::abrirParaEscribir()
{
    if (!baseDatos.open()) {
        escribirLog(tipoLog::Errores,
                    QStringLiteral("Error al abrir la Base de Datos: ")
                        + baseDatos.lastError().text(),
                    pathLog);
        return false;
    }
    return true;
}

bool Settings::comprobarDuplicados(objetoAuxiliar::datosMujer datos)
{
    // The two fields compared, as stored now (the connection is open): a woman
    // stored on another workstation counts too, and no case file is read
    // whole. A read that failed may hide her: the user is told, and the women
    // in memory are compared instead.
    QVector<identidadesMujeres::identidad> guardadas;
    QString error;
    duplicadosExpediente::repeticion repeticion;
    if (identidadesMujeres::leer(baseDatos, datosInstalacion.tipoInstalacion, &guardadas, &error)) {
        repeticion = duplicadosExpediente::buscarRepeticionEnLista(datos, guardadas);
    } else {
        escribirLog(tipoLog::Errores, error, pathLog);
        avisarErrorLectura();
        repeticion = duplicadosExpediente::buscarRepeticion(datos, mapaMujeres);
    }
    if (repeticion == duplicadosExpediente::repeticion::Ninguna)
        return false;
    escribirLog(tipoLog::Errores, duplicadosExpediente::lineaLog(repeticion, datos), pathLog);
    return true;
}

objetoAuxiliar::tipoErrorBaseDatos Settings::guardarMujer(objetoAuxiliar::datosMujer datos,
                                                          bool forzarNueva)
{
    if (!permitido(OperacionDatos::GuardarMujer))
        return objetoAuxiliar::Error_Base_Datos;

    if (!abrirParaEscribir()) {
        // A new woman's duplicate check could not read either: the user is
        // told, as of any failed read.
        if (datos.estadoEnBaseDatos == estadoFila::Nueva)
            avisarErrorLectura();
        return objetoAuxiliar::Error_Base_Datos;
    }
    if (datos.estadoEnBaseDatos == estadoFila::Nueva) {
        const bool repetida = comprobarDuplicados(datos);
        if (repetida && !forzarNueva) {
            baseDatos.close();
            return objetoAuxiliar::Mujer_Existe;
        }
    }
    objetoAuxiliar::tipoErrorBaseDatos resultado = objetoAuxiliar::Error_Ejecutar_Query;
    {
        guardarBaseDatos escritor(baseDatos, datosInstalacion, pathLog, pathDb);
        const esperaOtroPuesto espera(escritor);
        escritor.setAvisoUsuario(avisoConCaja);
        if (escritor.guardarMujer(datos)) {
            resultado = objetoAuxiliar::Mujer_Guardada_Correctamente;
            if (datos.estadoEnBaseDatos == estadoFila::Editada)
                moverSello(datos.id, datos.lastUpdate, escritor.ultimoSello(), false);
        } else if (escritor.cambiadaEnOtroPuesto()) {
            resultado = objetoAuxiliar::Mujer_Modificada;
        } else if (escritor.baseDatosOcupada()) {
            resultado = objetoAuxiliar::Base_Datos_Ocupada;
        }
    }
    baseDatos.close();
    return resultado;
}

bool Settings::guardarMujeres(QList<objetoAuxiliar::datosMujer> lista,
                              QList<objetoAuxiliar::tipoErrorBaseDatos> *resultados,
                              const std::function<void(int)> &progreso)
{
    if (resultados)
        resultados->clear();
    const auto todasCon = [&](objetoAuxiliar::tipoErrorBaseDatos codigo) {
        if (resultados)
            for (int i = 0; i < lista.size(); ++i)
                resultados->append(codigo);
        return false;
    };
    if (!permitido(OperacionDatos::GuardarMujer) || !abrirParaEscribir())
        return todasCon(objetoAuxiliar::Error_Base_Datos);
    // Each woman is saved whole or not at all; one that fails does not stop the
    // others, but the answer says that not every change was stored. On a
    // SQLite file the women go in groups, each woman in a savepoint of her own
    // and each group committed at once: every commit waits for the disk.
    const bool enGrupos = !tiposInstalacion::esServidor(datosInstalacion.tipoInstalacion);
    const int porGrupo = 100;
    QList<objetoAuxiliar::tipoErrorBaseDatos> codigos;
    {
        loteLog lote(pathLog); // the whole bulk save's lines through one open file
        guardarBaseDatos escritor(baseDatos, datosInstalacion, pathLog, pathDb);
        const esperaOtroPuesto espera(escritor);
        escritor.setAvisoUsuario(avisoConCaja);
        int inicioGrupo = 0;
        bool grupoAbierto = false;
        // The stamps a save moved, applied once what moved them is stored.
        struct sello
        {
            quint64 id, antes, despues;
        };
        QList<sello> sellos;
        // The group's commit decides for every woman it saved. (A group that
        // could not begin left each woman to her own transaction.)
        auto cerrarGrupo = [&] {
            if (!grupoAbierto || escritor.terminarGrupo()) {
                for (const sello &s : qAsConst(sellos))
                    moverSello(s.id, s.antes, s.despues, false);
            } else {
                const objetoAuxiliar::tipoErrorBaseDatos motivo = escritor.baseDatosOcupada()
                    ? objetoAuxiliar::Base_Datos_Ocupada
                    : objetoAuxiliar::Error_Ejecutar_Query;
                for (int i = inicioGrupo; i < codigos.size(); ++i)
                    if (codigos.at(i) == objetoAuxiliar::Mujer_Guardada_Correctamente)
                        codigos[i] = motivo;
            }
            sellos.clear();
        };
        for (const objetoAuxiliar::datosMujer &mujer : qAsConst(lista)) {
            if (enGrupos && codigos.size() - inicioGrupo >= porGrupo) {
                cerrarGrupo();
                inicioGrupo = codigos.size();
                // Its commit waited past the wait for another workstation's
                // lock: so would the next group.
                if (escritor.baseDatosOcupada())
                    break;
            }
            if (enGrupos && codigos.size() == inicioGrupo) {
                grupoAbierto = escritor.iniciarGrupo();
                // Another workstation kept the write lock past the wait: the
                // women not tried yet are left alone (each would wait as long
                // again), and each is told why below.
                if (!grupoAbierto && escritor.baseDatosOcupada())
                    break;
            }
            objetoAuxiliar::tipoErrorBaseDatos codigo
                = objetoAuxiliar::Mujer_Guardada_Correctamente;
            if (escritor.guardarMujer(mujer)) {
                if (mujer.estadoEnBaseDatos == estadoFila::Editada)
                    sellos.append({mujer.id, mujer.lastUpdate, escritor.ultimoSello()});
            } else if (escritor.cambiadaEnOtroPuesto()) {
                codigo = objetoAuxiliar::Mujer_Modificada;
            } else if (escritor.baseDatosOcupada()) {
                codigo = objetoAuxiliar::Base_Datos_Ocupada;
            } else {
                codigo = objetoAuxiliar::Error_Ejecutar_Query;
            }
            codigos.append(codigo);
            if (grupoAbierto && !escritor.grupoAbierto()) {
                // Her failure took the group's transaction with it: none of
                // its women is stored, and the rest go in a new group.
                cerrarGrupo();
                grupoAbierto = false;
                inicioGrupo = codigos.size();
            } else if (!grupoAbierto) {
                cerrarGrupo(); // saved alone: the stamp moves at once
            }
            if (progreso)
                progreso(codigos.size());
            if (codigo == objetoAuxiliar::Base_Datos_Ocupada)
                break;
        }
        if (grupoAbierto)
            cerrarGrupo();
        while (codigos.size() < lista.size())
            codigos.append(objetoAuxiliar::Base_Datos_Ocupada);
    }
    baseDatos.close();
    if (resultados)
        *resultados = codigos;
    for (objetoAuxiliar::tipoErrorBaseDatos codigo : qAsConst(codigos))
        if (codigo != objetoAuxiliar::Mujer_Guardada_Correctamente)
            return false;
    return true;
}

QString Settings::carpetaRaizFicheros() const
{
    return guardarBaseDatos(baseDatos, datosInstalacion, pathLog, pathDb).carpetaRaizFicheros();
}

objetoAuxiliar::datosMujer Settings::leerMujer(quint64 id)
{
    if (leerDatos(objetoAuxiliar::tipoLecturaDatos::LastUpdate, QDate::currentDate()))
        avisarErrorLectura();
    // A reader that holds no stamped woman yet (the first case file of an empty
    // database) has no change time to compare with: the women stored since its
    // last row are read instead, so a case file saved here is found.
    if (!mapaMujeres.contains(id)
        && leerDatos(objetoAuxiliar::tipoLecturaDatos::Mujeres, QDate::currentDate()))
        avisarErrorLectura();
    return mapaMujeres.value(id, objetoAuxiliar::datosMujer());
}

int Settings::guardarCita(objetoAuxiliar::datosCita cita,
                          objetoAuxiliar::tipoErrorBaseDatos *resultado,
                          objetoAuxiliar::datosCita *cargada)
{
    objetoAuxiliar::tipoErrorBaseDatos codigo = objetoAuxiliar::Error_Base_Datos;
    int clave = 0;
    if (permitido(OperacionDatos::GuardarCita) && abrirParaEscribir()) {
        {
            // Appointments carry no files, so the writer needs no database path.
            guardarBaseDatos escritor(baseDatos, datosInstalacion, pathLog, QString());
            const esperaOtroPuesto espera(escritor);
            escritor.setAvisoUsuario(avisoConCaja);
            // A delete is stored too, with key 0.
            if (escritor.guardarCitaDeMujer(cita, clave, cargada)) {
                codigo = objetoAuxiliar::Mujer_Guardada_Correctamente;
                // Only a copy that was current follows her stamp: one that was
                // already stale stays so, and its save is refused.
                if (escritor.ultimoSello() != 0)
                    moverSello(cita.id, escritor.selloAnterior(), escritor.ultimoSello(), true);
            } else if (escritor.filaCambiadaFuera()) {
                codigo = objetoAuxiliar::Fila_Modificada;
            } else if (escritor.filaEliminada()) {
                codigo = objetoAuxiliar::Fila_Eliminada;
            } else {
                codigo = escritor.baseDatosOcupada() ? objetoAuxiliar::Base_Datos_Ocupada
                                                     : objetoAuxiliar::Error_Ejecutar_Query;
            }
        }
        baseDatos.close();
    }
    if (resultado)
        *resultado = codigo;
    return clave;
}

// ---- Stamps of open case files ---------------------------------------------

void Settings::abrirSello(quint64 id, quint64 sello)
{
    sellosAbiertos.insert(id, sello);
}

void Settings::cerrarSello(quint64 id)
{
    sellosAbiertos.remove(id);
}

quint64 Settings::selloEsperado(quint64 id) const
{
    const auto abierto = sellosAbiertos.constFind(id);
    if (abierto != sellosAbiertos.constEnd())
        return abierto.value();
    const auto enMemoria = mapaMujeres.constFind(id);
    return enMemoria != mapaMujeres.constEnd() ? enMemoria->lastUpdate : 0;
}

void Settings::moverSello(quint64 id, quint64 antes, quint64 despues, bool tambienEnMemoria)
{
    const auto abierto = sellosAbiertos.find(id);
    if (abierto != sellosAbiertos.end() && abierto.value() == antes)
        abierto.value() = despues;
    // The in-memory record keeps its data: only a save that changed none of
    // it (an appointment's own row) may give it the new stamp.
    if (tambienEnMemoria) {
        const auto enMemoria = mapaMujeres.find(id);
        if (enMemoria != mapaMujeres.end() && enMemoria->lastUpdate == antes)
            enMemoria->lastUpdate = despues;
    }
}

objetoAuxiliar::tipoErrorBaseDatos Settings::eliminarMujer(objetoAuxiliar::datosMujer datos)
{
    if (!permitido(OperacionDatos::EliminarMujer))
        return objetoAuxiliar::Error_Base_Datos;
    if (!abrirParaEscribir())
        return objetoAuxiliar::Error_Base_Datos;
    bool eliminada = false;
    bool ocupada = false;
    {
        guardarBaseDatos escritor(baseDatos, datosInstalacion, pathLog, pathDb);
        const esperaOtroPuesto espera(escritor);
        escritor.setAvisoUsuario(avisoConCaja);
        eliminada = escritor.eliminarMujer(datos.indexDB);
        ocupada = escritor.baseDatosOcupada();
    }
    baseDatos.close();
    if (eliminada) {
        escribirLog(tipoLog::Eventos,
                    QStringLiteral("Mujer ") + QString::number(datos.indexDB)
                        + QStringLiteral("Guardada Correctamente"),
                    pathLog);
        return objetoAuxiliar::Mujer_Guardada_Correctamente;
    }
    escribirLog(tipoLog::Errores, QStringLiteral("Error Ejecutar Query"), pathLog);
    return ocupada ? objetoAuxiliar::Base_Datos_Ocupada : objetoAuxiliar::Error_Ejecutar_Query;
}
