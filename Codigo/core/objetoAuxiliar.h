#ifndef OBJETOAUXILIAR_H
#define OBJETOAUXILIAR_H

// The program's shared vocabulary: the records of a case file, the
// enumerations of their categories and the shared operations.
//
// Records are plain values (copyable, no pointers or resources of their own).
// Members are declared in the order the store has always read and written
// them; do not reorder. Codes of a single category are quint8: a value read
// from the database that does not fit keeps its low byte.

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMetaEnum>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>

#include "core/codigoExportacion.h"

class QAbstractItemView;
class QHeaderView;
class QIcon;
class QWidget;

class objetoAuxiliar : public QObject
{
    Q_OBJECT

public:
    // ------------------------------------------------------------------
    // Category enumerations. The values are the stored codes; the keys are
    // also where the labels the user sees come from (each "_" read as a
    // blank), so their exact form matters.
    //
    // tipoLecturaDatos is a scoped enumeration because its key "Mujer" is
    // also one of tipoSexo: it is written objetoAuxiliar::tipoLecturaDatos::Mujer.
    // The meta-object registers it like the others, with the same keys.
    // ------------------------------------------------------------------

    enum tipoErrorBaseDatos {
        Error_Base_Datos = 0,
        Mujer_Existe = 1,
        Mujer_Guardada_Correctamente = 2,
        Error_Ejecutar_Query = 3,
        // Nothing written: the stored woman was saved elsewhere (another
        // workstation or window) since the caller read her.
        Mujer_Modificada = 4,
        // Nothing written: another workstation kept the database file's write
        // lock for longer than the save waits for it.
        Base_Datos_Ocupada = 5,
        // Nothing written: an appointment or event edit changes a value that
        // another workstation changed since the caller loaded the row.
        Fila_Modificada = 6,
        // Nothing written: the appointment or event edited no longer exists
        // (another workstation deleted it).
        Fila_Eliminada = 7
    };
    Q_ENUM(tipoErrorBaseDatos)

    enum class tipoLecturaDatos {
        Todo = 0,
        Mujeres = 1,
        Eventos = 2,
        LastUpdate = 3,
        Inicio = 4,
        Mujer = 5,
        LastCitasYEventos = 6
    };
    Q_ENUM(tipoLecturaDatos)

    enum tipoEstadoAyuda {
        Estado_Ayuda_Desconocido = 0,
        En_Tramite = 1,
        Se_Concede = 2,
        Denegada = 3
    };
    Q_ENUM(tipoEstadoAyuda)

    enum tipoCita {
        Desconocida_Cita = 0,
        Primera_Atencion = 1,
        Atencion_Crisis = 2,
        Atencion_Especializada = 3,
        Atencion_grupal = 4,
        Seguimiento = 5,
        Otro = 6,
        Anulada = 7,
        Coordinacion = 8
    };
    Q_ENUM(tipoCita)

    enum tipoEmergenciaVG {
        Emergencia_Desconocida = 0,
        Crisis_Ansiedad = 1,
        Idealizacion_Conducta_Suicida = 2,
        Agresion_Sexual = 3,
        Emergencia_VG = 4
    };
    Q_ENUM(tipoEmergenciaVG)

    enum tipoValoracionSuicidio {
        Desconocido_Riesgo = 0,
        Riesgo_Bajo = 1,
        Riesgo_Medio = 2,
        Riesgo_Alto = 3
    };
    Q_ENUM(tipoValoracionSuicidio)

    // A fixed underlying type: area codes from stored data can lie outside the
    // named areas, and holding one must stay defined (it is refused by range).
    enum tipoAreasAtencion : int {
        Area_Desconocida = 0,
        Area_Social = 1,
        Area_Psicologia = 2,
        Area_Psicologia_Infantil_Municipal = 3,
        Area_Psicologia_Infantil_Itinerante = 4,
        Area_Juridica = 5,
        Area_Educadora_Social = 6,
        Area_Otros_Profesionales = 7
    };
    Q_ENUM(tipoAreasAtencion)

    enum tipoModalidadCita { Presencial = 0, Telematica = 1, Desconocida_Modalidad = 2 };
    Q_ENUM(tipoModalidadCita)

    enum tipoAcude { Desconocido = 0, No = 1, Si = 2 };
    Q_ENUM(tipoAcude)

    enum tipoExpediente {
        Desconocido_Expediente = 0,
        Mujer_victima_violencia_genero = 1,
        Menor_victima_violencia_genero = 2,
        Menor_hijo_de_victima = 3,
        Otra_persona_dependiente = 4,
        Atencion_especializada = 5,
        Expediente_0 = 6,
        Mayor_hijo_de_victima = 7,
        Familiar_victima_mortal = 8
    };
    Q_ENUM(tipoExpediente)

    enum tipoProcedenciaVictima {
        Procedencia_Desconocida = 0,
        Punto_de_Coordinacion_DGI = 1,
        Otro_Punto_Municipal = 2,
        Policia_Local = 3,
        Guardia_Civil = 4,
        Policia_Nacional = 5,
        Servicios_sociales_atencion_primaria = 6,
        Servicios_sociales_atencion_especializada = 7,
        Centros_atencion_primaria_salud = 8,
        Centros_atencion_especializada_salud = 9,
        Centros_hospitalarios = 10,
        Otros_dispositivos_municipales = 11,
        Juzgados = 12,
        Actividades_y_material_de_difusion_XIBUNE = 13,
        Iniciativa_Propia = 14,
        Otras_Procedencias = 15,
        Procedencia_SAVG = 16,
        Oficina_atencion_victimas_delitos_OAVD = 17,
        Centros_educativos = 18,
        numero_016 = 19,
        espacios_de_igualdad = 20
    };
    Q_ENUM(tipoProcedenciaVictima)

    enum tipoViolencia {
        Violencia_Psicologica = 0,
        Violencia_Fisica = 1,
        Violencia_Sexual = 2,
        Violencia_Economica = 3,
        Violencia_Ambiental = 4,
        Control_Social = 5,
        AFPOS_Mujeres_Discapacidad = 6,
        Agresiones_Sexuales = 7,
        Abusos_Sexuales_Infancia_Adolescencia = 8,
        Menores_Victimas_Violencia_Genero_Hijos = 9,
        Acoso_Sexual_Laboral = 10,
        Induccion_Prostitucion = 11,
        Trata_Mujeres_Explotacion_Sexual = 12,
        Mutilacion_Genitales = 13,
        Detenciones_Ilegales_Amenazas_Coacciones = 14,
        Otras = 15,
        Violencia_Digital = 16,
        Violencia_Poderes = 17
    };
    Q_ENUM(tipoViolencia)

    enum tipoEstadoCivil {
        Desconocido_Estado_Civil = 0,
        Soltera = 1,
        Casada = 2,
        Separada = 3,
        Divorciada = 4,
        Viuda = 5,
        Otro_Estado_Civil = 6,
        Pareja_de_hecho = 7
    };
    Q_ENUM(tipoEstadoCivil)

    enum tipoRelacionAgresor {
        DesconocidaRelacion = 0,
        Marido = 1,
        Exmarido = 2,
        Pareja_sin_convivencia = 3,
        ExPareja_sin_convivencia = 4,
        Pareja_con_convivencia = 5,
        ExPareja_con_convivencia = 6,
        Entorno_laboral = 7,
        Entorno_familiar = 8,
        Ninguna = 9,
        Otra = 10
    };
    Q_ENUM(tipoRelacionAgresor)

    enum tipoOrdenProteccion {
        Desconocida = 0,
        Con_orden_en_vigor = 1,
        Con_orden_fin_de_vigencia = 2,
        Orden_denegada = 3,
        Orden_no_solicitada = 4,
        Sin_denuncia = 5
    };
    Q_ENUM(tipoOrdenProteccion)

    enum tipoMomentoJuridico {
        Desconocido_Momento_Juridico = 0,
        Sin_Denuncia = 1,
        Procedimiento_Abierto = 2,
        Procedimiento_Cerrado_Renuncia_de_la_victima = 3,
        Procedimiento_Cerrado_Sobreseimiento = 4,
        Procedimiento_Cerrado_Sentencia_condenatoria = 5,
        Procedimiento_Cerrado_Sentencia_absolutoria = 6,
        Procedimiento_Cerrado_Cumplida = 7,
        Procedimiento_Cerrado_Otros = 8
    };
    Q_ENUM(tipoMomentoJuridico)

    enum tipoVictimaImputada {
        Desconocida_Imputada = 0,
        Violencia_cruzada = 1,
        Contradenuncia = 2,
        Otros_Imputada = 3,
        No_Imputada = 4
    };
    Q_ENUM(tipoVictimaImputada)

    enum tipoRangoEdad {
        Edad_Desconocida = 0,
        Hasta_13 = 1,
        De_14_a_17 = 2,
        De_18_a_25 = 3,
        De_26_a_40 = 4,
        De_41_a_55 = 5,
        Mas_65 = 6,
        De_56_a_65 = 7
    };
    Q_ENUM(tipoRangoEdad)

    enum tipoSituacionConvivencia {
        Situacion_Desconocida = 0,
        Sola_Con_Hijos = 1,
        Sola_Sin_Hijos = 2,
        Con_pareja_agresor_Con_Hijos = 3,
        Con_pareja_agresor_Sin_Hijos = 4,
        Con_nueva_pareja_Con_Hijos = 5,
        Con_nueva_pareja_Sin_Hijos = 6,
        Con_familiares_Con_Hijos = 7,
        Con_familiares_Sin_Hijos = 8,
        Con_otros_no_familiares_Con_Hijos = 9,
        Con_otros_no_familiares_Sin_Hijos = 10
    };
    Q_ENUM(tipoSituacionConvivencia)

    enum tipoEstadoVivienda {
        Estado_Desconocido = 0,
        Propia_Pagada = 1,
        Propia_Pagandose = 2,
        Alquilada = 3,
        Cedida = 4,
        Sin_Vivienda = 5,
        Otro_Estado = 6,
        Uso_y_Disfrute = 7,
        Casa_Agresor = 8,
        Ocupada = 9,
        Habitacion_Alquilada_Compartida = 10
    };
    Q_ENUM(tipoEstadoVivienda)

    enum tipoTiempoRelacion {
        Desconocido_Tiempo = 0,
        De_0_a_1 = 1,
        De_1_a_2 = 2,
        De_2_a_5 = 3,
        De_5_a_10 = 4,
        De_10_a_15 = 5,
        Mas_De_15 = 6,
        Sin_Relacion = 7
    };
    Q_ENUM(tipoTiempoRelacion)

    enum tipoNivelEstudios {
        Desconocido_Nivel = 0,
        Sin_Estudios = 1,
        Primarios = 2,
        Medios = 3,
        Sin_homologar_inmigrantes = 4,
        Superiores = 5
    };
    Q_ENUM(tipoNivelEstudios)

    enum tipoSituacionLaboral {
        Desconocido_Laboral = 0,
        Inactiva = 1,
        Jornada_completa = 2,
        Jornada_parcial = 3,
        Desempleada = 4,
        Cuenta_Propia = 5,
        Cuenta_Ajena = 6
    };
    Q_ENUM(tipoSituacionLaboral)

    enum tipoIngresos {
        Desconocido_Ingreso = 0,
        Sin_ingresos = 1,
        Ingresos_hasta_IPREM = 2,
        Ingresos_hasta_dos_IPREM = 3,
        Ingresos_hasta_tres_IPREM = 4,
        Ingresos_hasta_cuatro_IPREM = 5,
        Ingresos_mas_cuatro_IPREM = 6
    };
    Q_ENUM(tipoIngresos)

    enum tipoSituacionLegal {
        Desconocida_Situacion_Legal = 0,
        Con_Autorizacion_de_Residencia_de_Trabajo = 1,
        Sin_Autorizacion_de_Residencia_de_Trabajo = 2,
        Autorizacion_de_estancia_Proteccion_Internacional = 3
    };
    Q_ENUM(tipoSituacionLegal)

    enum tipoProblematica {
        Desconocida_Problematica = 0,
        Exclusion_social_Problematica = 1,
        Consumo_de_sustancias_toxicas_Drogodependencia_Problematica = 2,
        Salud_mental_Problematica = 3,
        Otros_con_problematicas_o_necesidades_anadidas_Problematica = 4
    };
    Q_ENUM(tipoProblematica)

    enum tipoMotivoConsulta {
        Desconocida_Consulta = 0,
        Violencia_Psicologica_Consulta = 1,
        Violencia_Fisica_Consulta = 2,
        Violencia_Sexual_Consulta = 3,
        Sin_Especificar_Consulta = 4,
        AFPOS_Mujeres_Discapacidad_Consulta = 5,
        Agresiones_Sexuales_Consulta = 6,
        Abusos_Sexuales_Infancia_Adolescencia_Consulta = 7,
        Menores_Victimas_Violencia_Genero_Hijos_Consulta = 8,
        Acoso_Sexual_Laboral_Consulta = 9,
        Induccion_Prostitucion_Consulta = 10,
        Trata_Mujeres_Explotacion_Sexual_Consulta = 11,
        Mutilacion_Genitales_Consulta = 12,
        Detenciones_Ilegales_Amenazas_Coacciones_Consulta = 13,
        Otras_Especificas_de_Violencia_de_Genero_Consulta = 14,
        Violencia_domestica_familiar_Consulta = 15,
        Otros_tipos_de_violencia_Consulta = 16,
        Exclusion_social_Consulta = 17,
        Consumo_de_sustancias_toxicas_Drogodependencia_Consulta = 18,
        Salud_Mental_Consulta = 19,
        Otras_violencias_con_problematica_o_necesidades_anadidas_Consulta = 20,
        Peticion_Informacion_del_menor_por_parte_del_padre = 21
    };
    Q_ENUM(tipoMotivoConsulta)

    enum tipoAyudasEconomicas {
        Desconocida_Tipo_Ayuda = 0,
        Escuelas_Infantiles = 1,
        Apoyo_Escolar = 2,
        Acceso_A_La_Vivienda = 3,
        Suministros = 4,
        Acceso_De_Menores_A_Recursos_De_Formacion_No_Reglada = 5,
        Acceso_De_Menores_A_Recursos_De_Ocio_Y_Tiempo_Libre = 6,
        Otras_Ayudas_Economicas = 7,
        Transporte = 8
    };
    Q_ENUM(tipoAyudasEconomicas)

    enum tipoDestinoDerivacion {
        DesconocidoDerivacion = 0,
        Salud_Mental = 1,
        Programa_Mira = 2,
        Programa_Atiende = 3,
        Salud_Mental_infantojuvenil = 4,
        Unidad_de_Atencion_a_Adolescentes_victimas_de_Violencia_de_genero_en_sus_relaciones_de_pareja
        = 5,
        Servicios_Sociales = 6,
        Servicios_de_Salud = 7,
        Servicios_de_Empleo = 8,
        Centro_de_emergencia = 9,
        Piso_Tutelado_para_mujeres_victimas_de_violencia_con_discapacidad_intelectual = 10,
        Centros_victimas_de_trata = 11,
        Centro_de_atencion_a_victimas_agresiones_sexuales_CIMASCAM = 12,
        Centros_para_mujeres_jovenes = 13,
        Centro_Pachamama_mujeres_iberoamericanas = 14,
        Centro_Quirvel_mujeres_magrebies = 15,
        Unidad_de_atencion_a_victimas_con_discapacidad_intelectual_UAVDI = 16,
        Servicio_de_Orientacion_Juridica = 17,
        Programa_de_Acompanamiento_Psicosocial_a_las_victimas_durante_el_proceso_judicial = 18,
        Otro_Punto_Municipal_Derivacion = 19,
        OtrosDerivaciones = 20,
        Derivacion_SAVG = 21,
        Centro_de_Crisis_24_Horas_Violencia_Sexual = 22,
        Oficinas_de_Atencion_a_las_Victimas_OAVD = 23,
        Centro_de_Atencion_Drogodependencias = 24,
        Derivacion_CIASI = 25
    };
    Q_ENUM(tipoDestinoDerivacion)

    enum tipoGestionAtenpro { Gestion_Desconocido = 0, Ordinarias = 1, Excepcionales = 2 };
    Q_ENUM(tipoGestionAtenpro)

    enum tipoParentesco {
        Desconocido_Parentesco = 0,
        Hijos_as_mayores_de_edad = 1,
        Padres_Madres = 2,
        Hermanos_as = 3,
        Otros_Familiares = 4,
        Sin_Relacion_de_Parentesco = 5,
        Hijos_as_menores_de_edad = 6
    };
    Q_ENUM(tipoParentesco)

    enum tipoSexo { Mujer = 0, Hombre = 1 };
    Q_ENUM(tipoSexo)

    enum tipoMotivoBaja {
        Baja_Desconocida = 0,
        Consecucion_de_objetivos_total = 1,
        Traslado_de_domicilio = 2,
        Abandono = 3,
        Derivacion_a_otro_servicio = 4,
        Baja_Voluntaria = 5,
        Otros_Motivos = 6,
        Negativa_del_Padre = 7,
        Consecucion_de_objetivos_parcial = 8
    };
    Q_ENUM(tipoMotivoBaja)

    enum tipoAbogado { Desconocido_Abogado = 0, Oficio = 1, Privado = 2 };
    Q_ENUM(tipoAbogado)

    enum tipoUsuario { Admin = 0, User = 1, Limit = 2, Dev = 3, View = 4, Fail = 99 };
    Q_ENUM(tipoUsuario)

    enum tipoSolicitudCentroEmergencia {
        Desconocido_Estado = 0,
        Solicitud_Admitida = 1,
        Solicitud_Denegada = 2
    };
    Q_ENUM(tipoSolicitudCentroEmergencia)

    enum tipoCitaConjunta {
        DesconocidaCitaConjunta = 0,
        Solo_Madre = 1,
        Solo_Menor = 2,
        Conjunta = 3
    };
    Q_ENUM(tipoCitaConjunta)

    enum tipoVisitasPaternas {
        DesconocidaVisitaPaternas = 0,
        A_traves_de_PEF = 1,
        A_traves_de_terceros = 2,
        Directamente_la_Mujer = 3,
        Solos_no_acompanados = 4,
        Sin_Visitas = 5
    };
    Q_ENUM(tipoVisitasPaternas)

    enum tipoCustodiaDependiente {
        Desconocida_Custodia = 0,
        Custodia_Monoparental = 1,
        Custodia_Compartida = 2,
        Custodia_Partida = 3,
        Custodia_Ejercida_Tercero = 4
    };
    Q_ENUM(tipoCustodiaDependiente)

    // ------------------------------------------------------------------
    // The woman's one-to-one records: they begin with their own row key (0
    // while never stored) and the row state (estadoEnBaseDatos, with the
    // values and the edit rule of core/estadoFila.h: 0 unchanged, 1 new,
    // 2 edited, 3 marked for deletion).
    // ------------------------------------------------------------------

    struct datosVivienda
    {
        int id = 0;
        int estadoEnBaseDatos = 0;
        quint8 estadoVivienda = 0;
        quint8 situacionConvivencia = 0;
        QString estadoViviendaOtro;
        int numeroHijosMayores = 0;
        int numeroHijosMenores = 0;
        int numeroFamiliaDependiente = 0;
        int animalesCompania = 0;
        int activacionVIOPET = 0;
        QDate fechaActivacionVIOPET{1900, 1, 1};
        quint8 visitasPaternas = 0;
    };

    struct datosAtenpro
    {
        // No column: only code that takes the record out of its woman fills it.
        quint64 idMujer = 0;
        int id = 0;
        int estadoEnBaseDatos = 0;
        quint8 tipoGestion = 0;
        QString numero;
        QDate fechaAlta{1900, 1, 1};
        QDate fechaBaja{1900, 1, 1};
        QDate fechaVencimiento{1900, 1, 1};
    };

    struct datosBaja
    {
        int id = 0;
        int estadoEnBaseDatos = 0;
        QDate fechaBajaExpediente{1900, 1, 1};
        int profesionalBaja = 0;
        quint8 motivoBaja = 0;
        QString motivoBajaOtro;
        bool baja = false;
        QDate fechaBaja{1900, 1, 1};
    };

    struct datosAsistencia
    {
        int id = 0;
        int estadoEnBaseDatos = 0;
        QDate altaFecha{1900, 1, 1};
        QDate bajaFecha{1900, 1, 1};
        quint8 motivoBaja = 0;
        QString motivoBajaOtro;
    };

    // ------------------------------------------------------------------
    // Child records (one to many): they begin with indexDB (the row's key, 0
    // while never stored), estadoEnBaseDatos and the woman's id, unless
    // another order is shown.
    // ------------------------------------------------------------------

    struct datosViolencia
    {
        int indexDB = 0;
        int estadoEnBaseDatos = 0;
        quint64 id = 0;
        quint8 violenciaSufrida = Otras;
        QString violenciaSufridaOtro;
    };

    struct derivaciones
    {
        int indexDB = 0;
        int estadoEnBaseDatos = 0;
        quint64 id = 0;
        QDate fechaCita{1900, 1, 1};
        int destino = 0;
        QString destinoOtro;
        int profesional = 0;
    };

    struct ayudasEconomicas
    {
        int indexDB = 0;
        int estadoEnBaseDatos = 0;
        quint64 id = 0;
        QDate fechaDecreto{1900, 1, 1};
        QDate fechaVencimiento{1900, 1, 1};
        QString cuantia;
        int estadoAyuda = 0;
        int tipoAyuda = 0;
        QString tipoAyudaOtra;
    };

    struct incidenciaAtenpro
    {
        int indexDB = 0;
        int estadoEnBaseDatos = 0;
        quint64 id = 0;
        QDateTime fechaIncidencia; // null until set
        QString comentarioIncidencia;
    };

    struct centroEmergencia
    {
        int indexDB = 0;
        int estadoEnBaseDatos = 0;
        quint64 id = 0;
        QDate fechaSolicitud; // null until set
        QString comentario;
        quint8 estadoSolicitud = 0;
    };

    struct datosAgresor
    {
        int indexDB = 0;
        int estadoEnBaseDatos = 0;
        quint64 id = 0;
        QString nombre;
        QString apellido1;
        QString apellido2;
        QDate fechaNacimiento{1900, 1, 1};
        quint8 rangoEdad = 0;
        QString dni;
        QString telefonoCasa;
        QString telefonoTrabajo;
        QString telefonoMovil;
        QString paisOrigen;
        QString zonaGeografica;
        quint8 situacionLaboral = 0;
        quint8 nivelEstudios = 0;
        int relacionAgresor = 0;
        quint8 situacionLegal = 0;
        QString relacionAgresorOtro;
        bool convivenciaVictima = false;
        int tiempoRelacion = 0;
        QString observaciones;
    };

    struct datosOrdenJudicial
    {
        int indexDB = 0;
        int estadoEnBaseDatos = 0;
        quint64 id = 0;
        bool ordenDeProteccion = false;
        int tipoOrden = 0;
        QString comentariosOrden;
        QString juzgado;
        int momentoJuridico = 0;
        QString momentoJuridicoOtro;
        int victimaImputada = 0;
        QString victimaImputadaOtro;
        quint8 abogadoTipo = 0;
        QString nombreAbogado;
        QString telefonoAbogado;
        // An order's dates not set are 2000-01-01, not 1900-01-01.
        QDate inicioOrden{2000, 1, 1};
        QDate finOrden{2000, 1, 1};
        bool denuncia = false;
    };

    struct datosDependiente
    {
        int indexDB = 0;
        int estadoEnBaseDatos = 0;
        quint64 id = 0;
        int parentesco = 0;
        QString nombre;
        QString apellido1;
        QString apellido2;
        QDate fechaNacimiento{1900, 1, 1};
        QString ocupacion;
        QString centroEscolar;
        bool discapacidadFisica = false;
        bool discapacidadSensorial = false;
        bool discapacidadPsiquica = false;
        bool discapacidadPsiquicaEnfermedad = false;
        QString discapacidadDescripcion;
        int cuestionarioSintomas = 0;
        // One entry per item answered: key||index||text;
        QString cuestionarioSintomasResultado;
        QString parentescoOtro;
        quint8 custodia = 0;
        QString custodiaComentarios;
        // No column: the key of the dependant's row in the editor's table,
        // given anew at every fill of that table.
        QString claveFila;
    };

    struct datosCita
    {
        int indexDB = 0;
        int estadoEnBaseDatos = 0;
        quint64 id = 0;
        QDate fechaCreacion{1900, 1, 1};
        QDateTime fechaCita; // null until set
        int profesional = 0;
        int tipoCita = 0;
        QString tipoCitaOtra;
        int tipoCitaGrupal = 0;
        int acude = 0;
        QString seguimiento;
        // 0 is Presencial: a new appointment is in person unless told otherwise.
        int modalidadCita = 0;
        bool listaEspera = false;
        QString comentarioEmergencia;
        int emergenciaVG = 0;
        int valoracionRiesgo = 1; // Riesgo_Bajo
        quint8 citaConjunta = 0;
        QString observaciones;
    };

    struct ficheros
    {
        int indexDB = 0;
        int estadoEnBaseDatos = 0;
        quint64 id = 0;
        QDate fechaSubida{1900, 1, 1};
        QString comentarios;
        int profesional = 0;
        QString pathFichero;
        // No column: true when the file already lies in the store's folder.
        bool guardado = false;
    };

    struct tipoEscalaRiesgo
    {
        int indexDB = 0;
        int estadoEnBaseDatos = 0;
        quint64 id = 0;
        int indiceEscala = 0;
        int indiceRiesgo = 0;
        QString descripcion;
    };

    struct datosPlanIndividualizado
    {
        int indexDB = 0;
        quint64 id = 0;
        int estadoEnBaseDatos = 0;
        // 99 or less: the adult woman's plan; 100 or more: the minors' plan.
        int indice_plan = -1;
        QString metodologia_indicador;
        bool metodologia_individual = false;
        bool metodologia_grupal = false;
        int profesional = 0;
        QDate proxima_revision{1900, 1, 1};
    };

    struct datosEvaluacionInicial
    {
        int indexDB = 0;
        quint64 id = 0;
        int estadoEnBaseDatos = 0;
        QString nombre_hijo;
        QString indice_plan;
        QString valor;
    };

    // ------------------------------------------------------------------
    // A woman's whole case file.
    // ------------------------------------------------------------------

    struct datosMujer
    {
        int indexDB = 0;
        int estadoEnBaseDatos = 0;
        quint64 id = 0; // creation time in ms; never changes
        quint64 lastUpdate = 0;
        QString numeroExpedienteMunicipal;
        QString nombre;
        QString apellido1;
        QString apellido2;
        int sexo = 0;
        QDate fechaNacimiento{1900, 1, 1};
        QDate fechaPrimeraAtencion{1900, 1, 1};
        int annoAtencion = 1900;
        quint8 rangoEdad = 0;
        QString dni;
        quint8 situacionLegal = 0;
        quint8 situacionLegalInicial = 0;
        quint8 estadoCivil = 0;
        QString estadoCivilOtro;
        objetoAuxiliar::datosVivienda vivienda;
        objetoAuxiliar::datosAtenpro atenpro;
        QString telefonoCasa;
        QString telefonoTrabajo;
        QString telefonoMovil;
        QString direccion;
        QString codigoPostal;
        QString municipio;
        QString provincia;
        quint8 situacionLaboral = 0;
        QString observaciones;
        QString email;
        quint8 expediente = 0;
        quint8 procedenciaVictima = 0;
        int motivoConsultaEspecializada = 0;
        QString procedenciaVictimaOtro;
        QString paisOrigen;
        QString dobleNacionalidad;
        QString zonaGeografica;
        bool discapacidadFisica = false;
        bool discapacidadSensorial = false;
        bool discapacidadPsiquica = false;
        bool discapacidadPsiquicaEnfermedad = false;
        QString discapacidadDescripcion;
        quint8 problematicaNecesidades = 0;
        QString otroProblematicaNecesidades;
        quint8 nivelEstudios = 0;
        QString motivosSociales;
        int centroSalud = 0;
        QString centroSaludOtro;
        objetoAuxiliar::datosBaja baja;
        quint8 ingresos = 0;
        bool serviciosSociales = false;
        QString nombreServiciosSociales;
        QString nombrePsiquiatra;
        bool saludMental = false;
        int parentesco = 0;
        objetoAuxiliar::datosAsistencia asesoriaJuridica;
        objetoAuxiliar::datosAsistencia asesoriaPsicologica;
        objetoAuxiliar::datosAsistencia asesoriaPsicologicaItinerante;
        objetoAuxiliar::datosAsistencia asesoriaPsicologicaMunicipal;
        objetoAuxiliar::datosAsistencia asesoriaAtencionSocial;
        // Qualified types on purpose: two members bear the name of their type.
        QList<objetoAuxiliar::datosViolencia> tipoViolencias;
        QList<objetoAuxiliar::derivaciones> derivaciones;
        QList<objetoAuxiliar::ayudasEconomicas> ayudas;
        QList<objetoAuxiliar::incidenciaAtenpro> incidenciasAtenpro;
        QList<objetoAuxiliar::centroEmergencia> centrosEmergencia;
        QList<objetoAuxiliar::datosAgresor> agresores;
        QList<objetoAuxiliar::datosOrdenJudicial> ordenesJudiciales;
        QList<objetoAuxiliar::datosDependiente> dependientes;
        QList<objetoAuxiliar::datosCita> citas;
        QList<objetoAuxiliar::ficheros> ficheros;
        QList<objetoAuxiliar::tipoEscalaRiesgo> escalaRiesgo;
        QList<objetoAuxiliar::datosPlanIndividualizado> planIndividualizado; // indice_plan <= 99
        QList<objetoAuxiliar::datosPlanIndividualizado>
            planIndividualizadoMenor; // indice_plan >= 100
        QList<objetoAuxiliar::datosEvaluacionInicial> evaluacionInicial;
        // Set by the reader when she was not read whole: by the light start-up
        // read (no dependants, ATENPRO incidents, files, risk scale, plans or
        // evaluation; appointments with their list columns only), or by a read
        // that lost rows of hers. Never stored, compared or exported.
        bool lecturaParcial = false;

        // Whether the woman counts in a report's period (year; period 0 the
        // whole year, 1 first half, 2 second half).
        bool atendidaEnPeriodo(int anno, int periodo, int tipoInstalacion,
                               bool incluirExpediente0) const;
    };

    // ------------------------------------------------------------------
    // Other records.
    // ------------------------------------------------------------------

    // A calendar event; the rows of a recurring event share their id.
    struct datosEventos
    {
        int indexDB = 0;
        quint64 id = 0;
        int estadoEnBaseDatos = 0;
        QDate fecha; // null until set
        QTime horaInicio;
        QTime horaFin;
        int profesional = 0;
        QString comentario;
        QColor color{Qt::white};
        int eventoGrupal = 0;
        QString eventoOtro;
        int prioridad = 0;
    };

    // The session user. The password is not kept.
    struct datosUsuario
    {
        int indexDB = 0;
        QString nombreUsuario;
        quint8 tipoUsuario = Fail; // not from a successful login
        int tipoProfesional = 0;
        int resetPassword = 0;
        QDate ultimoReseteo{1900, 1, 1};
        QString carpetaFicheros;
    };

    // A holiday of the update answer.
    struct datosFestivos
    {
        QDate fecha; // null until set
        int profesional = 0;
        QString nombre;
        QColor color{Qt::red};
        QString tipo;
    };

    // The installation's data.
    struct datosAyuntamiento
    {
        QString nombreAyuntamiento;
        QString codigoAyuntamiento;
        int tipoInstalacion = 0;
    };

    // ------------------------------------------------------------------
    // Keys and labels of the enumerations. An enumeration is looked up by
    // its name ("tipoCitaConjunta") in this class's meta-object.
    // ------------------------------------------------------------------

    // The enumeration of that name; invalid when there is none.
    static QMetaEnum enumeracion(const char *nombreEnumeracion);
    // The key of a value; empty when the value has no key.
    static QString claveDeValor(const char *nombreEnumeracion, int valor);
    // The value of a key (exact comparison); -1 when there is none.
    static int valorDeClave(const char *nombreEnumeracion, const QString &clave);
    // The label of a value: its key with each "_" read as a blank.
    static QString etiquetaDeValor(const char *nombreEnumeracion, int valor);
    // The value of a label: trimmed, each blank turned into "_" and looked
    // up as a key; -1 when it matches none.
    static int valorDeEtiqueta(const char *nombreEnumeracion, const QString &etiqueta);

    // ------------------------------------------------------------------
    // Order of the case-file combo boxes against the stored codes. Position
    // 0 and code 0 go together; any argument outside the table gives 0.
    // ------------------------------------------------------------------

    static quint8 codigoProcedenciaDesdePosicion(int posicion);
    static int posicionDesdeCodigoProcedencia(quint8 codigo);
    static quint8 codigoEstadoCivilDesdePosicion(int posicion);
    static int posicionDesdeCodigoEstadoCivil(quint8 codigo);
    static quint8 codigoEstadoViviendaDesdePosicion(int posicion);
    static int posicionDesdeCodigoEstadoVivienda(quint8 codigo);

    // ------------------------------------------------------------------
    // Record types for queued signals and QVariant. May be called any number
    // of times; it is also done once when the program loads.
    // ------------------------------------------------------------------
    static void registrarTipos();

    // --- The installation's parameter lists ---------------------------------
    // Each call reads ":/datos/ParametrosEspecificos/<codigoAyuntamiento>.xml".
    // A name or position that is not there gives 0 or the empty text.
    static int indiceTipoProfesional(const QString &nombre, datosAyuntamiento ayuntamiento);
    static QString nombreTipoProfesional(int posicion, datosAyuntamiento ayuntamiento);
    static QString nombreCentroSalud(int posicion, datosAyuntamiento ayuntamiento);
    static int indiceTipoCitaGrupal(const QString &nombre, datosAyuntamiento ayuntamiento);
    static QString nombreTipoCitaGrupal(int posicion, datosAyuntamiento ayuntamiento);
    // A whole list ("CentrosSalud", "TipoProfesional", "TipoCitaGrupal") read
    // once: position -> the text the look-ups above give for it. Empty when
    // the file or the list is not there.
    static QMap<int, QString> listaParametros(const QString &lista, datosAyuntamiento ayuntamiento);
    // Position of the "other" health centre by installation kind (0: none).
    static int posicionCentroSaludOtro(int tipoInstalacion);

    // --- Helpers --------------------------------------------------------------
    static int calcularRangoEdad(int annoNacimiento); // a tipoRangoEdad code
    static qint64 tiempoActualMs();
    // periodo: 0 whole year, 1 first half, 2 second half; anno 0 = any year.
    static bool fechaEnPeriodo(const QDate &fecha, int anno, int periodo);
    static QString normalizarNacionalidad(const QString &nacionalidad);
    // Highest value first; equal values by name in descending text order.
    // Of a pair or a triple (victims, aggressors, sons and daughters) only
    // the first count is compared.
    static QStringList ordenarPorValor(const QMap<QString, int> &mapa);
    static QStringList ordenarPorValor(const QMap<QString, QPair<int, int>> &mapa);
    static QStringList ordenarPorValor(const QMap<QString, std::array<int, 3>> &mapa);
    static int sumaLista(const QList<int> &lista);
    static QString capitalizarPalabras(const QString &texto);
    static QString nombreMes(int mes); // in Spanish; outside 1..11 gives "Diciembre"
    static int horasEntre(const QTime &inicio, const QTime &fin);
    // The fixed light or dark shade of a professional code; white for any
    // other code. A plain value, so the widget-free rules use it too.
    static QColor colorProfesional(int posicion, bool claro);

    // --- Interface helpers (GUI thread only) --------------------------------
    static QIcon iconoDosColores(const QColor &izquierda, const QColor &derecha, int tamanno);
    // icono is a QMessageBox::Icon; the record header stays free of widget headers.
    static void mostrarMensaje(const QString &texto, const QString &textoInformativo, int icono);
    static void mostrarResultadoExportacion(codigoExportacion codigo);
    static void ajustarCabecera(QHeaderView *cabecera);
    static QStringList cabecerasTabla(QAbstractItemView *vista);
    // A table cell holding one check box, centred, in a plain widget's layout
    // (the form checkBoxCeldaMarcado and fijarCheckBoxCelda read and set).
    static QWidget *celdaCheckBox(bool marcado);
    static bool checkBoxCeldaMarcado(QWidget *celda);
    static void fijarCheckBoxCelda(QWidget *celda, bool marcado);
    static int comboBoxCeldaIndice(QWidget *celda);
    static void fijarComboBoxCeldaIndice(QWidget *celda, int indice);
    static void addItemComboBoxCelda(QWidget *celda, const QString &texto);

    // ------------------------------------------------------------------
    // Field cipher (in cifrado.cpp). modo is the installation kind (see
    // core/tiposInstalacion.h); neither reports failures.
    // ------------------------------------------------------------------
    static QString cifrarTexto(QString texto, int modo);
    static QString descifrarTexto(QString texto, int modo);
};

Q_DECLARE_METATYPE(objetoAuxiliar::datosMujer)
Q_DECLARE_METATYPE(objetoAuxiliar::datosVivienda)
Q_DECLARE_METATYPE(objetoAuxiliar::datosAtenpro)
Q_DECLARE_METATYPE(objetoAuxiliar::datosBaja)
Q_DECLARE_METATYPE(objetoAuxiliar::datosAsistencia)
Q_DECLARE_METATYPE(objetoAuxiliar::datosViolencia)
Q_DECLARE_METATYPE(objetoAuxiliar::derivaciones)
Q_DECLARE_METATYPE(objetoAuxiliar::ayudasEconomicas)
Q_DECLARE_METATYPE(objetoAuxiliar::incidenciaAtenpro)
Q_DECLARE_METATYPE(objetoAuxiliar::centroEmergencia)
Q_DECLARE_METATYPE(objetoAuxiliar::datosAgresor)
Q_DECLARE_METATYPE(objetoAuxiliar::datosOrdenJudicial)
Q_DECLARE_METATYPE(objetoAuxiliar::datosDependiente)
Q_DECLARE_METATYPE(objetoAuxiliar::datosCita)
Q_DECLARE_METATYPE(objetoAuxiliar::ficheros)
Q_DECLARE_METATYPE(objetoAuxiliar::tipoEscalaRiesgo)
Q_DECLARE_METATYPE(objetoAuxiliar::datosPlanIndividualizado)
Q_DECLARE_METATYPE(objetoAuxiliar::datosEvaluacionInicial)
Q_DECLARE_METATYPE(objetoAuxiliar::datosEventos)
Q_DECLARE_METATYPE(objetoAuxiliar::datosUsuario)
Q_DECLARE_METATYPE(objetoAuxiliar::datosFestivos)
Q_DECLARE_METATYPE(objetoAuxiliar::datosAyuntamiento)

#endif // OBJETOAUXILIAR_H
