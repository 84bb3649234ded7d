"""Writes the unpacked parts of the 2025 report templates:
datos/fuentes/plantillas/Memorias/MemoriaAnualViolenciaTarsel2025.docx/ (840
placeholders) and MemoriaSemestreViolenciaTarsel2025.docx/ (53 placeholders).

The 2025 templates are the 2024 ones with their own differences, every other
table being written by the 2024 generator (and those it takes from 2023 and
2022): registered partners have a civil-status row of their own, before the
widows; the nationality and origin tables carry no cells to fill, only their
heading and total rows, and are completed by hand from the program's tables.
The output is committed; run this again after changing the layout:

    /usr/bin/python3 tools/plantillasMemorias/generar_memoria2025.py

In both templates the page header shows the fixed JPEG picture as
"word/media/image1.jpeg" and, as "word/media/image2.png", the PNG that each
report run replaces with the municipality's logo.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "plantillasComun"))
import generar_memoria2023 as m2023  # noqa: E402
import generar_memoria2024 as m2024  # noqa: E402
from tablasMemoria import (encabezado, etiqueta, fila, nota, tabla, tabla_simple,  # noqa: E402
                           titulo_tabla, valor)

ANNO = 2025


def estado_civil():
    return [titulo_tabla("Estado civil"),
            tabla_simple(["ESTADO CIVIL", "Nº"], [
                ("Soltera", ["$B250$"]), ("Casada", ["$B251$"]),
                ("Separada/Divorciada", ["$B252$"]), ("Pareja de hecho", ["$B253$"]),
                ("Viuda", ["$B254$"])])]


def ranking_a_mano(titulo, primera):
    """A ranking the user copies from the program's table: its heading row,
    room for the rows, and the total."""
    anchos = [3838, 1900, 1900, 2000]
    cuerpo = [fila([encabezado(a, t) for a, t in zip(
                  anchos, [primera, "VÍCTIMA", "AGRESOR", "HIJOS E HIJAS"])], True),
              fila([etiqueta(anchos[0], "TOTAL", True)] + [valor(a, None) for a in anchos[1:]])]
    return [titulo_tabla(titulo), nota("(RELLENAR ESTAS TABLAS DESDE EL SOFTWARE)"),
            tabla(anchos, cuerpo)]


def rankings():
    return (ranking_a_mano("Nacionalidad", "NACIONALIDAD")
            + ranking_a_mano("País o región de origen", "PAIS/REGIÓN DE ORIGEN"))


def seccion_b():
    return m2024.seccion_b(estado_civil, rankings)


def main():
    m2023.escribir_plantilla("MemoriaAnualViolenciaTarsel%d.docx" % ANNO,
                             "Memoria anual %d" % ANNO, m2024.anual(ANNO, seccion_b), False)
    m2023.escribir_plantilla("MemoriaSemestreViolenciaTarsel%d.docx" % ANNO,
                             "Memoria semestral %d" % ANNO, m2024.semestral(), False)


if __name__ == "__main__":
    main()
