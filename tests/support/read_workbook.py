"""Prints the only sheet of a workbook as JSON, read by openpyxl (.xlsx) or xlrd (.xls)."""

import json
import re
import sys


def shown(value, number_format):
    """A number has the decimals of its format, unless that would hide a difference."""
    if value is None:
        return ""
    if isinstance(value, bool):
        return "TRUE" if value else "FALSE"
    if not isinstance(value, str) and re.fullmatch(r"0(\.0+)?", number_format):
        text = f"{value:.{len(number_format[2:])}f}"
        if float(text) == value:
            return text
    return str(value)


def kind(value):
    if value is None:
        return "empty"
    return {bool: "logical", str: "text"}.get(type(value), "number")


def style(cell):
    border = cell.border
    sides = [side and side.style for side in (border.left, border.right, border.top, border.bottom)]
    words = [cell.font.name, f"{cell.font.size:g}", cell.alignment.horizontal]
    words.append("framed" if sides == ["thin"] * 4 else sides[3] and sides[3] + "-bottom")
    words.append(cell.alignment.wrap_text and "wrapped")
    words.append(cell.number_format == "@" and "@")
    return " ".join(filter(None, words))


def read_xlsx(path):
    import openpyxl

    (sheet,) = openpyxl.load_workbook(path).worksheets
    heights = {row: size.height for row, size in sheet.row_dimensions.items() if size.height}
    # The stored width includes the cell's padding of 5/7 of a character.
    widths = {
        column: round(size.width - 5 / 7, 1)
        for size in sheet.column_dimensions.values()
        for column in range(size.min, size.max + 1)
    }
    return {
        "name": sheet.title,
        "cells": [
            [
                [shown(c.value, c.number_format), "formula" if c.data_type == "f" else kind(c.value), style(c)]
                for c in row
            ]
            for row in sheet.iter_rows(min_row=1, min_col=1)
        ],
        "merges": sorted(str(cells) for cells in sheet.merged_cells.ranges),
        "heights": [round(heights.get(row + 1, 0), 3) for row in range(max(heights, default=0))],
        "widths": [widths.get(column + 1, 0) for column in range(max(widths, default=0))],
    }


def read_xls(path):
    import xlrd

    book = xlrd.open_workbook(path, formatting_info=True, logfile=sys.stderr)
    (sheet,) = book.sheets()

    def described(cell):
        value = {xlrd.XL_CELL_EMPTY: None, xlrd.XL_CELL_BOOLEAN: bool(cell.value)}.get(cell.ctype, cell.value)
        number_format = book.format_map[book.xf_list[cell.xf_index].format_key].format_str
        return [shown(value, number_format), kind(value), ""]

    return {
        "name": sheet.name,
        "format": f"BIFF{book.biff_version // 10} cp{book.codepage}".replace("BIFF7", "BIFF5"),
        "cells": [[described(cell) for cell in row] for row in sheet.get_rows()],
    }


if __name__ == "__main__":
    file = sys.argv[1]
    json.dump(read_xls(file) if file.endswith(".xls") else read_xlsx(file), sys.stdout)
