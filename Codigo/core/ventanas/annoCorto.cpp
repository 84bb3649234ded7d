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
        const QEvent::Type tipo = evento->type();
        const auto *tecla = tipo == QEvent::KeyPress ? static_cast<QKeyEvent *>(evento) : nullptr;
        // Before the field reads its text: when it loses the focus, when it
        // takes Return (which may also press the window's default button) and
        // before a click or a key moves it off the year, which put back the
        // year it held.
        const bool dejaAnno = tecla && mueveFueraDelAnno(tecla);
        const bool leeTexto = tipo == QEvent::FocusOut || tipo == QEvent::MouseButtonPress
            || (tecla && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter));
        if (tipo == QEvent::FocusOut || tipo == QEvent::MouseButtonPress)
            cifrasAnno.clear();
        if (leeTexto || dejaAnno)
            if (QDateTimeEdit *campo = campoFecha(objeto))
                if (completar(campo, campo->text()) && dejaAnno)
                    cursorTrasAnno(campo);
        if (tipo == QEvent::MouseButtonRelease)
            seleccionarSeccion(objeto);
        if (!tecla)
            return false;
        return annoTecleado(objeto, tecla) || separadorSobrante(objeto, tecla);
    }

private:
    // The date field itself, or the one whose line edit the object is.
    static QDateTimeEdit *campoFecha(QObject *objeto)
    {
        if (auto *campo = qobject_cast<QDateTimeEdit *>(objeto))
            return campo;
        return objeto ? qobject_cast<QDateTimeEdit *>(objeto->parent()) : nullptr;
    }

    // The keys with which the field leaves the year for another section (or
    // steps it): a separator, Tab, the arrows to the right, up and down, Home,
    // End and the page keys.
    static bool mueveFueraDelAnno(const QKeyEvent *tecla)
    {
        switch (tecla->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: return true;
        default: break;
        }
        const QString texto = tecla->text();
        const QChar c = texto.size() == 1 ? texto.at(0) : QChar();
        return c.isPrint() && !c.isLetterOrNumber();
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

    // The cursor right after the year, where typing it left it.
    static void cursorTrasAnno(QDateTimeEdit *campo)
    {
        if (auto *linea = campo->findChild<QLineEdit *>())
            linea->setCursorPosition(formatoFecha.size());
    }

    // The field of the last digit typed, and its section before that digit.
    QPointer<QDateTimeEdit> ultimoCampo;
    int seccionAntes = -1;
    bool trasCifra = false;

    // The digits typed one after the other into the year of ultimoCampo, from
    // the first one that replaced the whole year.
    QString cifrasAnno;

    // Qt takes a digit typed into the year only while the year so far can
    // still begin a year the field allows: with a minimum date in 1900, the
    // "5" of "15" (15xx) is refused, and with one in 2000 the "1" itself; a
    // "0" fills the year with zeros, and the digit after it is refused. So
    // the day, month and two-digit year typed were lost. Two digits that
    // begin no year of the field's range can only be a two-digit year: the
    // date is taken at once with them, in the century fechaAnnoCorto gives.
    // Two that may still begin one ("19", "20") are left to Qt, and taken as a
    // two-digit year only when the field leaves the year.
    bool annoTecleado(QObject *objeto, const QKeyEvent *tecla)
    {
        auto *campo = qobject_cast<QDateTimeEdit *>(objeto);
        if (!campo)
            return false;
        const QString texto = tecla->text();
        const QChar c = texto.size() == 1 ? texto.at(0) : QChar();
        const bool seguidas = campo == ultimoCampo && trasCifra && !cifrasAnno.isEmpty();
        const QString antes = cifrasAnno;
        cifrasAnno.clear();
        if (c < QLatin1Char('0') || c > QLatin1Char('9') || campo->isReadOnly()
            || !campo->displayFormat().startsWith(formatoFecha)
            || campo->currentSection() != QDateTimeEdit::YearSection)
            return false;
        auto *linea = campo->findChild<QLineEdit *>();
        if (!linea)
            return false;
        const QString anno = campo->sectionText(QDateTimeEdit::YearSection);
        if (seguidas)
            cifrasAnno = antes + c;
        else if (anno.isEmpty() || (linea->hasSelectedText() && linea->selectedText() == anno))
            cifrasAnno = c;
        if (cifrasAnno.size() != 2 || empiezaAnno(cifrasAnno.toInt(), campo))
            return false;

        // The text with these two digits as its year, and whatever follows it.
        const QString actual = linea->text();
        const int barra = actual.indexOf(QLatin1Char('/'), actual.indexOf(QLatin1Char('/')) + 1);
        if (barra < 0)
            return false;
        int fin = barra + 1;
        while (fin < actual.size() && actual.at(fin).isDigit())
            ++fin;
        if (!completar(campo, actual.left(barra + 1) + cifrasAnno + actual.mid(fin)))
            return false;
        cursorTrasAnno(campo);
        cifrasAnno.clear();
        ultimoCampo = campo;
        seccionAntes = campo->currentSectionIndex();
        trasCifra = true;
        return true;
    }

    // Whether some year of the field's range begins with these two digits.
    static bool empiezaAnno(int dosCifras, const QDateTimeEdit *campo)
    {
        return dosCifras * 100 + 99 >= campo->minimumDate().year()
            && dosCifras * 100 <= campo->maximumDate().year();
    }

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

    // Takes texto, read as a date with a two-digit year (and the time a
    // date-and-time field shows after it), as the field's value; false when
    // it is not one the field takes.
    static bool completar(QDateTimeEdit *campo, const QString &texto)
    {
        const QString formato = campo->displayFormat();
        if (!formato.startsWith(formatoFecha) || campo->isReadOnly())
            return false;
        QString resto;
        const QDate fecha = fechasTexto::fechaAnnoCorto(
            texto, QDate::currentDate().year(), campo->minimumDate(), campo->maximumDate(), &resto);
        if (!fecha.isValid())
            return false;
        const QString formatoHora = formato.mid(formatoFecha.size()).trimmed();
        if (formatoHora.isEmpty()) {
            if (!resto.trimmed().isEmpty())
                return false;
            campo->setDate(fecha);
            return true;
        }
        const QTime hora = QTime::fromString(resto.trimmed(), formatoHora);
        if (!hora.isValid())
            return false;
        campo->setDateTime(QDateTime(fecha, hora, campo->timeSpec()));
        return true;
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
