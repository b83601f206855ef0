#!/usr/bin/python3
"""Makes the sample workbooks of this folder. LibreOffice Calc computes their formulas and saves them."""

import datetime
import pathlib
import subprocess
import tempfile

import openpyxl
from openpyxl.utils.datetime import CALENDAR_MAC_1904


def formatted(sheet, values):
    sheet.append([value for value, _ in values])
    for cell, (_, number_format) in zip(sheet[sheet.max_row], values):
        cell.number_format = number_format


def kinds():
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "工资"
    sheet.append(["张三", "00012", "刘䶮𠀀", None, "café"])
    sheet.append([25, -3, 12.5, 1234.56, 2.675, 9999999999999.99])
    sheet.append(["=A2*1.1", '=A1&"补"', "=A2>1", "=1/0", '=""', "=0.1+0.2"])
    formatted(sheet, [(41927, "mm-dd-yy"), (41927.5, "yyyy/m/d h:mm"), (41913, 'yyyy"年"m"月"'),
                      (41927, '[Red]#,##0.00" days"'), (True, "General"), ("=A4+1", "yyyy-mm-dd")])
    sheet["H9"].number_format = "0.00"
    book.create_sheet("Second")["B3"] = 7
    book.create_sheet("空")
    return book


def long_texts():
    book = openpyxl.Workbook()
    for row in range(600):
        book.active.append([f"员工{row:04}", f"plain text {row:04}"])
    book.active.append(["x" * 9000 + "长" * 5000])
    return book


def dates_1904():
    book = openpyxl.Workbook()
    book.epoch = CALENDAR_MAC_1904
    book.active.append([datetime.date(2014, 10, 15)])
    return book


with tempfile.TemporaryDirectory() as scratch:
    for make in (kinds, long_texts, dates_1904):
        source = f"{scratch}/{make.__name__}.xlsx"
        make().save(source)
        subprocess.run(["soffice", f"-env:UserInstallation=file://{scratch}/profile", "--headless",
                        "--convert-to", "xls", "--outdir", pathlib.Path(__file__).parent, source], check=True)
