#!/usr/bin/env python3
"""Writes a release zip that is the same bytes wherever it is made from the
same files: one folder, its entries in the order given, each dated with the
release's date (as UTC, so the machine's time zone does not matter), with
fixed attributes and no extra fields (no owner, no other times). For
Notepad, text files (.txt, .ini) get Windows line ends, and .txt files a
byte-order mark, so that every Notepad reads them as UTF-8.

usage: write_zip.py ZIP DATE FOLDER NAME=FILE...
  DATE: seconds since 1970; NAME: the entry's name in FOLDER.
"""
import sys
import time
import zipfile

EARLIEST = (1980, 1, 1, 0, 0, 0)  # the first date a zip can hold
TEXT = (".txt", ".ini")
BOM = b"\xef\xbb\xbf"


def entry(name, date, mode):
    info = zipfile.ZipInfo(name, date)
    info.create_system = 3  # Unix, for the mode below
    info.external_attr = mode << 16
    return info


def main(zip_path, date, folder, *files):
    date = max(time.gmtime(int(date))[:6], EARLIEST)
    with zipfile.ZipFile(zip_path, "w") as archive:
        archive.writestr(entry(folder + "/", date, 0o40755), b"")
        for pair in files:
            name, path = pair.split("=", 1)
            with open(path, "rb") as file:
                data = file.read()
            if name.endswith(TEXT):
                data = data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
            if name.endswith(".txt") and not data.startswith(BOM):
                data = BOM + data
            mode = 0o100755 if name.endswith(".exe") else 0o100644
            archive.writestr(entry(folder + "/" + name, date, mode), data,
                             zipfile.ZIP_DEFLATED, 9)


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
