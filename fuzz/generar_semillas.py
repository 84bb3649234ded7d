"""Writes the seeds of the fuzz targets that are made rather than kept as typed:
the workbooks of fuzz_importacion (in that target's input form, see
fuzz_importacion.cpp: rows of tab-separated cells, "#" a number, "@" an ISO
date or time) and the package with relationships of fuzz_paqueteZip.
Their rows are those of the import tests' own workbooks. The output is
committed; run this again after changing the import target's input form:

    /usr/bin/python3 fuzz/generar_semillas.py
"""
import os
import zipfile

AQUI = os.path.dirname(os.path.abspath(__file__))
SEMILLAS = os.path.join(AQUI, "semillas")

# The sheets of an input in fuzz_importacion's order.
PROPIAS = ["Mujeres", "Agresores", "Ayudas", "Centro Emergencia", "Citas", "Dependientes",
           "Derivaciones", "Incidencia Atenpro", "Ordenes Judiciales", "Violencias"]
PARTES = PROPIAS + ["atencion integral", "EXPTE. VG", "indice mujeres", "indice bajas"]


def fila(celdas):
    """A row of cells given by column number (1 = A), as tab-separated texts."""
    ancho = max(celdas) if celdas else 0
    return "\t".join(str(celdas.get(c, "")) for c in range(1, ancho + 1))


def entrada(partes):
    """The input of those parts (a dict by PARTES name, each a list of rows)."""
    textos = ["\n".join(partes.get(nombre, [])) for nombre in PARTES]
    while textos and not textos[-1]:
        textos.pop()
    return "\n--\n".join(textos)


# Small workbooks of our own (four rows a sheet at most, as the target reads):
# "Mujeres" alone, and each child sheet with it.
MUJERES = [
    fila({1: 1001, 2: "Lucia", 3: "Garcia", 5: "@1980-05-03", 6: "Hombre", 7: "05/03/2024",
          8: "#2024", 9: "12/2024", 10: "De_26_a_40", 12: "CON AUTORIZACIÓN RESIDENCIA",
          13: "Divorciada", 17: "#633333333", 25: " MUJER ", 26: "VIOGEN", 31: "Si",
          32: "No", 33: "SI", 34: "si", 36: "Superiores", 38: "Ingresos_hasta_dos_IPREM",
          41: "Salud_mental_Problematica", 43: "Centro Salud 1", 45: "Hijos as menores de edad",
          49: "Alquilada", 51: "  Sola Con Hijos ", 52: "#2", 53: "3", 54: "x", 55: "Si",
          57: "5/3/2024", 58: "Sin_Visitas", 59: "Si", 60: "@2024-06-30", 62: "Trabajadora_Social",
          63: "OPC", 65: "AT-1", 67: "#45000", 69: "Excepcionales"}),
    # Numbers past what a whole number holds, in text columns.
    fila({1: "abc", 2: "Sin id numerico", 3: "#1e300", 4: "#-inf", 5: "#nan"}),
    fila({1: 1001, 2: "Repetida"}),
    fila({1: 7, 2: "Ya guardada"}),
]
UNA_MUJER = [fila({1: 1001, 2: "Lucia"})]

# Each child sheet with the one woman it names: an input costs each sheet it
# has, and the fuzzer keeps the seeds' shape.
HIJAS = {
    "Agresores": [fila({1: 1001, 2: "A1", 6: "DE 26-40 AÑOS", 15: "Exmarido", 18: "Si",
                        19: "> 2 AÑOS HASTA 5 AÑOS"}),
                  fila({1: 7, 2: "De la guardada"}), fila({1: 9999, 2: "Sin mujer"})],
    "Ayudas": [fila({1: 1001, 2: "Suministros", 4: "350,00", 6: "01/02/2024"})],
    "Centro Emergencia": [fila({1: 1001, 2: "10/10/2024", 3: "urgente",
                                4: "Solicitud_Admitida"})],
    "Citas": [
        fila({1: 1001, 2: "@2024-02-01", 3: "@2024-02-15", 4: "@17:30",
              5: "Trabajadora_Social", 6: "ATENCIÓN EN CRISIS", 8: "Grupo", 9: "Si",
              11: "telematica", 12: "Si", 14: "Crisis Ansiedad", 15: "Riesgo_Alto",
              16: "Conjunta", 17: "observaciones"}),
        fila({1: 1001, 3: "05/03/2024", 4: "09:15", 5: "psicologa", 11: "Telematica"}),
        fila({1: 1002, 3: "5/3/2024", 4: "10:00"}),
    ],
    "Dependientes": [fila({1: 1001, 2: "Hijos_as_menores_de_edad", 3: "Hijo", 14: "SI",
                           15: "Custodia Compartida"}),
                     fila({1: 1001, 3: "Hija", 14: "#3"})],
    "Derivaciones": [fila({1: 1001, 2: "02/02/2024", 3: "Salud Mental", 5: "Psicologa"})],
    "Incidencia Atenpro": [fila({1: 1001, 2: "@2024-04-04", 3: "pulsador"})],
    "Ordenes Judiciales": [fila({1: 1001, 2: "Si", 3: "Con orden en vigor",
                                 6: "Procedimiento_Abierto", 8: "No_Imputada", 10: "Oficio",
                                 13: "01/01/2024", 15: "No"})],
    "Violencias": [fila({1: 1001, 2: "Violencia_Fisica"}),
                   fila({1: 1001, 2: "violencia rara", 3: "descrita"})],
}
LIBROS_PROPIOS = {"mujeres": {"Mujeres": MUJERES},
                  "escapes": {"Mujeres": [fila({1: 1002, 2: "Ana_x0000_", 3: "  Ruiz  "})]}}
for hoja, filas in HIJAS.items():
    LIBROS_PROPIOS[hoja.lower().replace(" ", "_")] = {"Mujeres": UNA_MUJER, hoja: filas}
# An aggressor of a woman already stored: refused with her.
LIBROS_PROPIOS["agresores"]["Mujeres"] = UNA_MUJER + [fila({1: 7})]

# Headers of another layout (the export workbook's appointments) and headers
# typed again by hand.
OTRAS_CABECERAS = {
    "Mujeres": ["=" + fila({1: " ID MUJER ", 2: "nombre"}), fila({1: 1001, 2: "Ana"})],
    "Citas": ["=" + fila({1: "Id Mujer", 2: "Fecha Creacion", 3: "Fecha Cita", 4: "Profesional",
                          5: "Tipo Cita"}),
              fila({1: 1001, 3: "05/03/2024", 4: "Psicologa", 5: "Sesion"})],
}

LISTADO_MUJERES = {
    "atencion integral": [
        fila({1: "Nº", 2: "FECHA", 3: "Nº EXPEDIENTE", 4: "NOMBRE Y APELLIDOS"}),
        fila({2: "#45010", 3: "1/2024", 4: "Nueva Nombre", 6: "MENOR HIJO/A", 7: "MASCULINO",
              9: "JUZGADOS", 13: "DE 18-25 AÑOS", 14: "SI", 16: "SI", 30: "acoso", 32: "VIUDA",
              33: "Pareja sin convivencia", 35: "SIN DENUNCIA", 38: "SI-MENORES EDAD",
              39: "Con familiares Con Hijos", 40: "Cedida", 42: "Peruana", 47: "MEDIOS",
              51: "SIN INGRESOS"}),
        fila({2: "@2023-04-04", 3: "20/2023", 4: "Irene Vega Sol", 6: "MUJER", 15: "Si", 17: "SI",
              34: "SI CONVIVE", 36: "CON DENUNCIA-PROCEDIMIENTO ABIERTO", 44: "Perú",
              49: "TRABAJO JORNADA COMPLETA"}),
        fila({2: "45030", 3: "21/2023", 4: "Julia"}),
    ],
    "indice mujeres": ["", "", "7"],
}

LISTADO_BAJAS = {
    "EXPTE. VG": [
        fila({1: "Nº", 2: "FECHA", 3: "Nº EXPEDIENTE"}),
        fila({2: "01/06/2024", 3: "1/2024", 5: "Otro Nombre", 6: "699", 7: "correo@nuevo.es",
              10: "Ana", 13: "02/06/2024", 14: "OBJETIVO TOTALMENTE COMPLETO"}),
        fila({2: "@2024-06-03", 3: "21/2023", 6: "#688", 14: "NO QUIERE INTERVENCIÓN"}),
        fila({1: "TOTAL", 3: "3"}),
    ],
    "indice bajas": ["7"],
}


def escribir(ruta, contenido):
    os.makedirs(os.path.dirname(ruta), exist_ok=True)
    with open(ruta, "wb") as f:
        f.write(contenido)


def importacion():
    carpeta = os.path.join(SEMILLAS, "fuzz_importacion")
    for f in os.listdir(carpeta) if os.path.isdir(carpeta) else []:
        os.remove(os.path.join(carpeta, f))
    libros = dict(LIBROS_PROPIOS, otras_cabeceras=OTRAS_CABECERAS,
                  listado_mujeres=LISTADO_MUJERES, listado_bajas=LISTADO_BAJAS)
    for nombre, partes in libros.items():
        escribir(os.path.join(carpeta, nombre + ".txt"), entrada(partes).encode("utf-8"))


RELACIONES = "http://schemas.openxmlformats.org/package/2006/relationships"
DOCUMENTO = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
HOJA = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"


def paquete_con_relaciones():
    """A small workbook package: content types, the package's and the workbook's
    relationships, one sheet; some entries deflated, some stored."""
    entradas = [
        ("[Content_Types].xml", zipfile.ZIP_DEFLATED,
         '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
         '<Default Extension="rels" ContentType="application/'
         'vnd.openxmlformats-package.relationships+xml"/>'
         '<Override PartName="/xl/workbook.xml" ContentType="application/'
         'vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/></Types>'),
        ("_rels/.rels", zipfile.ZIP_DEFLATED,
         '<Relationships xmlns="%s"><Relationship Id="rId1" Type="%sofficeDocument" '
         'Target="xl/workbook.xml"/></Relationships>' % (RELACIONES, DOCUMENTO)),
        ("xl/workbook.xml", zipfile.ZIP_STORED,
         '<workbook xmlns="%s" xmlns:r="%s"><sheets><sheet name="Mujeres" sheetId="1" '
         'r:id="rId1"/></sheets></workbook>' % (HOJA, DOCUMENTO.rstrip("/"))),
        ("xl/_rels/workbook.xml.rels", zipfile.ZIP_DEFLATED,
         '<Relationships xmlns="%s"><Relationship Id="rId1" Type="%sworksheet" '
         'Target="worksheets/sheet1.xml"/></Relationships>' % (RELACIONES, DOCUMENTO)),
        ("xl/worksheets/sheet1.xml", zipfile.ZIP_DEFLATED,
         '<worksheet xmlns="%s"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>ID Mujer'
         '</t></is></c></row><row r="2"><c r="A2"><v>1001</v></c></row></sheetData>'
         '</worksheet>' % HOJA),
    ]
    ruta = os.path.join(SEMILLAS, "fuzz_paqueteZip", "relaciones.zip")
    with zipfile.ZipFile(ruta, "w") as z:
        for nombre, metodo, texto in entradas:
            info = zipfile.ZipInfo(nombre, date_time=(1980, 1, 1, 0, 0, 0))
            info.compress_type = metodo
            z.writestr(info, texto.encode("utf-8"))


def main():
    importacion()
    paquete_con_relaciones()


if __name__ == "__main__":
    main()
