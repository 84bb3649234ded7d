#ifndef ARRANQUEPROGRAMA_H
#define ARRANQUEPROGRAMA_H

// What the program sets on the application object before its first window:
// Qt's own texts in Spanish and the program's icon on every window.
namespace arranquePrograma {

// Installs Qt's Spanish translations (standard buttons "Aceptar" and
// "Cancelar", the file and folder choosers, the calendar's names through the
// default locale) and sets the program's icon as every window's default. Runs
// once per process; true when the translations were found (the program works
// without them, with Qt's English texts).
bool prepararAplicacion();

} // namespace arranquePrograma

#endif // ARRANQUEPROGRAMA_H
