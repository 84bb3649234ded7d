#ifndef RESPUESTAMODAL_H
#define RESPUESTAMODAL_H

// Answers modal windows from a timer, so a test never waits on one: the action
// runs on the first visible modal window other than `anterior`. When none
// appears within the wait, the timer just stops. The timers belong to a guard
// object: when the guard goes, an answer still pending goes with it, so it can
// never fire into a later test with dangling pointers.

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

using guardiaModal = std::unique_ptr<QObject>;

inline guardiaModal nuevaGuardia()
{
    return std::make_unique<QObject>();
}

inline void alAparecerModal(QObject *guardia, std::function<void(QWidget *)> accion,
                            QWidget *anterior = nullptr, int esperaMs = 10000)
{
    auto *temporizador = new QTimer(guardia);
    const qint64 limite = QDateTime::currentMSecsSinceEpoch() + esperaMs;
    QPointer<QWidget> previo(anterior);
    temporizador->setInterval(5);
    QObject::connect(temporizador, &QTimer::timeout, [=]() {
        QWidget *ventana = QApplication::activeModalWidget();
        if (ventana && ventana != previo.data() && ventana->isVisible()) {
            temporizador->stop();
            temporizador->deleteLater();
            accion(ventana);
        } else if (QDateTime::currentMSecsSinceEpoch() > limite) {
            temporizador->stop();
            temporizador->deleteLater();
        }
    });
    temporizador->start();
}

// The next message box: its text and informative text go into `registro` as
// "texto | informativo", and the button whose text is `boton` is pressed (the
// escape or default button when empty). `despues` runs after the answer.
inline void responderCaja(QObject *guardia, QStringList *registro, const QString &boton = QString(),
                          QWidget *anterior = nullptr, std::function<void()> despues = nullptr)
{
    alAparecerModal(
        guardia,
        [=](QWidget *ventana) {
            auto *caja = qobject_cast<QMessageBox *>(ventana);
            if (!caja) {
                registro->append(QStringLiteral("<no es una caja: ") + ventana->objectName() + '>');
                ventana->close();
                return;
            }
            registro->append(caja->text() + QStringLiteral(" | ") + caja->informativeText());
            QAbstractButton *pulsar = nullptr;
            for (QAbstractButton *b : caja->buttons()) {
                if (!boton.isEmpty() && b->text() == boton)
                    pulsar = b;
            }
            if (!pulsar)
                pulsar = caja->escapeButton() ? caja->escapeButton() : caja->defaultButton();
            if (pulsar)
                pulsar->click();
            else
                caja->accept();
            if (despues)
                QTimer::singleShot(0, guardia, despues);
        },
        anterior);
}

#endif // RESPUESTAMODAL_H
