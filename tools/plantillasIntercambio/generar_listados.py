"""Writes the unpacked parts of the two empty list workbooks that the import
wizard hands out for the regional network's lists, in the layout the importer
reads them by (columns by position, headers in row 1, data from row 2):

    datos/fuentes/plantillas/ImportarExportar/EjemploMujeresBaseDatos2023.xlsx/
        sheet "atencion integral": the yearly list of women attended, A to AZ;
    datos/fuentes/plantillas/ImportarExportar/EjemploBajasBaseDatos2023.xlsx/
        sheet "EXPTE. VG": the list of case closures, A to N.

The output is committed; run this again after changing the layout:

    /usr/bin/python3 tools/plantillasIntercambio/generar_listados.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from libroXlsx import PLANTILLAS, Estilo, Hoja, escribir_libro  # noqa: E402

CABECERA = Estilo(negrita=True, relleno="D9E1F2", bordes=True, ajustar=True)

MUJERES = [
    "Nº", "FECHA", "Nº EXPEDIENTE", "NOMBRE Y APELLIDOS", "TIPO Y ESTADO DEL EXPEDIENTE",
    "TIPO DE USUARIA", "SEXO", "PARENTESCO CON LA VÍCTIMA", "PROCEDENCIA CASOS NUEVOS",
    "DISCAPACIDAD FÍSICA", "DISCAPACIDAD PSÍQUICA", "DISCAPACIDAD SENSORIAL", "EDAD",
    "EDAD AGRESOR", "VIOLENCIA PSICOLÓGICA", "VIOLENCIA FÍSICA", "VIOLENCIA SEXUAL",
    "VIOLENCIA ECONÓMICA", "VIOLENCIA AMBIENTAL", "CONTROL SOCIAL",
    "AFPOS MUJERES CON DISCAPACIDAD", "AGRESIONES SEXUALES",
    "ABUSOS SEXUALES EN LA INFANCIA Y ADOLESCENCIA", "MENORES VÍCTIMAS DE VIOLENCIA DE GÉNERO",
    "ACOSO SEXUAL EN EL ÁMBITO LABORAL", "INDUCCIÓN A LA PROSTITUCIÓN",
    "TRATA DE MUJERES CON FINES DE EXPLOTACIÓN SEXUAL", "MUTILACIÓN GENITAL",
    "DETENCIONES ILEGALES, AMENAZAS Y COACCIONES", "OTRAS VIOLENCIAS",
    "VG CON DIFICULTADES AÑADIDAS", "ESTADO CIVIL", "RELACIÓN CON EL AGRESOR",
    "CONVIVENCIA CON EL AGRESOR", "MEDIDAS JUDICIALES", "SITUACIÓN DE LA DENUNCIA",
    "VÍCTIMA IMPUTADA", "HIJOS/AS", "CONVIVENCIA", "VIVIENDA",
    "TIEMPO DE RELACIÓN CON EL AGRESOR", "NACIONALIDAD VÍCTIMA", "NACIONALIDAD AGRESOR",
    "PAÍS DE ORIGEN VÍCTIMA", "PAÍS DE ORIGEN AGRESOR", "SITUACIÓN ADMINISTRATIVA",
    "ESTUDIOS VÍCTIMA", "ESTUDIOS AGRESOR", "SITUACIÓN LABORAL VÍCTIMA",
    "SITUACIÓN LABORAL AGRESOR", "INGRESOS MENSUALES VÍCTIMA", "PRIMERA ATENCIÓN EN CRISIS",
]

BAJAS = [
    "Nº", "FECHA", "Nº EXPEDIENTE", "Nº EXPEDIENTE OTRO SISTEMA", "NOMBRE Y APELLIDOS",
    "TELÉFONO", "CORREO ELECTRÓNICO", "CON/SIN ORDEN DE PROTECCIÓN", "ADULTA/ADOLESCENTE",
    "TRABAJADORA SOCIAL", "INTERVENCIÓN GRUPAL", "DERIVACIONES", "FECHA DE BAJA",
    "MOTIVO DE BAJA",
]


def hoja(nombre, cabeceras):
    h = Hoja(nombre)
    h.filas_fijas = 1
    for c, cabecera in enumerate(cabeceras, start=1):
        h.texto(1, c, cabecera, CABECERA)
        h.ancho(c, max(10, min(30, len(cabecera) // 2 + 6)))
    return h


def main():
    assert len(MUJERES) == 52 and len(BAJAS) == 14
    carpeta = os.path.join(PLANTILLAS, "ImportarExportar")
    escribir_libro(os.path.join(carpeta, "EjemploMujeresBaseDatos2023.xlsx"),
                   [hoja("atencion integral", MUJERES)], titulo="Listado anual de mujeres")
    escribir_libro(os.path.join(carpeta, "EjemploBajasBaseDatos2023.xlsx"),
                   [hoja("EXPTE. VG", BAJAS)], titulo="Listado de bajas")


if __name__ == "__main__":
    main()
