#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the button images and the application icon kept beside this script.

Run it after changing a shape: `python3 resources/draw_images.py`. It needs
nothing beyond Python's standard library, so the images can be redrawn on any
machine; the files it writes are committed and the build only reads them.

Button images are 24-bit BMPs: a shaded dark grey disc with a white symbol on
magenta, which the program makes transparent. The disc has a hard edge so that
no pinkish fringe survives the transparency. Each image also comes at twice
the size for high-density screens.
"""
import math
import struct
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent
MAGENTA = (0xFF, 0x00, 0xFF)
WHITE = (0xFF, 0xFF, 0xFF)
SAMPLES = 4  # sub-pixel samples per axis for smooth symbol and icon edges


def coverage(inside, px, py, scale):
    """Fraction of pixel (px, py) whose samples satisfy inside(x, y) in 24-unit coordinates."""
    hits = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x = (px + (sx + 0.5) / SAMPLES) / scale
            y = (py + (sy + 0.5) / SAMPLES) / scale
            hits += inside(x, y)
    return hits / (SAMPLES * SAMPLES)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def disc_shade(x, y):
    """Dark grey, lit from the top left."""
    t = max(0.0, min(1.0, ((x - 4) + (y - 4)) / 32))
    return mix((0x78, 0x78, 0x78), (0x28, 0x28, 0x28), t)


def in_disc(x, y):
    return (x - 12) ** 2 + (y - 12) ** 2 <= 11.2**2


def polygon(points):
    def inside(x, y):
        crossings = False
        for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                crossings = not crossings
        return crossings

    return inside


def rect(left, top, right, bottom):
    return lambda x, y: left <= x <= right and top <= y <= bottom


def union(*shapes):
    return lambda x, y: any(shape(x, y) for shape in shapes)


def segment(x1, y1, x2, y2, half_width):
    def inside(x, y):
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (x1 + t * dx), y - (y1 + t * dy)) <= half_width

    return inside


def ring(cx, cy, radius, half_width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - radius) <= half_width


SYMBOLS = {
    "start": polygon([(9, 6.5), (18, 12), (9, 17.5)]),
    "next": polygon([(7.5, 6.5), (11, 6.5), (16.5, 12), (11, 17.5), (7.5, 17.5), (13, 12)]),
    "stop": rect(7.5, 7.5, 16.5, 16.5),
    "auto": union(ring(12, 12, 7.2, 0.9), segment(12, 12, 12, 6.8, 1.1), segment(12, 12, 16, 12, 1.1)),
    "pause": union(rect(8, 7, 10.8, 17), rect(13.2, 7, 16, 17)),
}


def button_image(symbol, scale):
    size = 24 * scale
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            cx, cy = (px + 0.5) / scale, (py + 0.5) / scale
            if not in_disc(cx, cy):
                row.append(MAGENTA)
                continue
            row.append(mix(disc_shade(cx, cy), WHITE, coverage(symbol, px, py, scale)))
        rows.append(row)
    return rows


def write_bmp(path, rows):
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):  # BMP rows run bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        pixels += line + bytes(stride - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
    path.write_bytes(header + info + pixels)


ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def monitor_icon(size):
    """A desktop monitor: light casing, blue screen, neck and foot, on transparency.

    The shapes are drawn on a 48-unit grid; their edges are moved to whole pixels at
    each size, so that even the 16 px icon keeps a crisp one-pixel casing round its screen.
    """
    unit = size / 48

    def snapped(left, top, right, bottom):
        return rect(*(round(edge * unit) / unit for edge in (left, top, right, bottom)))

    casing = snapped(3, 5, 45, 35)
    screen = snapped(7, 9, 41, 31)
    stand = union(snapped(20, 35, 28, 40), snapped(12, 40, 36, 44))
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            cover_case = coverage(casing, px, py, unit)
            cover_stand = coverage(stand, px, py, unit)
            cover_screen = coverage(screen, px, py, unit)
            cx, cy = (px + 0.5) / unit, (py + 0.5) / unit
            screen_colour = mix((0x3A, 0x8E, 0xE6), (0x10, 0x3C, 0x96), (cx + cy - 16) / 56)
            colour = mix((0xC8, 0xC8, 0xC8), screen_colour, cover_screen)
            if cover_case == 0:
                colour = (0x70, 0x70, 0x70)
            alpha = max(cover_case, cover_stand)
            row.append((*colour, round(alpha * 255)))
        rows.append(row)
    return rows


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(v for pixel in row for v in pixel) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    path.write_bytes(png)


def write_ico(path, pngs):
    """A Windows icon holding the PNG drawings as they are (Windows Vista and later read PNG entries)."""
    header = struct.pack("<HHH", 0, 1, len(pngs))
    offset = len(header) + 16 * len(pngs)
    directory, images = b"", b""
    for size, png in pngs:
        edge = size % 256  # 0 stands for 256
        directory += struct.pack("<BBBBHHII", edge, edge, 0, 0, 1, 32, len(png), offset + len(images))
        images += png
    path.write_bytes(header + directory + images)


def main():
    for name, symbol in SYMBOLS.items():
        write_bmp(HERE / f"{name}.bmp", button_image(symbol, 1))
        write_bmp(HERE / f"{name}@2x.bmp", button_image(symbol, 2))
    for size in ICON_SIZES:
        write_png(HERE / f"monitor-{size}.png", monitor_icon(size))
    write_ico(HERE / "monitor.ico", [(size, (HERE / f"monitor-{size}.png").read_bytes()) for size in ICON_SIZES])


if __name__ == "__main__":
    main()
