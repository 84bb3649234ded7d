#ifndef CONTESTARMODALES_H
#define CONTESTARMODALES_H

// Answers the modal windows a test opens, so that no test waits on one: while
// it exists, each modal window that appears is handed to the given function,
// which answers it (accept, reject, fill a field). What each box said is kept.

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

struct modalVisto {
    QString clase;
    QString titulo;
    QString texto;
    QString informativo;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
};

class contestadorModales
{
public:
    using respuesta = std::function<void(QWidget *)>;

    // Without a function, message boxes are answered with their default
    // button (or Escape) and other windows are rejected.
    explicit contestadorModales(respuesta r = {}) : contestar(std::move(r))
    {
        reloj.setInterval(10);
        QObject::connect(&reloj, &QTimer::timeout, [this] { revisar(); });
        reloj.start();
    }

    void setRespuesta(respuesta r) { contestar = std::move(r); }

    QList<modalVisto> vistos;

    static void porDefecto(QWidget *ventana)
    {
        if (auto *caja = qobject_cast<QMessageBox *>(ventana)) {
            if (caja->defaultButton())
                caja->defaultButton()->click();
            else if (caja->escapeButton())
                caja->escapeButton()->click();
            else
                caja->done(QMessageBox::Cancel);
        } else if (auto *dialogo = qobject_cast<QDialog *>(ventana)) {
            dialogo->reject();
        } else {
            ventana->close();
        }
    }

private:
    void revisar()
    {
        QWidget *ventana = QApplication::activeModalWidget();
        if (!ventana || !ventana->isVisible() || ventana == ultima)
            return;
        ultima = ventana;
        modalVisto visto;
        visto.clase = QString::fromLatin1(ventana->metaObject()->className());
        visto.titulo = ventana->windowTitle();
        if (auto *caja = qobject_cast<QMessageBox *>(ventana)) {
            visto.texto = caja->text();
            visto.informativo = caja->informativeText();
            visto.icono = caja->icon();
        }
        vistos << visto;
        // Answer from a fresh event: the window may still be setting itself up.
        QPointer<QWidget> guardada(ventana);
        QTimer::singleShot(0, [this, guardada] {
            if (!guardada)
                return;
            if (contestar)
                contestar(guardada);
            else
                porDefecto(guardada);
        });
    }

    respuesta contestar;
    QTimer reloj;
    QPointer<QWidget> ultima;
};

#endif // CONTESTARMODALES_H
