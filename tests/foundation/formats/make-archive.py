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
    # Packed by a method that the library does not undo, to as many bytes as the content has.
    archive.writestr("packed/bzip2.txt", "I" + "A" * 40, zipfile.ZIP_BZIP2)
    for name in OUTSIDE:
        archive.writestr(name, "outside")
