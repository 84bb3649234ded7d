#ifndef AVISOTEXTOPLANO_H
#define AVISOTEXTOPLANO_H

// Message boxes whose texts are shown as written: for boxes that quote what
// users typed or stored, or what a file holds (a follow-up note, a session's
// name, a workbook's tab), which a box would otherwise take as markup when it
// looks like some ("<b>" would turn bold, "<br>" would add a line of its own
// choosing).

#include <QMessageBox>
#include <QString>

// Turns a box's text and informative text to plain text. Called once the
// texts are set: the informative label exists only from then on.
void comoTextoPlano(QMessageBox &caja);

// A modal box with one Ok button, its texts plain.
void avisoTextoPlano(QMessageBox::Icon icono, const QString &texto, const QString &informativo);

#endif // AVISOTEXTOPLANO_H
