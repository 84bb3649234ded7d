"""Writes the unpacked parts of the two 2023 report templates,
datos/fuentes/plantillas/Memorias/MemoriaAnualViolenciaTarsel2023.docx/ and
MemoriaSemestreViolenciaTarsel2023.docx/.

The 2023 annual template is the 2022 one with its own differences: the
monthly demand counts new cases only, the violence cells are named "$B0..$",
the legal stage has no total, the rankings have 22 and 20 rows (the origin
table's last two rows repeat rows 9 and 10, which its placeholder check
accepts from repetidos.lista), and it has the tables that are filled by hand
(the team, the demand by municipality, the group actions, awareness,
prevention, training and coordination). Every table it shares with 2022 is
written by the 2022 generator's functions. The semester template holds the
cover line of the half year and the two tables of section A. The output is
committed; run this again after changing the layout:

    /usr/bin/python3 tools/plantillasMemorias/generar_memoria2023.py

A later year's generator imports this one and changes only its own tables.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "plantillasComun"))
import generar_memoria2022 as m2022  # noqa: E402
from paqueteWord import Imagen, escribir, paquete, run, seccion  # noqa: E402
from tablasMemoria import (ANCHO_PAGINA, ANCHO_UTIL, ESTILO_TITULO, GRIS, MARGEN,  # noqa: E402
                           MESES, celda, encabezado, etiqueta, fila, m, marca, parrafo, tabla,
                           tabla_simple, titulo_seccion, titulo_tabla, valor)

RAIZ = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
MEMORIAS = os.path.join(RAIZ, "datos", "fuentes", "plantillas", "Memorias")
ANNO = 2023

# The origin table's rows 19 and 20 repeat the placeholders of rows 9 and 10.
REPETIDAS_ORIGEN = {18: 8, 19: 9}

# ---- cover, index and the tables filled by hand ------------------------------------


def portada(anual=True):
    cuerpo = [
        parrafo(antes=1800),
        parrafo(run("MEMORIA ANUAL" if anual else "MEMORIA SEMESTRAL", True, 44), "center",
                despues=200),
        parrafo(run("PUNTO MUNICIPAL DEL OBSERVATORIO REGIONAL", True, 28), "center"),
        parrafo(run("DE LA VIOLENCIA DE GÉNERO", True, 28), "center", despues=600),
        parrafo(marca("$00$", 32), "center", despues=400),
        parrafo(run("- AÑO %d -" % ANNO, True, 32), "center", despues=400),
    ]
    if not anual:
        # "$01$" is the whole text of its own run, between the fixed words.
        cuerpo.append(parrafo(run("- PERIODO ", True, 32) + marca("$01$", 32)
                              + run("- ", True, 32), "center", despues=800))
    return cuerpo


INDICE = ["1. Equipo del punto municipal", "2. Actuaciones",
          "A. Personas atendidas y servicios prestados", "B. Análisis de la demanda",
          "C. Información especializada", "D. Atención en crisis",
          "E. Asistencia psicológica mujeres", "F. Asistencia psicológica menores",
          "G. Atención social", "H. Asesoría jurídica", "I. Derivaciones",
          "J. Atención a otras personas dependientes de la mujer víctima",
          "Actuaciones grupales", "Concesión de ayudas económicas",
          "Sensibilización, prevención, formación y coordinación", "3. Valoración del año"]


def indice(entradas=INDICE):
    cuerpo = [titulo_seccion("ÍNDICE")]
    cuerpo += [parrafo(run(t, not t[0].isupper() or t[1] == "."), despues=80) for t in entradas]
    return cuerpo


def tabla_libre(titulo, columnas, filas=4, anchos=None):
    """A table the point fills in by hand: its headings and empty rows."""
    if anchos is None:
        ancho = ANCHO_UTIL // len(columnas)
        anchos = [ancho] * (len(columnas) - 1) + [ANCHO_UTIL - ancho * (len(columnas) - 1)]
    cab = fila([encabezado(a, t) for a, t in zip(anchos, columnas)], True)
    vacias = [fila([valor(a, None) for a in anchos]) for _ in range(filas)]
    return [titulo_tabla(titulo), tabla(anchos, [cab] + vacias)]


def equipo():
    categorias = ["Coordinación", "Trabajo social", "Psicología", "Psicología infantil",
                  "Asesoría jurídica", "Educación social", "Administración", "TOTAL"]
    anchos = [4638, 2500, 2500]
    cab = fila([encabezado(anchos[0], "CATEGORÍA PROFESIONAL"),
                encabezado(anchos[1], "Nº PROFESIONALES"), encabezado(anchos[2], "HORAS SEMANALES")],
               True)
    filas = [fila([etiqueta(anchos[0], t, t == "TOTAL"), valor(anchos[1], None),
                   valor(anchos[2], None)]) for t in categorias]
    return [titulo_seccion("1. EQUIPO DEL PUNTO MUNICIPAL"),
            titulo_tabla("Equipo por categoría profesional"), tabla(anchos, [cab] + filas),
            titulo_seccion("2. ACTUACIONES")]


# ---- A: as 2022 ----------------------------------------------------------------------

# ---- B -----------------------------------------------------------------------------


def evolucion_demanda():
    """New cases per month, women and adolescents."""
    anchos = [3638, 3000, 3000]
    cab = fila([encabezado(anchos[0], "MESES"), encabezado(anchos[1], "MUJERES ADULTAS"),
                encabezado(anchos[2], "ADOLESCENTES")], True)
    filas = [fila([etiqueta(anchos[0], mes.upper()), valor(anchos[1], m("B", 1 + i)),
                   valor(anchos[2], m("B", 13 + i))]) for i, mes in enumerate(MESES)]
    filas.append(fila([etiqueta(anchos[0], "TOTAL", True), valor(anchos[1], "$B25$"),
                       valor(anchos[2], "$B26$")]))
    return [titulo_tabla("Evolución mensual de la demanda: casos nuevos"),
            tabla(anchos, [cab] + filas)]


def demanda_municipios():
    return tabla_libre("Demanda por municipio", ["MUNICIPIO", "Nº MUJERES", "Nº MENORES"])


PROCEDENCIAS = [
    "Punto de Coordinación (DGI)", "Otro Punto Municipal", "Policía Local", "Guardia Civil",
    "Otros cuerpos y fuerzas de seguridad", "Servicios sociales atención primaria",
    "Servicios sociales atención especializada", "Centros atención primaria salud",
    "Centros atención especializada salud", "Centros hospitalarios",
    "Otros dispositivos municipales", "Juzgados", "Actividades y material de difusión XIBUNE",
    "Iniciativa propia", "Otros"]

# Codes 6 to 15 but 9, whose cell "$B0235$" the table does not have.
VIOLENCIAS_OTRAS = [
    (6, "AGRESIONES FÍSICAS, PSIQUICAS O SEXUALES A MUJERES CON DISCAPACIDAD"),
    (7, "AGRESIONES SEXUALES"), (8, "ABUSOS SEXUALES EN LA INFANCIA/ADOLESCENCIA"),
    (10, "ACOSO SEXUAL EN EL ÁMBITO LABORAL"), (11, "INDUCCIÓN A EJERCER LA PROSTITUCIÓN"),
    (12, "TRATA DE MUJERES CON FINES DE EXPLOTACIÓN SEXUAL"),
    (13, "MUTILACIÓN GENITAL FEMENINA"), (14, "DETENCIONES ILEGALES, AMENAZAS O COACCIONES"),
    (15, "OTRAS")]


def tipos_violencia():
    anchos = [3638, 2000, 2000, 2000]
    mitad = anchos[0] + anchos[1]
    cab = fila([encabezado(mitad, "TIPO DE VIOLENCIA", span=2),
                encabezado(anchos[2], "ADULTAS"), encabezado(anchos[3], "ADOLESCENTES")], True)
    filas = [fila([celda(mitad, [parrafo(run("VIOLENCIA DE GÉNERO (relación de pareja)", True))],
                         span=2),
                   valor(anchos[2], "$B0216$"), valor(anchos[3], "$B0217$")])]
    formas = [parrafo(run(t)) for t in m2022.VIOLENCIAS_PAREJA]
    for i in range(6):
        filas.append(fila([
            celda(mitad, formas if i == 0 else None, span=2,
                  vmerge="inicio" if i == 0 else "sigue"),
            valor(anchos[2], "$B0%d$" % (218 + 2 * i)), valor(anchos[3], "$B0%d$" % (219 + 2 * i))]))
    for codigo, texto in VIOLENCIAS_OTRAS:
        filas.append(fila([celda(mitad, texto, span=2),
                           celda(anchos[2] + anchos[3],
                                 [parrafo(marca("$B0%d$" % (226 + codigo)), "center")], span=2)]))
    return [titulo_tabla("Tipo de violencia"), tabla(anchos, [cab] + filas)]


def momento_juridico(con_imputadas=True):
    """Legal stage and (unless told otherwise) victims charged: one table, no
    total of the stages."""
    anchos = [2000, 5638, 2000]
    mitad = anchos[0] + anchos[1]
    cab = fila([encabezado(mitad, "MOMENTO JURÍDICO", span=2), encabezado(anchos[2], "Nº")], True)
    filas = [fila([celda(mitad, "Sin denuncia", span=2), valor(anchos[2], "$B290$")]),
             fila([celda(anchos[0], "Con denuncia"), etiqueta(anchos[1], "Procedimiento abierto"),
                   valor(anchos[2], "$B291$")])]
    cerrados = ["Renuncia de la víctima", "Sobreseimiento", "Sentencia condenatoria",
                "Sentencia absolutoria", "Cumplida", "Otros"]
    for i, t in enumerate(cerrados):
        filas.append(fila([
            celda(anchos[0], [parrafo(run("Procedimiento cerrado, según causas", True))]
                  if i == 0 else None, vmerge="inicio" if i == 0 else "sigue"),
            etiqueta(anchos[1], t), valor(anchos[2], m("B", 292 + i))]))
    if con_imputadas:
        filas.append(fila([encabezado(mitad, "VÍCTIMAS VG IMPUTADAS EN VÍA PENAL", span=2),
                           encabezado(anchos[2], "Nº")]))
        for t, nombre in [("Violencia cruzada", "$B300$"), ("Contradenuncia", "$B301$"),
                          ("Otros", "$B302$")]:
            filas.append(fila([celda(mitad, t, span=2), valor(anchos[2], nombre)]))
        filas.append(fila([celda(mitad, [parrafo(run("TOTAL", True))], span=2),
                           valor(anchos[2], "$B304$")]))
    return [titulo_tabla("Momento jurídico en que se encuentra la víctima en relación con su "
                         "agresor"), tabla(anchos, [cab] + filas)]


RELACIONES = ["Marido", "Ex-marido", "Novio (sin convivencia)", "Ex-novio",
              "Pareja de hecho (con convivencia)", "Ex-pareja de hecho", "Entorno laboral",
              "Entorno familiar", "Ninguna", "Otra"]
MEDIDAS = ["EN VIGOR", "FIN DE VIGENCIA", "ORDEN DENEGADA", "ORDEN NO SOLICITADA", "SIN DENUNCIA"]
# The aggressors' youngest band has its cell too.
BANDAS = [("Hasta 13", "$B310$", "$B319$"), ("14-17", "$B311$", "$B320$"),
          ("18-25", "$B312$", "$B321$"), ("26-40", "$B313$", "$B322$"),
          ("41-55", "$B314$", "$B323$"), ("56-65", "$B315$", "$B324$"),
          ("Más de 65", "$B316$", "$B325$"), ("Desconocido", None, "$B326$")]
HIJOS = m2022.HIJOS[:2] + [("Tiene hijos/as menores y mayores de edad", "$B333$")] + m2022.HIJOS[2:]
TIEMPOS = ["0 - 1 año", "> 1 – 2 años", "> 2 - 5 años", "> 5 - 10 años", "> 10 - 15 años",
           "> 15 años"]


def seccion_b():
    return ([titulo_seccion("B. ANÁLISIS DE LA DEMANDA")] + evolucion_demanda()
            + demanda_municipios() + m2022.tabla_procedencia(PROCEDENCIAS) + tipos_violencia()
            + m2022.estado_civil() + m2022.relacion_agresor(RELACIONES)
            + m2022.convivencia_agresor(("CONVIVE CON AGRESOR", "NO CONVIVE CON AGRESOR"))
            + m2022.medidas_judiciales(MEDIDAS) + momento_juridico() + m2022.edad(BANDAS)
            + m2022.hijos(HIJOS) + m2022.convivencia_y_vivienda() + m2022.tiempo_relacion(TIEMPOS)
            + m2022.ranking("Nacionalidad", "NACIONALIDAD", 371, 401, 431, ["Desconocida"],
                            filas_=22)
            + m2022.ranking("País o región de origen", "PROCEDENCIA", 471, 501, 531,
                            ["España (retornada)", "Desconocida"], filas_=20,
                            repetidas=REPETIDAS_ORIGEN)
            + m2022.perfil_economico())


# ---- group actions and the closing tables ----------------------------------------------


def actuaciones_grupales():
    return ([titulo_seccion("ACTUACIONES GRUPALES")]
            + tabla_libre("Actuaciones grupales",
                          ["ACTUACIÓN", "DESTINATARIAS", "Nº SESIONES", "Nº PARTICIPANTES"])
            + tabla_libre("Calendario de las actuaciones grupales",
                          ["ACTUACIÓN", "FECHA DE INICIO", "FECHA DE FIN", "HORARIO"]))


# Thirteen tables of awareness, campaigns, prevention, training and coordination.
TABLAS_FINALES = [
    ("SENSIBILIZACIÓN", [
        ("Actividades de sensibilización", ["ACTIVIDAD", "FECHA", "Nº PARTICIPANTES"]),
        ("Material de difusión", ["MATERIAL", "Nº EJEMPLARES", "DISTRIBUCIÓN"]),
        ("Presencia en medios de comunicación", ["MEDIO", "FECHA", "CONTENIDO"])]),
    ("CAMPAÑAS", [
        ("Campaña del 8 de marzo", ["ACTIVIDAD", "FECHA", "Nº PARTICIPANTES"]),
        ("Campaña del 25 de noviembre", ["ACTIVIDAD", "FECHA", "Nº PARTICIPANTES"]),
        ("Otras campañas", ["CAMPAÑA", "FECHA", "Nº PARTICIPANTES"])]),
    ("PREVENCIÓN", [
        ("Prevención en centros educativos", ["CENTRO", "CURSO", "Nº ALUMNADO"]),
        ("Prevención con otros colectivos", ["COLECTIVO", "ACTIVIDAD", "Nº PARTICIPANTES"])]),
    ("FORMACIÓN", [
        ("Formación impartida", ["ACCIÓN FORMATIVA", "DESTINATARIOS", "Nº HORAS"]),
        ("Formación recibida por el equipo", ["ACCIÓN FORMATIVA", "ENTIDAD", "Nº HORAS"])]),
    ("COORDINACIÓN", [
        ("Reuniones de coordinación con la red", ["ENTIDAD", "Nº REUNIONES", "OBJETO"]),
        ("Reuniones de la mesa local", ["FECHA", "ASISTENTES", "ACUERDOS"]),
        ("Otras reuniones de coordinación", ["ENTIDAD", "FECHA", "OBJETO"])]),
]


def tablas_finales():
    cuerpo = [titulo_seccion("SENSIBILIZACIÓN, PREVENCIÓN, FORMACIÓN Y COORDINACIÓN")]
    for apartado, tablas in TABLAS_FINALES:
        cuerpo.append(parrafo(run(apartado, True, 24), antes=240, despues=60))
        for titulo, columnas in tablas:
            cuerpo += tabla_libre(titulo, columnas, 3)
    return cuerpo


def valoracion():
    return [titulo_seccion("3. VALORACIÓN DEL AÑO"),
            parrafo(run("Valoración de la actividad del punto municipal durante el año, "
                        "dificultades encontradas y propuestas de mejora.", False, 20),
                    despues=200)] + [parrafo() for _ in range(6)]


# ---- the packages ----------------------------------------------------------------------


def imagenes(logo_primero):
    """The page header's pictures: the fixed JPEG and the logo's PNG, which a
    run replaces; the semester template keeps the logo in image1."""
    jpeg, png = "plantillas/emblema.jpeg", "Desarrollo/logoInicio.png"
    if logo_primero:
        return Imagen("image2.jpeg", 160, 64, jpeg), Imagen("image1.png", 240, 64, png)
    return Imagen("image1.jpeg", 160, 64, jpeg), Imagen("image2.png", 240, 64, png)


def anual():
    return (portada() + indice() + equipo() + m2022.seccion_a() + seccion_b()
            + m2022.seccion_c() + m2022.seccion_d("Nº PERSONAS (MUJERES, MENORES O DEPENDIENTES)")
            + m2022.seccion_e() + m2022.seccion_f()
            + m2022.seccion_gh("G", "G. ATENCIÓN SOCIAL", "EVOLUCIÓN MENSUAL Y LISTA DE ESPERA "
                               "ATENCIÓN SOCIAL")
            + m2022.seccion_gh("H", "H. ASESORÍA JURÍDICA", "EVOLUCIÓN MENSUAL Y LISTA DE "
                               "ESPERA ASESORÍA JURÍDICA")
            + m2022.seccion_i() + m2022.seccion_j() + actuaciones_grupales()
            + m2022.seccion_ayudas() + tablas_finales() + valoracion())


def semestral():
    """Section A of the half year, and the tables without placeholders."""
    cuerpo = portada(False) + [titulo_seccion("A. PERSONAS ATENDIDAS Y SERVICIOS PRESTADOS")]
    cuerpo.append(titulo_tabla("Personas atendidas por tipo de víctima"))
    filas = ["Mujeres víctimas adultas", "Menores víctimas adolescentes",
             "Hijos/as menores de víctimas", "Otras personas dependientes de mujeres víctimas",
             "TOTAL"]
    # "$A6$" to "$A10$" are the persons in intervention.
    cuerpo.append(tabla_simple(["TIPO DE VÍCTIMA", "Nº PERSONAS ATENDIDAS", "En intervención"],
                               [(t, [m("A", 1 + i), m("A", 6 + i)]) for i, t in enumerate(filas)]))
    cuerpo.append(titulo_tabla("Servicios prestados de forma individual"))
    servicios = ["Atención psicológica", "Atención social", "Atención jurídica",
                 "Atención psicológica infantil", "TOTAL"]
    cuerpo.append(tabla_simple(["SERVICIOS", "Nº PERSONAS ATENDIDAS", "Nº ATENCIONES REALIZADAS"],
                               [(t, [m("A", 16 + i), m("A", 21 + i)])
                                for i, t in enumerate(servicios)]))
    cuerpo += tabla_libre("Atención grupal", ["ACTUACIÓN", "Nº SESIONES", "Nº PARTICIPANTES"])
    cuerpo += actuaciones_grupales()
    cuerpo += tabla_libre("Concesión de ayudas económicas", ["OBJETO DE LA AYUDA", "Nº MUJERES"])
    cuerpo += tabla_libre("Sensibilización, prevención y formación",
                          ["ACTIVIDAD", "FECHA", "Nº PARTICIPANTES"])
    return cuerpo


def escribir_plantilla(nombre, titulo, cuerpo, logo_primero, repetidas=()):
    carpeta = os.path.join(MEMORIAS, nombre)
    izquierda, derecha = imagenes(logo_primero)
    paquete(carpeta, titulo, cuerpo, seccion(ANCHO_PAGINA, 16838, 1800, MARGEN, 1134, 567),
            ANCHO_UTIL, izquierda, derecha, 0.6, 18, ESTILO_TITULO)
    if repetidas:
        escribir(carpeta, "repetidos.lista",
                 "# Placeholders that stand twice on purpose; the packing check accepts these.\n"
                 + "".join("%s\n" % r for r in repetidas))


def repetidas_origen():
    lista = []
    for fila_, origen in sorted(REPETIDAS_ORIGEN.items()):
        lista += [m("B", 471 + origen), m("B", 501 + origen), m("B", 531 + origen)]
    return lista


def main():
    escribir_plantilla("MemoriaAnualViolenciaTarsel%d.docx" % ANNO, "Memoria anual %d" % ANNO,
                       anual(), False, repetidas_origen())
    escribir_plantilla("MemoriaSemestreViolenciaTarsel%d.docx" % ANNO,
                       "Memoria semestral %d" % ANNO, semestral(), True)


if __name__ == "__main__":
    main()
