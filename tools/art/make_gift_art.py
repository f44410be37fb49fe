#!/usr/bin/env python3
"""Writes the local server's still gift pictures into content/images/gift/ as
96x96 PNGs: 2.png a flower (petals round a golden heart), 3.png a star, and
the pictures of the animated gifts as profiles show them (gift_rose.png the
flower, gift_heart.png the star).
Run from the repository root and commit the output."""
import math
import os
import struct
import zlib

OUT = "content/images/gift"


def png(size, colour_at):
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            row += bytes(colour_at(x, y))
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", raw) + chunk(b"IEND", b"")


def flower(x, y, size=96):
    c = (size - 1) / 2
    dx, dy = x - c, y - c
    r = math.hypot(dx, dy)
    a = math.atan2(dy, dx)
    if r <= size * 0.14:
        return (0xF5, 0xC5, 0x18, 0xFF)
    if r <= size * 0.46 * (0.55 + 0.45 * abs(math.cos(2.5 * a))):
        return (0xE8, 0x4A, 0x7A, 0xFF)
    return (0, 0, 0, 0)


def star(x, y, size=96):
    c = (size - 1) / 2
    dx, dy = x - c, y - c
    r = math.hypot(dx, dy)
    a = math.atan2(dy, dx) + math.pi / 2
    edge = size * 0.46 * (0.5 + 0.5 * abs(math.cos(2.5 * a)) ** 3)
    if r <= edge:
        return (0xF5, 0xC5, 0x18, 0xFF)
    return (0, 0, 0, 0)


os.makedirs(OUT, exist_ok=True)
for name, draw in (("2", flower), ("3", star), ("gift_rose", flower), ("gift_heart", star)):
    with open(os.path.join(OUT, name + ".png"), "wb") as f:
        f.write(png(96, draw))
