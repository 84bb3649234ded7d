#ifndef EXPORTARBASEDATOSCSV_H
#define EXPORTARBASEDATOSCSV_H

// The CSV backup's writer on the controller: the walk and the fifteen file
// writers of copiaTablasCSV, with the installation's professional and
// group-appointment names of the controller. One per backup run.

#include "exchange/reglas/copiaTablasCSV.h"

class Settings;

class exportarBaseDatosCSV : public copiaTablasCSV
{
public:
    explicit exportarBaseDatosCSV(Settings *datos);
};

#endif // EXPORTARBASEDATOSCSV_H
