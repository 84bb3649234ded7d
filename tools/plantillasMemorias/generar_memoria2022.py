"""Writes the unpacked parts of the 2022 annual report template,
datos/fuentes/plantillas/Memorias/MemoriaAnualViolenciaTarsel2022.docx/.

Most of its 1129 placeholders sit in tables whose cells follow a numbering
rule (a month's row, a ranking row, a code's row), so the tables are written
from those rules here rather than by hand. The output is committed; run this
again after changing the layout:

    /usr/bin/python3 tools/plantillasMemorias/generar_memoria2022.py

The build packs the folder with tools/empaquetarPlantilla, which also checks
that every placeholder is the whole text of one run and stands once. The two
pictures of the page header (a fixed JPEG and the PNG that each report run
replaces with the municipality's logo, "word/media/image2.png") are drawn by
tools/imagenes and named in the folder's imagenes.lista.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "plantillasComun"))
from paqueteWord import Imagen, paquete, run, seccion  # noqa: E402
from tablasMemoria import (ANCHO_PAGINA, ANCHO_UTIL, ESTILO_TITULO, GRIS, MARGEN, MESES,  # noqa: E402
                           MORADO, celda, encabezado, etiqueta, fila, m, marca, nota, parrafo,
                           tabla, tabla_meses, tabla_simple, titulo_seccion, titulo_tabla, valor)

RAIZ = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CARPETA = os.path.join(RAIZ, "datos", "fuentes", "plantillas", "Memorias",
                       "MemoriaAnualViolenciaTarsel2022.docx")

# ---- the sections ------------------------------------------------------------------


def portada():
    return [
        parrafo(antes=1800),
        parrafo(run("MEMORIA ANUAL", True, 44), "center", despues=200),
        parrafo(run("PUNTO MUNICIPAL DEL OBSERVATORIO REGIONAL", True, 28), "center"),
        parrafo(run("DE LA VIOLENCIA DE GÉNERO", True, 28), "center", despues=600),
        parrafo(marca("$00$", 32), "center", despues=400),
        parrafo(run("- AÑO 2022 -", True, 32), "center", despues=1200),
        parrafo(run("Datos de actividad del punto municipal en el año 2022: personas atendidas, "
                    "servicios prestados, análisis de la demanda, información especializada, "
                    "atención en crisis, asistencia psicológica, atención social, asesoría "
                    "jurídica, derivaciones y ayudas económicas.", False, 20), "center"),
    ]


def seccion_a():
    cuerpo = [titulo_seccion("A. PERSONAS ATENDIDAS Y SERVICIOS PRESTADOS")]
    cuerpo.append(titulo_tabla("Personas atendidas"))
    anchos = [3838, 2000, 2000, 1800]
    cab = [
        fila([encabezado(anchos[0], "TIPO DE VÍCTIMA", vmerge="inicio"),
              encabezado(anchos[1] + anchos[2], "Nº PERSONAS ATENDIDAS", span=2),
              encabezado(anchos[3], "Nº ATENCIONES REALIZADAS", vmerge="inicio")], True),
        fila([celda(anchos[0], None, vmerge="sigue", sombra=GRIS),
              encabezado(anchos[1], "NUEVAS"), encabezado(anchos[2], "EN INTERVENCIÓN"),
              celda(anchos[3], None, vmerge="sigue", sombra=GRIS)], True),
    ]
    filas = ["Mujeres víctimas adultas", "Menores víctimas adolescentes",
             "Hijos/as menores de víctimas", "Otras personas dependientes de mujeres víctimas",
             "TOTAL"]
    cuerpo_tabla = [fila([etiqueta(anchos[0], t, i == 4)] + [
        valor(a, m("A", base + i)) for a, base in zip(anchos[1:], (1, 6, 11))])
        for i, t in enumerate(filas)]
    cuerpo.append(tabla(anchos, cab + cuerpo_tabla))

    cuerpo.append(titulo_tabla("Servicios prestados (excluida información especializada)"))
    servicios = ["Asistencia psicológica", "Atención social", "Asesoría jurídica",
                 "Asistencia psicológica infantil", "TOTAL"]
    cuerpo.append(tabla_simple(["SERVICIOS", "Nº PERSONAS ATENDIDAS", "Nº ATENCIONES REALIZADAS"],
                               [(t, [m("A", 16 + i), m("A", 21 + i)])
                                for i, t in enumerate(servicios)]))
    return cuerpo


def evolucion_demanda():
    grupos = ["Mujeres", "Menores hijos/as de víctimas", "Menores víctimas directas",
              "Otras personas dependientes"]
    ancho_mes = 1078
    ancho = (ANCHO_UTIL - ancho_mes) // 16
    anchos = [ancho_mes] + [ancho] * 16
    t = 12
    cab = [
        fila([encabezado(ancho_mes, "MES", vmerge="inicio", tam=t),
              encabezado(ancho * 8, "CASOS NUEVOS", span=8, tam=t),
              encabezado(ancho * 8, "EN INTERVENCIÓN", span=8, tam=t)], True),
        fila([celda(ancho_mes, None, vmerge="sigue", sombra=GRIS)]
             + [encabezado(ancho * 2, g, span=2, tam=t) for g in grupos * 2], True),
        fila([celda(ancho_mes, None, vmerge="sigue", sombra=GRIS)]
             + [encabezado(ancho, texto, tam=t) for texto in ["Nº USU.", "Nº ATEN."] * 8], True),
    ]
    bases = [1 + 12 * k for k in range(16)]
    filas = [fila([etiqueta(ancho_mes, mes, tam=t)] + [valor(ancho, m("B", b + i), t) for b in bases])
             for i, mes in enumerate(MESES)]
    totales = [etiqueta(ancho_mes, "TOTAL", True, t)]
    for k in range(8):
        totales += [valor(ancho, None), valor(ancho, m("B", 193 + k), t)]
    filas.append(fila(totales))
    return [titulo_tabla("Evolución mensual de la demanda"),
            nota("Nº USU.: número de personas usuarias; Nº ATEN.: número de atenciones."),
            tabla(anchos, cab + filas)]


PROCEDENCIAS = [
    "Punto de Coordinación de las Órdenes de Protección", "Otro Punto Municipal",
    "Policía Local", "Guardia Civil", "Policía Nacional",
    "Servicios sociales de atención primaria", "Servicios sociales de atención especializada",
    "Centros de atención primaria de salud", "Centros de atención especializada de salud",
    "Centros hospitalarios", "Otros dispositivos municipales", "Juzgados",
    "Actividades y material de difusión", "Iniciativa propia", "Otras procedencias"]

VIOLENCIAS_PAREJA = ["Violencia psicológica", "Violencia física", "Violencia sexual",
                     "Violencia económica", "Violencia ambiental", "Control social"]
VIOLENCIAS_OTRAS = [
    "Mujeres con discapacidad", "Agresiones sexuales", "Abusos sexuales en la infancia y adolescencia",
    "Menores víctimas de violencia de género (hijos/as)", "Acoso sexual en el ámbito laboral",
    "Inducción a la prostitución", "Trata de mujeres con fines de explotación sexual",
    "Mutilación genital", "Detenciones ilegales, amenazas y coacciones", "Otras"]


def tipos_violencia():
    anchos = [3638, 2000, 2000, 2000]
    cab = fila([encabezado(anchos[0] + anchos[1], "TIPO DE VIOLENCIA", span=2),
                encabezado(anchos[2], "ADULTAS"), encabezado(anchos[3], "ADOLESCENTES")], True)
    filas = [fila([celda(anchos[0] + anchos[1],
                         [parrafo(run("Violencia de género en la relación de pareja", True))],
                         span=2),
                   valor(anchos[2], "$B216$"), valor(anchos[3], "$B217$")])]
    for i, texto in enumerate(VIOLENCIAS_PAREJA):
        primera = i == 0
        filas.append(fila([
            celda(anchos[0], [parrafo(run("Formas de violencia en la relación de pareja", True))]
                  if primera else None, vmerge="inicio" if primera else "sigue"),
            etiqueta(anchos[1], texto),
            valor(anchos[2], m("B", 218 + 2 * i)), valor(anchos[3], m("B", 219 + 2 * i))]))
    for i, texto in enumerate(VIOLENCIAS_OTRAS):
        filas.append(fila([celda(anchos[0] + anchos[1], texto, span=2),
                           celda(anchos[2] + anchos[3], [parrafo(marca(m("B", 232 + i)), "center")],
                                 span=2)]))
    return [titulo_tabla("Tipo de violencia"), tabla(anchos, [cab] + filas)]


# The tables of section B, each with 2022's labels by default; a later year
# passes its own.

def tabla_procedencia(etiquetas=PROCEDENCIAS):
    return [titulo_tabla("Procedencia"),
            tabla_simple(["ACCESO", "Nº"],
                         [(t, [m("B", 201 + i)]) for i, t in enumerate(etiquetas)])]


def estado_civil():
    return [titulo_tabla("Estado civil"),
            tabla_simple(["ESTADO CIVIL", "Nº"], [
                (t, [m("B", 250 + i)]) for i, t in enumerate(
                    ["Soltera", "Casada", "Separada/Divorciada", "Viuda", "Otro"])])]


RELACIONES = ["Marido", "Exmarido", "Pareja sin convivencia", "Expareja sin convivencia",
              "Pareja con convivencia", "Expareja con convivencia", "Entorno laboral",
              "Entorno familiar", "Ninguna", "Otra"]


def relacion_agresor(etiquetas=RELACIONES):
    return [titulo_tabla("Relación con el agresor"),
            tabla_simple(["TIPO DE RELACIÓN", "Nº"],
                         [(t, [m("B", 260 + i)]) for i, t in enumerate(etiquetas)])]


def convivencia_agresor(cabeceras=("CONVIVE CON EL AGRESOR", "NO CONVIVE CON EL AGRESOR")):
    anchos = [ANCHO_UTIL // 2, ANCHO_UTIL - ANCHO_UTIL // 2]
    return [titulo_tabla("Convivencia con el agresor en el momento del acceso al servicio"),
            tabla(anchos, [
                fila([encabezado(a, t) for a, t in zip(anchos, cabeceras)], True),
                fila([valor(anchos[0], "$B280$"), valor(anchos[1], "$B281$")])])]


MEDIDAS = ["En vigor", "Fin de vigencia", "Denegada", "No solicitada", "Sin denuncia"]


def medidas_judiciales(etiquetas=MEDIDAS):
    anchos = [1927, 1927, 1928, 1928, 1928]
    return [titulo_tabla("Medidas judiciales en el momento del acceso al servicio"),
            tabla(anchos, [
                fila([encabezado(anchos[0] * 2, "CON ORDEN DE PROTECCIÓN", span=2),
                      encabezado(sum(anchos[2:]), "SIN ORDEN DE PROTECCIÓN", span=3)], True),
                fila([encabezado(a, t) for a, t in zip(anchos, etiquetas)], True),
                fila([valor(a, m("B", 285 + i)) for i, a in enumerate(anchos)])])]


def momento_juridico():
    cuerpo = [titulo_tabla("Momento jurídico en que se encuentra la víctima en relación con "
                           "su agresor")]
    anchos = [2000, 5638, 2000]
    cab = fila([encabezado(anchos[0] + anchos[1], "MOMENTO JURÍDICO", span=2),
                encabezado(anchos[2], "Nº")], True)
    filas = [fila([celda(anchos[0] + anchos[1], "Sin denuncia", span=2), valor(anchos[2], "$B290$")]),
             fila([celda(anchos[0] + anchos[1], "Procedimiento abierto", span=2),
                   valor(anchos[2], "$B291$")])]
    cerrados = ["Renuncia de la víctima", "Sobreseimiento", "Sentencia condenatoria",
                "Sentencia absolutoria", "Cumplida", "Otros"]
    for i, t in enumerate(cerrados):
        filas.append(fila([
            celda(anchos[0], [parrafo(run("Procedimiento cerrado", True))] if i == 0 else None,
                  vmerge="inicio" if i == 0 else "sigue"),
            etiqueta(anchos[1], t), valor(anchos[2], m("B", 292 + i))]))
    filas.append(fila([celda(anchos[0] + anchos[1], [parrafo(run("TOTAL", True))], span=2),
                       valor(anchos[2], "$B298$")]))
    cuerpo.append(tabla(anchos, [cab] + filas))
    return cuerpo


def victimas_imputadas():
    return [titulo_tabla("Víctimas imputadas en vía penal"),
            tabla_simple(["MOTIVO", "Nº"], [
                ("Violencia cruzada", ["$B300$"]), ("Contradenuncia", ["$B301$"]),
                ("Otros", ["$B302$"]), ("TOTAL", ["$B304$"])])]


BANDAS = [("Hasta 13 años", "$B310$", None), ("De 14 a 17 años", "$B311$", "$B320$"),
          ("De 18 a 25 años", "$B312$", "$B321$"), ("De 26 a 40 años", "$B313$", "$B322$"),
          ("De 41 a 55 años", "$B314$", "$B323$"), ("De 56 a 65 años", "$B315$", "$B324$"),
          ("Más de 65 años", "$B316$", "$B325$"), ("Desconocida", None, "$B326$")]


def edad(bandas=BANDAS):
    """bandas: (label, victims' placeholder, aggressors' placeholder)."""
    return [titulo_tabla("Edad"),
            tabla_simple(["EDAD", "VÍCTIMA", "AGRESOR"], [(t, [v, a]) for t, v, a in bandas])]


HIJOS = [("Tiene hijos/as menores de edad", "$B330$"), ("Tiene hijos/as mayores de edad", "$B331$"),
         ("No tiene hijos/as", "$B332$")]


def hijos(filas=HIJOS):
    return [titulo_tabla("Hijos/as de la víctima"),
            tabla_simple(["HIJOS/AS", "Nº"], [(t, [n]) for t, n in filas])]


def convivencia_y_vivienda():
    return [titulo_tabla("Situación de convivencia"),
            tabla_simple(["CONVIVENCIA", "Nº"],
                         [(t, [m("B", 340 + i)]) for i, t in enumerate(CONVIVENCIAS)]),
            titulo_tabla("Situación de la vivienda"),
            tabla_simple(["VIVIENDA", "Nº"],
                         [(t, [m("B", 350 + i)]) for i, t in enumerate(VIVIENDAS)])]


TIEMPOS = ["De 0 a 1 año", "De 1 a 2 años", "De 2 a 5 años", "De 5 a 10 años", "De 10 a 15 años",
           "Más de 15 años"]


def tiempo_relacion(etiquetas=TIEMPOS):
    return [titulo_tabla("Tiempo de relación con el agresor"),
            tabla_simple(["TIEMPO DE RELACIÓN", "Nº"],
                         [(t, [m("B", 360 + i)]) for i, t in enumerate(etiquetas)])]


def seccion_b():
    return ([titulo_seccion("B. ANÁLISIS DE LA DEMANDA")] + evolucion_demanda()
            + tabla_procedencia() + tipos_violencia() + estado_civil() + relacion_agresor()
            + convivencia_agresor() + medidas_judiciales() + momento_juridico()
            + victimas_imputadas() + edad() + hijos() + convivencia_y_vivienda()
            + tiempo_relacion()
            + ranking("Nacionalidad", "NACIONALIDAD", 371, 401, 431, ["Desconocida"])
            + ranking("País o región de origen", "PROCEDENCIA", 471, 501, 531,
                      ["España (retornada)", "Desconocida"])
            + perfil_economico())


CONVIVENCIAS = ["Sola con hijos/as", "Sola sin hijos/as", "Con pareja agresor con hijos/as",
                "Con pareja agresor sin hijos/as", "Con nueva pareja con hijos/as",
                "Con nueva pareja sin hijos/as", "Con familiares con hijos/as",
                "Con familiares sin hijos/as", "Con otros no familiares con hijos/as",
                "Con otros no familiares sin hijos/as"]
VIVIENDAS = ["Propia pagada", "Propia pagándose", "Alquilada", "Cedida", "Sin vivienda", "Otra"]


def nivel_formacion():
    return [titulo_tabla("Nivel de formación"),
            tabla_simple(["ESTUDIOS ALCANZADOS", "VÍCTIMA", "AGRESOR"], [
                (t, [m("B", 601 + i), m("B", 611 + i)]) for i, t in enumerate(
                    ["Sin estudios", "Primarios", "Medios", "Sin homologar (inmigrantes)",
                     "Superiores"])]
                + [("Desconocido", [None, "$B616$"])])]


def ingresos():
    return [titulo_tabla("Ingresos mensuales de la víctima"),
            tabla_simple(["INGRESOS MENSUALES", "Nº"], [
                (t, [m("B", 671 + i)]) for i, t in enumerate(
                    ["Sin ingresos", "Hasta el IPREM", "Hasta dos veces el IPREM",
                     "Hasta tres veces el IPREM", "Hasta cuatro veces el IPREM",
                     "Más de cuatro veces el IPREM"])])]


def problematicas():
    return [titulo_tabla("Violencia de género con problemáticas o necesidades añadidas"),
            tabla_simple(["PROBLEMÁTICA", "Nº"], [
                (t, [m("B", 751 + i)]) for i, t in enumerate(
                    ["Exclusión social", "Consumo de sustancias tóxicas / drogodependencia",
                     "Salud mental", "Otras problemáticas o necesidades añadidas"])])]


def perfil_economico():
    """Education, employment, income, legal status, disability and added
    problems: the last tables of section B."""
    cuerpo = nivel_formacion()
    cuerpo.append(titulo_tabla("Actividad laboral"))
    cuerpo.append(tabla_simple(["SITUACIÓN LABORAL", "VÍCTIMA", "AGRESOR"], [
        (t, [m("B", 651 + i), m("B", 661 + i)]) for i, t in enumerate(
            ["Inactiva", "Jornada completa", "Jornada parcial", "Desempleada"])]
        + [("Desconocida", [None, "$B650$"])]))
    cuerpo += ingresos()
    cuerpo.append(titulo_tabla("Situación administrativa de las mujeres extranjeras "
                               "(no nacionalizadas)"))
    anchos = [ANCHO_UTIL // 2, ANCHO_UTIL - ANCHO_UTIL // 2]
    cuerpo.append(tabla(anchos, [
        fila([encabezado(anchos[0], "CON AUTORIZACIÓN DE RESIDENCIA Y TRABAJO"),
              encabezado(anchos[1], "SIN AUTORIZACIÓN DE RESIDENCIA Y TRABAJO")], True),
        fila([valor(anchos[0], "$B681$"), valor(anchos[1], "$B682$")])]))
    cuerpo.append(titulo_tabla("Discapacidad"))
    tipos = ["Mujeres víctimas (adultas)", "Menores víctimas (adolescentes)",
             "Menores hijos/as de víctimas", "Personas dependientes de mujeres víctimas"]
    cuerpo.append(tabla_simple(
        ["TIPO DE VÍCTIMA", "FÍSICA", "PSÍQUICA", "SENSORIAL"],
        [(t, [m("B", 701 + i), m("B", 711 + i), m("B", 721 + i)]) for i, t in enumerate(tipos)]
        + [("TOTAL", ["$B726$", "$B727$", "$B728$"])]))
    return cuerpo + problematicas()


def ranking(titulo, primera, base_nombre, base_victima, base_agresor, fijas, filas_=30,
            repetidas=None):
    """A ranking of `filas_` numbered rows, then the fixed ones; `repetidas`
    maps a row (from 0) to the earlier row whose placeholders it repeats."""
    anchos = [4638, 2500, 2500]
    filas = [fila([encabezado(anchos[0], primera), encabezado(anchos[1], "VÍCTIMA"),
                   encabezado(anchos[2], "AGRESOR")], True)]
    for j in range(filas_):
        k = (repetidas or {}).get(j, j)
        filas.append(fila([celda(anchos[0], [parrafo(marca(m("B", base_nombre + k)))]),
                           valor(anchos[1], m("B", base_victima + k)),
                           valor(anchos[2], m("B", base_agresor + k))]))
    for texto in fijas:
        filas.append(fila([etiqueta(anchos[0], texto), valor(anchos[1], None),
                           valor(anchos[2], None)]))
    return [titulo_tabla(titulo), tabla(anchos, filas)]


MOTIVOS_CONSULTA = [
    ("Violencia de género en la relación de pareja", [
        "Violencia psicológica", "Violencia física", "Violencia sexual", "Sin especificar"]),
    ("Otras formas específicas de violencia de género", [
        "Mujeres con discapacidad", "Agresiones sexuales",
        "Abusos sexuales en la infancia y adolescencia",
        "Menores víctimas de violencia de género (hijos/as)", "Acoso sexual en el ámbito laboral",
        "Inducción a la prostitución", "Trata de mujeres con fines de explotación sexual",
        "Mutilación genital", "Detenciones ilegales, amenazas y coacciones",
        "Otras específicas de violencia de género"]),
    ("Otros tipos de violencia", ["Violencia doméstica o familiar", "Otros tipos de violencia"]),
    ("Violencia con problemáticas o necesidades añadidas", [
        "Exclusión social", "Consumo de sustancias tóxicas / drogodependencia", "Salud mental",
        "Otras violencias con problemática o necesidades añadidas"]),
]


def seccion_c():
    cuerpo = [titulo_seccion("C. INFORMACIÓN ESPECIALIZADA")]
    cuerpo.append(titulo_tabla("Motivos de la consulta"))
    anchos = [7638, 2000]
    filas = [fila([encabezado(anchos[0], "MOTIVO DE LA CONSULTA"), encabezado(anchos[1], "Nº")],
                  True),
             fila([etiqueta(anchos[0], "Total de personas atendidas sin apertura de expediente",
                            True), valor(anchos[1], "$C1$")])]
    numero = 2
    for grupo, motivos in MOTIVOS_CONSULTA:
        filas.append(fila([celda(sum(anchos), [parrafo(run(grupo, True))], span=2,
                                 sombra=MORADO)]))
        for texto in motivos:
            filas.append(fila([etiqueta(anchos[0], texto), valor(anchos[1], m("C", numero))]))
            numero += 1
    cuerpo.append(tabla(anchos, filas))
    cuerpo.append(titulo_tabla("Evolución mensual y lista de espera"))
    cuerpo.append(tabla_meses(
        ["Nº HOMBRES", "Nº MUJERES", "Nº CONSULTAS DE INFORMACIÓN ESPECIALIZADA",
         "LISTA DE ESPERA MENSUAL Y AL CIERRE DEL EJERCICIO"],
        [51, 71, 91, 111], ["$C125$", "$C126$", "$C127$", None], "C"))
    return cuerpo


def seccion_d(personas="Nº PERSONAS (MUJERES, HIJOS/AS Y OTROS FAMILIARES)"):
    return [titulo_seccion("D. ATENCIÓN EN CRISIS"),
            titulo_tabla("Evolución mensual"),
            tabla_meses([personas, "Nº ATENCIONES"], [1, 15], ["$D27$", "$D28$"], "D")]


def tabla_casos(columnas_sup, columnas_inf, filas_marcas, etiqueta_total, etiquetas=None):
    """The cases table of a service: "TIPO DE CASOS", then the value columns
    under one or two rows of headings (columnas_sup: (text, span) pairs); the
    rows' labels are `etiquetas` or 2022's, then the total's."""
    ancho_tipo = 2838
    n = len(columnas_inf)
    ancho = (ANCHO_UTIL - ancho_tipo) // n
    anchos = [ancho_tipo] + [ancho] * n
    if columnas_sup:
        cab = [fila([encabezado(ancho_tipo, "TIPO DE CASOS", vmerge="inicio")]
                    + [encabezado(ancho * span, t, span=span) for t, span in columnas_sup], True),
               fila([celda(ancho_tipo, None, vmerge="sigue", sombra=GRIS)]
                    + [encabezado(ancho, t) for t in columnas_inf], True)]
    else:
        cab = [fila([encabezado(ancho_tipo, "TIPO DE CASOS")]
                    + [encabezado(ancho, t) for t in columnas_inf], True)]
    return cuerpo_casos(anchos, cab, filas_marcas, etiqueta_total, etiquetas)


FILAS_CASOS = ["NUEVOS", "EN INTERVENCIÓN", "BAJAS SERVICIO"]


def cuerpo_casos(anchos, cab, filas_marcas, etiqueta_total, etiquetas=None):
    textos = (etiquetas or FILAS_CASOS) + [etiqueta_total]
    filas = [fila([etiqueta(anchos[0], t, i == len(textos) - 1)]
                  + [valor(a, nom) for a, nom in zip(anchos[1:], marcas)])
             for i, (t, marcas) in enumerate(zip(textos, filas_marcas))]
    return tabla(anchos, cab + filas)


def tabla_casos_menores(filas_marcas):
    """F: "Nº MENORES", then the service by kind (individual, group) and by
    provider (the point's own child psychologist, the itinerant one)."""
    ancho_tipo = 2038
    ancho = (ANCHO_UTIL - ancho_tipo) // 5
    anchos = [ancho_tipo] + [ancho] * 5
    proveedores = ["Sº PRESTADO POR XIBUNE", "Sº PRESTADO POR PSIC. ITINERANTES"]
    sigue = lambda a: celda(a, None, vmerge="sigue", sombra=GRIS)
    cab = [
        fila([encabezado(ancho_tipo, "TIPO DE CASOS", vmerge="inicio"),
              encabezado(ancho, "Nº MENORES", vmerge="inicio"),
              encabezado(ancho * 4, "TIPO DE SERVICIO", span=4)], True),
        fila([sigue(ancho_tipo), sigue(ancho), encabezado(ancho * 2, "INDIVIDUAL", span=2),
              encabezado(ancho * 2, "GRUPAL", span=2)], True),
        fila([sigue(ancho_tipo), sigue(ancho)]
             + [encabezado(ancho, p, tam=14) for p in proveedores * 2], True),
    ]
    return cuerpo_casos(anchos, cab, filas_marcas, "TOTAL MENORES ATENDIDOS")


def tabla_causas(letra, motivos, primero):
    return tabla_simple(["CAUSAS DE BAJA", "Nº"],
                        [(t, [m(letra, primero + i)]) for i, t in enumerate(motivos)])


def tabla_evolucion_servicio(letra, personas):
    ancho_mes = 1638
    anchos_vals = [1600, 1600, 1600, 1600, 1600]
    anchos = [ancho_mes] + anchos_vals
    cab = [
        fila([encabezado(ancho_mes, "MES", vmerge="inicio"),
              encabezado(anchos_vals[0], personas, vmerge="inicio"),
              encabezado(anchos_vals[1] * 2, "Nº ATENCIONES", span=2),
              encabezado(anchos_vals[3], "LISTA DE ESPERA ATENCIÓN INDIVIDUAL", vmerge="inicio"),
              encabezado(anchos_vals[4], "LISTA DE ESPERA ATENCIÓN GRUPAL", vmerge="inicio")],
             True),
        fila([celda(ancho_mes, None, vmerge="sigue", sombra=GRIS),
              celda(anchos_vals[0], None, vmerge="sigue", sombra=GRIS),
              encabezado(anchos_vals[1], "INDIVIDUAL"), encabezado(anchos_vals[2], "GRUPAL"),
              celda(anchos_vals[3], None, vmerge="sigue", sombra=GRIS),
              celda(anchos_vals[4], None, vmerge="sigue", sombra=GRIS)], True),
    ]
    filas = []
    for i, mes in enumerate(MESES):
        filas.append(fila([etiqueta(ancho_mes, mes)]
                          + [valor(a, m(letra, b + i))
                             for a, b in zip(anchos_vals, (61, 76, 91, 111, 126))]))
    filas.append(fila([etiqueta(ancho_mes, "TOTAL", True), valor(anchos_vals[0], None),
                       valor(anchos_vals[1], m(letra, 140)), valor(anchos_vals[2], m(letra, 141)),
                       valor(anchos_vals[3], None), valor(anchos_vals[4], None)]))
    return tabla(anchos, cab + filas)


CAUSAS_MUJERES = ["Consecución de objetivos", "Traslado de domicilio", "Abandono",
                  "Derivación a otro servicio", "Baja voluntaria", "Otras"]
CAUSAS_MENORES = ["Consecución de objetivos", "Traslado de domicilio", "Abandono",
                  "Derivación a otro servicio", "Baja voluntaria", "Negativa del padre", "Otros"]
CAUSAS_GH = ["Consecución de objetivos", "Traslado de domicilio", "Abandono", "Baja voluntaria",
             "Otros"]


def seccion_e():
    return [
        titulo_seccion("E. ASISTENCIA PSICOLÓGICA MUJERES"),
        titulo_tabla("Asistencia psicológica mujeres"),
        tabla_casos([("ATENCIÓN INDIVIDUAL", 2), ("ATENCIÓN GRUPAL", 2)],
                    ["Nº MUJERES", "Nº ADOLESCENTES", "Nº MUJERES", "Nº ADOLESCENTES"],
                    [["$E1$", "$E6$", "$E11$", "$E16$"], ["$E2$", "$E7$", "$E12$", "$E17$"],
                     ["$E3$", "$E8$", "$E13$", "$E18$"], ["$E20$", "$E21$", "$E22$", "$E23$"]],
                    "TOTAL CASOS ANTENDIDOS"),
        titulo_tabla("Causas de baja"),
        tabla_causas("E", CAUSAS_MUJERES, 51),
        titulo_tabla("EVOLUCIÓN MENSUAL Y LISTA DE ESPERA ASISTENCIA PSICOLÓGICA MUJERES"),
        tabla_evolucion_servicio("E", "Nº MUJERES Y ADOLESCENTES"),
    ]


def seccion_f():
    return [
        titulo_seccion("F. ASISTENCIA PSICOLÓGICA MENORES"),
        titulo_tabla("Asistencia psicológica menores"),
        tabla_casos_menores([["$F1$", "$F6$", "$F11$", "$F16$", "$F21$"],
                             ["$F2$", "$F7$", "$F12$", "$F17$", "$F22$"],
                             ["$F3$", "$F8$", "$F13$", "$F18$", "$F23$"],
                             ["$F25$", "$F26$", "$F27$", "$F28$", "$F29$"]]),
        titulo_tabla("Causas de baja"),
        tabla_causas("F", CAUSAS_MENORES, 51),
        titulo_tabla("EVOLUCIÓN MENSUAL Y LISTA DE ESPERA ASISTENCIA PSICOLÓGICA MENORES"),
        tabla_evolucion_servicio("F", "Nº MENORES"),
    ]


def seccion_gh(letra, titulo, cabecera_evolucion):
    return [
        titulo_seccion(titulo),
        titulo_tabla(titulo[3:].capitalize()),
        tabla_casos([], ["ATENCIÓN INDIVIDUAL Nº MUJERES", "ATENCIÓN GRUPAL Nº MUJERES"],
                    [[m(letra, 1), m(letra, 6)], [m(letra, 2), m(letra, 7)],
                     [m(letra, 3), m(letra, 8)], [m(letra, 10), m(letra, 11)]],
                    "TOTAL MUJERES ATENDIDAS"),
        titulo_tabla("Causas de baja"),
        tabla_causas(letra, CAUSAS_GH, 21),
        titulo_tabla(cabecera_evolucion),
        tabla_evolucion_servicio(letra, "Nº MUJERES"),
    ]


DESTINOS = [
    "Salud Mental", "Programa Mira", "Programa Atiende", "Salud Mental infantojuvenil",
    "Unidad de atención a adolescentes víctimas de violencia de género en sus relaciones de pareja",
    "Servicios Sociales", "Servicios de Salud", "Servicios de Empleo", "Centro de emergencia",
    "Piso tutelado para mujeres víctimas de violencia con discapacidad intelectual",
    "Centros para víctimas de trata", "Centro de atención a víctimas de agresiones sexuales",
    "Centros para mujeres jóvenes", "Centro para mujeres iberoamericanas",
    "Centro para mujeres magrebíes",
    "Unidad de atención a víctimas con discapacidad intelectual",
    "Servicio de Orientación Jurídica",
    "Programa de acompañamiento psicosocial a las víctimas durante el proceso judicial",
    "Otro Punto Municipal", "Otros centros o servicios"]


def seccion_i():
    cuerpo = [titulo_seccion("I. DERIVACIONES")]
    cuerpo.append(titulo_tabla("Derivaciones a otros centros y servicios"))
    cuerpo.append(tabla_simple(["CENTROS / SERVICIOS", "Nº MUJERES"],
                               [(t, [m("I", 1 + i)]) for i, t in enumerate(DESTINOS)]))
    return cuerpo + atenpro()


def atenpro():
    return [titulo_tabla("Gestión de ATENPRO"),
            tabla_simple(["GESTIÓN DE ATENPRO", "ALTAS", "BAJAS"], [
                ("Ordinarias", ["$I50$", None]), ("Excepcionales", ["$I51$", None]),
                ("TOTAL", ["$I52$", "$I53$"])])]


def seccion_j():
    cuerpo = [titulo_seccion("J. ATENCIÓN A OTRAS PERSONAS DEPENDIENTES DE LA MUJER VÍCTIMA")]
    cuerpo += evolucion_dependientes("Evolución mensual y atención prestada")
    cuerpo.append(titulo_tabla("Parentesco con la víctima y sexo"))
    cuerpo.append(tabla_simple(["PARENTESCO", "MUJERES", "HOMBRES"], [
        (x, [m("J", 110 + i), m("J", 120 + i)]) for i, x in enumerate(
            ["Hijos/as mayores de edad", "Padres/Madres", "Hermanos/as", "Otros familiares",
             "Sin relación de parentesco"])]))
    return cuerpo


def evolucion_dependientes(titulo):
    """Per month the persons and attentions of psychology, social care, legal
    advice and all of them ("$J1$" ...), and the attention totals."""
    ancho_mes = 1238
    ancho = (ANCHO_UTIL - ancho_mes) // 8
    anchos = [ancho_mes] + [ancho] * 8
    t = 14
    cab = [
        fila([encabezado(ancho_mes, "MES", vmerge="inicio", tam=t)]
             + [encabezado(ancho * 2, s, span=2, tam=t) for s in
                ["ATENCIÓN PSICOLÓGICA", "ATENCIÓN SOCIAL", "ATENCIÓN JURÍDICA", "TOTAL"]], True),
        fila([celda(ancho_mes, None, vmerge="sigue", sombra=GRIS)]
             + [encabezado(ancho, x, tam=t) for x in ["Nº PERSONAS", "Nº ATENCIONES"] * 4], True),
    ]
    filas = []
    for i, mes in enumerate(MESES):
        filas.append(fila([etiqueta(ancho_mes, mes, tam=t)]
                          + [valor(ancho, m("J", b + i), t) for b in range(1, 97, 12)]))
    tot = [etiqueta(ancho_mes, "TOTAL", True, t)]
    for k in range(4):
        tot += [valor(ancho, None), valor(ancho, m("J", 97 + k), t)]
    filas.append(fila(tot))
    return [titulo_tabla(titulo), tabla(anchos, cab + filas)]


def seccion_ayudas():
    objetos = ["Escuelas infantiles", "Apoyo escolar", "Acceso a la vivienda", "Suministros",
               "Acceso de menores a recursos de formación no reglada",
               "Acceso de menores a recursos de ocio y tiempo libre", "OTRAS"]
    return [titulo_seccion("1.2.4 CONCESIÓN DE AYUDAS ECONÓMICAS"),
            titulo_tabla("Objeto de la ayuda"),
            tabla_simple(["OBJETO DE LA AYUDA", "Nº MUJERES BENEFICIARIAS"],
                         [(t, ["$%d$" % (1241 + i)]) for i, t in enumerate(objetos)]
                         + [("TOTAL", ["$1240$"])])]


# ---- the package -------------------------------------------------------------------


def main():
    cuerpo = (portada() + seccion_a() + seccion_b() + seccion_c() + seccion_d() + seccion_e()
              + seccion_f()
              + seccion_gh("G", "G. ATENCIÓN SOCIAL", "EVOLUCIÓN MENSUAL Y LISTA DE ESPERA "
                           "ATENCIÓN SOCIAL")
              + seccion_gh("H", "H. ASESORÍA JURÍDICA", "EVOLUCIÓN MENSUAL Y LISTA DE ESPERA "
                           "ASESORÍA JURÍDICA")
              + seccion_i() + seccion_j() + seccion_ayudas())
    # The page header: the fixed picture (JPEG) on the left, the municipality's
    # logo (PNG, replaced by every run) on the right.
    paquete(CARPETA, "Memoria anual 2022", cuerpo,
            seccion(ANCHO_PAGINA, 16838, 1800, MARGEN, 1134, 567), ANCHO_UTIL,
            Imagen("image1.jpeg", 160, 64, "plantillas/emblema.jpeg"),
            Imagen("image2.png", 240, 64, "Desarrollo/logoInicio.png"), 0.6, 18,
            ESTILO_TITULO)


if __name__ == "__main__":
    main()
