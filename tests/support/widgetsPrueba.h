#ifndef WIDGETSPRUEBA_H
#define WIDGETSPRUEBA_H

// Widgets of a window under test, found by object name. A name that is not
// there fails the running test with that name in its message; the call then
// works on a stand-in widget owned by nobody, so the test reaches its end
// without crashing and reports the missing name once.

#include <QObject>
#include <QPushButton>
#include <QString>
#include <QVariant>
#include <QtTest>

#include <type_traits>

namespace pruebas {

namespace detalle {
// Records the failure of the running test: no child named `nombre` of the type.
void widgetAusente(const QObject *raiz, const QString &nombre, const char *tipo,
                   const char *fichero, int linea);
// A stand-in of type T, or of a concrete class derived from it when T is abstract
// (a push button for QAbstractButton); null when there is none.
template <typename T> T *nuevoSustituto()
{
    if constexpr (!std::is_abstract<T>::value)
        return new T;
    else if constexpr (std::is_base_of<T, QPushButton>::value)
        return new QPushButton;
    else
        return nullptr;
}
} // namespace detalle

// The child of raiz named nombre, of type T (any QObject); fails the test when
// there is none.
template <typename T>
T *widget(const QObject *raiz, const QString &nombre, const char *fichero = __builtin_FILE(),
          int linea = __builtin_LINE())
{
    T *encontrado = raiz ? raiz->findChild<T *>(nombre) : nullptr;
    if (encontrado)
        return encontrado;
    detalle::widgetAusente(raiz, nombre, T::staticMetaObject.className(), fichero, linea);
    static T *sustituto = detalle::nuevoSustituto<T>();
    return sustituto;
}

// Whether raiz has a child of type T named nombre (no failure when not).
template <typename T = QObject> bool existe(const QObject *raiz, const QString &nombre)
{
    return raiz && raiz->findChild<T *>(nombre);
}

// Writes a value into the widget named nombre as a user would leave it:
// line, text and plain-text edits take the text; spin boxes the number;
// check boxes and radio buttons "1"/"0" (or true/false); combo boxes the item
// whose text is `valor` (an editable combo takes any text); date, time and
// date-time edits a QDate, QTime or QDateTime (or "dd/MM/yyyy", "HH:mm").
// Fails the test when the widget is missing or the value does not fit it.
void escribir(const QObject *raiz, const QString &nombre, const QVariant &valor,
              const char *fichero = __builtin_FILE(), int linea = __builtin_LINE());

// The value a user sees in the widget named nombre: the text of a line, text
// or plain-text edit, label, button or combo box (current text); the number
// of a spin box as text; "1"/"0" for a check box or radio button; the date
// "dd/MM/yyyy", time "HH:mm" or date-time "dd/MM/yyyy HH:mm" of the edits.
QString leer(const QObject *raiz, const QString &nombre, const char *fichero = __builtin_FILE(),
             int linea = __builtin_LINE());

// Clicks the button named nombre (any QAbstractButton), as a mouse click does
// on an enabled button; a disabled button is not clicked and fails the test.
void pulsar(const QObject *raiz, const QString &nombre, const char *fichero = __builtin_FILE(),
            int linea = __builtin_LINE());

} // namespace pruebas

#endif // WIDGETSPRUEBA_H
