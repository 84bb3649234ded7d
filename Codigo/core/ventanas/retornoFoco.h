#ifndef RETORNOFOCO_H
#define RETORNOFOCO_H

// Every dialog and message box gives the keyboard back to the window it was
// opened from when it closes.
//
// Most of the program's dialogs and boxes are made without a parent. On X11 a
// window manager then takes such a dialog for one of the whole program's, and
// when it closes hands the focus to whichever window of the program it picks
// (the main window, under an open case file, so that the next Return pressed
// there opens the calendar). While installed, a dialog without a parent is
// made transient for the window it was opened from (its opener: the modal
// window in front, else the active window), and that window is activated again
// when the dialog closes; a dialog with a parent is handled the same way with
// its parent's window as opener.

// Installs the watch on the application, once; later calls do nothing. Every
// window that opens dialogs calls it on construction.
void instalarRetornoFoco();

#endif // RETORNOFOCO_H
