#include "core/ventanas/retornoFoco.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWindow>

namespace {

class vigilanteFoco : public QObject
{
public:
    explicit vigilanteFoco(QObject *padre)
        : QObject(padre)
    { }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // Only a dialog shown or hidden by the program: a window minimised by
        // the user (a spontaneous hide) is no dialog closing.
        const QEvent::Type tipo = evento->type();
        if ((tipo != QEvent::Show && tipo != QEvent::Hide) || evento->spontaneous())
            return false;
        auto *dialogo = qobject_cast<QDialog *>(objeto);
        if (!dialogo || !dialogo->isWindow())
            return false;
        if (tipo == QEvent::Show)
            abierto(dialogo);
        else
            cerrado(dialogo);
        return false;
    }

private:
    struct apertura
    {
        QPointer<QDialog> dialogo;
        QPointer<QWidget> origen;
    };

    static QWidget *origenDe(QDialog *dialogo)
    {
        if (QWidget *padre = dialogo->parentWidget())
            return padre->window();
        // Not yet in the modal stack itself: the window in front of it now.
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != dialogo)
            return modal;
        QWidget *activa = QApplication::activeWindow();
        return activa != dialogo ? activa : nullptr;
    }

    void abierto(QDialog *dialogo)
    {
        olvidar(dialogo);
        QWidget *origen = origenDe(dialogo);
        if (!origen || !origen->isVisible())
            return;
        aperturas.append({dialogo, origen});
        // The show event comes before the window is mapped: the window
        // manager learns whose dialog it is.
        QWindow *ventana = dialogo->windowHandle();
        if (!dialogo->parentWidget() && ventana && origen->windowHandle())
            ventana->setTransientParent(origen->windowHandle());
    }

    void cerrado(QDialog *dialogo)
    {
        QPointer<QWidget> origen;
        for (const apertura &a : qAsConst(aperturas))
            if (a.dialogo == dialogo)
                origen = a.origen;
        olvidar(dialogo);
        if (origen && origen->isVisible())
            origen->activateWindow();
    }

    // Drops the dialog's entry and those of dialogs already gone.
    void olvidar(QDialog *dialogo)
    {
        for (int i = aperturas.size() - 1; i >= 0; --i)
            if (!aperturas.at(i).dialogo || aperturas.at(i).dialogo == dialogo)
                aperturas.removeAt(i);
    }

    QList<apertura> aperturas;
};

} // namespace

void instalarRetornoFoco()
{
    static QPointer<vigilanteFoco> instalado;
    if (instalado || !qApp)
        return;
    instalado = new vigilanteFoco(qApp);
    qApp->installEventFilter(instalado);
}
