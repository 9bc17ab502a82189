"""Usage: make_pictures.py ICON_FOLDER OUTPUT_FOLDER

Draws the rows of pictures.txt, and writes them with two resource scripts: Pictures.rc holds the pictures and bitmaps,
Icons.rc the icons and cursors. ICON_FOLDER holds the SVG files of Bootstrap Icons.
"""

import re
import subprocess
import sys
from dataclasses import dataclass, field
from pathlib import Path

import image_files
from image_files import Image

ASSETS = Path(__file__).parent
ICON_GRID = 16
SHEET_WIDTH = 512

# The ink of lines, and the paper of the areas that they enclose.
COLOURS = {
    "blue": ("#1b6ac9", "#cfe4fb"),
    "brown": ("#8a5a2b", "#f0d5ae"),
    "gray": ("#8b929b", "#e8eaed"),
    "green": ("#23913f", "#cdeed2"),
    "orange": ("#d9730d", "#ffe0b5"),
    "purple": ("#7647b8", "#e7dcf7"),
    "red": ("#d32f2f", "#fbd9d7"),
    "slate": ("#44546a", "#d9e1ec"),
    "teal": ("#0e8488", "#c4eeec"),
    "white": ("#ffffff", "none"),
    "yellow": ("#b9820a", "#ffd666"),
}

LAYER = re.compile(
    r"(?P<badge>\+)?(?P<shape>[\w-]+)(:(?P<ink>\w+)(/(?P<paper>\w+))?)?(?P<heavy>!)?(@(?P<place>-?\d+,-?\d+,\d+))?"
)
NUMBER = r"[ ,]*(-?(?:\d*\.\d+|\d+))"


@dataclass
class Row:
    section: str
    name: str
    sizes: list
    layers: list
    hot_spot: tuple
    images: list = field(default_factory=list)  # one for each size


def read_table():
    rows, section = [], None
    for line in (ASSETS / "pictures.txt").read_text(encoding="utf-8").splitlines():
        if line.startswith("["):
            section = line.strip("[]")
        elif line and not line.startswith("#"):
            name, sizes, *layers = line.split()
            sides = [size.split("x") for size in sizes.split(",")]
            hot_spot = tuple(map(int, layers.pop()[len("hot=") :].split(","))) if section == "cursors" else None
            rows.append(Row(section, name, [(int(s[0]), int(s[-1])) for s in sides], layers, hot_spot))
    return rows


def outlines(path):
    """Each closed outline of a path by itself. Filled, they cover the shape together with its holes."""
    x = y = 0.0
    previous = "z"
    for outline in re.findall(r"[Mm][^Mm]*", path):
        dx, dy = map(float, re.match("." + NUMBER * 2, outline).groups())
        if outline[0] == "M":
            x = y = 0.0
        elif not previous.rstrip().lower().endswith("z"):
            return  # Its start is known only by following the open outline before it.
        yield f"M{x} {y}{outline}"
        x, y, previous = x + dx, y + dy, outline


class Painter:
    """Turns the layers of a row into SVG."""

    def __init__(self, icon_folder):
        self.icon_folder = icon_folder

    def picture(self, layers, width, height):
        svg, badges = "", 0
        for text in layers:
            layer = LAYER.fullmatch(text)
            if not layer:
                raise ValueError(f"pictures.txt: '{text}' is no layer")
            if layer["badge"]:
                svg += self.badge(layer, badges, width, height)
                badges += 1
            elif layer["place"]:
                x, y, size = map(int, layer["place"].split(","))
                svg += self.shape(layer, x, y, size, size)
            else:
                svg += self.shape(layer, 0, 0, width, height)
        return svg

    def shape(self, layer, x, y, width, height):
        ink, paper = COLOURS[layer["ink"] or "slate"]
        if layer["paper"] == "white" or (not layer["paper"] and "-fill" in layer["shape"] and paper != "none"):
            paper = "#ffffff"
        elif layer["paper"]:
            paper = COLOURS[layer["paper"]][1]
        place = f'x="{x}" y="{y}" width="{width}" height="{height}"'
        drawing = ASSETS / "drawings" / f"{layer['shape']}.svg"
        if drawing.exists():
            return drawing.read_text(encoding="utf-8").replace("<svg ", f'<svg {place} color="{ink}" ', 1)
        return self.icon(layer["shape"], place, ink, paper, 0.8 if layer["heavy"] else 0)

    def badge(self, layer, index, width, height):
        radius = 4.5 if height < 2 * ICON_GRID else 7.5
        x, y = width - radius, radius if index else height - radius
        size = radius * 1.4
        place = f'x="{x - size / 2}" y="{y - size / 2}" width="{size}" height="{size}"'
        weight = 0 if "-fill" in layer["shape"] else 1.5
        return (
            f'<circle cx="{x}" cy="{y}" r="{radius + 0.7}" fill="#fff" fill-opacity=".85"/>'
            f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{COLOURS[layer["ink"]][0]}"/>'
        ) + self.icon(layer["shape"], place, "#fff", "none", weight)

    def icon(self, name, place, ink, paper, weight):
        source = (self.icon_folder / f"{name}.svg").read_text(encoding="utf-8")
        lines = source[source.index(">") + 1 : source.rindex("</svg>")]
        areas = "".join(f'<path d="{o}"/>' for path in re.findall(r' d="([^"]*)"', lines) for o in outlines(path))
        return (
            f'<svg {place} viewBox="0 0 {ICON_GRID} {ICON_GRID}" overflow="visible"><g fill="{paper}">{areas}</g>'
            f'<g fill="{ink}" stroke="{ink}" stroke-width="{weight}" stroke-linejoin="round">{lines}</g></svg>'
        )


def draw(rows, painter):
    """Fills in the images of the rows. They are cut from one sheet, as starting the renderer takes longest."""
    svg, cells = "", []
    x = y = bottom = 0
    for row in rows:
        for width, height in row.sizes:
            if x + width > SHEET_WIDTH:
                x, y = 0, bottom
            picture = painter.picture(row.layers, width, height)
            svg += f'<svg x="{x}" y="{y}" width="{width}" height="{height}">{picture}</svg>'
            cells.append((row, x, y, width, height))
            x, bottom = x + width, max(bottom, y + height)
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET_WIDTH}" height="{bottom}">{svg}</svg>'
    png = run(["rsvg-convert"], svg.encode())
    sheet = Image(SHEET_WIDTH, bottom, run(["convert", "png:-", "-depth", "8", "rgba:-"], png))
    for row, *place in cells:
        row.images.append(sheet.part(*place))


def run(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def write_resources(rows, folder):
    def resource(name, kind, extension, data):
        file = folder / f"{name}.{extension}"
        file.write_bytes(data)
        return f'{name} {kind} "{file}"\n'

    # Resource names lose their case and order, so the pictures come with a list.
    names = "".join(f"{row.name}\n" for row in rows if row.section == "pictures")
    pictures, icons = resource("PICTURE_NAMES", "RCDATA", "txt", names.encode()), ""
    for row in rows:
        if row.section == "pictures":
            pictures += resource(row.name, "RCDATA", "png", image_files.png(row.images[0]))
        elif row.section == "bitmaps":
            pictures += resource(row.name, "BITMAP", "bmp", image_files.bmp(row.images[0]))
        elif row.section == "icons":
            icons += resource(row.name, "ICON", "ico", image_files.ico(row.images))
        else:
            icons += resource(row.name, "CURSOR", "cur", image_files.ico(row.images, row.hot_spot))
    (folder / "Pictures.rc").write_text(pictures, encoding="utf-8")
    (folder / "Icons.rc").write_text(icons, encoding="utf-8")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    icon_folder, output_folder = (Path(argument).resolve() for argument in sys.argv[1:])
    rows = read_table()
    draw(rows, Painter(icon_folder))
    output_folder.mkdir(parents=True, exist_ok=True)
    write_resources(rows, output_folder)


if __name__ == "__main__":
    main()
