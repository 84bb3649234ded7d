#ifndef FECHATECLEADA_H
#define FECHATECLEADA_H

// A date typed into a date field lands as typed, or not at all.
//
// Qt edits a date field one section at a time, each digit checked against the
// date the field holds, so a whole date typed key by key became another one
// that looked valid: "31/03/2016" typed over a June date gave 30/03/2016, and
// "31/12/00" over a February date 03/01/2012. While installed, the typing
// into every field that shows "dd/MM/yyyy" (or "dd/MM/yyyy HH:mm") belongs to
// one watch:
// - From the first digit typed into any section (the one under the cursor or
//   where the selection begins: after a click or a double-click on it, Tab,
//   the whole text selected), the digits and separators ("/", "-", ".", ":",
//   blank) are gathered and shown as typed, after the field's own text up to
//   that section. Typed from the hour or the minutes of a date and time, a
//   time ("9:45") goes after the field's date, lone minutes ("45", typed at
//   the minutes) after its date and hour, and a whole date (and time) stands
//   alone: Qt's time sections took "31/03/2016 09:45" typed there for a time,
//   08:45, 03:10 or 08:31, and kept the date without a word. Backspace takes
//   back the last one, and Escape all of them.
// - The text is read once (fechasTexto::leerFechaTecleada, whose two-digit
//   years are those of fechaAnnoCorto) when the field is left or confirmed:
//   Tab, Backtab, Return, Enter, the focus leaving, a click anywhere, the
//   wheel, or any other key (arrows, Up, Down, the page keys, the calendar's),
//   which then acts on the date taken as before. What the text leaves out at
//   its end is the field's: "15" is the 15th of the month and year it holds,
//   a date alone keeps the time of a date-and-time field.
// - Tab before the date (and time) is whole moves on to the next part, as Qt
//   moves to the next section: it adds the separator, or, when the part is
//   still empty, the part the field holds. Once whole, Tab leaves the field.
// - A date that does not exist, lies outside the field's range or cannot be
//   read is never mended into another one: the field keeps its value, turns
//   red and says why in a tooltip, until a date is taken. The key that ended
//   the typing stays in the field (Return does not press the window's default
//   button), and a click elsewhere (press, release and the double-click it
//   turns into) is not carried out: the focus goes back to the field, which
//   says why again, to type the date again.
// Up and Down, the arrows and the calendar are left to Qt while nothing is
// being typed.

// Installs the watch on the application, once; later calls do nothing. Every
// window that opens dialogs calls it on construction.
void instalarFechaTecleada();

#endif // FECHATECLEADA_H
