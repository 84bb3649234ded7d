"""Reads an export workbook with openpyxl and prints it as JSON.

Usage: /usr/bin/python3 leer_exportacion.py <file.xlsx>

{"hojas": [...],
 "filas": {"Hoja": [[value or null, ...], ...]},     every row, row 1 first
 "tipos": {"Hoja": [[data_type, ...], ...]},
 "cabecera": {"Hoja": {"negrita": .., "tamano": .., "relleno": .., "patron": .., "bordes": [..],
                       "anchos": n}},
 "metadatos": {"autor": [..], "empresa": [..], "rutaEnLibro": bool}}
"""
import json
import re
import sys
import zipfile

import openpyxl


def main():
    ruta = sys.argv[1]
    libro = openpyxl.load_workbook(ruta)
    salida = {"hojas": libro.sheetnames, "filas": {}, "tipos": {}, "cabecera": {}}
    for hoja in libro.worksheets:
        filas, tipos = [], []
        for fila in hoja.iter_rows():
            filas.append([c.value for c in fila])
            tipos.append([c.data_type for c in fila])
        # Trailing empty cells of a row are not part of it.
        for f, t in zip(filas, tipos):
            while f and f[-1] is None:
                f.pop()
                t.pop()
        salida["filas"][hoja.title] = filas
        salida["tipos"][hoja.title] = tipos
        a1 = hoja["A1"]
        salida["cabecera"][hoja.title] = {
            "negrita": bool(a1.font.b),
            "tamano": a1.font.sz,
            "relleno": a1.fill.fgColor.rgb if isinstance(a1.fill.fgColor.rgb, str) else None,
            "patron": a1.fill.fill_type,
            "bordes": [getattr(a1.border, s).style for s in ("left", "right", "top", "bottom")],
            "anchos": sum(1 for d in hoja.column_dimensions.values() if d.customWidth),
        }
    with zipfile.ZipFile(ruta) as z:
        def parte(nombre):
            return z.read(nombre).decode("utf-8") if nombre in z.namelist() else ""
        nucleo, app, libro_xml = parte("docProps/core.xml"), parte("docProps/app.xml"), \
            parte("xl/workbook.xml")
    # Author, company, path: none of it may travel with the file.
    salida["metadatos"] = {
        "autor": re.findall(r"<(?:\w+:)?(?:creator|lastModifiedBy)>([^<]*)<", nucleo),
        "empresa": re.findall(r"<(?:\w+:)?(?:Company|Manager)>([^<]*)<", app),
        "rutaEnLibro": "absPath" in libro_xml or "x15ac:" in libro_xml}
    json.dump(salida, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
