/*
 * Shows message boxes whose texts stay literal: avisoTextoPlano fills a one-button box, then
 * comoTextoPlano turns both of its labels to plain text.
 */
#include "core/ventanas/avisoTextoPlano.h"

#include <QLabel>

void comoTextoPlano(QMessageBox &caja)
{
    caja.setTextFormat(Qt::PlainText);
    // The informative label is found by Qt's internal object name; if none is found, only the main
    // text becomes plain.
    if (auto *informativo = caja.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informativo->setTextFormat(Qt::PlainText);
}

void avisoTextoPlano(QMessageBox::Icon icono, const QString &texto, const QString &informativo)
{
    QMessageBox caja;
    caja.setIcon(icono);
    caja.setText(texto);
    caja.setInformativeText(informativo);
    caja.setStandardButtons(QMessageBox::Ok);
    comoTextoPlano(caja);
    caja.exec();
}
