#ifndef MEMORIA2022_H
#define MEMORIA2022_H

// The 2022 report: its 44 statistics (each shows its table with toWord false
// and fills its cells of the annual template with true), the eleven sections
// of the annual run and both runs. The statistics are the rules of
// reglas2022; this class only binds them. Its year is always 2022.

#include "reports/Memoria.h"

class Memoria2022 : public Memoria
{
public:
    Memoria2022(Settings *settings, QList<objetoAuxiliar::datosMujer> registros, int periodo);

    void exportarMemoriaAnual() override;
    void exportarMemoriaSemestral() override;

    void exportarSeccionA();
    void exportarSeccionB();
    void exportarSeccionC();
    void exportarSeccionD();
    void exportarSeccionE();
    void exportarSeccionF();
    void exportarSeccionG();
    void exportarSeccionH();
    void exportarSeccionI();
    void exportarSeccionJ();
    void exportarSeccionAyudas();

    void personasYServicios(bool toWord);
    void serviciosPrestados(bool toWord);
    void evolucionDemanda(bool toWord);
    void procedencia(bool toWord);
    void tiposViolencia(bool toWord);
    void estadoCivil(bool toWord);
    void tipoRelacionAgresorTabla(bool toWord);
    void convivenciaAgresor(bool toWord);
    void medidasJudiciales(bool toWord);
    void momentoJuridico(bool toWord);
    void victimasImputadas(bool toWord);
    void rangoDeEdad(bool toWord);
    void hijosDeVictima(bool toWord);
    void convivencias(bool toWord);
    void situacionVivienda(bool toWord);
    void tiempoRelacionAgresor(bool toWord);
    void nacionalidad(bool toWord);
    void paisRegionOrigen(bool toWord);
    void nivelFormacion(bool toWord);
    void actividadLaboral(bool toWord);
    void ingresosMensuales(bool toWord);
    void situacionLegal(bool toWord);
    void discapacidad(bool toWord);
    void problematicasONecesidadesEspeciales(bool toWord);
    void atencionEspecifica(bool toWord);
    void evolucionMensualEspecifica(bool toWord);
    void atencionEnCrisis(bool toWord);
    void asistenciaPsicologicaMujeres(bool toWord);
    void causaBajaAsesoriaPsicologia(bool toWord);
    void evolucionMensualPsicologia(bool toWord);
    void asistenciaPsicologicaMenores(bool toWord);
    void causaBajaAsesoriaPsicologiaMenor(bool toWord);
    void evolucionMensualPsicologiaMenor(bool toWord);
    void atencionSocial(bool toWord);
    void causaBajaAsesoriaSocial(bool toWord);
    void evolucionMensualSocial(bool toWord);
    void asesoriaJuridica(bool toWord);
    void causaBajaAsesoriaJuridica(bool toWord);
    void evolucionMensualJuridica(bool toWord);
    void derivaciones(bool toWord);
    void gestionesAtenpro(bool toWord);
    void evolucionMensualDependientes(bool toWord);
    void parentescoVictima(bool toWord);
    void objetoDeAyudas(bool toWord);
};

#endif // MEMORIA2022_H
