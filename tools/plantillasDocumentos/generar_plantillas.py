"""Writes the unpacked parts of the per-case Word templates whose rows repeat:
the two individual plans, the symptom questionnaire, the follow-up sheet, the
risk scale and the initial evaluation (with its child section chunk).

The row texts come from the program's own resources and tables (the plan
tables, the questionnaire, the risk-scale indicators and the evaluation trees), so a template and
its table cannot drift apart. The output is committed; run this again after
changing a resource, a table or the layout:

    /usr/bin/python3 tools/plantillasDocumentos/generar_plantillas.py

The build packs each folder with tools/empaquetarPlantilla, which also checks
that every placeholder is the whole text of one run and stands once. The
pictures of the page header are drawn by tools/imagenes and named in each
folder's imagenes.lista.
"""
import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "plantillasComun"))
from paqueteWord import Imagen, escribir, run as texto_run, seccion  # noqa: E402
import paqueteWord  # noqa: E402

RAIZ = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATOS = os.path.join(RAIZ, "datos")
PLANTILLAS = os.path.join(DATOS, "fuentes", "plantillas")

# ---- small builders of WordprocessingML ------------------------------------


def marcador(nombre, negrita=False):
    """A placeholder: the whole text of its run, on a text element without attributes."""
    props = "<w:rPr><w:b/></w:rPr>" if negrita else ""
    return "<w:r>%s<w:t>%s</w:t></w:r>" % (props, nombre)


def tabulador():
    return "<w:r><w:tab/></w:r>"


def parrafo(runs="", alineacion=None, antes=0, despues=0, sangria=0, tabs=()):
    props = []
    if tabs:
        props.append("<w:tabs>" + "".join('<w:tab w:val="left" w:pos="%d"/>' % t for t in tabs)
                     + "</w:tabs>")
    props.append('<w:spacing w:before="%d" w:after="%d"/>' % (antes, despues))
    if sangria:
        props.append('<w:ind w:left="%d"/>' % sangria)
    if alineacion:
        props.append('<w:jc w:val="%s"/>' % alineacion)
    return "<w:p><w:pPr>%s</w:pPr>%s</w:p>" % ("".join(props), runs)


def celda(ancho, parrafos, span=1, vmerge=None, sombra=None, centro_vertical=False):
    props = ['<w:tcW w:w="%d" w:type="dxa"/>' % ancho]
    if span > 1:
        props.append('<w:gridSpan w:val="%d"/>' % span)
    if vmerge == "inicio":
        props.append('<w:vMerge w:val="restart"/>')
    elif vmerge == "sigue":
        props.append("<w:vMerge/>")
    if sombra:
        props.append('<w:shd w:val="clear" w:color="auto" w:fill="%s"/>' % sombra)
    if centro_vertical:
        props.append('<w:vAlign w:val="center"/>')
    if not parrafos:
        parrafos = [parrafo()]
    return "<w:tc><w:tcPr>%s</w:tcPr>%s</w:tc>" % ("".join(props), "".join(parrafos))


def fila(celdas, cabecera=False, no_partir=True):
    props = []
    if cabecera:
        props.append("<w:tblHeader/>")
    if no_partir:
        props.append("<w:cantSplit/>")
    return "<w:tr><w:trPr>%s</w:trPr>%s</w:tr>\n" % ("".join(props), "".join(celdas))


def tabla(anchos, filas, bordes=True):
    borde = "".join('<w:%s w:val="single" w:sz="4" w:space="0" w:color="000000"/>' % lado
                    for lado in ("top", "left", "bottom", "right", "insideH", "insideV"))
    return ('<w:tbl><w:tblPr><w:tblW w:w="%d" w:type="dxa"/>%s<w:tblLayout w:type="fixed"/>'
            '<w:tblCellMar><w:left w:w="70" w:type="dxa"/><w:right w:w="70" w:type="dxa"/>'
            "</w:tblCellMar></w:tblPr><w:tblGrid>%s</w:tblGrid>\n%s</w:tbl>"
            % (sum(anchos), "<w:tblBorders>%s</w:tblBorders>" % borde if bordes else "",
               "".join('<w:gridCol w:w="%d"/>' % a for a in anchos), "".join(filas)))


# ---- the fixed parts of a package ---------------------------------------------


def paquete(carpeta, titulo, cuerpo, apaisada, segunda):
    """A case document: A4 (landscape when asked), the installation's logo
    (image1.png) on the left of the page header, the second picture on the
    right."""
    ancho, alto = (16838, 11906) if apaisada else (11906, 16838)
    tipo_segunda = "jpeg" if segunda.endswith(".jpeg") else "png"
    paqueteWord.paquete(
        carpeta, titulo, cuerpo, seccion(ancho, alto, 1700, 850, 1000, 500, apaisada),
        ancho - 2 * 850, Imagen("image1.png", 240, 64, "Desarrollo/logoInicio.png"),
        Imagen(segunda, 160, 64, "plantillas/emblema." + tipo_segunda), 0.75, 20)


# ---- the resources the rows come from ------------------------------------------


def filas_plan(nombre):
    """The rows of a plan resource: the texts of its text cells, in order."""
    raiz = ET.parse(os.path.join(DATOS, "PlanIndividualizado", nombre)).getroot()
    filas = []
    for f in raiz.findall("fila"):
        filas.append([(c.text or "") for c in f.findall("columna") if c.find("tipo") is None])
    return filas


def preguntas():
    raiz = ET.parse(os.path.join(DATOS, "CuestionarioSintomas", "cuestionarioSintomas.xml")).getroot()
    secciones = []
    for s in raiz.findall("seccion"):
        items = []
        for it in s.findall("item"):
            valor = it.find("valor")
            items.append((int(valor.get("id")), it.get("text"), valor.text or ""))
        secciones.append((s.get("text"), items))
    return secciones


# ---- the documents ---------------------------------------------------------------

GRIS = "D9D9D9"
MORADO_CLARO = "E4D5F0"


def plan(carpeta, titulo, filas, area_unica=None, filas_libres=()):
    """One table: title, headers, then one row per plan row with its four
    placeholders "@4n-3@" to "@4n@"."""
    anchos = [2300, 5600, 1300, 1300, 2600, 2000]
    cab = [
        fila([celda(sum(anchos), [parrafo(texto_run(titulo, True, 24), "center", 60, 60)], span=6,
                    sombra=MORADO_CLARO)], cabecera=True),
        fila([celda(anchos[0], [parrafo(texto_run("OBJETIVOS", True), "center")], vmerge="inicio",
                    sombra=GRIS, centro_vertical=True),
              celda(sum(anchos[1:4]), [parrafo(texto_run("METODOLOGÍA", True), "center")], span=3,
                    sombra=GRIS),
              celda(anchos[4], [parrafo(texto_run("Profesional", True), "center")], vmerge="inicio",
                    sombra=GRIS, centro_vertical=True),
              celda(anchos[5], [parrafo(texto_run("Revisión", True), "center")], vmerge="inicio",
                    sombra=GRIS, centro_vertical=True)], cabecera=True),
        fila([celda(anchos[0], [], vmerge="sigue", sombra=GRIS),
              celda(anchos[1], [parrafo(texto_run("indicador", True), "center")], sombra=GRIS),
              celda(anchos[2], [parrafo(texto_run("individual", True), "center")], sombra=GRIS),
              celda(anchos[3], [parrafo(texto_run("grupal", True), "center")], sombra=GRIS),
              celda(anchos[4], [], vmerge="sigue", sombra=GRIS),
              celda(anchos[5], [], vmerge="sigue", sombra=GRIS)], cabecera=True),
    ]
    cuerpo = []
    for i, (area, lineas) in enumerate(filas):
        n = i + 1
        if area_unica is not None:
            area, inicio = (area_unica, True) if i == 0 else ("", False)
        else:
            inicio = bool(area)
        if n in filas_libres:
            indicador = [parrafo(marcador("$%02d$" % n))]
        else:
            indicador = [parrafo(texto_run(lineas[0]))] + [
                parrafo(texto_run(l), sangria=284) for l in lineas[1:]]
        celdas = [celda(anchos[0], [parrafo(texto_run(area, True))] if inicio else [],
                        vmerge="inicio" if inicio else "sigue", centro_vertical=True),
                  celda(anchos[1], indicador)]
        for k, a in zip(range(4, 0, -1), anchos[2:]):
            celdas.append(celda(a, [parrafo(marcador("@%02d@" % (4 * n - k + 1)), "center")],
                                centro_vertical=True))
        cuerpo.append(fila(celdas))
    paquete(carpeta, titulo, [tabla(anchos, cab + cuerpo)], True, "image2.png")


def plan_mujer():
    filas = []
    for area, indicador in filas_plan("planIndividualizado.xml"):
        lineas = [l.strip() for l in indicador.split("\n")]
        if lineas[0].startswith("Gestión acompañamiento juicio"):
            lineas = ["Gestión acompañamiento juicio (policía, Oficina atención víctima)"]
        if lineas[0] == "Gestión prestaciones nacionales":
            lineas = [lineas[0]] + [l.lstrip("\u2022").strip() for l in lineas[1:]]
        filas.append((area, lineas))
    libres = tuple(i + 1 for i, (_, l) in enumerate(filas) if l == ["Otros:"])
    assert libres == (7, 16, 23, 33, 40, 45), libres
    plan(os.path.join(PLANTILLAS, "PlanIndividualizado", "planIndividualizado.docx"),
         "PLAN INDIVIDUALIZADO DE ATENCIÓN", filas, filas_libres=libres)


def plan_menor():
    filas = [("", [f[0].strip()]) for f in filas_plan("planIndividualizadoMenor.xml")]
    plan(os.path.join(PLANTILLAS, "PlanIndividualizado", "planIndividualizadoMenor.docx"),
         "PLAN INDIVIDUALIZADO DE ATENCIÓN AL MENOR", filas, area_unica="Afrontamiento psicológico")


def titulo_documento(texto):
    return parrafo(texto_run(texto, True, 28), "center", 0, 240)


def cuestionario():
    tabs = (5600,)
    cuerpo = [
        titulo_documento("CUESTIONARIO PARA EVALUAR SÍNTOMAS"),
        parrafo(texto_run("Nombre madre: ", True) + marcador("$01$") + tabulador()
                + texto_run("TL: ", True) + marcador("$02$"), despues=80, tabs=tabs),
        parrafo(texto_run("Nombre menor: ", True) + marcador("$03$") + tabulador()
                + texto_run("Edad: ", True) + marcador("$04$"), despues=80, tabs=tabs),
        parrafo(texto_run("Xibune:", True) + tabulador() + texto_run("EXPT ", True)
                + marcador("$05$"), despues=80, tabs=tabs),
        parrafo(texto_run("Fecha inicio terapia: ", True) + marcador("$06$"), despues=240),
    ]
    anchos = [3000, 5806, 1400]
    filas = []
    for titulo, items in preguntas():
        filas.append(fila([celda(sum(anchos), [parrafo(texto_run(titulo + ":", True), antes=40,
                                                       despues=40)], span=3, sombra=GRIS)]))
        for id_, texto, pregunta in items:
            filas.append(fila([
                celda(anchos[0], [parrafo(texto_run(texto, True))], centro_vertical=True),
                celda(anchos[1], [parrafo(texto_run("%d.- %s" % (id_, pregunta))),
                                  parrafo(marcador("$%d$" % (id_ + 10)), antes=60)]),
                celda(anchos[2], [parrafo(marcador("$R%d$" % (id_ + 10)), "center")],
                      centro_vertical=True)]))
    cuerpo.append(tabla(anchos, filas))
    paquete(os.path.join(PLANTILLAS, "CuestionarioSintomas", "cuestionarioSintomas.docx"),
            "CUESTIONARIO PARA EVALUAR SÍNTOMAS", cuerpo, False, "image2.png")


def seguimiento():
    tabs = (5000, 6400)
    anchos = [2600, 7606]
    cuerpo = [
        titulo_documento("HOJA DE SEGUIMIENTO"),
        parrafo(texto_run("OP: ", True) + marcador("$01$") + tabulador()
                + texto_run("EN VIGOR:", True) + tabulador() + marcador("$02$"), despues=80,
                tabs=tabs),
        parrafo(texto_run("FECHA INICIO: ", True) + marcador("$03$") + tabulador()
                + texto_run("FECHA FINAL:", True) + tabulador() + marcador("$04$"), despues=240,
                tabs=tabs),
        tabla(anchos, [
            fila([celda(anchos[0], [parrafo(texto_run("EXPEDIENTE Nº:", True), antes=40,
                                            despues=40)], sombra=GRIS),
                  celda(anchos[1], [parrafo(marcador("$05$"), antes=40, despues=40)])]),
            fila([celda(anchos[0], [parrafo(texto_run("NOMBRE:", True), antes=40, despues=40)],
                        sombra=GRIS),
                  celda(anchos[1], [parrafo(marcador("$06$"), antes=40, despues=40)])]),
        ]),
        parrafo(antes=240),
        parrafo(marcador("$08$")),
    ]
    paquete(os.path.join(PLANTILLAS, "Seguimiento", "HojaSeguimiento.docx"),
            "HOJA DE SEGUIMIENTO", cuerpo, False, "image2.jpeg")


# ---- the risk scale --------------------------------------------------------------


def indicadores_riesgo():
    """The indicator texts of the risk-scale table in Codigo/ExportarWord."""
    import re
    ruta = os.path.join(RAIZ, "Codigo", "ExportarWord", "itemsEscalaRiesgo.cpp")
    textos = {}
    with open(ruta, encoding="utf-8") as f:
        for linea in f:
            m = re.match(r'^\s*\{(\d+), "(.*)"\},\s*$', linea)
            if m:
                textos[int(m.group(1))] = m.group(2).replace('\\"', '"')
    assert sorted(textos) == list(range(1, 88)), sorted(textos)
    # The document words these three as risks.
    textos[57] = "En caso de Separación, no cuenta con Apoyo Familiar:"
    textos[58] = "En caso de Separación, no cuenta con Apoyo Social:"
    textos[59] = "En caso de Separación, se encuentra en una situación de dificultad económica"
    return textos


def escala_riesgo():
    textos = indicadores_riesgo()
    anchos = [700, 7806, 1700]
    total = sum(anchos)

    def titulo_tabla(texto):
        return fila([celda(total, [parrafo(texto_run(texto, True), "center", 40, 40)], span=3,
                           sombra=MORADO_CLARO)], cabecera=True)

    def fila_seccion(texto):
        return fila([celda(total, [parrafo(texto_run(texto, True), antes=40, despues=40)], span=3,
                           sombra=GRIS)])

    def fila_a_mano(texto, detalle=""):
        runs = texto_run(texto, True) + (texto_run(" " + detalle) if detalle else "")
        return fila([celda(total, [parrafo(runs, antes=40, despues=40)], span=3)])

    def fila_indicador(n):
        return fila([
            celda(anchos[0], [parrafo(texto_run(str(n), True), "center")], centro_vertical=True),
            celda(anchos[1], [parrafo(texto_run(textos[n])),
                              parrafo(marcador("$D%02d$" % n), antes=40)]),
            celda(anchos[2], [parrafo(marcador("$R%02d$" % n), "center")], centro_vertical=True)])

    def tabla_escala(titulo, bloques):
        """bloques: (rows before, first, last) in order."""
        filas = [titulo_tabla(titulo)]
        for antes, primero, ultimo in bloques:
            filas.extend(antes)
            filas.extend(fila_indicador(n) for n in range(primero, ultimo + 1))
        return tabla(anchos, filas)

    def encabezado(texto):
        return parrafo(texto_run(texto, True, 22), antes=360, despues=120)

    cuerpo = [
        parrafo(texto_run("PARTE IV: SEGURIDAD Y PROTECCIÓN", True, 24), "center", 0, 120),
        parrafo(texto_run("VALORACIÓN DE RIESGO", True, 24), "center", 0, 120),
        parrafo(texto_run("ESCALA DE INDICADORES DE RIESGO", True, 24), "center", 0, 240),
    ]
    resumen_anchos = [2200, 8006]
    escalas = [("ESCALA 1", ["TIPOLOGÍA DE VIOLENCIA", "(1.1. Historia de la Relación; 1.2. Último Mes)"]),
               ("ESCALA 2", ["SITUACIÓN ACTUAL DE LA RELACIÓN"]),
               ("ESCALA 3", ["MEDIDAS PENALES DE PROTECCIÓN"]),
               ("ESCALA 4", ["CARACTERÍSTICAS DEL PRESUNTO AGRESOR"]),
               ("ESCALA 5", ["SITUACIÓN DE LA MUJER"])]
    cuerpo.append(tabla(resumen_anchos, [
        fila([celda(resumen_anchos[0], [parrafo(texto_run(e, True), antes=40, despues=40)],
                    sombra=GRIS, centro_vertical=True),
              celda(resumen_anchos[1], [parrafo(texto_run(l, i == 0), antes=40, despues=40)
                                        for i, l in enumerate(lineas)])])
        for e, lineas in escalas]))

    cuerpo.append(encabezado("ESCALA 1: TIPOLOGÍA VIOLENCIA"))
    tipologia = [fila_a_mano("Tipología de Violencia:", "_Psicológica   _ Control Social     _ Física"
                             "     _ Económica   _Sexual    _ Hacia las/os Menores ")]
    for titulo, base, limites in (
            ("ESCALA 1.1.: TIPOLOGÍA DE VIOLENCIA EN LA HISTORIA DE LA RELACIÓN", tipologia,
             [(1, 2), (3, 11), (12, 18), (19, 19), (20, 20)]),
            ("ESCALA 1.2.: TIPOLOGÍA DE VIOLENCIA EN EL ÚLTIMO MES", [],
             [(21, 22), (23, 31), (32, 38), (39, 40), (41, 41)])):
        nombres = [None, "Amenazas", "Agresiones", "Estrategias de Control de Alta Intensidad",
                   "Violencia Sexual"]
        bloques = []
        for i, (p, u) in enumerate(limites):
            antes = base if i == 0 else [fila_seccion(nombres[i])]
            bloques.append((antes, p, u))
        cuerpo.append(tabla_escala(titulo, bloques))
        cuerpo.append(parrafo(antes=120))

    cuerpo.append(encabezado("ESCALA 2: SITUACIÓN ACTUAL DE LA RELACIÓN"))
    cuerpo.append(tabla_escala("SITUACIÓN ACTUAL DE LA RELACIÓN",
                               [([fila_a_mano("Convivencia:")], 42, 49)]))
    cuerpo.append(encabezado("ESCALA 3: MEDIDAS PENALES DE PROTECCIÓN"))
    cuerpo.append(tabla_escala("MEDIDAS PENALES DE PROTECCIÓN", [([], 50, 54)]))
    cuerpo.append(encabezado("ESCALA 4: CARACTERÍSTICAS DEL PRESUNTO AGRESOR"))
    cuerpo.append(tabla_escala("CARACTERÍSTICAS DEL PRESUNTO AGRESOR", [
        ([fila_seccion("Situación Socioeconómica"), fila_a_mano("Edad:"),
          fila_a_mano("Nacionalidad:")], 55, 59),
        ([fila_seccion("Problemática Psicológica/ Psiquiátrica")], 60, 63),
        ([fila_seccion("Armas")], 64, 65),
        ([fila_seccion("Historia de Conductas Violentas")], 66, 68),
        ([fila_seccion("Antecedentes Penales")], 69, 71)]))
    cuerpo.append(encabezado("ESCALA 5: SITUACIÓN DE LA MUJER"))
    cuerpo.append(tabla_escala("SITUACIÓN DE LA MUJER", [
        ([fila_seccion("IDENTIFICACIÓN DE VIOLENCIA, PERCEPCIÓN DE RIESGO Y AUTOPROTECCIÓN"),
          fila_seccion("Identificación y Conceptualización de la Violencia")], 72, 73),
        ([fila_seccion("Toma de Decisiones")], 74, 74),
        ([fila_seccion("Percepción de Riesgo")], 75, 77),
        ([fila_seccion("Medidas de Autoprotección")], 78, 79),
        ([fila_seccion("FACTORES DE VULNERABILIDAD")], 80, 87)]))

    # The summary: per scale the serious and the plain risk counts.
    cuerpo.append(parrafo(antes=360))
    suma = [6006, 2200, 2000]
    filas = []

    def titulo_suma(texto, sombra):
        filas.append(fila([celda(sum(suma), [parrafo(texto_run(texto, True), antes=40, despues=40)],
                                 span=3, sombra=sombra)]))

    def cuenta(etiqueta, n):
        filas.append(fila([celda(suma[0], [parrafo(texto_run(etiqueta), antes=20, despues=20)]),
                           celda(suma[1], []),
                           celda(suma[2], [parrafo(marcador("$T%02d$" % n), "center")],
                                 centro_vertical=True)]))

    grupos = [("ESCALA 1: TIPOLOGÍA DE VIOLENCIA", None),
              ("Escala 1.1: Tipología de Violencia en la Historia de la Relación", 1),
              ("Escala 1.2: Tipología de Violencia en el Último Mes", 3),
              ("ESCALA 2: SITUACIÓN ACTUAL DE LA RELACIÓN", 5),
              ("ESCALA 3: MEDIDAS PENALES DE PROTECCIÓN", 7),
              ("ESCALA 4: CARACTERÍSTICAS DEL PRESUNTO AGRESOR", 9),
              ("ESCALA 5: MUJER", 11),
              ("TOTAL Nº INDICADORES DE RIESGO", 13)]
    for titulo, primero in grupos:
        titulo_suma(titulo, MORADO_CLARO if titulo.isupper() else GRIS)
        if primero is not None:
            cuenta("Nº de Indicadores de Riesgo Grave", primero)
            cuenta("Nº Total de Indicadores de Riesgo", primero + 1)
    cuerpo.append(tabla(suma, filas))
    cuerpo.append(parrafo(texto_run("Resumen Valoración de Riesgo", True, 22), antes=360, despues=120))
    cuerpo.append(parrafo(texto_run("(Señalar los Indicadores de Riesgo de mayor relevancia; Exponer "
                                    "la Valoración Profesional del Riesgo a partir de los "
                                    "Indicadores detectados)"), despues=120))
    cuerpo.extend(parrafo() for _ in range(6))
    paquete(os.path.join(PLANTILLAS, "EscalaRiesgo", "EscalaDeRiesgo.docx"),
            "ESCALA DE INDICADORES DE RIESGO", cuerpo, False, "image2.png")


# ---- the initial evaluation --------------------------------------------------------

EVALUACION = os.path.join(DATOS, "EvaluacionInicial")


def claves_arbol(nombre):
    """The question keys of an evaluation tree resource, in tree order."""
    claves = []

    def recorrer(item):
        for p in item.findall("property"):
            if p.get("name") == "whatsThis" and p.text:
                claves.append(p.text)
        for hijo in item.findall("item"):
            recorrer(hijo)

    for item in ET.parse(os.path.join(EVALUACION, nombre)).getroot().findall("item"):
        recorrer(item)
    return claves


def evaluacion_inicial():
    claves = claves_arbol("evaluacionInicial.xml")
    assert len(claves) == 41, claves

    def encabezado(texto):
        return parrafo(texto_run(texto, True, 22), antes=240, despues=120)

    def pregunta(texto, clave):
        assert clave in claves, clave
        claves.remove(clave)
        return [parrafo(texto_run(texto, True), antes=120, sangria=284),
                parrafo(marcador("$R%s$" % clave.upper()), despues=60, sangria=284)]

    secciones = [
        ("HISTORIA DE VIDA.", [("Eventos traumáticos/sucesos de vida estresantes.", "1a"),
                               ("Violencia de género en el pasado.", "1b")]),
        ("HISTORIA DE LA RELACIÓN (periodo de noviazgo, convivencia, rupturas) ", [("", "2a")]),
        ("INDICADORES DE VIOLENCIA.", [("Física", "3a"), ("Psicológica", "3b"), ("Social", "3c"),
                                       ("Sexual", "3g"), ("Económica", "3d"),
                                       ("Hacia los menores y/o personas dependientes", "3f")]),
        ("CARACTERISTICAS DEL AGRESOR ", [("Consumos.", "4a"), ("Problemas de salud mental.", "4b"),
                                          ("Antecedentes penales, tenencia de armas...", "4c")]),
        ("SITUACIÓN SOCIAL", [("Genograma.", "5a"), ("Ingresos.", "5b"), ("Vivienda.", "5c"),
                              ("Situación jurídica de la mujer.", "5d"),
                              ("Personas dependientes a su cargo.", "5e"),
                              ("Personas de apoyo familiar/social.", "5f"),
                              ("Otros recursos de atención social.", "5g")]),
        ("EMPLEO", [("Formación/ Cualificación profesional.", "6a"),
                    ("Situación laboral/horarios/ conciliación/satisfacción laboral.", "6b"),
                    ("Búsqueda activa de empleo/ habilidades para la búsqueda.", "6c"),
                    ("Participación en otros recursos de empleo", "6d")]),
        ("OCUPACIONES (rutinas, actividades de la vida diaria, ocio)", [("", "7a")]),
        ("SITUACION JURÍDICA", [("Denuncia.", "8a"), ("Medidas penales. Orden de protección.", "8b"),
                                ("Separación/Divorcio.", "8c"), ("Medidas paternofiliares.", "8d"),
                                ("Sentencia Penal.", "8e"), ("Ejecución de medidas civiles.", "8f"),
                                ("Procedimiento de Jurisdicción voluntaria.", "8g"),
                                ("Recursos.", "8h")]),
        ("ÁREA PSICOLÓGICA", [("Sintomatologías.", "9a"),
                              ("Creencias y conductas vinculadas a la violencia de género.", "9b"),
                              ("Habilidades de afrontamiento.", "9c"),
                              ("Salud: Enfermedades diagnosticadas y tratamientos actuales.", "9d1"),
                              ("Seguimiento en Salud mental. Atención previa. Tratamiento "
                               "farmacológico.", "9d2"),
                              ("Riesgo Suicidio.", "9d3"), ("Discapacidad.", "9d4"),
                              ("Consumo de tóxicos.", "9d5")]),
        ("METODOLOGIA", [("", "10a")]),
    ]
    cuerpo = [titulo_documento("EVALUACIÓN INICIAL"),
              parrafo(texto_run("Mujer", True, 26), antes=120, despues=120)]
    for titulo, preguntas_seccion in secciones:
        cuerpo.append(encabezado(titulo))
        for texto, clave in preguntas_seccion:
            if texto:
                cuerpo.extend(pregunta(texto, clave))
            else:
                claves.remove(clave)
                cuerpo.append(parrafo(marcador("$R%s$" % clave.upper()), despues=60, sangria=284))
    assert not claves, claves
    cuerpo.append(parrafo(texto_run("Hij@s", True, 26), antes=360, despues=120))
    # The child slots: a paragraph directly in the body whose one run holds
    # only the slot placeholder; a child's section replaces the run's text and
    # the end of the paragraph (templateHijo.txt).
    for n in range(11):
        cuerpo.append("<w:p><w:pPr><w:spacing w:before=\"240\" w:after=\"60\"/></w:pPr>"
                      "<w:r><w:rPr><w:b/><w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/></w:rPr>"
                      "<w:t>$RH%d$</w:t></w:r></w:p>" % n)
    paquete(os.path.join(PLANTILLAS, "EvaluacionInicial", "evaluacionInicial.docx"),
            "EVALUACIÓN INICIAL", cuerpo, False, "image2.png")
    plantilla_hijo()


def plantilla_hijo():
    """One child's section, from inside the slot's run to the end of its last
    paragraph: the name, then each heading with the answer placeholders."""
    claves = claves_arbol("evaluacionInicialHijo.xml")
    assert len(claves) == 23, claves

    def encabezado(texto):
        return parrafo(texto_run(texto, True), antes=120, sangria=284)

    def respuesta(clave, guion=False):
        claves.remove(clave)
        runs = (texto_run("- ") if guion else "") + marcador("$H%s$" % clave.upper())
        return parrafo(runs, despues=60, sangria=568)

    partes = [encabezado("INDICADORES DE VIOLENCIA."), respuesta("1a"),
              encabezado("OCUPACIONES (rutinas, actividades de la vida diaria, ocio)"),
              respuesta("2a"),
              encabezado("SITUACIÓN JURÍDICA. (convenio regular medidas civiles, OP, otros "
                         "procedimientos judiciales) "), respuesta("3a"),
              encabezado("FORMACIÓN/ EMPLEO."), respuesta("4a"),
              encabezado("ÁREA EDUCATIVA."),
              parrafo(texto_run("Escolarización:"), sangria=568), respuesta("5a"),
              parrafo(texto_run("Profesionales de referencia:"), sangria=568), respuesta("5b"),
              encabezado("ÁREA PSICOLÓGICA. "),
              parrafo(texto_run("Sintomatología:"), sangria=568), respuesta("6a"),
              parrafo(texto_run("Creencias y conductas vinculadas a la violencia de género:"),
                      sangria=568), respuesta("6b"),
              parrafo(texto_run("Habilidades de afrontamiento:"), sangria=568), respuesta("6c"),
              parrafo(texto_run("Afrontamiento régimen de visitas:"), sangria=568)]
    for clave in ("6d1", "6d2", "6d3", "6d4"):
        partes.append(respuesta(clave))
    partes.append(parrafo(texto_run("Vínculo maternofilial, puntos débiles:"), sangria=568))
    for clave in ("6e1", "6e2", "6e3", "6e4"):
        partes.append(respuesta(clave, guion=True))
    partes.append(parrafo(texto_run("Salud:"), sangria=568))
    for clave in ("6f1", "6f2", "6f3", "6f4", "6f5"):
        partes.append(respuesta(clave))
    partes += [encabezado("METODOLOGIA."), respuesta("7a")]
    assert not claves, claves
    # It starts inside the slot's run (the name completes it) and ends with the
    # close of its last paragraph.
    texto = ("<w:t>$H1$</w:t></w:r><w:r><w:rPr><w:b/><w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/>"
             "</w:rPr><w:t>:</w:t></w:r></w:p>" + "".join(partes))
    assert texto.endswith("</w:r></w:p>")
    escribir(EVALUACION, "templateHijo.txt", texto + "\n")


if __name__ == "__main__":
    plan_mujer()
    plan_menor()
    cuestionario()
    seguimiento()
    escala_riesgo()
    evaluacion_inicial()
