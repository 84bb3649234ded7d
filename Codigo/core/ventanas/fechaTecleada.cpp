#include "core/ventanas/fechaTecleada.h"

#include <QApplication>
#include <QCursor>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QValidator>

#include "core/fechasTexto.h"

namespace {

const QString formatoFecha = QStringLiteral("dd/MM/yyyy");
const QString formatoFechaHora = QStringLiteral("dd/MM/yyyy HH:mm");

// Where the day, month, year, hour and minutes stand in the field's text, and
// what follows each one when it is typed whole.
enum { Hora = 3, Minuto = 4 };
constexpr int inicioParte[] = {0, 3, 6, 11, 14};
constexpr int largoParte[] = {2, 2, 4, 2, 2};
const QChar separadorTras[]
    = {QLatin1Char('/'), QLatin1Char('/'), QLatin1Char(' '), QLatin1Char(':')};

// The field's own tooltip and style sheet while it says that a typed date
// was not taken.
const char *const ayudaPropia = "_bexiloAyudaFecha";
const char *const estiloPropio = "_bexiloEstiloFecha";
const QString estiloRechazo
    = QStringLiteral("QDateTimeEdit { background-color: #ffe0e0; border: 2px solid #c00000; }");

bool esCifra(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool esSeparador(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.')
        || c == QLatin1Char(':') || c == QLatin1Char(' ');
}

// The character a key types, when it types one without Ctrl, Alt or Meta.
QChar caracter(const QKeyEvent *tecla)
{
    if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)
        || tecla->text().size() != 1)
        return QChar();
    return tecla->text().at(0);
}

bool esModificador(int tecla)
{
    switch (tecla) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return true;
    default: return false;
    }
}

// A field that shows a date, or a date and time, in the program's form and
// takes typing.
QDateTimeEdit *campoFecha(QObject *objeto)
{
    auto *campo = qobject_cast<QDateTimeEdit *>(objeto);
    if (!campo || campo->isReadOnly() || !campo->isEnabled())
        return nullptr;
    const QString formato = campo->displayFormat();
    return formato == formatoFecha || formato == formatoFechaHora ? campo : nullptr;
}

class vigilanteFechas : public QObject
{
public:
    explicit vigilanteFechas(QObject *padre)
        : QObject(padre)
    { }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        switch (evento->type()) {
        case QEvent::KeyPress: return tecla(objeto, static_cast<QKeyEvent *>(evento));
        case QEvent::ShortcutOverride:
            // While a date is typed every key is the field's: no shortcut of
            // the window acts before the date is read.
            if (!tecleando(objeto))
                return false;
            evento->accept();
            return true;
        case QEvent::FocusOut:
            if (tecleando(objeto) && !terminar()
                && static_cast<QFocusEvent *>(evento)->reason() == Qt::MouseFocusReason) {
                // The click that took the focus comes right after.
                devolverFoco = campoRechazo;
                QTimer::singleShot(0, this, [this] { devolverFoco.clear(); });
            }
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            // A click from the window system reaches the window (a QWindow)
            // first, before Qt gives the focus to the widget under the mouse
            // and hands the click on to it: it is that widget's click, and
            // only there can it be kept from being carried out.
            if (!objeto->isWidgetType())
                return false;
            if (evento->type() != QEvent::MouseButtonRelease)
                return clic(static_cast<QWidget *>(objeto), evento->type());
            if (!soltarPropio)
                return false;
            soltarPropio = false;
            if (campoClic)
                mostrarAviso(campoClic); // the release hid it
            return true;
        case QEvent::Wheel: return tecleando(objeto) && !terminar();
        default: return false;
        }
    }

private:
    // The field being typed into; the value and text it had then; the part
    // under the cursor when typing began; what was typed since; and what the
    // field shows and reads (see componer).
    QPointer<QDateTimeEdit> campo;
    QPointer<QLineEdit> linea;
    QDateTime anterior;
    QString mostrado;
    int primera = 0;
    QString tecleado;
    QString texto;

    // The last field that refused a typed date, and the one whose focus a
    // click took just then.
    QPointer<QDateTimeEdit> campoRechazo;
    QPointer<QDateTimeEdit> devolverFoco;
    // The last click not carried out: the widget it was meant for and the
    // field that took the focus back; and whether its release is to come.
    QPointer<QWidget> widgetClic;
    QPointer<QDateTimeEdit> campoClic;
    bool soltarPropio = false;

    // Whether a date is being typed into objeto. Typing is over when the
    // window changed the field's text, or the field stopped taking typing.
    bool tecleando(QObject *objeto)
    {
        if (!campo || objeto != campo)
            return false;
        if (!linea || linea->text() != texto) {
            campo.clear();
            return false;
        }
        if (!campoFecha(campo)) {
            cancelar();
            return false;
        }
        return true;
    }

    bool tecla(QObject *objeto, QKeyEvent *evento)
    {
        if (tecleando(objeto))
            return seguir(evento);
        const QChar c = caracter(evento);
        QDateTimeEdit *nuevo = esCifra(c) ? campoFecha(objeto) : nullptr;
        return nuevo && empezar(nuevo, c);
    }

    // The first digit typed into the field: the part under the cursor, or
    // where the selection begins (a double-click on the right of the day's
    // last digit selects the "/" after it).
    bool empezar(QDateTimeEdit *nuevo, QChar c)
    {
        auto *texto0 = nuevo->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
        if (!texto0)
            return false;
        const int pos
            = texto0->hasSelectedText() ? texto0->selectionStart() : texto0->cursorPosition();
        int parte = nuevo->sectionCount() - 1;
        while (parte > 0 && pos < inicioParte[parte])
            --parte;
        // A time typed but not yet read by Qt is part of the value kept.
        nuevo->interpretText();
        campo = nuevo;
        linea = texto0;
        anterior = nuevo->dateTime();
        mostrado = anterior.toString(nuevo->displayFormat());
        primera = parte;
        tecleado = c;
        mostrar();
        return true;
    }

    bool seguir(QKeyEvent *evento)
    {
        const QChar c = caracter(evento);
        if (esCifra(c) || esSeparador(c)) {
            if (esCifra(c) || !esSeparador(tecleado.back()))
                tecleado += c;
            mostrar();
            return true;
        }
        const QPointer<QDateTimeEdit> f = campo;
        switch (evento->key()) {
        case Qt::Key_Backspace:
            tecleado.chop(1);
            if (!tecleado.isEmpty())
                mostrar();
            else
                cancelar();
            return true;
        case Qt::Key_Delete: return true; // nothing after the cursor
        case Qt::Key_Escape: cancelar(); return true;
        case Qt::Key_Tab:
            if (evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                break;
            if (avanzar())
                return true;
            if (!terminar())
                return true;
            if (f) // Tab then leaves the field
                f->setCurrentSectionIndex(f->sectionCount() - 1);
            return false;
        case Qt::Key_Backtab:
            if (!terminar())
                return true;
            if (f)
                f->setCurrentSectionIndex(0);
            return false;
        case Qt::Key_Return:
        case Qt::Key_Enter: return !terminar();
        default:
            if (esModificador(evento->key()))
                return true;
            break;
        }
        // Any other key acts on the date taken, in the last part typed.
        const int ultima = qBound(0, leer().partes - 1, f->sectionCount() - 1);
        if (!terminar())
            return true;
        if (f)
            f->setCurrentSectionIndex(ultima);
        return false;
    }

    // Tab before the date is whole moves on to the next part, as Qt's Tab
    // moves on to the next section: it adds the separator after the part
    // typed, or, when the part is still empty, the field's own, after the
    // field's separator (a "/" typed after the year begins no hour). False
    // when the text already holds every part.
    bool avanzar()
    {
        int partes = leer().partes;
        const int cuantas = campo->sectionCount();
        if (esSeparador(tecleado.back()) && partes < cuantas) {
            tecleado.back() = separadorTras[partes - 1];
            tecleado += mostrado.mid(inicioParte[partes], largoParte[partes]);
            ++partes;
        }
        if (partes >= cuantas) {
            mostrar();
            return false;
        }
        tecleado += separadorTras[partes - 1];
        mostrar();
        return true;
    }

    fechasTexto::FechaTecleada leer() const
    {
        return fechasTexto::leerFechaTecleada(
            texto, anterior, campo->displayFormat() == formatoFechaHora,
            QDate::currentDate().year(), campo->minimumDateTime(), campo->maximumDateTime());
    }

    // What the field shows, and reads when the typing ends: typed from the
    // day, the month or the year, the field's own text up to that part, then
    // what was typed; typed from the hour or the minutes, what
    // textoTecleadoEnHora makes of it (a time after the field's date, a whole
    // date alone).
    QString componer() const
    {
        if (primera < Hora)
            return mostrado.left(inicioParte[primera]) + tecleado;
        return fechasTexto::textoTecleadoEnHora(tecleado, primera == Minuto, anterior);
    }

    // What she types, as she typed it: Qt's own checking of the text (its
    // validator, which mends it) stays out until the text is read whole.
    void mostrar()
    {
        texto = componer();
        const QSignalBlocker bloqueo(linea);
        const QValidator *validador = linea->validator();
        linea->setValidator(nullptr);
        linea->setText(texto);
        linea->setValidator(validador);
    }

    // Reads the text typed, once: takes the date it names, or keeps the one
    // held and says why. True when taken.
    bool terminar()
    {
        const fechasTexto::FechaTecleada lectura = leer();
        QDateTimeEdit *f = campo;
        campo.clear();
        if (lectura.estado == fechasTexto::FechaTecleada::Tomada) {
            desmarcar(f);
            f->setDateTime(lectura.fecha);
            return true;
        }
        f->setDateTime(anterior); // shows it again
        f->setSelectedSection(f->sectionAt(primera));
        marcar(f, aviso(lectura, f));
        campoRechazo = f;
        return false;
    }

    // Escape, or everything typed taken back: the field shows its value again.
    void cancelar()
    {
        QDateTimeEdit *f = campo;
        campo.clear();
        f->setDateTime(anterior);
        f->setSelectedSection(f->sectionAt(primera));
    }

    // A click ends the typing first. One elsewhere that comes with a date
    // refused (its focus change came first) is not carried out, nor the
    // double-click it turns into: the field takes the focus again.
    bool clic(QWidget *w, QEvent::Type tipo)
    {
        QPointer<QDateTimeEdit> volver = devolverFoco;
        devolverFoco.clear();
        if (tipo == QEvent::MouseButtonDblClick && w == widgetClic)
            volver = campoClic;
        widgetClic.clear();
        if (campo && tecleando(campo) && !terminar())
            volver = campoRechazo;
        if (!volver || w == volver || volver->isAncestorOf(w))
            return false;
        widgetClic = w;
        campoClic = volver;
        soltarPropio = true;
        volver->setFocus(Qt::OtherFocusReason);
        volver->setSelectedSection(volver->sectionAt(primera));
        mostrarAviso(volver); // the focus changes hid it
        return true;
    }

    QString aviso(const fechasTexto::FechaTecleada &lectura, const QDateTimeEdit *f) const
    {
        switch (lectura.estado) {
        case fechasTexto::FechaTecleada::NoExiste:
            return QStringLiteral(
                       "La fecha tecleada «%1» no existe: se mantiene la fecha anterior.")
                .arg(lectura.leida);
        case fechasTexto::FechaTecleada::FueraDeIntervalo:
            return QStringLiteral("La fecha tecleada «%1» está fuera de las que admite este campo "
                                  "(del %2 al %3): se mantiene la fecha anterior.")
                .arg(lectura.leida, f->minimumDate().toString(formatoFecha),
                     f->maximumDate().toString(formatoFecha));
        default:
            return QStringLiteral("La fecha tecleada «%1» no se entiende: se mantiene la fecha "
                                  "anterior. Escríbala como %2.")
                .arg(texto,
                     f->displayFormat() == formatoFechaHora
                         ? QStringLiteral("15/03/2016 10:30")
                         : QStringLiteral("15/03/2016 o 15/03/16"));
        }
    }

    void marcar(QDateTimeEdit *f, const QString &mensaje)
    {
        if (!f->property(ayudaPropia).isValid()) {
            f->setProperty(ayudaPropia, f->toolTip());
            f->setProperty(estiloPropio, f->styleSheet());
            connect(f, &QDateTimeEdit::dateTimeChanged, this, &vigilanteFechas::fechaCambiada);
        }
        f->setToolTip(mensaje);
        f->setStyleSheet(f->property(estiloPropio).toString() + estiloRechazo);
        mostrarAviso(f);
    }

    // The tip opens below the field, or above it when the pointer is where
    // it would open (on a button just below, say): a tip that opens under
    // the pointer closes at once, as the window beneath it is left.
    static void mostrarAviso(QDateTimeEdit *f)
    {
        const QString texto = f->toolTip();
        // The tip's size, measured as Qt sizes it: one line, wrapped when
        // wider than the screen.
        QLabel medida;
        medida.setFont(QToolTip::font());
        medida.setMargin(1
                         + f->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, f));
        medida.setText(texto);
        QSize tamano = medida.sizeHint();
        const QScreen *pantalla = f->screen();
        if (pantalla && tamano.width() > pantalla->geometry().width()) {
            medida.setWordWrap(true);
            tamano = medida.sizeHint();
        }
        // Where the tip goes is decided here, whole: below the field, within
        // the screen, or above the field when the pointer is there (on a
        // button just below or beside, say) or the screen ends. Qt opens a
        // tip 2 pixels right of and 16 below the point given, and moves it
        // only when it would leave the screen, which this place never does.
        const QPoint desplazamiento(2, 16);
        const QRect campo(f->mapToGlobal(QPoint(0, 0)), f->size());
        QRect zona(QPoint(campo.left(), campo.bottom() + 1) + desplazamiento, tamano);
        if (pantalla) {
            const QRect borde = pantalla->geometry();
            if (zona.right() > borde.right())
                zona.moveRight(borde.right());
            if (zona.left() < borde.left())
                zona.moveLeft(borde.left());
            const auto libre
                = [](const QRect &r) { return !r.adjusted(-8, -8, 8, 8).contains(QCursor::pos()); };
            QRect encima = zona;
            encima.moveBottom(campo.top() - 8);
            const bool cabeDebajo = zona.bottom() <= borde.bottom();
            if (!libre(zona) || (!cabeDebajo && libre(encima)))
                zona = encima;
            zona.moveTop(qBound(borde.top(), zona.top(), borde.bottom() - zona.height() + 1));
        }
        QToolTip::showText(zona.topLeft() - desplazamiento, texto, f);
    }

    void desmarcar(QDateTimeEdit *f)
    {
        if (!f->property(ayudaPropia).isValid())
            return;
        disconnect(f, &QDateTimeEdit::dateTimeChanged, this, &vigilanteFechas::fechaCambiada);
        f->setToolTip(f->property(ayudaPropia).toString());
        f->setStyleSheet(f->property(estiloPropio).toString());
        f->setProperty(ayudaPropia, QVariant());
        f->setProperty(estiloPropio, QVariant());
        QToolTip::hideText();
    }

    // A date taken in the field any other way (the calendar, Up and Down).
    void fechaCambiada()
    {
        if (auto *f = qobject_cast<QDateTimeEdit *>(sender()))
            desmarcar(f);
    }
};

} // namespace

void instalarFechaTecleada()
{
    static QPointer<vigilanteFechas> instalado;
    if (instalado || !qApp)
        return;
    instalado = new vigilanteFechas(qApp);
    qApp->installEventFilter(instalado);
}
