#!/usr/bin/env python3
"""Opens an XLSX workbook with openpyxl and writes what a reader sees as JSON.

Usage: read_workbook.py WORKBOOK OUTPUT_JSON

The export tests run this to check the cue sheet workbook with a real reader:
a file openpyxl cannot load makes the script fail.
"""
import json
import sys

import openpyxl


def colour(value):
    return value.rgb if value is not None and isinstance(value.rgb, str) else None


def describe_sheet(sheet):
    cells = {}
    styles = {}
    links = {}
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None:
                continue
            cells[cell.coordinate] = cell.value
            if cell.hyperlink is not None:
                links[cell.coordinate] = cell.hyperlink.target
            styles[cell.coordinate] = {
                "bold": bool(cell.font.b),
                "underline": cell.font.u,
                "size": cell.font.sz,
                "fontColour": colour(cell.font.color),
                "fill": colour(cell.fill.fgColor) if cell.fill.fill_type == "solid" else None,
                "wrap": bool(cell.alignment.wrap_text),
                "vertical": cell.alignment.vertical,
                "horizontal": cell.alignment.horizontal,
                "border": cell.border.left.style,
            }
    return {
        "maxRow": sheet.max_row,
        "maxColumn": sheet.max_column,
        "freezePanes": sheet.freeze_panes,
        "autoFilter": sheet.auto_filter.ref,
        "rowHeights": {str(r): d.height for r, d in sheet.row_dimensions.items() if d.height is not None},
        "columnWidths": {k: d.width for k, d in sheet.column_dimensions.items() if d.customWidth},
        "hyperlinks": links,
        "cells": cells,
        "styles": styles,
    }


def main():
    workbook = openpyxl.load_workbook(sys.argv[1])
    result = {
        "sheetNames": workbook.sheetnames,
        "title": workbook.properties.title,
        "creator": workbook.properties.creator,
        "sheets": {sheet.title: describe_sheet(sheet) for sheet in workbook.worksheets},
    }
    with open(sys.argv[2], "w", encoding="utf-8") as output:
        json.dump(result, output, ensure_ascii=False)


if __name__ == "__main__":
    main()
