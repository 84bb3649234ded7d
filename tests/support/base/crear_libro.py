"""Writes a workbook described in JSON, with openpyxl, for the import tests.

Usage: /usr/bin/python3 crear_libro.py <description.json> <workbook.xlsx>

The description is {"hojas": [{"nombre": ..., "filas": [[cell, ...], ...]}]},
rows from row 1. A cell is null (left empty), a number, a text, or an object:
{"fecha": "2024-03-05"} a date cell, {"hora": "17:30"} a time-of-day cell,
{"fechaHora": "2024-03-05T17:30"} a date-time cell, each with its number format.
"""
import datetime
import json
import sys

import openpyxl


def valor(celda, destino):
    if isinstance(celda, dict):
        if "fecha" in celda:
            destino.value = datetime.date.fromisoformat(celda["fecha"])
            destino.number_format = "dd/mm/yyyy"
        elif "hora" in celda:
            destino.value = datetime.time.fromisoformat(celda["hora"])
            destino.number_format = "hh:mm"
        elif "fechaHora" in celda:
            destino.value = datetime.datetime.fromisoformat(celda["fechaHora"])
            destino.number_format = "dd/mm/yyyy hh:mm"
        return
    destino.value = celda


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        descripcion = json.load(f)
    wb = openpyxl.Workbook()
    wb.remove(wb.active)
    for hoja in descripcion["hojas"]:
        ws = wb.create_sheet(hoja["nombre"])
        for f, fila in enumerate(hoja["filas"], start=1):
            for c, celda in enumerate(fila, start=1):
                if celda is not None:
                    valor(celda, ws.cell(row=f, column=c))
    wb.save(sys.argv[2])


if __name__ == "__main__":
    main()
