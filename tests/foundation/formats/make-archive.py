"""Writes the archive that ZipExtractTest.cpp reads."""
import os
import sys
import zipfile

OUTSIDE = ["../up.txt", "docs\\..\\..\\up.txt", ".. /up.txt", "/root.txt", "\\back.txt", "C:drive.txt", "docs/NUL"]

os.makedirs(os.path.dirname(sys.argv[1]), exist_ok=True)
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as archive:
    archive.writestr("docs/", "")
    archive.writestr("docs/deep/Long.txt", "0123456789" * 20000)
    archive.writestr("日本/語..txt", "wide")
    archive.writestr("plain/stored.txt", "stored content", zipfile.ZIP_STORED)
    for name in OUTSIDE:
        archive.writestr(name, "outside")
