"""What the generators of the data-exchange workbooks write alike: the unpacked
parts of an .xlsx package (content types, relationships, workbook, styles,
shared strings, one part per sheet), cells of text with a style of a small
set, column widths, frozen header rows and data validations (drop-down lists
and the input message shown when a cell is selected).

The generators import it from their own folder:

    sys.path.insert(0, os.path.dirname(__file__))
    from libroXlsx import Hoja, Estilo, escribir_libro

and read the program's own lists through the helpers at the end (the keys of
an enumeration of Codigo/core/objetoAuxiliar.h, a resource list of lines).
"""
import os
import re
import shutil
from xml.sax.saxutils import escape, quoteattr

RAIZ = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
PLANTILLAS = os.path.join(RAIZ, "datos", "fuentes", "plantillas")
DECL = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PAQ = "http://schemas.openxmlformats.org/package/2006/relationships"


class Estilo:
    """A cell format: bold, point size, solid fill (RRGGBB), thin borders,
    wrapped text. Equal styles share one entry of the styles part."""

    def __init__(self, negrita=False, puntos=11, relleno=None, bordes=False, ajustar=False):
        self.clave = (negrita, puntos, relleno, bordes, ajustar)


NORMAL = Estilo()


def columna(n):
    """The letters of column n (1 is "A")."""
    letras = ""
    while n:
        n, r = divmod(n - 1, 26)
        letras = chr(65 + r) + letras
    return letras


class Hoja:
    """One sheet: text cells by (row, column), both from 1."""

    def __init__(self, nombre):
        self.nombre = nombre
        self.celdas = {}
        self.anchos = {}
        self.validaciones = []
        self.filas_fijas = 0

    def texto(self, fila, col, valor, estilo=NORMAL):
        self.celdas[(fila, col)] = (valor, estilo)

    def ancho(self, col, caracteres):
        self.anchos[col] = caracteres

    def lista(self, rango, formula, titulo=None, mensaje=None):
        """A drop-down list over the range: an inline list ("Si,No") or a
        reference to cells of another sheet."""
        self.validaciones.append(("list", rango, formula, titulo, mensaje, None))

    def limite(self, rango, tipo, operador, formula):
        """A value check: tipo "whole" or "date", operador as the format names
        it ("greaterThan", "greaterThanOrEqual"), formula the bound."""
        self.validaciones.append((tipo, rango, formula, None, None, operador))

    def mensaje(self, rango, titulo, mensaje):
        """The input message shown while a cell of the range is selected."""
        self.validaciones.append(("none", rango, None, titulo, mensaje, None))


def referencia(hoja, col, primera, ultima):
    """An absolute reference to a block of one column of a sheet."""
    letra = columna(col)
    return "'%s'!$%s$%d:$%s$%d" % (hoja.replace("'", "''"), letra, primera, letra, ultima)


def lista_en_linea(valores):
    """An inline list; Excel keeps at most 255 characters of it."""
    texto = ",".join(valores)
    if len(texto) > 255 or any("," in v or '"' in v for v in valores):
        raise ValueError("lista en linea no valida: " + texto)
    return '"%s"' % texto


def _escribir(carpeta, nombre, contenido):
    ruta = os.path.join(carpeta, nombre)
    os.makedirs(os.path.dirname(ruta), exist_ok=True)
    with open(ruta, "w", encoding="utf-8", newline="\n") as f:
        f.write(contenido)


def _estilos(estilos):
    fuentes, rellenos, bordes, xfs = [(False, 11)], [None], [False], [(0, 0, 0, False)]
    indice = {}
    for e in estilos:
        negrita, puntos, relleno, borde, ajustar = e.clave
        if (negrita, puntos) not in fuentes:
            fuentes.append((negrita, puntos))
        if relleno not in rellenos:
            rellenos.append(relleno)
        if borde not in bordes:
            bordes.append(borde)
        xf = (fuentes.index((negrita, puntos)), rellenos.index(relleno), bordes.index(borde),
              ajustar)
        if xf not in xfs:
            xfs.append(xf)
        indice[e.clave] = xfs.index(xf)
    x = [DECL, '<styleSheet xmlns="%s">\n' % MAIN]
    x.append('<fonts count="%d">\n' % len(fuentes))
    for negrita, puntos in fuentes:
        x.append('<font>%s<sz val="%g"/><name val="Calibri"/><family val="2"/></font>\n'
                 % ("<b/>" if negrita else "", puntos))
    x.append("</fonts>\n")
    # Fills 0 and 1 are reserved by the format (none and gray125).
    x.append('<fills count="%d">\n<fill><patternFill patternType="none"/></fill>\n'
             '<fill><patternFill patternType="gray125"/></fill>\n' % (len(rellenos) + 1))
    for r in rellenos[1:]:
        x.append('<fill><patternFill patternType="solid"><fgColor rgb="FF%s"/>'
                 '<bgColor indexed="64"/></patternFill></fill>\n' % r)
    x.append("</fills>\n")
    x.append('<borders count="%d">\n' % len(bordes))
    for b in bordes:
        if b:
            x.append("<border>" + "".join('<%s style="thin"><color auto="1"/></%s>' % (l, l)
                     for l in ("left", "right", "top", "bottom")) + "<diagonal/></border>\n")
        else:
            x.append("<border><left/><right/><top/><bottom/><diagonal/></border>\n")
    x.append("</borders>\n")
    x.append('<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/>'
             "</cellStyleXfs>\n")
    x.append('<cellXfs count="%d">\n' % len(xfs))
    for fuente, relleno, borde, ajustar in xfs:
        fill = relleno + 1 if relleno else 0
        x.append('<xf numFmtId="0" fontId="%d" fillId="%d" borderId="%d" xfId="0"%s%s%s%s>%s</xf>\n'
                 % (fuente, fill, borde, ' applyFont="1"' if fuente else "",
                    ' applyFill="1"' if fill else "", ' applyBorder="1"' if borde else "",
                    ' applyAlignment="1"' if ajustar else "",
                    '<alignment vertical="top" wrapText="1"/>' if ajustar else ""))
    x.append("</cellXfs>\n")
    x.append('<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>\n')
    x.append("</styleSheet>\n")
    return "".join(x), indice


def _hoja(h, cadenas, indice, activa):
    x = [DECL, '<worksheet xmlns="%s" xmlns:r="%s">\n' % (MAIN, REL)]
    if h.celdas:
        filas = max(f for f, _ in h.celdas)
        cols = max(c for _, c in h.celdas)
        x.append('<dimension ref="A1:%s%d"/>\n' % (columna(cols), filas))
    x.append('<sheetViews><sheetView workbookViewId="0"%s>' % (' tabSelected="1"' if activa else ""))
    if h.filas_fijas:
        x.append('<pane ySplit="%d" topLeftCell="A%d" activePane="bottomLeft" state="frozen"/>'
                 '<selection pane="bottomLeft"/>' % (h.filas_fijas, h.filas_fijas + 1))
    x.append("</sheetView></sheetViews>\n")
    x.append('<sheetFormatPr defaultRowHeight="15"/>\n')
    if h.anchos:
        x.append("<cols>\n")
        for c in sorted(h.anchos):
            x.append('<col min="%d" max="%d" width="%g" customWidth="1"/>\n'
                     % (c, c, h.anchos[c]))
        x.append("</cols>\n")
    x.append("<sheetData>\n")
    for fila in sorted({f for f, _ in h.celdas}):
        x.append('<row r="%d">' % fila)
        for col in sorted(c for f, c in h.celdas if f == fila):
            valor, estilo = h.celdas[(fila, col)]
            if valor not in cadenas:
                cadenas[valor] = len(cadenas)
            s = indice[estilo.clave]
            x.append('<c r="%s%d"%s t="s"><v>%d</v></c>'
                     % (columna(col), fila, ' s="%d"' % s if s else "", cadenas[valor]))
        x.append("</row>\n")
    x.append("</sheetData>\n")
    if h.validaciones:
        x.append('<dataValidations count="%d">\n' % len(h.validaciones))
        for tipo, rango, formula, titulo, mensaje, operador in h.validaciones:
            atributos = ' type="%s"' % tipo if tipo != "none" else ""
            if operador:
                atributos += ' operator="%s"' % operador
            atributos += ' allowBlank="1"'
            if tipo != "none":
                atributos += ' showErrorMessage="1"'
            if mensaje:
                atributos += ' showInputMessage="1"'
                if titulo:
                    if len(titulo) > 32:
                        raise ValueError("titulo de mensaje demasiado largo: " + titulo)
                    atributos += " promptTitle=%s" % quoteattr(titulo)
                if len(mensaje) > 255:
                    raise ValueError("mensaje demasiado largo: " + mensaje)
                atributos += " prompt=%s" % quoteattr(mensaje)
            x.append('<dataValidation%s sqref="%s">' % (atributos, rango))
            if formula:
                x.append("<formula1>%s</formula1>" % escape(formula))
            x.append("</dataValidation>\n")
        x.append("</dataValidations>\n")
    x.append('<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>\n')
    x.append("</worksheet>\n")
    return "".join(x)


def escribir_libro(carpeta, hojas, activa=0, titulo="Bexilo", creador="Bexilo"):
    """Writes the package's parts into carpeta (emptied first), the sheets in
    the order given, the sheet at `activa` selected when the file opens; with
    creador None the package names no author."""
    if os.path.isdir(carpeta):
        shutil.rmtree(carpeta)
    estilos = [e for h in hojas for _, e in h.celdas.values()]
    xml_estilos, indice = _estilos(estilos)
    cadenas = {}
    for i, h in enumerate(hojas):
        _escribir(carpeta, "xl/worksheets/sheet%d.xml" % (i + 1), _hoja(h, cadenas, indice, i == activa))
    _escribir(carpeta, "xl/styles.xml", xml_estilos)
    x = [DECL, '<sst xmlns="%s" count="%d" uniqueCount="%d">\n' % (MAIN, len(cadenas), len(cadenas))]
    for texto in sorted(cadenas, key=cadenas.get):
        espacio = ' xml:space="preserve"' if texto != texto.strip() else ""
        x.append("<si><t%s>%s</t></si>\n" % (espacio, escape(texto)))
    x.append("</sst>\n")
    _escribir(carpeta, "xl/sharedStrings.xml", "".join(x))
    _escribir(carpeta, "xl/workbook.xml", DECL +
              '<workbook xmlns="%s" xmlns:r="%s">\n<bookViews><workbookView activeTab="%d"/></bookViews>\n<sheets>\n'
              % (MAIN, REL, activa) +
              "".join('<sheet name=%s sheetId="%d" r:id="rId%d"/>\n' % (quoteattr(h.nombre), i + 1, i + 1)
                      for i, h in enumerate(hojas)) +
              "</sheets>\n</workbook>\n")
    n = len(hojas)
    _escribir(carpeta, "xl/_rels/workbook.xml.rels", DECL +
              '<Relationships xmlns="%s">\n' % PAQ +
              "".join('<Relationship Id="rId%d" Type="%s/worksheet" Target="worksheets/sheet%d.xml"/>\n'
                      % (i + 1, REL, i + 1) for i in range(n)) +
              '<Relationship Id="rId%d" Type="%s/styles" Target="styles.xml"/>\n' % (n + 1, REL) +
              '<Relationship Id="rId%d" Type="%s/sharedStrings" Target="sharedStrings.xml"/>\n' % (n + 2, REL) +
              "</Relationships>\n")
    _escribir(carpeta, "_rels/.rels", DECL +
              '<Relationships xmlns="%s">\n' % PAQ +
              '<Relationship Id="rId1" Type="%s/officeDocument" Target="xl/workbook.xml"/>\n' % REL +
              '<Relationship Id="rId2" Type="%s/metadata/core-properties" Target="docProps/core.xml"/>\n' % PAQ +
              "</Relationships>\n")
    _escribir(carpeta, "docProps/core.xml", DECL +
              '<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties"'
              ' xmlns:dc="http://purl.org/dc/elements/1.1/">\n<dc:title>%s</dc:title>\n'
              "%s</cp:coreProperties>\n"
              % (escape(titulo), "<dc:creator>%s</dc:creator>\n" % escape(creador) if creador else ""))
    tipo = "application/vnd.openxmlformats-officedocument.spreadsheetml"
    _escribir(carpeta, "[Content_Types].xml", DECL +
              '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">\n'
              '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>\n'
              '<Default Extension="xml" ContentType="application/xml"/>\n'
              '<Override PartName="/xl/workbook.xml" ContentType="%s.sheet.main+xml"/>\n' % tipo +
              "".join('<Override PartName="/xl/worksheets/sheet%d.xml" ContentType="%s.worksheet+xml"/>\n'
                      % (i + 1, tipo) for i in range(n)) +
              '<Override PartName="/xl/styles.xml" ContentType="%s.styles+xml"/>\n' % tipo +
              '<Override PartName="/xl/sharedStrings.xml" ContentType="%s.sharedStrings+xml"/>\n' % tipo +
              '<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>\n'
              "</Types>\n")


# ---- The program's own lists ----------------------------------------------------


def claves_enumeracion(nombre):
    """The keys of an enumeration of objetoAuxiliar, in ascending value order."""
    with open(os.path.join(RAIZ, "Codigo", "core", "objetoAuxiliar.h"), encoding="utf-8") as f:
        texto = f.read()
    m = re.search(r"enum\s+(?:class\s+)?%s\b[^{]*\{([^}]*)\}" % re.escape(nombre), texto)
    if not m:
        raise KeyError(nombre)
    cuerpo = re.sub(r"//[^\n]*", "", m.group(1))
    pares, siguiente = [], 0
    for parte in (p.strip() for p in cuerpo.split(",")):
        if not parte:
            continue
        clave, _, valor = parte.partition("=")
        if valor.strip():
            siguiente = int(valor)
        pares.append((siguiente, clave.strip()))
        siguiente += 1
    return [clave for _, clave in sorted(pares)]


def lineas_recurso(relativa):
    """The non-empty lines of a resource list under datos/."""
    with open(os.path.join(RAIZ, "datos", relativa), encoding="utf-8-sig") as f:
        return [l.strip() for l in f.read().splitlines() if l.strip()]


def parametros(item, codigo="000000000000"):
    """The values of an item of a municipality's parameter file, in order."""
    with open(os.path.join(RAIZ, "datos", "ParametrosEspecificos", codigo + ".xml"),
              encoding="utf-8") as f:
        texto = f.read()
    m = re.search(r'<item text="%s">(.*?)</item>' % re.escape(item), texto, re.S)
    return re.findall(r"<valor[^>]*>([^<]*)</valor>", m.group(1)) if m else []
