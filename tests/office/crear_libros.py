"""Fixture workbooks for the spreadsheet module tests, written by openpyxl.

Usage: /usr/bin/python3 crear_libros.py <folder>

Some things openpyxl does not write (cached formula values, rich shared
strings, inline strings) are put into the parts afterwards, the way Excel
stores them.
"""
import datetime
import re
import sys
import zipfile
from pathlib import Path

import openpyxl
from openpyxl.styles import Alignment, Border, Font, PatternFill, Side
from openpyxl.utils.datetime import CALENDAR_MAC_1904


def rewrite(path, changes, added=None):
    """Applies text replacements to parts of a package (part -> [(old, new)])
    and adds new parts (name -> text)."""
    with zipfile.ZipFile(path) as src:
        entries = [(info, src.read(info.filename)) for info in src.infolist()]
    tmp = path.with_suffix(".tmp")
    with zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as dst:
        for info, data in entries:
            for old, new in changes.get(info.filename, []):
                text = data.decode("utf-8")
                assert re.search(old, text), (info.filename, old)
                data = re.sub(old, lambda _m: new, text, count=1).encode("utf-8")
            dst.writestr(info, data)
        for name, text in (added or {}).items():
            dst.writestr(name, text.encode("utf-8"))
    tmp.replace(path)


def lectura(folder):
    wb = openpyxl.Workbook()
    resumen = wb.active
    resumen.title = "Resumen"
    resumen["A1"] = "Hoja de resumen"
    ws = wb.create_sheet("Datos")
    ws["A1"] = "Texto plano"
    ws["B1"] = 42
    ws["C1"] = 3.5
    ws["D1"] = True
    ws["E1"] = False
    ws["A2"] = 1700000000000
    ws["B2"] = -5
    ws["C2"] = 0.1
    ws["D2"] = "=B1*2"
    ws["E2"] = '=A1&"x"'
    ws["A3"] = datetime.datetime(2024, 2, 15, 17, 30)
    ws["B3"] = datetime.date(2024, 3, 5)
    ws["B3"].number_format = "dd/mm/yyyy"
    ws["C3"] = datetime.time(17, 30)
    ws["C3"].number_format = "h:mm"
    ws["D3"] = 44000
    ws["D3"].number_format = "mm-dd-yy"          # built-in format 14
    ws["E3"] = 45000.5
    ws["E3"].number_format = "[h]:mm"
    ws["A4"] = 1234.5
    ws["A4"].number_format = "0.00"
    ws["B4"] = 7
    ws["B4"].number_format = '"Día" 0'
    ws["C4"] = 8
    ws["C4"].number_format = "[Red]0.00"
    ws["D4"] = 9
    ws["D4"].number_format = '#,##0 "m"'
    ws["E4"] = 46000
    ws["A5"] = "RICO"
    ws["B5"] = "INLINE"
    ws["C5"] = " espacios "
    ws["D5"] = "05/03/2024"
    ws["E5"] = "_x0041_ escapado"
    ws["F5"] = "a_x0000_b_x0009_c_x0007_d"   # a NUL, a tab, a bell: only the tab is XML
    # A formatted cell without value far away must not widen the used range.
    ws["H20"].fill = PatternFill("solid", fgColor="FFFF00")
    vacia = wb.create_sheet("Vacía")
    vacia["B2"].fill = PatternFill("solid", fgColor="FF0000")
    errores = wb.create_sheet("Errores")
    errores["A1"] = "#N/A"        # openpyxl stores these as error cells (t="e")
    errores["B1"] = "#DIV/0!"
    wb.active = 1
    path = folder / "lectura.xlsx"
    wb.save(path)

    # This openpyxl writes every text inline: make two of them shared strings
    # (one rich, with a phonetic guide that is no part of the text), one a
    # rich inline string, and give the formulas the values Excel caches.
    sheet = "xl/worksheets/sheet2.xml"
    rewrite(path, {
        sheet: [
            (r'<c r="A1" t="inlineStr"><is><t>Texto plano</t></is></c>', '<c r="A1" t="s"><v>0</v></c>'),
            (r'<c r="A5" t="inlineStr"><is><t>RICO</t></is></c>', '<c r="A5" t="s"><v>1</v></c>'),
            (r'<is><t>INLINE</t></is>', '<is><r><t xml:space="preserve">En </t></r><r><rPr><b/></rPr><t>línea</t></r></is>'),
            (r'<c r="D2"><f>B1\*2</f><v\s*>(</v>)?</c>', '<c r="D2"><f>B1*2</f><v>84</v></c>'),
            (r'<c r="E2"><f>A1&amp;"x"</f><v\s*>(</v>)?</c>', '<c r="E2" t="str"><f>A1&amp;"x"</f><v>Texto planox</v></c>'),
        ],
        "[Content_Types].xml": [
            (r"</Types>", '<Override PartName="/xl/sharedStrings.xml" ContentType='
                          '"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/></Types>'),
        ],
        "xl/_rels/workbook.xml.rels": [
            (r"</Relationships>", '<Relationship Id="rIdCadenas" Type="http://schemas.openxmlformats.org/'
                                  'officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>'),
        ],
    }, {
        "xl/sharedStrings.xml":
            '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="2" uniqueCount="2">'
            '<si><t>Texto plano</t></si>'
            '<si><r><rPr><b/></rPr><t>Negrita</t></r><r><t xml:space="preserve"> normal</t></r>'
            '<rPh sb="0" eb="1"><t>fonética</t></rPh></si></sst>',
    })


def fecha1904(folder):
    wb = openpyxl.Workbook()
    wb.epoch = CALENDAR_MAC_1904
    ws = wb.active
    ws.title = "Fechas"
    ws["A1"] = datetime.datetime(2024, 2, 15, 17, 30)
    ws["A2"] = datetime.date(1904, 1, 2)
    ws["A2"].number_format = "dd/mm/yyyy"
    wb.save(folder / "fecha1904.xlsx")


def plantilla(folder):
    """Shaped like the attentions workbook: header, widths, column formats."""
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "REGISTRO 2024"
    cabecera = ["Nº", "Nº EXPEDIENTE", "APELLIDOS Y NOMBRE", "CON OP / SIN OP", "ACUDE/NO ACUDE", "FECHA CITA"]
    fina = Side(style="thin")
    for i, texto in enumerate(cabecera, start=1):
        c = ws.cell(row=1, column=i, value=texto)
        c.font = Font(name="Calibri", size=11 if i <= 3 else 10, bold=True)
        c.fill = PatternFill("solid", fgColor="D9E1F2")
        c.alignment = Alignment(horizontal="center", vertical="center", wrap_text=i <= 3)
        c.border = Border(left=fina, right=fina, top=fina, bottom=fina)
        ws.cell(row=2, column=i).border = Border(top=fina)
    ws.row_dimensions[1].height = 28.8
    for letra, ancho in zip("ABCDEF", [4.66, 13.11, 32.44, 16.89, 16.89, 11.55]):
        dim = ws.column_dimensions[letra]
        dim.width = ancho
        dim.alignment = Alignment(horizontal="center", vertical="center")
        if letra in "BCDE":
            dim.number_format = "@"
        if letra == "F":
            dim.number_format = "dd/mm/yyyy"
    # Columns H to J share one span, to be split by a width change.
    ws.column_dimensions.group("H", "J", hidden=False)
    otra = wb.create_sheet("Otra")
    otra["A1"] = "No tocar"
    otra["B1"] = "=1+1"
    wb.save(folder / "plantilla.xlsx")


def fechas_iso(folder):
    """Dates stored as ISO 8601 text (cells of type "d"), as openpyxl writes
    them when asked to and as strict workbooks do."""
    wb = openpyxl.Workbook(iso_dates=True)
    ws = wb.active
    ws.title = "Iso"
    ws["A1"] = datetime.datetime(2024, 2, 15, 17, 30)
    ws["A2"] = datetime.date(1900, 2, 28)
    ws["A3"] = datetime.time(17, 30)
    ws["A4"] = datetime.date(1900, 3, 1)
    wb.save(folder / "fechasIso.xlsx")


def raro(folder):
    """Relationships that lead nowhere or outside the package, and a folder entry."""
    wb = openpyxl.Workbook()
    wb.active.title = "Buena"
    wb.active["A1"] = "ok"
    for nombre in ("Fuera", "Carpeta", "SinRelacion"):
        wb.create_sheet(nombre)["A1"] = "no se lee"
    path = folder / "raro.xlsx"
    wb.save(path)
    hoja_trampa = ('<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
                   '<row r="1"><c r="A1" t="inlineStr"><is><t>trampa</t></is></c></row></sheetData></worksheet>')
    rewrite(path, {
        "xl/_rels/workbook.xml.rels": [
            (r'Target="/xl/worksheets/sheet2.xml"', 'Target="../../fuera.xml"'),
            (r'Target="/xl/worksheets/sheet3.xml"', 'Target="/xl/worksheets/"'),
        ],
        "xl/workbook.xml": [(r'r:id="rId4"', 'r:id="rIdNinguna"')],
    }, {
        # A part whose name only looks like the sheet a relationship leads to.
        "fuera.xml": hoja_trampa,
    })
    with zipfile.ZipFile(path, "a") as z:
        carpeta = zipfile.ZipInfo("xl/")
        carpeta.external_attr = 0o40755 << 16
        z.writestr(carpeta, b"")


def duplicado(folder):
    """The same entry name twice: which one counts is anybody's guess."""
    wb = openpyxl.Workbook()
    wb.active.title = "Hoja"
    wb.active["A1"] = "primera"
    path = folder / "duplicado.xlsx"
    wb.save(path)
    import warnings
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        with zipfile.ZipFile(path, "a") as z:
            z.writestr("xl/worksheets/sheet1.xml",
                       '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData/></worksheet>')


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    lectura(folder)
    fecha1904(folder)
    plantilla(folder)
    fechas_iso(folder)
    raro(folder)
    duplicado(folder)


if __name__ == "__main__":
    main()
