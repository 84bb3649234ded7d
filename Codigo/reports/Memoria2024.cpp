#include "reports/Memoria2024.h"

Memoria2024::Memoria2024(Settings *settings, QList<objetoAuxiliar::datosMujer> registros,
                         int periodo)
    : Memoria(settings, std::move(registros), 2024, periodo)
{ }

void Memoria2024::exportarMemoriaAnual()
{
    mostrarPendiente(QStringLiteral("exportarMemoriaAnual"));
}

void Memoria2024::exportarMemoriaSemestral()
{
    mostrarPendiente(QStringLiteral("exportarMemoriaSemestral"));
}

void Memoria2024::personasYServicios(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("personasYServicios"), toWord);
}

void Memoria2024::atencionFamiliaresVictimaMortal(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("atencionFamiliaresVictimaMortal"), toWord);
}

void Memoria2024::serviciosPrestados(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("serviciosPrestados"), toWord);
}

void Memoria2024::evolucionDemanda(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionDemanda"), toWord);
}

void Memoria2024::procedencia(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("procedencia"), toWord);
}

void Memoria2024::tiposViolencia(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("tiposViolencia"), toWord);
}

void Memoria2024::estadoCivil(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("estadoCivil"), toWord);
}

void Memoria2024::tipoRelacionAgresorTabla(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("tipoRelacionAgresorTabla"), toWord);
}

void Memoria2024::convivenciaAgresor(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("convivenciaAgresor"), toWord);
}

void Memoria2024::medidasJudiciales(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("medidasJudiciales"), toWord);
}

void Memoria2024::momentoJuridico(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("momentoJuridico"), toWord);
}

void Memoria2024::victimasImputadas(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("victimasImputadas"), toWord);
}

void Memoria2024::hijosVisitasPaternas(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("hijosVisitasPaternas"), toWord);
}

void Memoria2024::rangoDeEdad(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("rangoDeEdad"), toWord);
}

void Memoria2024::hijosDeVictima(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("hijosDeVictima"), toWord);
}

void Memoria2024::convivencias(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("convivencias"), toWord);
}

void Memoria2024::situacionVivienda(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("situacionVivienda"), toWord);
}

void Memoria2024::tiempoRelacionAgresor(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("tiempoRelacionAgresor"), toWord);
}

void Memoria2024::nacionalidad(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("nacionalidad"), toWord);
}

void Memoria2024::paisRegionOrigen(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("paisRegionOrigen"), toWord);
}

void Memoria2024::nivelFormacion(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("nivelFormacion"), toWord);
}

void Memoria2024::actividadLaboral(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("actividadLaboral"), toWord);
}

void Memoria2024::ingresosMensuales(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("ingresosMensuales"), toWord);
}

void Memoria2024::situacionLegal(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("situacionLegal"), toWord);
}

void Memoria2024::discapacidad(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("discapacidad"), toWord);
}

void Memoria2024::problematicasONecesidadesEspeciales(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("problematicasONecesidadesEspeciales"), toWord);
}

void Memoria2024::atencionEspecifica(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("atencionEspecifica"), toWord);
}

void Memoria2024::evolucionMensualEspecifica(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualEspecifica"), toWord);
}

void Memoria2024::atencionEnCrisis(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("atencionEnCrisis"), toWord);
}

void Memoria2024::asistenciaPsicologicaMujeres(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("asistenciaPsicologicaMujeres"), toWord);
}

void Memoria2024::causaBajaAsesoriaPsicologia(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("causaBajaAsesoriaPsicologia"), toWord);
}

void Memoria2024::evolucionMensualPsicologia(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualPsicologia"), toWord);
}

void Memoria2024::asistenciaPsicologicaMenores(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("asistenciaPsicologicaMenores"), toWord);
}

void Memoria2024::causaBajaAsesoriaPsicologiaMenor(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("causaBajaAsesoriaPsicologiaMenor"), toWord);
}

void Memoria2024::evolucionMensualPsicologiaMenor(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualPsicologiaMenor"), toWord);
}

void Memoria2024::atencionSocial(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("atencionSocial"), toWord);
}

void Memoria2024::causaBajaAsesoriaSocial(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("causaBajaAsesoriaSocial"), toWord);
}

void Memoria2024::evolucionMensualSocial(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualSocial"), toWord);
}

void Memoria2024::asesoriaJuridica(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("asesoriaJuridica"), toWord);
}

void Memoria2024::causaBajaAsesoriaJuridica(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("causaBajaAsesoriaJuridica"), toWord);
}

void Memoria2024::evolucionMensualJuridica(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualJuridica"), toWord);
}

void Memoria2024::derivaciones(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("derivaciones"), toWord);
}

void Memoria2024::centroEmergencia(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("centroEmergencia"), toWord);
}

void Memoria2024::gestionesAtenpro(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("gestionesAtenpro"), toWord);
}

void Memoria2024::evolucionMensualDependientes(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualDependientes"), toWord);
}

void Memoria2024::parentescoVictima(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("parentescoVictima"), toWord);
}

void Memoria2024::objetoDeAyudas(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("objetoDeAyudas"), toWord);
}
