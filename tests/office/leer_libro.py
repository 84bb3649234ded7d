"""Reads a workbook with openpyxl and prints what the tests check, as JSON.

Usage: /usr/bin/python3 leer_libro.py <file.xlsx>

{"sheets": [...], "cells": {"Sheet!A1": {...}}, "merges": {"Sheet": [...]},
 "widths": {"Sheet": {"A": 4.66}}, "props": {...}}
"""
import datetime
import json
import re
import sys
import zipfile

import openpyxl


def color(c):
    return c.rgb if c is not None and isinstance(c.rgb, str) else None


def main():
    path = sys.argv[1]
    wb = openpyxl.load_workbook(path)
    out = {"sheets": wb.sheetnames, "cells": {}, "merges": {}, "widths": {}}
    for ws in wb.worksheets:
        out["merges"][ws.title] = sorted(str(r) for r in ws.merged_cells.ranges)
        out["widths"][ws.title] = {k: d.width for k, d in ws.column_dimensions.items() if d.customWidth}
        for row in ws.iter_rows():
            for c in row:
                if c.value is None and not c.has_style:
                    continue
                v = c.value
                if isinstance(v, (datetime.datetime, datetime.date, datetime.time)):
                    v = v.isoformat()
                out["cells"][f"{ws.title}!{c.coordinate}"] = {
                    "value": v,
                    "type": c.data_type,
                    "number_format": c.number_format,
                    "font": {"name": c.font.name, "size": c.font.sz, "bold": bool(c.font.b)},
                    "fill": {"pattern": c.fill.fill_type, "color": color(c.fill.fgColor)},
                    "align": {"h": c.alignment.horizontal, "v": c.alignment.vertical,
                              "wrap": bool(c.alignment.wrap_text)},
                    "border": {s: getattr(getattr(c.border, s), "style", None) for s in ("left", "right", "top", "bottom")},
                }
    p = wb.properties
    out["props"] = {"title": p.title, "creator": p.creator, "description": p.description,
                    "subject": p.subject}
    with zipfile.ZipFile(path) as z:
        app = z.read("docProps/app.xml").decode("utf-8") if "docProps/app.xml" in z.namelist() else ""
        out["entries"] = z.namelist()
    m = re.search(r"<(?:\w+:)?Company>(.*?)</(?:\w+:)?Company>", app)
    out["props"]["company"] = m.group(1) if m else None
    json.dump(out, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
