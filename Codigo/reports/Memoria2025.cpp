#include "reports/Memoria2025.h"

Memoria2025::Memoria2025(Settings *settings, QList<objetoAuxiliar::datosMujer> registros,
                         int periodo)
    : Memoria(settings, std::move(registros), 2025, periodo)
{ }

void Memoria2025::exportarMemoriaAnual()
{
    mostrarPendiente(QStringLiteral("exportarMemoriaAnual"));
}

void Memoria2025::exportarMemoriaSemestral()
{
    mostrarPendiente(QStringLiteral("exportarMemoriaSemestral"));
}

void Memoria2025::personasYServicios(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("personasYServicios"), toWord);
}

void Memoria2025::atencionFamiliaresVictimaMortal(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("atencionFamiliaresVictimaMortal"), toWord);
}

void Memoria2025::serviciosPrestados(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("serviciosPrestados"), toWord);
}

void Memoria2025::evolucionDemanda(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionDemanda"), toWord);
}

void Memoria2025::procedencia(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("procedencia"), toWord);
}

void Memoria2025::tiposViolencia(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("tiposViolencia"), toWord);
}

void Memoria2025::estadoCivil(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("estadoCivil"), toWord);
}

void Memoria2025::tipoRelacionAgresorTabla(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("tipoRelacionAgresorTabla"), toWord);
}

void Memoria2025::convivenciaAgresor(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("convivenciaAgresor"), toWord);
}

void Memoria2025::medidasJudiciales(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("medidasJudiciales"), toWord);
}

void Memoria2025::momentoJuridico(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("momentoJuridico"), toWord);
}

void Memoria2025::victimasImputadas(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("victimasImputadas"), toWord);
}

void Memoria2025::hijosVisitasPaternas(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("hijosVisitasPaternas"), toWord);
}

void Memoria2025::rangoDeEdad(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("rangoDeEdad"), toWord);
}

void Memoria2025::hijosDeVictima(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("hijosDeVictima"), toWord);
}

void Memoria2025::convivencias(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("convivencias"), toWord);
}

void Memoria2025::situacionVivienda(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("situacionVivienda"), toWord);
}

void Memoria2025::tiempoRelacionAgresor(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("tiempoRelacionAgresor"), toWord);
}

void Memoria2025::nacionalidad(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("nacionalidad"), toWord);
}

void Memoria2025::paisRegionOrigen(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("paisRegionOrigen"), toWord);
}

void Memoria2025::nivelFormacion(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("nivelFormacion"), toWord);
}

void Memoria2025::actividadLaboral(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("actividadLaboral"), toWord);
}

void Memoria2025::ingresosMensuales(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("ingresosMensuales"), toWord);
}

void Memoria2025::situacionLegal(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("situacionLegal"), toWord);
}

void Memoria2025::discapacidad(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("discapacidad"), toWord);
}

void Memoria2025::problematicasONecesidadesEspeciales(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("problematicasONecesidadesEspeciales"), toWord);
}

void Memoria2025::atencionEspecifica(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("atencionEspecifica"), toWord);
}

void Memoria2025::evolucionMensualEspecifica(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualEspecifica"), toWord);
}

void Memoria2025::atencionEnCrisis(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("atencionEnCrisis"), toWord);
}

void Memoria2025::asistenciaPsicologicaMujeres(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("asistenciaPsicologicaMujeres"), toWord);
}

void Memoria2025::causaBajaAsesoriaPsicologia(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("causaBajaAsesoriaPsicologia"), toWord);
}

void Memoria2025::evolucionMensualPsicologia(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualPsicologia"), toWord);
}

void Memoria2025::asistenciaPsicologicaMenores(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("asistenciaPsicologicaMenores"), toWord);
}

void Memoria2025::causaBajaAsesoriaPsicologiaMenor(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("causaBajaAsesoriaPsicologiaMenor"), toWord);
}

void Memoria2025::evolucionMensualPsicologiaMenor(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualPsicologiaMenor"), toWord);
}

void Memoria2025::atencionSocial(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("atencionSocial"), toWord);
}

void Memoria2025::causaBajaAsesoriaSocial(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("causaBajaAsesoriaSocial"), toWord);
}

void Memoria2025::evolucionMensualSocial(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualSocial"), toWord);
}

void Memoria2025::asesoriaJuridica(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("asesoriaJuridica"), toWord);
}

void Memoria2025::causaBajaAsesoriaJuridica(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("causaBajaAsesoriaJuridica"), toWord);
}

void Memoria2025::evolucionMensualJuridica(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualJuridica"), toWord);
}

void Memoria2025::derivaciones(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("derivaciones"), toWord);
}

void Memoria2025::centroEmergencia(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("centroEmergencia"), toWord);
}

void Memoria2025::gestionesAtenpro(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("gestionesAtenpro"), toWord);
}

void Memoria2025::evolucionMensualDependientes(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualDependientes"), toWord);
}

void Memoria2025::parentescoVictima(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("parentescoVictima"), toWord);
}

void Memoria2025::objetoDeAyudas(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("objetoDeAyudas"), toWord);
}
