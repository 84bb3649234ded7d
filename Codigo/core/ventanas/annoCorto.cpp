#include "core/ventanas/annoCorto.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

#include "core/fechasTexto.h"

namespace {

const QString formatoFecha = QStringLiteral("dd/MM/yyyy");

class vigilanteAnnoCorto : public QObject
{
public:
    explicit vigilanteAnnoCorto(QObject *padre)
        : QObject(padre)
    { }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // Before the field reads its text: when it loses the focus and when it
        // takes Return (which may also press the window's default button).
        const QEvent::Type tipo = evento->type();
        bool leeTexto = tipo == QEvent::FocusOut;
        if (tipo == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent *>(evento)->key();
            leeTexto = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        }
        if (leeTexto)
            if (QDateTimeEdit *campo = campoFecha(objeto))
                completar(campo);
        return false;
    }

private:
    // The date field itself, or the one whose line edit the object is.
    static QDateTimeEdit *campoFecha(QObject *objeto)
    {
        if (auto *campo = qobject_cast<QDateTimeEdit *>(objeto))
            return campo;
        return objeto ? qobject_cast<QDateTimeEdit *>(objeto->parent()) : nullptr;
    }

    static void completar(QDateTimeEdit *campo)
    {
        const QString formato = campo->displayFormat();
        if (!formato.startsWith(formatoFecha) || campo->isReadOnly())
            return;
        QString resto;
        const QDate fecha
            = fechasTexto::fechaAnnoCorto(campo->text(), QDate::currentDate().year(),
                                          campo->minimumDate(), campo->maximumDate(), &resto);
        if (!fecha.isValid())
            return;
        const QString formatoHora = formato.mid(formatoFecha.size()).trimmed();
        if (formatoHora.isEmpty()) {
            if (resto.trimmed().isEmpty())
                campo->setDate(fecha);
            return;
        }
        const QTime hora = QTime::fromString(resto.trimmed(), formatoHora);
        if (hora.isValid())
            campo->setDateTime(QDateTime(fecha, hora, campo->timeSpec()));
    }
};

} // namespace

void instalarAnnoCorto()
{
    static QPointer<vigilanteAnnoCorto> instalado;
    if (instalado || !qApp)
        return;
    instalado = new vigilanteAnnoCorto(qApp);
    qApp->installEventFilter(instalado);
}
