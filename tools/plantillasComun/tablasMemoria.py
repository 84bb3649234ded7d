"""The pieces of the yearly report templates (Memorias): the page, paragraphs,
table cells and rows, headings, the cells that hold a placeholder, and the
tables whose placeholders follow a numbering rule (a month's row, a code's row).
Each year's generator in tools/plantillasMemorias writes only its own tables
with them:

    sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "plantillasComun"))
    from tablasMemoria import ...
"""
from paqueteWord import run

# The page: A4 portrait, the same margin on every side.
ANCHO_PAGINA = 11906
MARGEN = 1134
ANCHO_UTIL = ANCHO_PAGINA - 2 * MARGEN
GRIS = "D9D9D9"
MORADO = "E4D5F0"
MESES = ["Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto",
         "Septiembre", "Octubre", "Noviembre", "Diciembre"]

# ---- WordprocessingML -------------------------------------------------------


def marca(nombre, tam=None):
    """A placeholder: the whole text of its run, in a text element without attributes."""
    props = '<w:rPr><w:sz w:val="%d"/><w:szCs w:val="%d"/></w:rPr>' % (tam, tam) if tam else ""
    return "<w:r>%s<w:t>%s</w:t></w:r>" % (props, nombre)


def parrafo(runs="", alineacion=None, antes=0, despues=0, estilo=None, salto=False,
            con_siguiente=False):
    props = ""
    if estilo:
        props += '<w:pStyle w:val="%s"/>' % estilo
    if con_siguiente:
        props += "<w:keepNext/>"
    if salto:
        props += "<w:pageBreakBefore/>"
    props += '<w:spacing w:before="%d" w:after="%d"/>' % (antes, despues)
    if alineacion:
        props += '<w:jc w:val="%s"/>' % alineacion
    return "<w:p><w:pPr>%s</w:pPr>%s</w:p>" % (props, runs)


def celda(ancho, contenido, span=1, vmerge=None, sombra=None):
    """contenido: a list of paragraphs, a text or None."""
    props = '<w:tcW w:w="%d" w:type="dxa"/>' % ancho
    if span > 1:
        props += '<w:gridSpan w:val="%d"/>' % span
    if vmerge == "inicio":
        props += '<w:vMerge w:val="restart"/>'
    elif vmerge == "sigue":
        props += "<w:vMerge/>"
    if sombra:
        props += '<w:shd w:val="clear" w:color="auto" w:fill="%s"/>' % sombra
    props += '<w:vAlign w:val="center"/>'
    if contenido is None:
        contenido = [parrafo()]
    elif isinstance(contenido, str):
        contenido = [parrafo(run(contenido))]
    return "<w:tc><w:tcPr>%s</w:tcPr>%s</w:tc>" % (props, "".join(contenido))


def fila(celdas, cabecera=False):
    props = "<w:cantSplit/>" + ("<w:tblHeader/>" if cabecera else "")
    return "<w:tr><w:trPr>%s</w:trPr>%s</w:tr>\n" % (props, "".join(celdas))


def tabla(anchos, filas):
    borde = "".join('<w:%s w:val="single" w:sz="4" w:space="0" w:color="000000"/>' % lado
                    for lado in ("top", "left", "bottom", "right", "insideH", "insideV"))
    return ('<w:tbl><w:tblPr><w:tblW w:w="%d" w:type="dxa"/><w:jc w:val="center"/>'
            "<w:tblBorders>%s</w:tblBorders><w:tblLayout w:type=\"fixed\"/>"
            '<w:tblCellMar><w:left w:w="57" w:type="dxa"/><w:right w:w="57" w:type="dxa"/>'
            "</w:tblCellMar></w:tblPr><w:tblGrid>%s</w:tblGrid>\n%s</w:tbl>"
            % (sum(anchos), borde, "".join('<w:gridCol w:w="%d"/>' % a for a in anchos),
               "".join(filas)))


# ---- pieces of the report -----------------------------------------------------

def titulo_seccion(texto, salto=True):
    return parrafo(run(texto, True, 28), antes=0, despues=200, estilo="Titulo1", salto=salto)


def titulo_tabla(texto):
    # Kept on the page of its table.
    return parrafo(run(texto, True, 22), antes=240, despues=120, con_siguiente=True)


def nota(texto):
    return parrafo(run(texto, False, 18), antes=60, despues=60, con_siguiente=True)


def encabezado(ancho, texto, span=1, vmerge=None, tam=None):
    return celda(ancho, [parrafo(run(texto, True, tam), "center")], span, vmerge, GRIS)


def valor(ancho, nombre, tam=None):
    return celda(ancho, [parrafo(marca(nombre, tam), "center")] if nombre else None)


def etiqueta(ancho, texto, negrita=False, tam=None):
    return celda(ancho, [parrafo(run(texto, negrita, tam))])


def tabla_simple(titulos, filas, anchos=None):
    """A label column and value columns; filas: (label, [placeholders or None])."""
    n = len(titulos)
    if anchos is None:
        resto = (ANCHO_UTIL - 5000) // (n - 1) if n > 1 else 0
        anchos = [5000] + [min(resto, 2200)] * (n - 1)
    cab = fila([encabezado(a, t) for a, t in zip(anchos, titulos)], cabecera=True)
    cuerpo = []
    for texto, nombres in filas:
        total = texto.upper().startswith("TOTAL")
        cuerpo.append(fila([etiqueta(anchos[0], texto, total)]
                           + [valor(a, nom) for a, nom in zip(anchos[1:], nombres)]))
    return tabla(anchos, [cab] + cuerpo)


def m(letra, numero):
    return "$%s%d$" % (letra, numero)


# ---- tables numbered by rule ----------------------------------------------------


def tabla_meses(columnas, bases, totales, letra, ancho_mes=1838):
    """Month rows; columnas: header texts; bases: the first placeholder number of
    each column (January); totales: the total row's placeholder of each column
    (None for an empty cell)."""
    ancho = (ANCHO_UTIL - ancho_mes) // len(columnas)
    anchos = [ancho_mes] + [ancho] * len(columnas)
    filas = [fila([encabezado(ancho_mes, "MES")] + [encabezado(ancho, c) for c in columnas], True)]
    for i, mes in enumerate(MESES):
        filas.append(fila([etiqueta(ancho_mes, mes)]
                          + [valor(ancho, m(letra, b + i)) for b in bases]))
    filas.append(fila([etiqueta(ancho_mes, "TOTAL", True)] + [valor(ancho, t) for t in totales]))
    return tabla(anchos, filas)


# The style of the section headings (titulo_seccion), for paqueteWord.paquete.
ESTILO_TITULO = ('<w:style w:type="paragraph" w:styleId="Titulo1"><w:name w:val="heading 1"/>'
                 '<w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/>'
                 '<w:pPr><w:keepNext/><w:outlineLvl w:val="0"/></w:pPr>'
                 '<w:rPr><w:color w:val="6A2C91"/></w:rPr></w:style>\n')
