#include "core/ventanas/annoCorto.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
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
        if (tipo == QEvent::MouseButtonRelease)
            seleccionarSeccion(objeto);
        if (tipo == QEvent::KeyPress)
            return separadorSobrante(objeto, static_cast<QKeyEvent *>(evento));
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

    // A click into the text of a date field, which left the cursor there,
    // selects the day, month or year under it: Qt refuses a digit typed into a
    // full section, so the day typed after a click was lost while the month
    // and the year (reached with "/", which selects them) were taken.
    static void seleccionarSeccion(QObject *objeto)
    {
        auto *linea = qobject_cast<QLineEdit *>(objeto);
        auto *campo = linea ? qobject_cast<QDateTimeEdit *>(linea->parent()) : nullptr;
        if (!campo || linea->hasSelectedText() || campo->isReadOnly()
            || !campo->displayFormat().startsWith(formatoFecha))
            return;
        campo->setSelectedSection(campo->currentSection());
    }

    // The field of the last digit typed, and its section before that digit.
    QPointer<QDateTimeEdit> ultimoCampo;
    int seccionAntes = -1;
    bool trasCifra = false;

    // A digit that completes a day or a month moves Qt on to the next section;
    // the "/" typed after it, as in "15/06/1985", then skipped that section
    // too, and the month typed went into the year. Such a separator is taken
    // as already done. Keys reach the field itself first (its text edit gets
    // them from it).
    bool separadorSobrante(QObject *objeto, const QKeyEvent *tecla)
    {
        auto *campo = qobject_cast<QDateTimeEdit *>(objeto);
        if (!campo || !campo->displayFormat().startsWith(formatoFecha))
            return false;
        const QString texto = tecla->text();
        const QChar c = texto.size() == 1 ? texto.at(0) : QChar();
        const bool tras = campo == ultimoCampo && trasCifra;
        trasCifra = c.isDigit();
        if (trasCifra) {
            ultimoCampo = campo;
            seccionAntes = campo->currentSectionIndex();
            return false;
        }
        const bool separador = c.isPrint() && !c.isLetterOrNumber();
        return separador && tras && campo->currentSectionIndex() != seccionAntes;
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
