"""Writes the unpacked parts of the empty import workbook that the import wizard
hands out, datos/fuentes/plantillas/ImportarExportar/ExcelImportacionDatos.xlsx/.

Its sheets are those the importer reads (one row per woman in "Mujeres", one
row per child record in the nine others, each naming its woman in column A),
an instructions sheet and the sheet "Listas Validaciones" that feeds the
drop-down lists. The key lists are taken from the enumerations of
Codigo/core/objetoAuxiliar.h and the countries and provinces from the program's
own lists, so the template offers exactly what the importer accepts. The
headers must stay those the importer's column lists name, in their order (a
test reads the built template back and compares them). The output is
committed; run this again after changing the layout or an enumeration:

    /usr/bin/python3 tools/plantillasIntercambio/generar_importacion.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from libroXlsx import (PLANTILLAS, Estilo, Hoja, claves_enumeracion, columna,  # noqa: E402
                      escribir_libro, lineas_recurso, lista_en_linea, parametros, referencia)

CARPETA = os.path.join(PLANTILLAS, "ImportarExportar", "ExcelImportacionDatos.xlsx")
LISTAS = "Listas Validaciones"
INSTRUCCIONES = "Instrucciones"
ULTIMA_FILA = 5000  # drop-down lists and checks reach this row
CABECERA = Estilo(negrita=True, relleno="FFFF00", bordes=True)
TITULO = Estilo(negrita=True, puntos=14)
NEGRITA = Estilo(negrita=True)
AJUSTADO = Estilo(ajustar=True)

# ---- The validation lists ------------------------------------------------------

PROFESIONALES = ["Trabajadora_Social", "Psicologa", "Psicologa_Infantil_Municipal",
                 "Psicologa_Infantil_Itinerante", "Abogada", "Educadora_Social", "Coordinadora",
                 "Otro_Profesional", "Otros"]

# Column of "Listas Validaciones": header and entries.
LISTAS_VALIDACION = [
    ("Tabla Procedencias", claves_enumeracion("tipoProcedenciaVictima")),
    ("Tabla Paises Procedencia", lineas_recurso("ListaPaises.txt")),
    ("Tabla Nivel Estudios", claves_enumeracion("tipoNivelEstudios")),
    ("Tabla Ingresos Mensuales", claves_enumeracion("tipoIngresos")),
    ("Tabla Problemática Social", claves_enumeracion("tipoProblematica")),
    ("Tabla Parentesco Victima", claves_enumeracion("tipoParentesco")),
    ("Tabla Motivo Consulta Especializada", claves_enumeracion("tipoMotivoConsulta")),
    ("Tabla Estado Vivieda", claves_enumeracion("tipoEstadoVivienda")),
    ("Tabla Situacion Vivienda", claves_enumeracion("tipoSituacionConvivencia")),
    ("Tabla Visitas Paternas", claves_enumeracion("tipoVisitasPaternas")),
    ("Tabla Tipo Baja", claves_enumeracion("tipoMotivoBaja")),
    ("Tabla Tipo Gestion AtenPro", claves_enumeracion("tipoGestionAtenpro")),
    ("Tabla Situacion Laboral", claves_enumeracion("tipoSituacionLaboral")),
    ("Tabla Relacion Agresor", claves_enumeracion("tipoRelacionAgresor")),
    ("Tabla Situacion Administrativa", claves_enumeracion("tipoSituacionLegal")),
    ("Tabla Relacion Agresor2", claves_enumeracion("tipoTiempoRelacion")),
    ("Provincias", lineas_recurso("ListaProvincias.txt")),
    ("Nacionalidades", lineas_recurso("ListaPaises.txt")),
    ("Profesionales", PROFESIONALES),
    ("Violencias Sufridas", claves_enumeracion("tipoViolencia")),
    ("Estado de la Ayuda", claves_enumeracion("tipoEstadoAyuda")),
    ("Tipo Ayuda Economica", claves_enumeracion("tipoAyudasEconomicas")),
    ("Derivaciones", claves_enumeracion("tipoDestinoDerivacion")),
    ("Tipo Orden Proteccion", claves_enumeracion("tipoOrdenProteccion")),
    ("Tipo Abogado", claves_enumeracion("tipoAbogado")),
    ("Victima Imputada", claves_enumeracion("tipoVictimaImputada")),
    ("Momento Juridico", claves_enumeracion("tipoMomentoJuridico")),
    ("Custodia Dependiente", claves_enumeracion("tipoCustodiaDependiente")),
    ("Tipo Cita Conjunta", claves_enumeracion("tipoCitaConjunta")),
    ("Valor Riesgo Suicidio", claves_enumeracion("tipoValoracionSuicidio")),
    ("Tipo Emergencia VG", claves_enumeracion("tipoEmergenciaVG")),
    ("Tipo Cita", claves_enumeracion("tipoCita")),
    ("Modalidad Cita", claves_enumeracion("tipoModalidadCita")),
    ("Tipo Solicitud Emergencia", claves_enumeracion("tipoSolicitudCentroEmergencia")),
    ("Columna1", []),
    ("Columna2", []),
]


def lv(cabecera):
    """The drop-down list fed by that column of "Listas Validaciones"."""
    for i, (nombre, entradas) in enumerate(LISTAS_VALIDACION):
        if nombre == cabecera:
            return ("lista", referencia(LISTAS, i + 1, 3, 2 + len(entradas)))
    raise KeyError(cabecera)


def claves(enumeracion):
    return ("lista", lista_en_linea(claves_enumeracion(enumeracion)))


def en_linea(*valores):
    return ("lista", lista_en_linea(valores))


CENTROS = [c for c in parametros("CentrosSalud")]
FILA_CENTROS = 22  # first health centre on the instructions sheet
CENTRO_SALUD = ("lista", referencia(INSTRUCCIONES, 1, FILA_CENTROS, FILA_CENTROS + len(CENTROS) - 1))

# ---- The sheets that are read --------------------------------------------------
# (header, aid, input message). Aids: "id", "fecha", "entero", "anno" or a list.

ID = ("ID Mujer", "id", "Número entero mayor que 0 que identifica a la mujer; en las demás "
      "hojas une cada fila con su mujer de la hoja Mujeres.")
FECHA = "Fecha con el formato dd/mm/aaaa, por ejemplo 05/03/2024."
TELEFONO = "Teléfono de nueve cifras, sin espacios, por ejemplo 600123456."
SINO = "Elija Si o No."
LISTA = "Elija un valor de la lista."
TEXTO = "Texto libre."

HOJAS = [
    ("Mujeres", [
        ID,
        ("Nombre", None, "Nombre de la mujer."),
        ("Apellido 1", None, "Primer apellido."),
        ("Apellido 2", None, "Segundo apellido."),
        ("Fecha Nacimiento", "fecha", FECHA),
        ("Sexo", en_linea("Mujer", "Hombre"), LISTA),
        ("Fecha Primera Atencion", "fecha", FECHA),
        ("Año Atencion", "anno", "Año de la última atención de la mujer, por ejemplo 2024."),
        ("Numero Expediente Municipal", None, "Número del expediente municipal, por ejemplo 12/2024."),
        ("Rango Edad", claves("tipoRangoEdad"), LISTA),
        ("DNI", None, "DNI o NIE con su letra, por ejemplo 12345678Z."),
        ("Situacion Legal", lv("Tabla Situacion Administrativa"), LISTA),
        ("Estado Civil", claves("tipoEstadoCivil"), LISTA),
        ("Estado Civil Otro", None, TEXTO),
        ("Telefono Casa", "entero", TELEFONO),
        ("Telefono Trabajo", "entero", TELEFONO),
        ("Telefono Movil", "entero", TELEFONO),
        ("Direccion", None, "Calle, número, piso y puerta."),
        ("Codigo Postal", None, "Código postal de cinco cifras, por ejemplo 28001."),
        ("Municipio", None, TEXTO),
        ("Provincia", lv("Provincias"), LISTA),
        ("Situacion Laboral", lv("Tabla Situacion Laboral"), LISTA),
        ("Observaciones", None, TEXTO),
        ("Email", None, "Correo electrónico, mejor en minúsculas."),
        ("Tipo Expediente", claves("tipoExpediente"), LISTA),
        ("Procedencia Victima", lv("Tabla Procedencias"), LISTA),
        ("Procedecia Victima Otro", None, TEXTO),
        ("Nacionalidad", lv("Nacionalidades"), LISTA),
        ("Doble Nacionalidad", None, TEXTO),
        ("Pais de Origen", lv("Tabla Paises Procedencia"), LISTA),
        ("Discapacidad Fisica", en_linea("Desconocido", "Si", "No"), LISTA),
        ("Discapacidad Psiquica", en_linea("Desconocido", "Si", "No"), LISTA),
        ("Discapacidad Sensorial", en_linea("Desconocido", "Si", "No"), LISTA),
        ("Discapacidad Psiquica Enfermedad", en_linea("Desconocido", "Si", "No"), LISTA),
        ("Discapacidad Descripcion", None, TEXTO),
        ("Nivel Estudios", lv("Tabla Nivel Estudios"), LISTA),
        ("Motivos Sociales", None, TEXTO),
        ("Ingresos", lv("Tabla Ingresos Mensuales"), LISTA),
        ("Nombre Psiquiatra", None, TEXTO),
        ("Salud Mental", en_linea("No", "Si"), SINO),
        ("Problemática Necesidades", lv("Tabla Problemática Social"), LISTA),
        ("Otros Necesidades", None, TEXTO),
        ("Centro Salud", CENTRO_SALUD, "Elija el centro de la lista de la hoja Instrucciones o "
         "escriba su número de orden en esa lista."),
        ("Centro Salud Otro", None, TEXTO),
        ("Parentesco", lv("Tabla Parentesco Victima"), LISTA),
        ("Motivo Consulta Especializada", lv("Tabla Motivo Consulta Especializada"), LISTA),
        ("Servicios Sociales", en_linea("No", "Si"), SINO),
        ("Nombre Servicios Sociales", None, TEXTO),
        ("Estado Vivienda", lv("Tabla Estado Vivieda"), LISTA),
        ("Estado Vivienda Otro", None, TEXTO),
        ("Situacion Convivencia", lv("Tabla Situacion Vivienda"), LISTA),
        ("Numero Hijos Mayores", "entero", "Número entero, 0 o mayor."),
        ("Numero Hijos Menores", "entero", "Número entero, 0 o mayor."),
        ("Numero Familia Dependiente", "entero", "Número entero, 0 o mayor."),
        ("Animales de Compañía", en_linea("No", "Si"), SINO),
        ("Activacion de VioPET", en_linea("No", "Si"), SINO),
        ("Fecha de Activacion VioPet", "fecha", FECHA),
        ("Regimen de Visitas Paternas", lv("Tabla Visitas Paternas"), LISTA),
        ("Baja", en_linea("No", "Si"), "Si cuando el expediente está cerrado."),
        ("Fecha Baja", "fecha", FECHA),
        ("Fecha Baja Expediente", "fecha", FECHA),
        ("Profesional Baja", lv("Profesionales"), "Elija la profesional de la lista o escriba su "
         "nombre tal como lo tiene el programa."),
        ("Motivo Baja", lv("Tabla Tipo Baja"), LISTA),
        ("Motivo Baja Otro", None, TEXTO),
        ("Numero AtenPro", None, "Número del servicio ATENPRO."),
        ("Fecha Alta Atenpro", "fecha", FECHA),
        ("Fecha Baja Atenpro", "fecha", FECHA),
        ("Fecha Vencimiento Atenpro", "fecha", FECHA),
        ("Tipo Gestion Atenpro", lv("Tabla Tipo Gestion AtenPro"), LISTA),
    ]),
    ("Agresores", [
        ID,
        ("Nombre", None, "Nombre del agresor."),
        ("Apellido 1", None, "Primer apellido."),
        ("Apellido 2", None, "Segundo apellido."),
        ("Fecha Nacimiento", "fecha", FECHA),
        ("Rango Edad", claves("tipoRangoEdad"), LISTA),
        ("DNI", None, "DNI o NIE con su letra, por ejemplo 12345678Z."),
        ("Telefono Casa", "entero", TELEFONO),
        ("Telefono Trabajo", "entero", TELEFONO),
        ("Telefono Movil", "entero", TELEFONO),
        ("Nacionalidad", lv("Nacionalidades"), LISTA),
        ("Pais Origen", lv("Tabla Paises Procedencia"), LISTA),
        ("Situacion Laboral", lv("Tabla Situacion Laboral"), LISTA),
        ("Nivel Estudios", lv("Tabla Nivel Estudios"), LISTA),
        ("Relacion Agresor", lv("Tabla Relacion Agresor"), LISTA),
        ("Relacion Agresor Otro", None, TEXTO),
        ("Situacion Legal", lv("Tabla Situacion Administrativa"), LISTA),
        ("Convivencia Victima", en_linea("No", "Si"), "Si cuando vive con la mujer."),
        ("Tiempo Relacion", lv("Tabla Relacion Agresor2"), LISTA),
        ("Observaciones", None, TEXTO),
    ]),
    ("Ayudas", [
        ID,
        ("Tipo Ayuda", lv("Tipo Ayuda Economica"), LISTA),
        ("Tipo Ayuda Otra", None, TEXTO),
        ("Cuantia", None, "Importe de la ayuda, por ejemplo 350,00."),
        ("Estado Ayuda", lv("Estado de la Ayuda"), LISTA),
        ("Fecha Decreto", "fecha", FECHA),
        ("Fecha Vencimiento", "fecha", FECHA),
    ]),
    ("Centro Emergencia", [
        ID,
        ("Fecha Solicitud", "fecha", FECHA),
        ("Comentario", None, TEXTO),
        ("Estado Solicitud", lv("Tipo Solicitud Emergencia"), LISTA),
    ]),
    ("Citas", [
        ID,
        ("Fecha Creacion", "fecha", FECHA),
        ("Fecha Cita", "fecha", FECHA),
        ("Hora Cita", "hora", "Hora de la cita en 24 horas, HH:MM, por ejemplo 17:30."),
        ("Profesional", lv("Profesionales"), "Elija la profesional de la lista o escriba su "
         "nombre tal como lo tiene el programa."),
        ("Tipo Cita", lv("Tipo Cita"), LISTA),
        ("Tipo Cita Otra", None, TEXTO),
        ("Tipo Cita Grupal", None, "Solo informativo: no se importa."),
        ("Acude", en_linea("Desconocido", "Si", "No"), LISTA),
        ("Seguimiento", None, TEXTO),
        ("Modalidad Cita", lv("Modalidad Cita"), LISTA),
        ("Lista Espera", en_linea("Si", "No"), SINO),
        ("Comentario Emergencia", None, TEXTO),
        ("Emergencia VG", lv("Tipo Emergencia VG"), LISTA),
        ("Valoracion Riesgo", lv("Valor Riesgo Suicidio"), LISTA),
        ("Cita Conjunta", lv("Tipo Cita Conjunta"), LISTA),
        ("Observaciones", None, TEXTO),
    ]),
    ("Dependientes", [
        ID,
        ("Parentesco", lv("Tabla Parentesco Victima"), LISTA),
        ("Nombre", None, TEXTO),
        ("Apellido 1", None, TEXTO),
        ("Apellido 2", None, TEXTO),
        ("Fecha Nacimiento", "fecha", FECHA),
        ("Ocupacion", None, TEXTO),
        ("Centro Escolar", None, TEXTO),
        ("Discapacidad Fisica", en_linea("Desconocido", "Si", "No"), LISTA),
        ("Discapacidad Psiquica", en_linea("Desconocido", "Si", "No"), LISTA),
        ("Discapacidad Sensorial", en_linea("Desconocido", "Si", "No"), LISTA),
        ("Discapacidad Psiquica Enfermedad", en_linea("Desconocido", "Si", "No"), LISTA),
        ("Discapacidad Descripcion", None, TEXTO),
        ("Cuestionario Sintomas", en_linea("Si", "No"), "Si cuando se le pasó el cuestionario "
         "de síntomas (o su número)."),
        ("Custodia", lv("Custodia Dependiente"), LISTA),
        ("Custodia Comentario", None, TEXTO),
    ]),
    ("Derivaciones", [
        ID,
        ("Fecha Derivacion", "fecha", FECHA),
        ("Destino", lv("Derivaciones"), LISTA),
        ("Destino Otro", None, TEXTO),
        ("Profesional", lv("Profesionales"), "Elija la profesional de la lista o escriba su "
         "nombre tal como lo tiene el programa."),
    ]),
    ("Incidencia Atenpro", [
        ID,
        ("Fecha Incidencia", "fecha", FECHA),
        ("Comentario Incidencia", None, TEXTO),
    ]),
    ("Ordenes Judiciales", [
        ID,
        ("Orden Proteccion", en_linea("Si", "No"), SINO),
        ("Tipo Orden", lv("Tipo Orden Proteccion"), LISTA),
        ("Comentarios Orden", None, TEXTO),
        ("Juzgado", None, TEXTO),
        ("Momento Juridico", lv("Momento Juridico"), LISTA),
        ("Momento Juridico Otro", None, TEXTO),
        ("Victima Imputada", lv("Victima Imputada"), LISTA),
        ("Victima Imputada Otro", None, TEXTO),
        ("Tipo Abogado", lv("Tipo Abogado"), LISTA),
        ("Nombre Abogado", None, TEXTO),
        ("Telefono Abogado", "entero", TELEFONO),
        ("Inicio Orden", "fecha", FECHA),
        ("Fin Orden", "fecha", FECHA),
        ("Denuncia", en_linea("Si", "No"), SINO),
    ]),
    ("Violencias", [
        ID,
        ("Violencia Sufrida", lv("Violencias Sufridas"), LISTA),
        ("Violencia Sufrida Otro", None, TEXTO),
    ]),
]


# Checks of the value a cell takes: a whole number or a date.
LIMITES = {
    "id": ("whole", "greaterThan", "0"),
    "anno": ("whole", "greaterThan", "1900"),
    "entero": ("whole", "greaterThanOrEqual", "0"),
    "fecha": ("date", "greaterThan", "1"),
}


def hoja_de_datos(nombre, columnas):
    h = Hoja(nombre)
    h.filas_fijas = 1
    for c, (cabecera, ayuda, mensaje) in enumerate(columnas, start=1):
        h.texto(1, c, cabecera, CABECERA)
        h.ancho(c, max(12, min(40, len(cabecera) + 4)))
        h.mensaje("%s1" % columna(c), cabecera[:32], mensaje)
        rango = "%s2:%s%d" % (columna(c), columna(c), ULTIMA_FILA)
        if isinstance(ayuda, tuple):
            h.lista(rango, ayuda[1])
        elif ayuda in LIMITES:
            h.limite(rango, *LIMITES[ayuda])
    return h


def instrucciones():
    h = Hoja(INSTRUCCIONES)
    h.ancho(1, 110)
    lineas = [
        ("BEXILO - Plantilla de importación de datos", TITULO),
        ("Última revisión: 13/12/2024", None),
        ("", None),
        ("Este fichero sirve para traer a BEXILO los expedientes que se llevaban en otro "
         "sitio: una fila por mujer en la hoja Mujeres y una fila por registro en cada una de "
         "las demás hojas (agresores, ayudas, citas...), unida a su mujer por la columna "
         "ID Mujer.", AJUSTADO),
        ("Normas:", NEGRITA),
        ("- Guarde el fichero solo como libro de Excel (.xlsx).", None),
        ("- No cambie el orden de las columnas, ni quite ni añada ninguna.", None),
        ("- La primera fila de cada hoja tiene siempre los nombres de las columnas.", None),
        ("- Solo es obligatorio el identificador de la mujer (ID Mujer), un número entero "
         "mayor que 0 distinto en cada mujer.", AJUSTADO),
        ("- Rellene los campos con las listas desplegables o como indica el mensaje de cada "
         "columna al seleccionar su cabecera.", AJUSTADO),
        ("- Fechas como DD/MM/AAAA; teléfonos de nueve cifras; DNI/NIE con su letra; correo "
         "electrónico preferiblemente en minúsculas.", AJUSTADO),
        ("- Las filas que no se puedan importar se listan al terminar la importación, con "
         "su motivo.", AJUSTADO),
        ("", None),
        ("Gracias por su colaboración.", None),
        ("", None),
        ("", None),
        ("", None),
        ("", None),
        ("Datos Personalizados del Ayuntamiento:", NEGRITA),
        ("", None),
        ("Centro Salud", CABECERA),
    ]
    for fila, (texto, estilo) in enumerate(lineas, start=1):
        if texto:
            h.texto(fila, 1, texto, estilo) if estilo else h.texto(fila, 1, texto)
    assert len(lineas) + 1 == FILA_CENTROS
    for i, centro in enumerate(CENTROS):
        h.texto(FILA_CENTROS + i, 1, centro)
    return h


def listas_validaciones():
    h = Hoja(LISTAS)
    h.filas_fijas = 2
    h.texto(1, 1, "Valores de las listas desplegables de las demás hojas", NEGRITA)
    for c, (cabecera, entradas) in enumerate(LISTAS_VALIDACION, start=1):
        h.texto(2, c, cabecera, CABECERA)
        h.ancho(c, max(14, min(45, max([len(cabecera)] + [len(e) for e in entradas]) + 2)))
        for f, entrada in enumerate(entradas, start=3):
            h.texto(f, c, entrada)
    return h


def main():
    assert columna(len(LISTAS_VALIDACION)) == "AJ"
    hojas = [instrucciones()] + [hoja_de_datos(n, c) for n, c in HOJAS] + [listas_validaciones()]
    escribir_libro(CARPETA, hojas, activa=0, titulo="Importación de datos")


if __name__ == "__main__":
    main()
