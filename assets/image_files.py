"""Writes pixels in the file formats that Windows resources are made from."""

import struct
import zlib
from dataclasses import dataclass

PIXEL_BYTES = 4
BMP_FILE_HEADER_BYTES = 14
BMP_INFO_HEADER_BYTES = 40


@dataclass
class Image:
    width: int
    height: int
    pixels: bytes  # red, green, blue and opacity, row by row from the top

    def rows(self):
        stride = self.width * PIXEL_BYTES
        return [self.pixels[y * stride : (y + 1) * stride] for y in range(self.height)]

    def part(self, x, y, width, height):
        rows = self.rows()[y : y + height]
        return Image(width, height, b"".join(row[x * PIXEL_BYTES : (x + width) * PIXEL_BYTES] for row in rows))


def png(image):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    bit_depth, colour_with_alpha, unfiltered = 8, 6, b"\0"
    header = struct.pack(">IIBBxxx", image.width, image.height, bit_depth, colour_with_alpha)
    data = zlib.compress(b"".join(unfiltered + row for row in image.rows()), 9)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b"")


def bmp(image):
    """32 bits a pixel, the colours not multiplied by the opacity."""
    data = _dib(image, image.height)
    offset = BMP_FILE_HEADER_BYTES + BMP_INFO_HEADER_BYTES
    return struct.pack("<2sI4xI", b"BM", BMP_FILE_HEADER_BYTES + len(data), offset) + data


def ico(images, hot_spot=None):
    """An icon file, or with a hot spot a cursor file."""
    directory = struct.pack("<2xHH", 2 if hot_spot else 1, len(images))
    entry = struct.Struct("<BB2xHHII")
    start = len(directory) + entry.size * len(images)
    planes_and_bits = (1, 32)
    body = b""
    for image in images:
        data = _dib(image, 2 * image.height) + _mask(image)
        directory += entry.pack(image.width, image.height, *(hot_spot or planes_and_bits), len(data), start + len(body))
        body += data
    return directory + body


def _dib(image, stated_height):
    pixels = bytearray(b"".join(reversed(image.rows())))
    pixels[0::PIXEL_BYTES], pixels[2::PIXEL_BYTES] = pixels[2::PIXEL_BYTES], pixels[0::PIXEL_BYTES]
    return struct.pack("<IiiHH24x", BMP_INFO_HEADER_BYTES, image.width, stated_height, 1, 32) + pixels


def _mask(image):
    """One bit for each pixel, set where it is transparent, in rows of whole 32-bit words."""
    row_bits = (image.width + 31) // 32 * 32
    rows = ("".join("0" if alpha else "1" for alpha in row[3::PIXEL_BYTES]) for row in reversed(image.rows()))
    return b"".join(int(row.ljust(row_bits, "0"), 2).to_bytes(row_bits // 8, "big") for row in rows)
