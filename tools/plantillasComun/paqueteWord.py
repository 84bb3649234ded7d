"""What the template generators write alike: the WordprocessingML namespaces, a
run of text, the section, the page header with its two pictures and the fixed
parts of a Word package (content types, relationships, properties, styles,
settings and the list of the pictures tools/imagenes draws for it).

The generators import it from their own folder:

    sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "plantillasComun"))
"""
import os
from xml.sax.saxutils import escape

W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main"
R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
WP = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"
A = "http://schemas.openxmlformats.org/drawingml/2006/main"
PIC = "http://schemas.openxmlformats.org/drawingml/2006/picture"
DECL = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
EMU_POR_PIXEL = 9525
RELACIONES = "http://schemas.openxmlformats.org/package/2006/relationships"
TIPOS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"


def run(texto, negrita=False, tam=None):
    """A run of fixed text; blanks at either end are kept."""
    props = ""
    if negrita or tam:
        props = "<w:rPr>%s%s</w:rPr>" % (
            "<w:b/>" if negrita else "",
            '<w:sz w:val="%d"/><w:szCs w:val="%d"/>' % (tam, tam) if tam else "")
    espacio = ' xml:space="preserve"' if texto != texto.strip() else ""
    return "<w:r>%s<w:t%s>%s</w:t></w:r>" % (props, espacio, escape(texto))


def seccion(ancho, alto, arriba, lado, abajo, distancia, apaisada=False):
    """The page: size, margins and the header's and footer's distance."""
    orientacion = ' w:orient="landscape"' if apaisada else ""
    return ('<w:sectPr><w:headerReference w:type="default" r:id="rId3"/>'
            '<w:pgSz w:w="%d" w:h="%d"%s/>'
            '<w:pgMar w:top="%d" w:right="%d" w:bottom="%d" w:left="%d" w:header="%d"'
            ' w:footer="%d" w:gutter="0"/></w:sectPr>'
            % (ancho, alto, orientacion, arriba, lado, abajo, lado, distancia, distancia))


def imagen(rid, id_, nombre, ancho_px, alto_px, escala):
    cx, cy = int(ancho_px * EMU_POR_PIXEL * escala), int(alto_px * EMU_POR_PIXEL * escala)
    return ('<w:r><w:drawing><wp:inline distT="0" distB="0" distL="0" distR="0">'
            '<wp:extent cx="%d" cy="%d"/><wp:docPr id="%d" name="%s"/>'
            '<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect="1"/></wp:cNvGraphicFramePr>'
            '<a:graphic><a:graphicData uri="%s"><pic:pic>'
            '<pic:nvPicPr><pic:cNvPr id="%d" name="%s"/><pic:cNvPicPr/></pic:nvPicPr>'
            '<pic:blipFill><a:blip r:embed="%s"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>'
            '<pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="%d" cy="%d"/></a:xfrm>'
            '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></pic:spPr>'
            "</pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>"
            % (cx, cy, id_, nombre, PIC, id_, nombre, rid, cx, cy))


def escribir(carpeta, nombre, contenido):
    ruta = os.path.join(carpeta, nombre)
    os.makedirs(os.path.dirname(ruta), exist_ok=True)
    with open(ruta, "w", encoding="utf-8", newline="\n") as f:
        f.write(contenido)


class Imagen:
    """A picture of the page header: its entry under word/media, its size in
    pixels and the picture tools/imagenes draws for it."""

    def __init__(self, nombre, ancho_px, alto_px, dibujo):
        self.nombre, self.ancho_px, self.alto_px, self.dibujo = nombre, ancho_px, alto_px, dibujo


def paquete(carpeta, titulo, cuerpo, seccion_, ancho_util, izquierda, derecha, escala,
            tam_letra, estilos=""):
    """Writes every part of a package: the body's paragraphs and tables and
    the section, the page header with one picture on the left and one on the
    right, the fixed parts, the default font size (half points) and any styles
    beside the default ones."""
    escribir(carpeta, "word/document.xml",
             DECL + '<w:document xmlns:w="%s" xmlns:r="%s">\n<w:body>\n%s\n%s\n</w:body>\n'
             "</w:document>\n" % (W, R, "\n".join(cuerpo), seccion_))
    runs = (imagen("rId1", 1, izquierda.nombre, izquierda.ancho_px, izquierda.alto_px, escala)
            + "<w:r><w:tab/></w:r>"
            + imagen("rId2", 2, derecha.nombre, derecha.ancho_px, derecha.alto_px, escala))
    escribir(carpeta, "word/header1.xml",
             DECL + '<w:hdr xmlns:w="%s" xmlns:r="%s" xmlns:wp="%s" xmlns:a="%s" xmlns:pic="%s">\n'
             '<w:p><w:pPr><w:tabs><w:tab w:val="right" w:pos="%d"/></w:tabs>'
             '<w:spacing w:before="0" w:after="0"/></w:pPr>%s</w:p>\n</w:hdr>\n'
             % (W, R, WP, A, PIC, ancho_util, runs))
    escribir(carpeta, "[Content_Types].xml", DECL +
             '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">\n'
             '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>\n'
             '<Default Extension="xml" ContentType="application/xml"/>\n'
             '<Default Extension="png" ContentType="image/png"/>\n'
             '<Default Extension="jpeg" ContentType="image/jpeg"/>\n'
             '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>\n'
             '<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>\n'
             '<Override PartName="/word/settings.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/>\n'
             '<Override PartName="/word/header1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"/>\n'
             '<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>\n'
             '<Override PartName="/docProps/app.xml" ContentType="application/vnd.openxmlformats-officedocument.extended-properties+xml"/>\n'
             "</Types>\n")
    escribir(carpeta, "_rels/.rels", DECL +
             '<Relationships xmlns="%s">\n' % RELACIONES +
             '<Relationship Id="rId1" Type="%s/officeDocument" Target="word/document.xml"/>\n' % TIPOS +
             '<Relationship Id="rId2" Type="%s/metadata/core-properties" Target="docProps/core.xml"/>\n' % RELACIONES +
             '<Relationship Id="rId3" Type="%s/extended-properties" Target="docProps/app.xml"/>\n' % TIPOS +
             "</Relationships>\n")
    escribir(carpeta, "docProps/core.xml", DECL +
             '<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties"'
             ' xmlns:dc="http://purl.org/dc/elements/1.1/">\n<dc:title>%s</dc:title>\n'
             "<dc:creator>Bexilo</dc:creator>\n</cp:coreProperties>\n" % escape(titulo))
    escribir(carpeta, "docProps/app.xml", DECL +
             '<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties">\n'
             "<Application>Bexilo</Application>\n</Properties>\n")
    escribir(carpeta, "word/_rels/document.xml.rels", DECL +
             '<Relationships xmlns="%s">\n' % RELACIONES +
             '<Relationship Id="rId1" Type="%s/styles" Target="styles.xml"/>\n' % TIPOS +
             '<Relationship Id="rId2" Type="%s/settings" Target="settings.xml"/>\n' % TIPOS +
             '<Relationship Id="rId3" Type="%s/header" Target="header1.xml"/>\n' % TIPOS +
             "</Relationships>\n")
    escribir(carpeta, "word/_rels/header1.xml.rels", DECL +
             '<Relationships xmlns="%s">\n' % RELACIONES +
             '<Relationship Id="rId1" Type="%s/image" Target="media/%s"/>\n' % (TIPOS, izquierda.nombre) +
             '<Relationship Id="rId2" Type="%s/image" Target="media/%s"/>\n' % (TIPOS, derecha.nombre) +
             "</Relationships>\n")
    escribir(carpeta, "word/styles.xml", DECL +
             '<w:styles xmlns:w="%s">\n<w:docDefaults><w:rPrDefault><w:rPr>'
             '<w:rFonts w:ascii="Arial" w:hAnsi="Arial" w:eastAsia="Arial" w:cs="Arial"/>'
             '<w:sz w:val="%d"/><w:szCs w:val="%d"/><w:lang w:val="es-ES"/></w:rPr></w:rPrDefault>'
             '<w:pPrDefault><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr>'
             "</w:pPrDefault></w:docDefaults>\n"
             '<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>\n'
             '%s'
             '<w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/>'
             '<w:tblPr><w:tblInd w:w="0" w:type="dxa"/><w:tblCellMar><w:top w:w="0" w:type="dxa"/>'
             '<w:left w:w="108" w:type="dxa"/><w:bottom w:w="0" w:type="dxa"/>'
             '<w:right w:w="108" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style>\n'
             "</w:styles>\n" % (W, tam_letra, tam_letra, estilos))
    escribir(carpeta, "word/settings.xml", DECL +
             '<w:settings xmlns:w="%s">\n<w:defaultTabStop w:val="708"/>\n'
             '<w:characterSpacingControl w:val="doNotCompress"/>\n<w:compat>'
             '<w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/>'
             "</w:compat>\n</w:settings>\n" % W)
    escribir(carpeta, "imagenes.lista",
             "# Package entry, then the picture drawn by tools/imagenes.\n"
             + "".join("word/media/%s %s\n" % (i.nombre, i.dibujo) for i in (izquierda, derecha)))
