"""Reads a .docx with python-docx and prints its paragraphs, tables and entries as JSON.

Usage: /usr/bin/python3 leer_docx.py <file.docx>
"""
import json
import sys
import zipfile

import docx


def main():
    path = sys.argv[1]
    document = docx.Document(path)
    with zipfile.ZipFile(path) as z:
        bad = z.testzip()
        entries = z.namelist()
    tables = [[[cell.text for cell in row.cells] for row in table.rows] for table in document.tables]
    json.dump({"paragraphs": [p.text for p in document.paragraphs], "tables": tables,
               "entries": entries, "crc_ok": bad is None},
              sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
