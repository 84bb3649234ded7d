#ifndef INSTALACIONPRUEBA_H
#define INSTALACIONPRUEBA_H

// A test installation without a controller: the process set-up, the
// installation's parameter lists and copies of the template database.

#include <QMap>
#include <QString>

#include "core/objetoAuxiliar.h"
#include "odbcPrueba.h"

namespace pruebas {

// Once per process: QStandardPaths test mode and the cipher keys of the tests.
// Every helper below calls it; a test may call it first itself. True when the
// cipher took the keys.
bool prepararEntorno();

// A parameter list ("CentrosSalud", "TipoProfesional", "TipoCitaGrupal") of the
// installation's parameter file, position to text.
QMap<int, QString> listaParametros(const QString &nombreLista,
                                   const QString &codigoAyuntamiento
                                   = QStringLiteral("000000000000"));

// A new copy of the template database in the folder (made if missing); its
// full path ("" on failure).
QString copiarBaseDatosPlantilla(const QString &carpeta,
                                 const QString &nombre = QStringLiteral("dbMujer.sqlite"));

// A copy of the template in the folder ready for an installation of the kind
// (server kinds get their column types); its full path ("" on failure).
QString baseDatosDePrueba(const QString &carpeta, int tipoInstalacion = tipoInstalacionPrueba());

// The generic installation ("Desarrollo", parameter file 000000000000) of the kind.
objetoAuxiliar::datosAyuntamiento instalacionPrueba(int tipoInstalacion = tipoInstalacionPrueba());

} // namespace pruebas

#endif // INSTALACIONPRUEBA_H
