#ifndef VENTANAPENDIENTE_H
#define VENTANAPENDIENTE_H

class QDialog;
class QString;

// Fills a window whose content is not available in this version: its object
// name, title, a short notice and a "Cerrar" button.
void prepararVentanaPendiente(QDialog *ventana, const QString &nombreObjeto, const QString &titulo);

#endif // VENTANAPENDIENTE_H
