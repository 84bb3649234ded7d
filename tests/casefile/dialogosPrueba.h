#ifndef DIALOGOSPRUEBA_H
#define DIALOGOSPRUEBA_H

// Helpers of the child-record dialog tests: the log lines of a category, the
// row of an appointment in the editor's table, and a message box's texts
// recorded before one of its buttons is clicked.

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QtTest>

#include "entornoPruebas.h"

namespace pruebas {

// The texts of the session log lines of the category ("MODIFICACION DATOS",
// "CONSULTA EXPEDIENTE"), in order.
inline QStringList textosLog(const EntornoSettings &entorno, const QString &categoria)
{
    const QString marca = QStringLiteral(" - [ ") + categoria + QStringLiteral(" ] - ");
    QStringList textos;
    for (const QString &linea : entorno.lineasLog()) {
        const int donde = linea.indexOf(marca);
        if (donde >= 0)
            textos << linea.mid(donde + marca.size()).trimmed();
    }
    return textos;
}

inline QStringList lineasModificacion(const EntornoSettings &entorno)
{
    return textosLog(entorno, QStringLiteral("MODIFICACION DATOS"));
}

inline QStringList lineasConsulta(const EntornoSettings &entorno)
{
    return textosLog(entorno, QStringLiteral("CONSULTA EXPEDIENTE"));
}

// The row of the case file's appointment table whose first cell keeps the
// appointment key; -1 when none.
inline int filaDeCita(const QTableWidget *tabla, int clave)
{
    for (int f = 0; f < tabla->rowCount(); ++f)
        if (tabla->item(f, 0)->data(Qt::WhatsThisRole).toString() == QString::number(clave))
            return f;
    return -1;
}

// What a message box showed.
struct cajaMostrada
{
    QString titulo, texto, informativo;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    QStringList botones;
    int veces = 0;
};

// Records the box and clicks its button whose text is `boton` (the escape or
// default button when empty).
inline ConductorDialogos::Accion anotarYPulsar(cajaMostrada &vista, const QString &boton = {})
{
    return [&vista, boton](QWidget *w) {
        auto *caja = qobject_cast<QMessageBox *>(w);
        QVERIFY2(caja, "se esperaba una caja de mensaje");
        vista.titulo = caja->windowTitle();
        vista.texto = caja->text();
        vista.informativo = caja->informativeText();
        vista.icono = caja->icon();
        vista.botones.clear();
        QAbstractButton *elegido = nullptr;
        for (QAbstractButton *b : caja->buttons()) {
            vista.botones << b->text();
            if (!boton.isEmpty() && b->text() == boton)
                elegido = b;
        }
        ++vista.veces;
        if (!elegido)
            elegido = caja->escapeButton();
        if (!elegido)
            elegido = caja->defaultButton();
        if (elegido)
            elegido->click();
        else
            caja->reject();
    };
}

} // namespace pruebas

#endif // DIALOGOSPRUEBA_H
