/*
 * Helpers for window tests that locate a named child widget under a root and write, read or click
 * it, reporting each problem through QTest::qFail at the caller's file and line. escribir and leer
 * dispatch on the widget's type by trying qobject_cast in turn, with text as the common form:
 * checkable buttons read as 1 or 0, times as HH:mm, dates as dd/MM/yyyy and date-times as both
 * joined by a space.
 */
#include "widgetsPrueba.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimeEdit>

namespace pruebas {

namespace detalle {

void widgetAusente(const QObject *raiz, const QString &nombre, const char *tipo,
                   const char *fichero, int linea)
{
    // A null root appears as (nada) in the message; otherwise it is shown by class name and
    // objectName.
    QString raizTexto = QStringLiteral("(nada)");
    if (raiz)
        raizTexto = QString::fromLatin1(raiz->metaObject()->className()) + QLatin1Char(' ')
            + raiz->objectName();
    const QString mensaje = QStringLiteral("No hay ningún %1 llamado \"%2\" en %3")
                                .arg(QString::fromLatin1(tipo), nombre, raizTexto);
    // The failure is recorded at fichero and linea, so the report points at the test that asked,
    // not at this helper.
    QTest::qFail(qPrintable(mensaje), fichero, linea);
}

} // namespace detalle

namespace {

void fallo(const QString &mensaje, const char *fichero, int linea)
{
    QTest::qFail(qPrintable(mensaje), fichero, linea);
}

bool comoBooleano(const QVariant &valor)
{
    // Only text is interpreted here: after trimming and lowercasing, 1, true, si and sí are true,
    // so " Sí " gives true and "yes" false; other types use QVariant::toBool.
    if (valor.type() == QVariant::String) {
        const QString t = valor.toString().trimmed().toLower();
        return t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("si")
            || t == QLatin1String("sí");
    }
    return valor.toBool();
}

} // namespace

void escribir(const QObject *raiz, const QString &nombre, const QVariant &valor,
              const char *fichero, int linea)
{
    QWidget *w = widget<QWidget>(raiz, nombre, fichero, linea);
    // Nothing is written unless raiz exists and has a QWidget child named nombre, so every cast
    // below works on a found widget.
    if (!raiz || !raiz->findChild<QWidget *>(nombre))
        return;
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->setText(valor.toString());
        // setText does not emit editingFinished, so it is emitted by hand for code that reacts to
        // the end of an edit.
        emit e->editingFinished();
    } else if (auto *t = qobject_cast<QTextEdit *>(w)) {
        t->setPlainText(valor.toString());
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
        p->setPlainText(valor.toString());
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        const int i = c->findText(valor.toString(), Qt::MatchExactly);
        // An exact item is selected; an editable combo takes free text; a non-editable one without
        // the item fails the test.
        if (i >= 0)
            c->setCurrentIndex(i);
        else if (c->isEditable())
            c->setCurrentText(valor.toString());
        else
            fallo(
                QStringLiteral("\"%1\" no tiene el elemento \"%2\"").arg(nombre, valor.toString()),
                fichero, linea);
    } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        // QAbstractButton covers check boxes and radio buttons; a plain push button cannot be set
        // and fails.
        if (!b->isCheckable())
            fallo(QStringLiteral("\"%1\" no es un botón que se marque").arg(nombre), fichero,
                  linea);
        else
            b->setChecked(comoBooleano(valor));
    } else if (auto *s = qobject_cast<QSpinBox *>(w)) {
        s->setValue(valor.toInt());
    } else if (auto *d = qobject_cast<QDoubleSpinBox *>(w)) {
        d->setValue(valor.toDouble());
    } else if (auto *dt = qobject_cast<QDateTimeEdit *>(w)) {
        // QDateEdit and QTimeEdit are date-time edits showing one part.
        if (valor.type() == QVariant::Date)
            dt->setDate(valor.toDate());
        else if (valor.type() == QVariant::Time)
            dt->setTime(valor.toTime());
        else if (valor.type() == QVariant::DateTime)
            dt->setDateTime(valor.toDateTime());
        else {
            // Text is tried as date and time together first, then date only, then time only;
            // "09:30" sets only the time and leaves the date as it was.
            const QString t = valor.toString();
            const QDate fecha = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
            const QTime hora = QTime::fromString(t, QStringLiteral("HH:mm"));
            // QDateTime::fromString needs the whole text to match, so a date alone fails here and
            // falls to the date branch.
            const QDateTime ambos = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy HH:mm"));
            if (ambos.isValid())
                dt->setDateTime(ambos);
            else if (fecha.isValid())
                dt->setDate(fecha);
            else if (hora.isValid())
                dt->setTime(hora);
            else
                fallo(
                    QStringLiteral("\"%1\" no es una fecha ni una hora para \"%2\"").arg(t, nombre),
                    fichero, linea);
        }
    } else {
        fallo(QStringLiteral("No se sabe escribir en \"%1\" (%2)")
                  .arg(nombre, QString::fromLatin1(w->metaObject()->className())),
              fichero, linea);
    }
}

QString leer(const QObject *raiz, const QString &nombre, const char *fichero, int linea)
{
    QWidget *w = widget<QWidget>(raiz, nombre, fichero, linea);
    // Order matters where types derive from one another: QTimeEdit and QDateEdit are tried before
    // QDateTimeEdit, which would otherwise take them with the long format.
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return t->toPlainText();
    if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        return p->toPlainText();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->isCheckable() ? QString(b->isChecked() ? QLatin1Char('1') : QLatin1Char('0'))
                                : b->text();
    if (auto *s = qobject_cast<QSpinBox *>(w))
        return QString::number(s->value());
    if (auto *d = qobject_cast<QDoubleSpinBox *>(w))
        return QString::number(d->value());
    if (auto *te = qobject_cast<QTimeEdit *>(w))
        return te->time().toString(QStringLiteral("HH:mm"));
    if (auto *de = qobject_cast<QDateEdit *>(w))
        return de->date().toString(QStringLiteral("dd/MM/yyyy"));
    if (auto *dt = qobject_cast<QDateTimeEdit *>(w))
        return dt->dateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    // Only a widget that exists but has an unknown type fails here; when no child is found nothing
    // more is reported and an empty string is returned.
    if (raiz && raiz->findChild<QWidget *>(nombre))
        fallo(QStringLiteral("No se sabe leer \"%1\" (%2)")
                  .arg(nombre, QString::fromLatin1(w->metaObject()->className())),
              fichero, linea);
    return QString();
}

void pulsar(const QObject *raiz, const QString &nombre, const char *fichero, int linea)
{
    QAbstractButton *b = widget<QAbstractButton>(raiz, nombre, fichero, linea);
    // Returns without clicking when raiz is null or has no button of that name.
    if (!raiz || !raiz->findChild<QAbstractButton *>(nombre))
        return;
    // click() does nothing on a disabled button, so that case fails the test instead of passing
    // silently.
    if (!b->isEnabled()) {
        fallo(QStringLiteral("El botón \"%1\" está desactivado").arg(nombre), fichero, linea);
        return;
    }
    b->click();
}

} // namespace pruebas
