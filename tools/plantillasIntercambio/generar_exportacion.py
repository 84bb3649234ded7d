"""Writes the unpacked parts of the export workbook's template,
datos/fuentes/plantillas/ImportarExportar/ExcelExportacionDatos.xlsx/.

Twelve sheets, each holding only its header row: bold on a solid yellow fill
with thin borders, 14 points on "Mujeres" and 16 on the others, every column as
wide as its header needs. The exporter writes its rows below; the headers must
stay those of the export's column lists (Codigo/exchange/reglas/
hojasExportacion.cpp), in their order: a test reads the built template back
and compares them. The package names no author, company or path. The output is
committed; run this again after changing a header:

    /usr/bin/python3 tools/plantillasIntercambio/generar_exportacion.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from libroXlsx import PLANTILLAS, Estilo, Hoja, escribir_libro  # noqa: E402

HOJAS = [
    ("Mujeres", 14, [
        "Id", "Nombre", "Apellido 1", "Apellido 2", "FechaNacimiento", "Sexo",
        "Fecha Primera Atencion", "Año Atencion", "Numero Expediente Municipal", "Rango Edad",
        "DNI", "Situacion Legal", "Estado Civil", "Estado Civil Otro", "Telefono Casa",
        "Telefono Trabajo", "Telefono Movil", "Direccion", "Codigo Postal", "Municipio",
        "Provincia", "Situacion Laboral", "Observaciones", "Email", "Tipo Expediente",
        "Procedencia Victima", "Procedecia Victima Otro", "Pais Origen", "Doble Nacionalidad",
        "Zona Geografica", "Discapacidad Fisica", "Discapacidad Psiquica",
        "Discapacidad Sensorial", "Discapacidad Psiquica Enfermedad", "Discapacidad Descripcion",
        "Nivel Estudios", "Motivos Sociales", "Ingresos", "Nombre Psiquiatra", "Salud Mental",
        "Problemática Necesidades", "Otros Necesidades", "Centro Salud", "Centro Salud Otro",
        "Parentesco", "Motivo Consulta Especializada", "Servicios Sociales",
        "Nombre Servicios Sociales", "Estado Vivienda", "Estado Vivienda Otro",
        "Situacion Convivencia", "Numero Hijos Mayores", "Numero Hijos Menores",
        "Numero Familia Dependiente", "Animales de Compañía", "Activacion de VioPET",
        "Fecha de Activacion VioPet", "Regimen de Visitas Paternas", "Baja", "Fecha Baja",
        "Fecha Baja Expediente", "Profesional Baja", "Motivo Baja", "Motivo Baja Otro",
        "Numero AtenPro", "Fecha Alta Atenpro", "Fecha Baja Atenpro",
        "Fecha Vencimiento Atenpro", "Tipo Gestion Atenpro"]),
    ("Agresores", 16, [
        "ID Mujer", "Nombre", "Apellido 1", "Apellido 2", "Fecha Nacimiento", "Rango Edad", "DNI",
        "Telefono Casa", "Telefono Trabajo", "Telefono Movil", "Nacionalidad", "Pais Origen",
        "Situacion Laboral", "Nivel Estudios", "Relacion Agresor", "Situacion Legal",
        "Relacion Agresor Otro", "Convivencia Victima", "Tiempo Relacion", "Observaciones"]),
    ("Ayudas", 16, [
        "ID Mujer", "Tipo Ayuda", "Tipo Ayuda Otra", "Cuantia", "Estado Ayuda", "Fecha Decreto",
        "Fecha Vencimiento"]),
    ("Centro Emergencia", 16, ["ID Mujer", "Fecha Solicitud", "Comentario", "Estado Solicitud"]),
    ("Citas", 16, [
        "Id Mujer", "Fecha Creacion", "Fecha Cita", "Profesional", "Tipo Cita", "Tipo Cita Otra",
        "Tipo Cita Grupal", "Acude", "Seguimiento", "Modalidad Cita", "Lista Espera",
        "Comentario Emergancia", "Emergencia VG", "Valoracion Riesgo", "Cita Conjunta",
        "Observaciones"]),
    ("Dependientes", 16, [
        "ID Mujer", "Parentesco", "Nombre", "Apellido 1", "Apellido 2", "Fecha Nacimiento",
        "Ocupacion", "Centro Escolar", "Discapacidad Fisica", "Discapacidad Psiquica",
        "Discapacidad Sensorial", "Discapacidad Psiquica Enfermedad", "Discapacidad Descripcion",
        "Cuestionario Sintomas", "Custodia", "Custodia Comentario"]),
    ("Derivaciones", 16, ["ID Mujer", "Fecha Derivacion", "Destino", "Destino Otro",
                          "Profesional"]),
    ("Eventos Calendario", 16, ["Fecha", "Profesional", "Comentarios", "Hora Inicio",
                                "Hora Fin"]),
    ("Ficheros", 16, ["ID Mujer", "Fecha Subida", "Path Fichero", "Profesional", "Comentarios"]),
    ("Incidencia Atenpro", 16, ["ID Mujer", "Fecha Incidencia", "Comentario Incidencia"]),
    ("Ordenes Judiciales", 16, [
        "ID Mujer", "Orden Proteccion", "Tipo Orden", "Comentarios Orden", "Juzgado",
        "Momento Juridico", "Momento Juridico Otro", "Victima Imputada", "Victima Imputada Otro",
        "Tipo Abogado", "Nombre Abogado", "Telefono Abogado", "Inicio Orden", "Fin Orden",
        "Denuncia"]),
    ("Violencias", 16, ["ID Mujer", "Violencia Sufrida", "Violencia Sufrida Otro"]),
]


def hoja(nombre, puntos, cabeceras):
    h = Hoja(nombre)
    estilo = Estilo(negrita=True, puntos=puntos, relleno="FFFF00", bordes=True)
    for c, cabecera in enumerate(cabeceras, start=1):
        h.texto(1, c, cabecera, estilo)
        # The header's characters in its letter size, with a little air.
        h.ancho(c, round(len(cabecera) * puntos / 11 * 1.1 + 3, 2))
    return h


def main():
    assert [len(c) for _, _, c in HOJAS] == [69, 20, 7, 4, 16, 16, 5, 5, 5, 3, 15, 3]
    escribir_libro(os.path.join(PLANTILLAS, "ImportarExportar", "ExcelExportacionDatos.xlsx"),
                   [hoja(*h) for h in HOJAS], titulo="Exportacion de datos", creador=None)


if __name__ == "__main__":
    main()
