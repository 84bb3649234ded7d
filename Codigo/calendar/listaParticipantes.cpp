/*
 * A dialog for one group event: it lists each woman whose appointment for that event is found,
 * with a combo for her attendance, and writes the changed attendances back to the store. The
 * constructor keeps only women for whom buscarCita finds that appointment, then fills the table.
 * Each combo carries its appointment's indexDB in its accessible name, and cambioValorCita marks
 * the matching copy in citasEvento with state 2. guardarAsistencia writes only marked copies,
 * keeps citasCargadas as the last stored version of each row to check against changes made
 * elsewhere, drops rows deleted elsewhere, emits actualizarMujeres and reports what was not
 * stored.
 */
#include "calendar/listaParticipantes.h"
#include "ui_listaParticipantes.h"

#include "calendar/reglas/reglasCalendario.h"
#include "core/enlaceCorreo.h"
#include "core/parametrosAyuntamiento.h"
#include "settings.h"
#include "store/tablasCampos.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>

namespace rc = reglasCalendario;

// The filter runs before setupUi, and the order of mujeresEvento is the order of the table rows.
listaParticipantes::listaParticipantes(Settings *data, objetoAuxiliar::datosEventos eventoGrupal,
                                       QList<objetoAuxiliar::datosMujer> mujeres, QWidget *parent)
    : QDialog(parent)
    , settings(data)
    , evento(eventoGrupal)
    , ui(new Ui::listaParticipantes)
{
    // Only women whose attendance can be bound to their appointment for the
    // event: no other appointment of theirs may stand in for it.
    for (const objetoAuxiliar::datosMujer &mujer : mujeres)
        if (buscarCita(mujer))
            mujeresEvento.append(mujer);

    ui->setupUi(this);
    ui->imprimirLista->hide();
    // The event name uses the code that the group-type map gives for the text Otro Grupo.
    textoEvento
        = rc::nombreEvento(evento, settings->mapaTipoCitaGrupal,
                           parametrosAyuntamiento::codigoDeTexto(settings->mapaTipoCitaGrupal,
                                                                 QStringLiteral("Otro Grupo"), -1));
    setWindowTitle(QStringLiteral("Lista de Participantes en un Evento"));
    // Plain text, so markup in an event name is shown as typed.
    ui->nombreEvento->setTextFormat(Qt::PlainText);
    ui->nombreEvento->setText(textoEvento);
    rellenarTabla();
}

listaParticipantes::~listaParticipantes()
{
    delete ui;
}

std::optional<objetoAuxiliar::datosCita>
listaParticipantes::buscarCita(const objetoAuxiliar::datosMujer &mujer) const
{
    return rc::citaDelEvento(mujer, evento);
}

QComboBox *listaParticipantes::comboAcude() const
{
    // The combo has no parent until setCellWidget hands it to the table; item i is enum key i with
    // underscores shown as spaces, so the combo index is used directly as the acude value.
    auto *combo = new QComboBox;
    const QMetaEnum acude = objetoAuxiliar::enumeracion("tipoAcude");
    for (int i = 0; i < acude.keyCount(); ++i)
        combo->addItem(
            QString::fromLatin1(acude.key(i)).replace(QLatin1Char('_'), QLatin1Char(' ')));
    return combo;
}

void listaParticipantes::rellenarTabla()
{
    ui->tablaAsistentes->setRowCount(mujeresEvento.size());
    for (int fila = 0; fila < mujeresEvento.size(); ++fila) {
        const objetoAuxiliar::datosMujer &mujer = mujeresEvento.at(fila);
        // The constructor kept only women for whom buscarCita found an appointment, so the
        // optional holds a value here.
        const objetoAuxiliar::datosCita cita = *buscarCita(mujer);
        ui->tablaAsistentes->setItem(
            fila, 0, new QTableWidgetItem(mujer.nombre + QLatin1Char(' ') + mujer.apellido1));
        QComboBox *combo = comboAcude();
        combo->setCurrentIndex(cita.acude);
        combo->setAccessibleName(QString::number(cita.indexDB));
        // Connected after the first value, so that value is no change.
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &listaParticipantes::cambioValorCita);
        ui->tablaAsistentes->setCellWidget(fila, 1, combo);
        // citasEvento holds the copies edited here; citasCargadas holds the rows as last loaded or
        // stored, against which each save is checked; a repeated indexDB keeps the later
        // appointment.
        citasEvento.insert(cita.indexDB, cita);
        citasCargadas.insert(cita.indexDB, cita);
    }
    ui->tablaAsistentes->resizeColumnsToContents();
}

void listaParticipantes::cambioValorCita(int index)
{
    const auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo)
        return;
    // The sender combo's accessible name gives the indexDB of its appointment.
    const int indexDB = combo->accessibleName().toInt();
    if (!citasEvento.contains(indexDB))
        return;
    objetoAuxiliar::datosCita cita = citasEvento.value(indexDB);
    // Only a value that differs from the copy's marks it with state 2 for writing.
    if (index != cita.acude) {
        cita.acude = index;
        cita.estadoEnBaseDatos = 2;
        citasEvento.insert(indexDB, cita);
    }
}

QString listaParticipantes::nombreDe(quint64 id) const
{
    // A linear search over the listed women; an unknown id gives an empty name.
    for (const objetoAuxiliar::datosMujer &mujer : mujeresEvento)
        if (mujer.id == id)
            return mujer.nombre + QLatin1Char(' ') + mujer.apellido1;
    return QString();
}

void listaParticipantes::avisar(const QString &titulo, const QString &texto,
                                const QString &informativo)
{
    QMessageBox aviso(this);
    aviso.setIcon(QMessageBox::Warning);
    aviso.setWindowTitle(titulo);
    aviso.setTextFormat(Qt::PlainText);
    aviso.setText(texto);
    aviso.setInformativeText(informativo);
    aviso.setStandardButtons(QMessageBox::Ok);
    aviso.exec();
}

bool listaParticipantes::guardarAsistencia()
{
    QStringList fallidas, cambiadas, eliminadas;
    QList<int> quitar;
    bool ocupada = false;
    for (auto it = citasEvento.begin(); it != citasEvento.end(); ++it) {
        // An attendance not changed here is not written: the write would only
        // move her stamp, and her case file open at another workstation would
        // then be refused as changed elsewhere.
        if (it->estadoEnBaseDatos == 0)
            continue;
        // Only what was chosen here is written: whatever this list's copy of
        // her appointment lacks, the rest of the row stays as stored.
        const objetoAuxiliar::datosCita anterior = citasCargadas.value(it.key(), it.value());
        objetoAuxiliar::datosCita cargada = anterior;
        objetoAuxiliar::tipoErrorBaseDatos resultado = objetoAuxiliar::Error_Base_Datos;
        // Once another workstation has kept the database busy past the wait,
        // each of the rest would wait as long again: they are left for the
        // next try and reported as not stored.
        if (!ocupada) {
            // guardarCita fills in the result and the row as stored; once the database is busy,
            // the remaining entries keep Error_Base_Datos and fall to the failed list.
            settings->guardarCita(it.value(), &resultado, &cargada);
            ocupada = resultado == objetoAuxiliar::Base_Datos_Ocupada;
        }
        switch (resultado) {
        case objetoAuxiliar::Mujer_Guardada_Correctamente:
            // Stored: written again only after another change.
            citasCargadas.insert(it.key(), cargada);
            // A copy marked 2 is replaced by the stored row, so both copies match until the next
            // change.
            if (it->estadoEnBaseDatos == 2)
                *it = cargada;
            it->estadoEnBaseDatos = 0;
            break;
        case objetoAuxiliar::Fila_Modificada: {
            // Her choice stays, now over the row as stored, which the next
            // store is checked against.
            objetoAuxiliar::datosCita suya
                = tablasCampos::fusionar(anterior, it.value(), cargada).registro;
            suya.estadoEnBaseDatos = 2;
            *it = suya;
            citasCargadas.insert(it.key(), cargada);
            cambiadas << nombreDe(it->id) + QStringLiteral(" (guardada: ")
                    + objetoAuxiliar::etiquetaDeValor("tipoAcude", cargada.acude)
                    + QLatin1Char(')');
            break;
        }
        case objetoAuxiliar::Fila_Eliminada:
            eliminadas << nombreDe(it->id);
            // Keys are collected and removed after the loop, since erasing here would break the
            // iteration.
            quitar << it.key();
            break;
        default: fallidas << nombreDe(it->id); break;
        }
    }
    // An appointment deleted elsewhere leaves the list, with its row.
    for (int clave : qAsConst(quitar)) {
        citasEvento.remove(clave);
        citasCargadas.remove(clave);
        // Rows are walked from the end so removeRow does not shift rows still to be visited;
        // mujeresEvento loses the same index to stay aligned with the table.
        for (int fila = ui->tablaAsistentes->rowCount() - 1; fila >= 0; --fila) {
            const QWidget *combo = ui->tablaAsistentes->cellWidget(fila, 1);
            if (combo && combo->accessibleName() == QString::number(clave)) {
                ui->tablaAsistentes->removeRow(fila);
                if (fila < mujeresEvento.size())
                    mujeresEvento.removeAt(fila);
            }
        }
    }
    // Emitted after every save, whatever the outcome.
    emit actualizarMujeres();
    if (!cambiadas.isEmpty())
        avisar(QStringLiteral("Asistencia modificada en otro puesto"),
               QStringLiteral("La asistencia de estas mujeres se ha cambiado en otro puesto desde "
                              "que se abrió la lista y no se ha guardado:\n")
                   + cambiadas.join('\n'),
               QStringLiteral("Se mantiene la que ha elegido. Pulse Guardar de nuevo para "
                              "guardarla."));
    if (!eliminadas.isEmpty())
        avisar(QStringLiteral("Cita eliminada en otro puesto"),
               QStringLiteral("La cita de estas mujeres ya no existe, se ha eliminado en otro "
                              "puesto:\n")
                   + eliminadas.join('\n'),
               QStringLiteral("Se quitan de la lista."));
    if (!fallidas.isEmpty())
        avisar(QStringLiteral("Errores en Asistencia"),
               QStringLiteral("No se ha guardado la asistencia de:\n") + fallidas.join('\n'),
               ocupada ? QStringLiteral("Otro puesto está usando la base de datos en este momento: "
                                        "espere unos segundos y pruebe a guardar de nuevo")
                       : QStringLiteral("Pruebe a guardar de nuevo"));
    // True only when every marked attendance was stored, which is what lets Save and Close close
    // the dialog.
    return cambiadas.isEmpty() && eliminadas.isEmpty() && fallidas.isEmpty();
}

void listaParticipantes::on_guardar_clicked()
{
    guardarAsistencia();
}

void listaParticipantes::on_guardarycerrar_clicked()
{
    if (guardarAsistencia())
        close();
}

void listaParticipantes::on_cerrarLista_clicked()
{
    // Asked on every close, whether or not anything was changed.
    QMessageBox pregunta(this);
    pregunta.setIcon(QMessageBox::Question);
    pregunta.setWindowTitle(QStringLiteral("Cuidado"));
    pregunta.setText(QStringLiteral("Si cierras sin guardar se perderan los cambios."));
    pregunta.setInformativeText(QStringLiteral("¿Quieres Cerrar?"));
    pregunta.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    pregunta.button(QMessageBox::Yes)->setText(QStringLiteral("Sí"));
    pregunta.button(QMessageBox::No)->setText(QStringLiteral("No"));
    if (pregunta.exec() == QMessageBox::Yes)
        close();
}

void listaParticipantes::on_enviarEmail_clicked()
{
    // The subject comes from the event name and date; the addresses of the listed women go in bcc.
    const QString asunto = rc::asuntoEvento(textoEvento, evento.fecha);
    QDesktopServices::openUrl(
        enlaceCorreo(QStringLiteral("bcc"), rc::direcciones(mujeresEvento), asunto));
}
