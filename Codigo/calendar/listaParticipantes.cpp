#include "calendar/listaParticipantes.h"
#include "ui_listaParticipantes.h"

#include "calendar/reglas/reglasCalendario.h"
#include "core/enlaceCorreo.h"
#include "core/parametrosAyuntamiento.h"
#include "settings.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>

namespace rc = reglasCalendario;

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
    textoEvento
        = rc::nombreEvento(evento, settings->mapaTipoCitaGrupal,
                           parametrosAyuntamiento::codigoDeTexto(settings->mapaTipoCitaGrupal,
                                                                 QStringLiteral("Otro Grupo"), -1));
    setWindowTitle(QStringLiteral("Lista de Participantes en un Evento"));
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
        citasEvento.insert(cita.indexDB, cita);
    }
    ui->tablaAsistentes->resizeColumnsToContents();
}

void listaParticipantes::cambioValorCita(int index)
{
    const auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo)
        return;
    const int indexDB = combo->accessibleName().toInt();
    if (!citasEvento.contains(indexDB))
        return;
    objetoAuxiliar::datosCita cita = citasEvento.value(indexDB);
    if (index != cita.acude) {
        cita.acude = index;
        cita.estadoEnBaseDatos = 2;
        citasEvento.insert(indexDB, cita);
    }
}

bool listaParticipantes::guardarAsistencia()
{
    QStringList fallidas;
    for (auto it = citasEvento.begin(); it != citasEvento.end(); ++it) {
        objetoAuxiliar::tipoErrorBaseDatos resultado = objetoAuxiliar::Error_Base_Datos;
        settings->guardarCita(it.value(), &resultado);
        if (resultado == objetoAuxiliar::Mujer_Guardada_Correctamente) {
            // Stored: written again only after another change.
            it->estadoEnBaseDatos = 0;
            continue;
        }
        for (const objetoAuxiliar::datosMujer &mujer : qAsConst(mujeresEvento)) {
            if (mujer.id == it->id) {
                fallidas << mujer.nombre + QLatin1Char(' ') + mujer.apellido1;
                break;
            }
        }
    }
    emit actualizarMujeres();
    if (fallidas.isEmpty())
        return true;
    QMessageBox aviso(this);
    aviso.setIcon(QMessageBox::Warning);
    aviso.setWindowTitle(QStringLiteral("Errores en Asistencia"));
    aviso.setTextFormat(Qt::PlainText);
    aviso.setText(QStringLiteral("No se ha guardado la asistencia de:\n") + fallidas.join('\n'));
    aviso.setInformativeText(QStringLiteral("Pruebe a guardar de nuevo"));
    aviso.setStandardButtons(QMessageBox::Ok);
    aviso.exec();
    return false;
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
    const QString asunto = rc::asuntoEvento(textoEvento, evento.fecha);
    QDesktopServices::openUrl(
        enlaceCorreo(QStringLiteral("bcc"), rc::direcciones(mujeresEvento), asunto));
}
