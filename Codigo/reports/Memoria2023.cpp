#include "reports/Memoria2023.h"

Memoria2023::Memoria2023(Settings *settings, QList<objetoAuxiliar::datosMujer> registros,
                         int periodo)
    : Memoria(settings, std::move(registros), 2023, periodo)
{ }

void Memoria2023::exportarMemoriaAnual()
{
    mostrarPendiente(QStringLiteral("exportarMemoriaAnual"));
}

void Memoria2023::exportarMemoriaSemestral()
{
    mostrarPendiente(QStringLiteral("exportarMemoriaSemestral"));
}

void Memoria2023::personasYServicios(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("personasYServicios"), toWord);
}

void Memoria2023::serviciosPrestados(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("serviciosPrestados"), toWord);
}

void Memoria2023::evolucionDemanda(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionDemanda"), toWord);
}

void Memoria2023::procedencia(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("procedencia"), toWord);
}

void Memoria2023::tiposViolencia(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("tiposViolencia"), toWord);
}

void Memoria2023::estadoCivil(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("estadoCivil"), toWord);
}

void Memoria2023::tipoRelacionAgresorTabla(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("tipoRelacionAgresorTabla"), toWord);
}

void Memoria2023::convivenciaAgresor(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("convivenciaAgresor"), toWord);
}

void Memoria2023::medidasJudiciales(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("medidasJudiciales"), toWord);
}

void Memoria2023::momentoJuridico(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("momentoJuridico"), toWord);
}

void Memoria2023::victimasImputadas(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("victimasImputadas"), toWord);
}

void Memoria2023::rangoDeEdad(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("rangoDeEdad"), toWord);
}

void Memoria2023::hijosDeVictima(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("hijosDeVictima"), toWord);
}

void Memoria2023::convivencias(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("convivencias"), toWord);
}

void Memoria2023::situacionVivienda(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("situacionVivienda"), toWord);
}

void Memoria2023::tiempoRelacionAgresor(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("tiempoRelacionAgresor"), toWord);
}

void Memoria2023::nacionalidad(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("nacionalidad"), toWord);
}

void Memoria2023::paisRegionOrigen(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("paisRegionOrigen"), toWord);
}

void Memoria2023::nivelFormacion(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("nivelFormacion"), toWord);
}

void Memoria2023::actividadLaboral(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("actividadLaboral"), toWord);
}

void Memoria2023::ingresosMensuales(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("ingresosMensuales"), toWord);
}

void Memoria2023::situacionLegal(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("situacionLegal"), toWord);
}

void Memoria2023::discapacidad(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("discapacidad"), toWord);
}

void Memoria2023::problematicasONecesidadesEspeciales(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("problematicasONecesidadesEspeciales"), toWord);
}

void Memoria2023::atencionEspecifica(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("atencionEspecifica"), toWord);
}

void Memoria2023::evolucionMensualEspecifica(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualEspecifica"), toWord);
}

void Memoria2023::atencionEnCrisis(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("atencionEnCrisis"), toWord);
}

void Memoria2023::asistenciaPsicologicaMujeres(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("asistenciaPsicologicaMujeres"), toWord);
}

void Memoria2023::causaBajaAsesoriaPsicologia(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("causaBajaAsesoriaPsicologia"), toWord);
}

void Memoria2023::evolucionMensualPsicologia(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualPsicologia"), toWord);
}

void Memoria2023::asistenciaPsicologicaMenores(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("asistenciaPsicologicaMenores"), toWord);
}

void Memoria2023::causaBajaAsesoriaPsicologiaMenor(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("causaBajaAsesoriaPsicologiaMenor"), toWord);
}

void Memoria2023::evolucionMensualPsicologiaMenor(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualPsicologiaMenor"), toWord);
}

void Memoria2023::atencionSocial(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("atencionSocial"), toWord);
}

void Memoria2023::causaBajaAsesoriaSocial(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("causaBajaAsesoriaSocial"), toWord);
}

void Memoria2023::evolucionMensualSocial(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualSocial"), toWord);
}

void Memoria2023::asesoriaJuridica(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("asesoriaJuridica"), toWord);
}

void Memoria2023::causaBajaAsesoriaJuridica(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("causaBajaAsesoriaJuridica"), toWord);
}

void Memoria2023::evolucionMensualJuridica(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualJuridica"), toWord);
}

void Memoria2023::derivaciones(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("derivaciones"), toWord);
}

void Memoria2023::gestionesAtenpro(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("gestionesAtenpro"), toWord);
}

void Memoria2023::evolucionMensualDependientes(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualDependientes"), toWord);
}

void Memoria2023::parentescoVictima(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("parentescoVictima"), toWord);
}

void Memoria2023::objetoDeAyudas(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("objetoDeAyudas"), toWord);
}
