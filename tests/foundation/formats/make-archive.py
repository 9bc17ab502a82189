"""Writes the archive that ZipExtractTest.cpp reads."""
import os
import struct
import sys
import zipfile

OUTSIDE = ["../up.txt", "docs\\..\\..\\up.txt", ".. /up.txt", "/root.txt", "\\back.txt", "C:drive.txt", "docs/NUL"]

EXTRA_FIELDS, EXTRA_CONTENT = "extra/fields.txt", "with extra fields"
# Where a directory record holds the size of the content, and the value that sends a reader to the Zip64 field.
SIZE_IN_RECORD, IN_ZIP64_FIELD = 24, 0xFFFFFFFF

os.makedirs(os.path.dirname(sys.argv[1]), exist_ok=True)
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as archive:
    # First, so that finding any other entry steps over its extra fields: a time stamp, and the size, which its
    # directory record leaves to the Zip64 field (see below).
    extra = zipfile.ZipInfo(EXTRA_FIELDS, (2020, 1, 2, 3, 4, 6))
    extra.extra = struct.pack("<HHBI", 0x5455, 5, 1, 1577934246) + struct.pack("<HHQ", 1, 8, len(EXTRA_CONTENT))
    archive.writestr(extra, EXTRA_CONTENT)
    archive.writestr("docs/", "")
    archive.writestr("docs/deep/Long.txt", "0123456789" * 20000)
    archive.writestr("日本/語..txt", "wide")
    archive.writestr("plain/stored.txt", "stored content", zipfile.ZIP_STORED)
    # Packed by a method that the library does not undo, to as many bytes as the content has.
    archive.writestr("packed/bzip2.txt", "I" + "A" * 40, zipfile.ZIP_BZIP2)
    for name in OUTSIDE:
        archive.writestr(name, "outside")

with open(sys.argv[1], "r+b") as archive:
    # The entry with extra fields comes first, and so does its directory record.
    archive.seek(archive.read().index(b"PK\x01\x02") + SIZE_IN_RECORD)
    archive.write(struct.pack("<I", IN_ZIP64_FIELD))
