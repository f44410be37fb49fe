#!/usr/bin/env python3
"""Writes the local server's achievement pictures into content/images/bank/
as 48x48 PNG medals (a ring around a filled disc), one per band. Run from the
repository root and commit the output."""
import os
import struct
import zlib

OUT = "content/images/bank"
BANDS = {  # name: (ring, disc)
    "bronze": ((0x8C, 0x55, 0x21), (0xCD, 0x7F, 0x32)),
    "silver": ((0x7D, 0x85, 0x8C), (0xC0, 0xC6, 0xCC)),
    "gold": ((0xB8, 0x86, 0x0B), (0xF5, 0xC5, 0x18)),
}


def medal(ring, disc, size=48):
    rows = []
    c = (size - 1) / 2
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            if d <= size * 0.36:
                row += bytes(disc) + b"\xff"
            elif d <= size * 0.47:
                row += bytes(ring) + b"\xff"
            else:
                row += b"\x00\x00\x00\x00"
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", raw) + chunk(b"IEND", b"")


os.makedirs(OUT, exist_ok=True)
for name, (ring, disc) in BANDS.items():
    with open(os.path.join(OUT, "achievement_" + name + ".png"), "wb") as f:
        f.write(medal(ring, disc))
