#ifndef ANNOCORTO_H
#define ANNOCORTO_H

// Dates typed into a date field keep the date typed.
//
// A date field shows "dd/MM/yyyy"; a year typed with two digits ("02/03/85")
// leaves its text unfinished, and when the field then lost the focus or took
// Return, Qt silently put back the date it held before: the user saw her date
// replaced by another one, which the window then saved. While installed, every
// date field whose format begins with "dd/MM/yyyy" takes such a text as the
// full date first (fechasTexto::fechaAnnoCorto: "85" is 1985, "24" 2024),
// keeping the time a date-and-time field shows after it: when it loses the
// focus, takes Return, or is moved off the year by a key or a click. Two
// digits that begin no year of the field's range ("15" where the minimum is
// in 1900), whose last one Qt refused, are taken as the date right away. A
// click into such a field selects the day, month or year under it, so that
// what is typed next replaces it (Qt refused a digit typed into a full
// section).

// Installs the watch on the application, once; later calls do nothing. Every
// window that opens dialogs calls it on construction.
void instalarAnnoCorto();

#endif // ANNOCORTO_H
