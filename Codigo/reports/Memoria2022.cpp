#include "reports/Memoria2022.h"

#include "reports/reglas/reglas2022.h"

Memoria2022::Memoria2022(Settings *settings, QList<objetoAuxiliar::datosMujer> registros,
                         int periodo)
    : Memoria(settings, std::move(registros), 2022, periodo)
{
    reglasDelAnno = &informes::reglas2022();
}

void Memoria2022::exportarMemoriaAnual()
{
    ejecutarMemoriaAnual();
}

void Memoria2022::exportarMemoriaSemestral()
{
    ejecutarMemoriaSemestral();
}

void Memoria2022::exportarSeccionA()
{
    ejecutarGrupo(QStringLiteral("A"));
}

void Memoria2022::exportarSeccionB()
{
    ejecutarGrupo(QStringLiteral("B"));
}

void Memoria2022::exportarSeccionC()
{
    ejecutarGrupo(QStringLiteral("C"));
}

void Memoria2022::exportarSeccionD()
{
    ejecutarGrupo(QStringLiteral("D"));
}

void Memoria2022::exportarSeccionE()
{
    ejecutarGrupo(QStringLiteral("E"));
}

void Memoria2022::exportarSeccionF()
{
    ejecutarGrupo(QStringLiteral("F"));
}

void Memoria2022::exportarSeccionG()
{
    ejecutarGrupo(QStringLiteral("G"));
}

void Memoria2022::exportarSeccionH()
{
    ejecutarGrupo(QStringLiteral("H"));
}

void Memoria2022::exportarSeccionI()
{
    ejecutarGrupo(QStringLiteral("I"));
}

void Memoria2022::exportarSeccionJ()
{
    ejecutarGrupo(QStringLiteral("J"));
}

void Memoria2022::exportarSeccionAyudas()
{
    ejecutarGrupo(QStringLiteral("Ayudas"));
}

void Memoria2022::personasYServicios(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("personasYServicios"), toWord);
}

void Memoria2022::serviciosPrestados(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("serviciosPrestados"), toWord);
}

void Memoria2022::evolucionDemanda(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionDemanda"), toWord);
}

void Memoria2022::procedencia(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("procedencia"), toWord);
}

void Memoria2022::tiposViolencia(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("tiposViolencia"), toWord);
}

void Memoria2022::estadoCivil(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("estadoCivil"), toWord);
}

void Memoria2022::tipoRelacionAgresorTabla(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("tipoRelacionAgresorTabla"), toWord);
}

void Memoria2022::convivenciaAgresor(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("convivenciaAgresor"), toWord);
}

void Memoria2022::medidasJudiciales(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("medidasJudiciales"), toWord);
}

void Memoria2022::momentoJuridico(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("momentoJuridico"), toWord);
}

void Memoria2022::victimasImputadas(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("victimasImputadas"), toWord);
}

void Memoria2022::rangoDeEdad(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("rangoDeEdad"), toWord);
}

void Memoria2022::hijosDeVictima(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("hijosDeVictima"), toWord);
}

void Memoria2022::convivencias(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("convivencias"), toWord);
}

void Memoria2022::situacionVivienda(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("situacionVivienda"), toWord);
}

void Memoria2022::tiempoRelacionAgresor(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("tiempoRelacionAgresor"), toWord);
}

void Memoria2022::nacionalidad(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("nacionalidad"), toWord);
}

void Memoria2022::paisRegionOrigen(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("paisRegionOrigen"), toWord);
}

void Memoria2022::nivelFormacion(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("nivelFormacion"), toWord);
}

void Memoria2022::actividadLaboral(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("actividadLaboral"), toWord);
}

void Memoria2022::ingresosMensuales(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("ingresosMensuales"), toWord);
}

void Memoria2022::situacionLegal(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("situacionLegal"), toWord);
}

void Memoria2022::discapacidad(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("discapacidad"), toWord);
}

void Memoria2022::problematicasONecesidadesEspeciales(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("problematicasONecesidadesEspeciales"), toWord);
}

void Memoria2022::atencionEspecifica(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("atencionEspecifica"), toWord);
}

void Memoria2022::evolucionMensualEspecifica(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualEspecifica"), toWord);
}

void Memoria2022::atencionEnCrisis(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("atencionEnCrisis"), toWord);
}

void Memoria2022::asistenciaPsicologicaMujeres(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("asistenciaPsicologicaMujeres"), toWord);
}

void Memoria2022::causaBajaAsesoriaPsicologia(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("causaBajaAsesoriaPsicologia"), toWord);
}

void Memoria2022::evolucionMensualPsicologia(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualPsicologia"), toWord);
}

void Memoria2022::asistenciaPsicologicaMenores(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("asistenciaPsicologicaMenores"), toWord);
}

void Memoria2022::causaBajaAsesoriaPsicologiaMenor(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("causaBajaAsesoriaPsicologiaMenor"), toWord);
}

void Memoria2022::evolucionMensualPsicologiaMenor(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualPsicologiaMenor"), toWord);
}

void Memoria2022::atencionSocial(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("atencionSocial"), toWord);
}

void Memoria2022::causaBajaAsesoriaSocial(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("causaBajaAsesoriaSocial"), toWord);
}

void Memoria2022::evolucionMensualSocial(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualSocial"), toWord);
}

void Memoria2022::asesoriaJuridica(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("asesoriaJuridica"), toWord);
}

void Memoria2022::causaBajaAsesoriaJuridica(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("causaBajaAsesoriaJuridica"), toWord);
}

void Memoria2022::evolucionMensualJuridica(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualJuridica"), toWord);
}

void Memoria2022::derivaciones(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("derivaciones"), toWord);
}

void Memoria2022::gestionesAtenpro(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("gestionesAtenpro"), toWord);
}

void Memoria2022::evolucionMensualDependientes(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("evolucionMensualDependientes"), toWord);
}

void Memoria2022::parentescoVictima(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("parentescoVictima"), toWord);
}

void Memoria2022::objetoDeAyudas(bool toWord)
{
    ejecutarEstadistica(QStringLiteral("objetoDeAyudas"), toWord);
}
