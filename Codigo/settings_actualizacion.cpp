/*
 * Trims the update server's address, stores it, and passes that same value to
 * servidorFabricante::setDireccionBase.
 */
#include "settings.h"

#include "plataforma/servidorFabricante.h"

void Settings::setServidorActualizaciones(const QString &url)
{
    urlServidorActualizaciones = url.trimmed();
    servidorFabricante::setDireccionBase(urlServidorActualizaciones);
}
